// The family list window done the plain way, for the differential tests: every row kept
// with its names as strings, the shown list a copy of the rows it shows, sorted by
// sorting those rows. It answers with what the host sees of the window: the callbacks as
// journal lines, the texts of a drawn row, the fields of the script tables.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "FieldText.h"
#include "protocol/FamilyMessages.h"
#include "protocol/FamilyRecords.h"
#include "support/CallJournal.h"
#include "ui/list/FamilyListTexts.h"
#include "ui/list/ListedFamily.h"

namespace kinhall::testing {

struct PlainRow {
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

inline PlainRow TakePlainRow(const FamilyListRow& row)
{
    return {row.familyId.get(), FullWidthFieldText(row.familyName), FullWidthFieldText(row.leaderName), row.joinMode,
            row.valueA.get(),   row.valueB.get(),   row.smallValue1,   row.smallValue2,
            row.weekday,        row.hour,           row.minute};
}

// The window's preview families.
inline const std::vector<PlainRow>& SampleRows()
{
    static const std::vector<PlainRow> samples = {
        {0, "Moonwell", "Aldric", 1, 120, 30, 5, 3, 0, 20, 0},   {0, "Ironpine", "Bryn", 2, 95, 10, 4, 2, 1, 19, 30},
        {0, "Ashford", "Cora", 3, 80, 45, 3, 1, 2, 21, 15},      {0, "Brightwater", "Dain", 1, 64, 20, 2, 2, 3, 18, 45},
        {0, "Cinderfall", "Elsa", 2, 150, 60, 6, 4, 4, 22, 0},   {0, "Duskmere", "Finn", 0, 40, 5, 1, 1, 5, 20, 30},
        {0, "Emberhold", "Gwen", 1, 110, 70, 5, 5, 6, 19, 0},    {0, "Frostvale", "Hale", 3, 72, 12, 3, 2, 0, 21, 45},
        {0, "Greywind", "Ione", 2, 58, 8, 2, 1, 1, 20, 15},      {0, "Hollowbrook", "Jory", 1, 133, 90, 6, 3, 2, 18, 0},
        {0, "Ivoryreach", "Kira", 2, 47, 15, 2, 2, 3, 22, 30},   {0, "Juniper", "Lorn", 3, 88, 33, 4, 1, 4, 19, 45},
        {0, "Kestrel", "Mira", 1, 101, 51, 5, 2, 5, 21, 0},
    };
    return samples;
}

// The sort as the window sorted its rows: std::sort, texts byte-wise as unsigned bytes.
inline void PlainSort(std::vector<PlainRow>& rows, int column)
{
    const auto idLow = [](const PlainRow& row) { return static_cast<int32_t>(static_cast<uint32_t>(row.id)); };
    const auto textBefore = [](const std::string& a, const std::string& b) {
        return std::strcmp(a.c_str(), b.c_str()) < 0;
    };
    switch (static_cast<FamilyListColumn>(column)) {
    case FamilyListColumn::kJoinMode:
        std::sort(rows.begin(), rows.end(), [](const PlainRow& a, const PlainRow& b) { return a.joinMode < b.joinMode; });
        break;
    case FamilyListColumn::kName:
        std::sort(rows.begin(), rows.end(), [&](const PlainRow& a, const PlainRow& b) { return textBefore(a.name, b.name); });
        break;
    case FamilyListColumn::kId:
        std::sort(rows.begin(), rows.end(), [&](const PlainRow& a, const PlainRow& b) { return idLow(a) < idLow(b); });
        break;
    case FamilyListColumn::kLeader:
        std::sort(rows.begin(), rows.end(),
                  [&](const PlainRow& a, const PlainRow& b) { return textBefore(a.leader, b.leader); });
        break;
    case FamilyListColumn::kValueA:
        std::sort(rows.begin(), rows.end(), [](const PlainRow& a, const PlainRow& b) { return a.valueA > b.valueA; });
        break;
    }
}

class PlainFamilyList {
public:
    static constexpr int kLongestPendingSearch = 258;

    void TakePage(const FamilyListMessage& message)
    {
        const int32_t rowCount = message.rowCount.get();
        if (rowCount >= 0 && rowCount <= kMaxFamilyListRows && message.appliedCount <= kMaxAppliedFamilies) {
            if (message.firstPage == 1) {
                shown.clear();
                all.clear();
            }
            for (int32_t index = 0; index < rowCount; ++index) {
                shown.push_back(TakePlainRow(message.rows[index]));
                all.push_back(TakePlainRow(message.rows[index]));
            }
            applied.clear();
            for (uint8_t index = 0; index < message.appliedCount; ++index)
                applied.push_back(message.applied[index].familyId.get());
            Refresh(kListPart);
        }
        if (!pendingSearch.empty()) {
            const std::string search = CutSearchText(pendingSearch, kLongestPendingSearch);
            pendingSearch.clear();
            Search(search);
        }
    }

