#include "model/MemberPool.h"

#include <new>

#include "protocol/FamilyRecords.h"

namespace {
constexpr size_t kSlotsPerBlock = kMaxMembers;
}

CFamilyMember* MemberPool::Take(const FamilyMemberRecord& record)
{
    if (m_free == nullptr && !AddBlock())
        return nullptr;
    Slot* slot = m_free;
    m_free = slot->next;
    ++m_taken;
    return new (slot->member) CFamilyMember(this, record);
}

void MemberPool::Give(CFamilyMember* member)
{
    member->~CFamilyMember();
    Slot* slot = reinterpret_cast<Slot*>(member);
    slot->next = m_free;
    m_free = slot;
    if (--m_taken == 0)
        FreeInOrder();
}

bool MemberPool::AddBlock()
{
    std::unique_ptr<Slot[]> block(new (std::nothrow) Slot[kSlotsPerBlock]);
    if (block == nullptr)
        return false;
    m_blocks.push_back(std::move(block));
    if (m_taken == 0)
        FreeInOrder();
    else
        Chain(m_blocks.back().get());
    return true;
}

void MemberPool::FreeInOrder()
{
    m_free = nullptr;
    // Chain puts each block in front, so with blocks 0 and 1, 1 goes first and 0 ends up at the
    // head.
    for (auto block = m_blocks.rbegin(); block != m_blocks.rend(); ++block)
        Chain(block->get());
}

// Puts the block's slots in front of the free ones, first slot first.
void MemberPool::Chain(Slot* block)
{
    // Tests before decrementing, so the unsigned index ends after slot 0.
    for (size_t i = kSlotsPerBlock; i-- > 0;) {
        block[i].next = m_free;
        m_free = &block[i];
    }
}
