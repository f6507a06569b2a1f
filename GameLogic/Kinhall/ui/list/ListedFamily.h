// The family list's own rows and the pure operations over them that sorting, searching and
// drawing share.
//
// The window keeps each family as the row the server sent, bytes and all: a page is taken
// in with one copy, and a name is read within its field only where it is shown, searched
// or sorted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/FamilyMessages.h"

namespace kinhall {

// How a listed family takes applications; other modes take none.
inline constexpr uint8_t kJoinDirect = 1;
inline constexpr uint8_t kJoinWithText = 2;
inline constexpr uint8_t kJoinQuick = 3;

using ListedFamily = FamilyListRow;

inline constexpr size_t kListedNameSize = sizeof(ListedFamily::familyName);
static_assert(sizeof(ListedFamily::leaderName) == kListedNameSize);

// The names as the list shows them: the field up to its first zero byte, or all of it.
std::string_view FamilyNameOf(const ListedFamily& row);
std::string_view LeaderNameOf(const ListedFamily& row);

// A name ended by a zero byte, for the host, which reads its texts that way.
class EndedName {
public:
    explicit EndedName(std::string_view name);
    const char* c_str() const { return m_text; }

private:
    char m_text[kListedNameSize + 1];
};

// The columns the list can be sorted by; any other column leaves the order as it is.
enum class FamilyListColumn {
    kJoinMode = 1,
    kName = 2,
    kId = 3,
    kLeader = 4,
    kValueA = 7,
};

// Sorts `shown`, places in `rows`, by the column of their rows, not stably: rows that
// compare equal may change places, though always the same way for the same shown list.
void SortFamilies(const std::vector<ListedFamily>& rows, std::vector<uint32_t>& shown, int column);

// The text with the letters of its single-byte characters lowercased; the bytes of a
// double-byte character stay as they are, even when its trail byte looks like a letter.
std::string FoldedForSearch(const std::string& text);

// The text cut to at most `longest` bytes, never inside a double-byte character.
std::string CutSearchText(const std::string& text, int longest);

// True when `name` holds `folded` (already folded) as a byte-wise substring, case aside.
bool NameMatches(const std::string& name, const std::string& folded);

}  // namespace kinhall
