#include "ui/list/ListedFamily.h"

#include <algorithm>
#include <cstring>

#include "CharStr.h"
#include "FieldText.h"
#include "protocol/FamilyMessages.h"

namespace kinhall {

namespace {

char FoldAsciiCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Byte-wise, as unsigned bytes.
bool NameBefore(const std::string& a, const std::string& b) { return std::strcmp(a.c_str(), b.c_str()) < 0; }

int32_t IdLowHalf(uint64_t id) { return static_cast<int32_t>(static_cast<uint32_t>(id)); }

template <class Less>
void SortBy(std::vector<ListedFamily>& rows, Less less)
{
    std::sort(rows.begin(), rows.end(), less);
}

}  // namespace

ListedFamily TakeListedFamily(const FamilyListRow& row)
{
    ListedFamily family;
    family.id = row.familyId.get();
    family.name = FullWidthFieldText(row.familyName);
    family.leader = FullWidthFieldText(row.leaderName);
    family.joinMode = row.joinMode;
    family.valueA = row.valueA.get();
    family.valueB = row.valueB.get();
    family.smallValue1 = row.smallValue1;
    family.smallValue2 = row.smallValue2;
    family.weekday = row.weekday;
    family.hour = row.hour;
    family.minute = row.minute;
    return family;
}

void SortFamilies(std::vector<ListedFamily>& rows, int column)
{
    switch (static_cast<FamilyListColumn>(column)) {
    case FamilyListColumn::kJoinMode:
        SortBy(rows, [](const ListedFamily& a, const ListedFamily& b) { return a.joinMode < b.joinMode; });
        break;
    case FamilyListColumn::kName:
        SortBy(rows, [](const ListedFamily& a, const ListedFamily& b) { return NameBefore(a.name, b.name); });
        break;
    case FamilyListColumn::kId:
        SortBy(rows, [](const ListedFamily& a, const ListedFamily& b) { return IdLowHalf(a.id) < IdLowHalf(b.id); });
        break;
    case FamilyListColumn::kLeader:
        SortBy(rows, [](const ListedFamily& a, const ListedFamily& b) { return NameBefore(a.leader, b.leader); });
        break;
    case FamilyListColumn::kValueA:
        SortBy(rows, [](const ListedFamily& a, const ListedFamily& b) { return a.valueA > b.valueA; });
        break;
    }
}

std::string FoldedForSearch(const std::string& text)
{
    std::string folded = text;
    for (size_t pos = 0; pos < folded.size(); ++pos) {
        if (StartsDoubleByte(folded[pos]))
            ++pos;
        else
            folded[pos] = FoldAsciiCase(folded[pos]);
    }
    return folded;
}

std::string CutSearchText(const std::string& text, int longest)
{
    std::vector<char> cut(static_cast<size_t>(longest) + 1);
    CopyTruncated(cut.data(), longest, text.c_str(), false);
    return cut.data();
}

bool NameMatches(const std::string& name, const std::string& folded)
{
    return FoldedForSearch(name).find(folded) != std::string::npos;
}

}  // namespace kinhall
