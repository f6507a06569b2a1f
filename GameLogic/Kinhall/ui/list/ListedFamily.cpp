#include "ui/list/ListedFamily.h"

#include <algorithm>
#include <cstring>

#include "CharStr.h"
#include "TextWords.h"

namespace kinhall {

namespace {

char FoldAsciiCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <size_t N>
std::string_view NameInField(const char (&field)[N])
{
    return {field, strnlen(field, N)};
}

// The sorts put each shown row's key beside its place and sort those entries: a swap moves
// a few bytes, not a row. std::sort takes the same steps whenever its comparison gives the
// same answers, so comparing keys that answer as the rows' own comparison did keeps the
// order that sorting the rows gave, ties included.
template <class Entry, class EntryOf, class Before>
void SortEntries(const std::vector<ListedFamily>& rows, std::vector<uint32_t>& shown, EntryOf entryOf, Before before)
{
    std::vector<Entry> entries;
    entries.reserve(shown.size());
    for (uint32_t row : shown)
        entries.push_back(entryOf(rows[row], row));
    std::sort(entries.begin(), entries.end(), before);
    for (size_t place = 0; place < entries.size(); ++place)
        shown[place] = entries[place].row;
}

struct NumberEntry {
    int32_t key;
    uint32_t row;
};

using NumberOf = int32_t (*)(const ListedFamily&);

int32_t JoinModeKey(const ListedFamily& row) { return row.joinMode; }
int32_t IdLowHalfKey(const ListedFamily& row) { return static_cast<int32_t>(static_cast<uint32_t>(row.familyId.get())); }
// The largest value first.
int32_t ValueADescendingKey(const ListedFamily& row) { return -int32_t {row.valueA.get()}; }

template <NumberOf kNumberOf>
void SortByNumber(const std::vector<ListedFamily>& rows, std::vector<uint32_t>& shown)
{
    SortEntries<NumberEntry>(
        rows, shown, [](const ListedFamily& family, uint32_t row) { return NumberEntry {kNumberOf(family), row}; },
        [](const NumberEntry& a, const NumberEntry& b) { return a.key < b.key; });
}

// The first 12 bytes of a name (six double-byte characters) as big-endian numbers, the
// bytes behind its end read as zero: they compare as the names do byte-wise (as unsigned
// bytes, like strcmp), up to the names that share those bytes, which are compared in
// full. With the row's place the entry fills 16 bytes.
struct NameEntry {
    uint64_t high;
    uint32_t low;
    uint32_t row;
};

NameEntry NameEntryOf(const char* field, uint32_t row)
{
    constexpr int kHalfWordBits = 32;
    const uint64_t first = BigEndianWord(field);
    if (ZeroBytes(first) != 0)
        return {UpToEnd(first), 0, row};
    return {first, static_cast<uint32_t>(UpToEnd(BigEndianWord(field + sizeof first)) >> kHalfWordBits), row};
}

template <char (ListedFamily::*kField)[kListedNameSize]>
void SortByName(const std::vector<ListedFamily>& rows, std::vector<uint32_t>& shown)
{
    SortEntries<NameEntry>(
        rows, shown, [](const ListedFamily& family, uint32_t row) { return NameEntryOf(family.*kField, row); },
        [&rows](const NameEntry& a, const NameEntry& b) {
            if (a.high != b.high)
                return a.high < b.high;
            if (a.low != b.low)
                return a.low < b.low;
            return std::strncmp(rows[a.row].*kField, rows[b.row].*kField, kListedNameSize) < 0;
        });
}

}  // namespace

std::string_view FamilyNameOf(const ListedFamily& row) { return NameInField(row.familyName); }

std::string_view LeaderNameOf(const ListedFamily& row) { return NameInField(row.leaderName); }

EndedName::EndedName(std::string_view name)
{
    const size_t length = name.copy(m_text, kListedNameSize);
    m_text[length] = '\0';
}

void SortFamilies(const std::vector<ListedFamily>& rows, std::vector<uint32_t>& shown, int column)
{
    switch (static_cast<FamilyListColumn>(column)) {
    case FamilyListColumn::kJoinMode: SortByNumber<JoinModeKey>(rows, shown); break;
    case FamilyListColumn::kName: SortByName<&ListedFamily::familyName>(rows, shown); break;
    case FamilyListColumn::kId: SortByNumber<IdLowHalfKey>(rows, shown); break;
    case FamilyListColumn::kLeader: SortByName<&ListedFamily::leaderName>(rows, shown); break;
    case FamilyListColumn::kValueA: SortByNumber<ValueADescendingKey>(rows, shown); break;
    }
}

std::string FoldedForSearch(const std::string& text)
{
    std::string folded = text;
    for (size_t pos = 0; pos < folded.size(); ++pos) {
        // A lead byte makes the loop step over its trail byte too. If the text ends in a lone lead
        // byte, pos passes the size and the loop ends.
        if (StartsDoubleByte(folded[pos]))
            ++pos;
        else
            folded[pos] = FoldAsciiCase(folded[pos]);
    }
    return folded;
}

std::string CutSearchText(const std::string& text, int longest)
{
    // The extra byte leaves room for a terminator after `longest` bytes, which the return needs to
    // find the end of the text.
    std::vector<char> cut(static_cast<size_t>(longest) + 1);
    CopyTruncated(cut.data(), longest, text.c_str(), false);
    return cut.data();
}

bool NameMatches(const std::string& name, const std::string& folded)
{
    // An empty search text is found at position 0, so it matches each name.
    return FoldedForSearch(name).find(folded) != std::string::npos;
}

}  // namespace kinhall
