// The order of the member list and the online list: by one of the member list's 20
// columns, either way, with the local player's own member always on top.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "protocol/FamilyRecords.h"

class IFamilyMember;

inline constexpr int kFirstSortColumn = 1;
inline constexpr int kLastSortColumn = 20;

bool IsSortColumn(int column);

// Members by a column's key in its base order (name, level ... ascending; gender and
// position descending), or the other way round when `descending` is set. The member whose
// id is `localId` comes before every other member either way. Sorting is stable: members
// whose keys are equal keep the order they had, so a list in order stays as it is when it
// is sorted again, and a member can be put in its place without sorting the others.
class MemberOrder {
public:
    MemberOrder() = default;
    MemberOrder(int column, bool descending, uint64_t localId);

    bool operator==(const MemberOrder&) const = default;

    // Sorts the list; nothing happens outside columns 1..20. The members are never null.
    void Sort(std::vector<IFamilyMember*>& members) const;
    // Whether a member with the first record would go before one with the second.
    bool Before(const FamilyMemberRecord& a, const FamilyMemberRecord& b) const;
    // Whether members with the two records are in the same place of the order.
    bool SameKey(const FamilyMemberRecord& a, const FamilyMemberRecord& b) const;
    // False outside columns 1..20: no place of the order depends on any record.
    bool Orders() const { return IsSortColumn(m_column); }

private:
    // The key of a record as words that compare, first word first, like the order.
    using Key = std::array<uint64_t, 5>;
    Key KeyOf(const FamilyMemberRecord& record) const;

    int m_column = 0;
    bool m_descending = false;
    uint64_t m_localId = 0;
};

// Whether the two names are the same text (whatever follows their ends).
bool SameName(const FamilyMemberRecord& a, const FamilyMemberRecord& b);

// The same as MemberOrder(column, descending, localId).Sort(members).
void SortMemberList(std::vector<IFamilyMember*>& members, int column, bool descending, uint64_t localId);
