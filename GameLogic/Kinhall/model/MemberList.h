// The family's members in the order of the member list, and the online ones among them in
// the order of the online list.
//
// Both lists look exactly as if every change were followed by a stable sort of the whole
// member list and a fresh online list filtered from it. The work is less: a list in order
// stays in order, so a member whose key changed only moves to its new place, the others
// keep theirs, and the online list changes by that one member too. Whenever the list may
// not be in order (members added in the record's order, or a member changed from outside
// the family data module, which the member pool's change count shows) the next change
// sorts in full.
#pragma once

#include <cstdint>
#include <vector>

#include "model/MemberIndex.h"
#include "model/MemberOrdering.h"
#include "protocol/FamilyRecords.h"

class IFamilyMember;
class MemberPool;

class MemberList {
public:
    explicit MemberList(const MemberPool& pool) : m_pool(pool) {}

    const std::vector<IFamilyMember*>& Members() const { return m_members; }
    const std::vector<IFamilyMember*>& Online() const { return m_online; }

    // Counts up whenever the office rows built from the member list may have changed:
    // a member came or left, holders of an office may stand in another order, or an
    // office holder's name or position changed.
    uint64_t Revision() const { return m_revision; }

    // The first member of the member list with the id; null when there is none.
    IFamilyMember* Find(uint64_t id);

    // Before the family data module changes a member, and before it reads or changes the
    // lists: takes in the order they must be in now and any change made from outside.
    void Prepare(const MemberOrder& order);
    // What updating a member to a record changes, asked before the member takes it: the
    // lists need no copy of the record it had.
    struct Update {
        bool moves;           // its key changes
        bool holder;          // it holds an office before or after
        bool changesOffices;  // its position, or its name as a holder
        bool wasOnline;
    };
    Update UpdateOf(const IFamilyMember& member, const FamilyMemberRecord& record) const;
    // After the family data module updated the member as UpdateOf told.
    void Updated(IFamilyMember* member, const Update& update);

    // The sort and the online list every change of the member list ends with.
    void Settle();

    // The members given to the three below were just made and updated by the family data
    // module, the one change each.
    // A member put in front or behind the others, without a sort (record intake).
    void PutFirst(IFamilyMember* member);
    void Append(IFamilyMember* member);
    // A member appended and the list sorted.
    void Add(IFamilyMember* member);
    // Takes the member out of both lists, keeping the order of the others.
    void Remove(IFamilyMember* member);
    // Releases every member. The lists keep their room for the members of the next record.
    void ReleaseAll();

    // The member list sorted and the online list filtered from it.
    void Sort();
    // The member list sorted and the online list sorted as it stands.
    void SortBoth();
    // The online list filtered from the member list anew, then sorted.
    void RebuildOnline();

private:
    // Where a member with the record goes among the others of the list in order (the
    // member itself taken out), when it stood at `place` before.
    size_t PlaceOf(const FamilyMemberRecord& record, size_t place) const;
    void PlaceOnline(IFamilyMember* member, size_t place);
    void Index(IFamilyMember* member);
    void Unindex(IFamilyMember* member);
    // Takes in the one change the family data module made itself.
    void TakeOwnChange();
    void Disorder();

    const MemberPool& m_pool;
    MemberOrder m_order;
    std::vector<IFamilyMember*> m_members;
    std::vector<IFamilyMember*> m_online;
    MemberIndex m_byId;  // while `m_indexed`
    bool m_indexed = false;
    bool m_ordered = true;          // the member list is in m_order
    bool m_onlineFiltered = true;   // the online list is the member list's online members
    uint64_t m_changesSeen = 0;
    uint64_t m_revision = 0;
};