    void Search(const std::string& text)
    {
        shown.clear();
        const std::string folded = FoldedForSearch(text);
        for (const PlainRow& row : all)
            if (text.empty() || NameMatches(row.name, folded))
                shown.push_back(row);
        Refresh(kListPart);
    }

    void ShowAll()
    {
        shown = all;
        pendingSearch.clear();
    }

    void Sort(int column)
    {
        if (shown.size() >= 2)
            PlainSort(shown, column);
    }

    void LoadSamples()
    {
        shown = SampleRows();
        all = SampleRows();
        Refresh(kListPart);
    }

    void Click(int row)
    {
        if (!IsShown(row))
            return;
        selectedRow = row;
        const uint64_t id = shown[static_cast<size_t>(row)].id;
        if (id != 0)
            journal.push_back("RequestFamilyDetail" + Words({LowHalf(id), HighHalf(id)}));
    }

    void TakeDetail(uint64_t id, const std::string& text)
    {
        if (id == 0)
            return;
        details[id] = text;
        Refresh(kDetailPart);
    }

    std::vector<std::string> DrawnRow(int index) const
    {
        if (!IsShown(index))
            return {};
        const PlainRow& row = shown[static_cast<size_t>(index)];
        std::vector<std::string> texts;
        const bool hasApplied = std::find(applied.begin(), applied.end(), row.id) != applied.end();
        if (const char* join = JoinCellText(row.joinMode, hasApplied))
            texts.push_back(join);
        texts.push_back(row.name);
        texts.push_back(Printed("%d@%d", static_cast<int32_t>(static_cast<uint32_t>(row.id)),
                                static_cast<int>(static_cast<int8_t>(row.id >> 56))));
        texts.push_back(row.leader);
        texts.push_back(WeeklyTime(row));
        texts.push_back(SmallValues(row));
        texts.push_back(Printed("%d", row.valueA));
        texts.push_back(Printed("%d/%d", row.valueB, row.valueA - row.valueB));
        return texts;
    }

    std::vector<std::string> SelectedInfo() const
    {
        const bool selected = selectedRow >= 0 && IsShown(selectedRow);
        const PlainRow row = selected ? shown[static_cast<size_t>(selectedRow)] : PlainRow {};
        const auto detail = details.find(row.id);
        return {
            "nJoinMode=" + std::to_string(row.joinMode),
            "nValueB=" + std::to_string(row.valueB),
            "nValueA=" + std::to_string(row.valueA),
            "szSmallValues=" + (selected ? SmallValues(row) : ""),
            "szWeeklyTime=" + (selected ? WeeklyTime(row) : ""),
            "szFamilyName=" + row.name,
            "szFamilyLeader=" + row.leader,
            "nFamilyId=" + std::to_string(static_cast<int32_t>(LowHalf(row.id))),
            "szFamilyDetail=" + (detail != details.end() ? detail->second : ""),
        };
    }

    std::vector<std::string> ListState() const
    {
        return {"nShownCount=" + std::to_string(shown.size()), "nCamp=0",
                "nSelectedRow=" + std::to_string(selectedRow)};
    }

    std::vector<PlainRow> shown;
    std::vector<PlainRow> all;
    std::vector<uint64_t> applied;
    std::map<uint64_t, std::string> details;
    std::string pendingSearch;
    int selectedRow = -1;
    Journal journal;

private:
    static constexpr int kUpdateFamilyMainUI = 179;
    static constexpr int kListPart = 3;
    static constexpr int kDetailPart = 4;

    bool IsShown(int row) const { return row >= 0 && static_cast<size_t>(row) < shown.size(); }

    void Refresh(int part) { journal.push_back("ui " + std::to_string(kUpdateFamilyMainUI) + " " + std::to_string(part)); }

    template <class... Values>
    static std::string Printed(const char* format, Values... values)
    {
        char text[64];
        std::snprintf(text, sizeof text, format, values...);
        return text;
    }

    static std::string WeeklyTime(const PlainRow& row)
    {
        char text[kWeeklyTimeSize] = {};
        FormatWeeklyTime(text, row.weekday, row.hour, row.minute);
        return text;
    }

    static std::string SmallValues(const PlainRow& row) { return Printed("%d/%d", row.smallValue1, row.smallValue2); }
};

}  // namespace kinhall::testing
