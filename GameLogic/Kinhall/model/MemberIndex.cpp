#include "model/MemberIndex.h"

#include <bit>

namespace {
constexpr size_t kFewestSlots = 16;
}  // namespace

void MemberIndex::Clear()
{
    for (Slot& slot : m_slots)
        slot = Slot {};
    m_used = 0;
}

void MemberIndex::Reserve(size_t members)
{
    while (m_slots.size() < 2 * members || m_slots.empty())
        Grow();
}

void MemberIndex::Add(uint64_t id, IFamilyMember* member)
{
    if (2 * (m_used + 1) > m_slots.size())
        Grow();
    Slot& slot = m_slots[SlotOf(id)];
    if (slot.used) {
        slot.member = nullptr;
        return;
    }
    slot = {id, member, true};
    ++m_used;
}

// Backward-shift deletion: the entries behind the freed slot that would be found through
// it move up, so that no probe ever stops early at the hole.
void MemberIndex::Remove(uint64_t id, const IFamilyMember* member)
{
    if (m_slots.empty())
        return;
    size_t hole = SlotOf(id);
    // A shared id stands for several members and stays.
    if (!m_slots[hole].used || m_slots[hole].member == nullptr || m_slots[hole].member != member)
        return;
    m_slots[hole] = Slot {};
    --m_used;
    for (size_t slot = Next(hole); m_slots[slot].used; slot = Next(slot)) {
        const size_t home = Home(m_slots[slot].id);
        // Moves up when its home does not lie in the cyclic range (hole, slot].
        const bool reachableFromHole = hole < slot ? home <= hole || home > slot : home <= hole && home > slot;
        if (reachableFromHole) {
            m_slots[hole] = m_slots[slot];
            m_slots[slot] = Slot {};
            hole = slot;
        }
    }
}

void MemberIndex::Grow()
{
    std::vector<Slot> old;
    old.swap(m_slots);
    const size_t size = old.empty() ? kFewestSlots : 2 * old.size();
    m_slots.assign(size, Slot {});
    m_shift = 64 - static_cast<unsigned>(std::countr_zero(size));
    m_used = 0;
    for (const Slot& slot : old) {
        if (!slot.used)
            continue;
        m_slots[SlotOf(slot.id)] = slot;
        ++m_used;
    }
}
