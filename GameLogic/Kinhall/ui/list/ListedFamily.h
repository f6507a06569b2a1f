// The family list's own rows: what the list window keeps of each family the server lists,
// with the names taken in at their field width, and the pure operations over them that
// sorting, searching and drawing share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FamilyListRow;

namespace kinhall {

// How a listed family takes applications; other modes take none.
inline constexpr uint8_t kJoinDirect = 1;
inline constexpr uint8_t kJoinWithText = 2;
inline constexpr uint8_t kJoinQuick = 3;

struct ListedFamily {
    uint64_t id = 0;
    std::string name;
    std::string leader;
    uint8_t joinMode = 0;
    int16_t valueA = 0;
    int16_t valueB = 0;
    uint8_t smallValue1 = 0;
    uint8_t smallValue2 = 0;
    uint8_t weekday = 0;
    uint8_t hour = 0;
    uint8_t minute = 0;
};

// The row as the server sent it, its names bounded by their fields.
ListedFamily TakeListedFamily(const FamilyListRow& row);

// The columns the list can be sorted by; any other column leaves the order as it is.
enum class FamilyListColumn {
    kJoinMode = 1,
    kName = 2,
    kId = 3,
    kLeader = 4,
    kValueA = 7,
};

// Sorts by the column (not stably: rows that compare equal may change places).
void SortFamilies(std::vector<ListedFamily>& rows, int column);

// The text with the letters of its single-byte characters lowercased; the bytes of a
// double-byte character stay as they are, even when its trail byte looks like a letter.
std::string FoldedForSearch(const std::string& text);

// The text cut to at most `longest` bytes, never inside a double-byte character.
std::string CutSearchText(const std::string& text, int longest);

// True when `name` holds `folded` (already folded) as a byte-wise substring, case aside.
bool NameMatches(const std::string& name, const std::string& folded);

}  // namespace kinhall
