// The order of the member list and the online list: by one of the member list's 20
// columns, either way, with the local player's own member always on top.
#pragma once

#include <cstdint>
#include <vector>

class IFamilyMember;

inline constexpr int kFirstSortColumn = 1;
inline constexpr int kLastSortColumn = 20;

bool IsSortColumn(int column);

// Sorts by the column's key in its base order (name, level ... ascending; gender and
// position descending), or the other way round when `descending` is set. The member
// whose id is `localId` comes first either way. Members with equal keys keep no
// particular order.
void SortMemberList(std::vector<IFamilyMember*>& members, int column, bool descending, uint64_t localId);
