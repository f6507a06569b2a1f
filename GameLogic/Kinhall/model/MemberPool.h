// Where the family data module's member objects live: slots in blocks of a whole family,
// reused as members leave and come, so that taking in a family record allocates nothing
// once the first one has been taken in.
//
// The pool also counts every change made to any of its members, by whoever makes it, so
// that the family data module can tell whether its lists still stand as it left them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/FamilyMember.h"

class MemberPool {
public:
    MemberPool() = default;
    // Every member taken must have been given back.
    ~MemberPool() = default;
    MemberPool(const MemberPool&) = delete;
    MemberPool& operator=(const MemberPool&) = delete;

    // A new member of this pool, made with the record as it is (not yet introduced), so
    // that the record is copied once, not over an empty one first; null when no memory is
    // left for it.
    CFamilyMember* Take(const FamilyMemberRecord& record);
    // Ends a member taken from this pool; its slot is taken again next. When the last
    // member is given back the slots are taken again from the first on, so that the
    // members of a record taken in anew lie in the record's order.
    void Give(CFamilyMember* member);

    // How many changes the members of this pool have seen since the pool was made.
    uint64_t Changes() const { return m_changes; }
    void NoteChange() { ++m_changes; }

private:
    // A free slot holds the next free one; a taken slot holds its member.
    union Slot {
        Slot* next;
        alignas(CFamilyMember) unsigned char member[sizeof(CFamilyMember)];
    };
    bool AddBlock();
    // Every slot free, in the order of the blocks.
    void FreeInOrder();
    void Chain(Slot* block);

    std::vector<std::unique_ptr<Slot[]>> m_blocks;
    Slot* m_free = nullptr;
    size_t m_taken = 0;
    uint64_t m_changes = 0;
};
