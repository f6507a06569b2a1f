// The family's members by id: an open-addressed table that finds a member in a few
// probes, as a merge of the family record asks for every member in turn.
//
// Ids are unique in a family, but a faulty record may repeat one; such an id is kept as
// shared, and the caller looks for the first of its members in list order itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class IFamilyMember;

class MemberIndex {
public:
    struct Found {
        bool present;
        IFamilyMember* member;  // null for an id several members share
    };

    void Clear();
    // Room for that many members without growing.
    void Reserve(size_t members);
    void Add(uint64_t id, IFamilyMember* member);
    // Forgets the id when it stands for that member alone.
    void Remove(uint64_t id, const IFamilyMember* member);
    Found Find(uint64_t id) const
    {
        if (m_slots.empty())
            return {false, nullptr};
        const Slot& slot = m_slots[SlotOf(id)];
        return {slot.used, slot.member};
    }

private:
    struct Slot {
        uint64_t id = 0;
        IFamilyMember* member = nullptr;
        bool used = false;
    };

    // Fibonacci hashing: the top bits of id times 2^64 / golden ratio spread any id pattern.
    static constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;

    size_t Home(uint64_t id) const { return static_cast<size_t>((id * kSpread) >> m_shift); }
    size_t Next(size_t slot) const { return (slot + 1) & (m_slots.size() - 1); }
    // The slot of the id, or the empty slot where it would go.
    size_t SlotOf(uint64_t id) const
    {
        size_t slot = Home(id);
        while (m_slots[slot].used && m_slots[slot].id != id)
            slot = Next(slot);
        return slot;
    }
    void Grow();

    std::vector<Slot> m_slots;  // a power of two of them, at most half used
    size_t m_used = 0;
    unsigned m_shift = 64;
};
