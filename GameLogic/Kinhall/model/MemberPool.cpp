#include "model/MemberPool.h"

#include <new>

#include "protocol/FamilyRecords.h"

namespace {
constexpr size_t kSlotsPerBlock = kMaxMembers;
}

CFamilyMember* MemberPool::Take()
{
    if (m_free == nullptr && !AddBlock())
        return nullptr;
    Slot* slot = m_free;
    m_free = slot->next;
    return new (slot->member) CFamilyMember(this);
}

void MemberPool::Give(CFamilyMember* member)
{
    member->~CFamilyMember();
    Slot* slot = reinterpret_cast<Slot*>(member);
    slot->next = m_free;
    m_free = slot;
}

bool MemberPool::AddBlock()
{
    std::unique_ptr<Slot[]> block(new (std::nothrow) Slot[kSlotsPerBlock]);
    if (block == nullptr)
        return false;
    for (size_t i = 0; i < kSlotsPerBlock; ++i)
        block[i].next = i + 1 < kSlotsPerBlock ? &block[i + 1] : m_free;
    m_free = &block[0];
    m_blocks.push_back(std::move(block));
    return true;
}
