// The main window's host content for the fuzz sessions: the names of the maps the family
// set-up's members stand on (one longer than the member list's column shows), the recall
// settings, and the rows and item names that log sentences look up by their parameters,
// so that the member list's columns, the recall queries and the log lines reach past their
// look-ups.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>

#include "ByteStream.h"
#include "SessionSetUps.h"
#include "SimHost.h"

namespace kinhall::fuzz {

// The main window's rows as the host keeps them (packed, as the library reads them). Its
// own header of them shares row names with the upgrade window's, which the session's
// content includes too.
namespace main_rows {
#pragma pack(push, 1)
struct RecallSettings {
    uint8_t unused0[2];
    uint8_t loaded[4];
    uint8_t leadDays[4];
    uint8_t windowStart[4];
    uint8_t windowEnd[4];
    uint8_t minimumLevel[4];
    uint8_t spare[4];
};
static_assert(sizeof(RecallSettings) == 26);

struct TerritoryBuilding {
    uint8_t key[4];
    char name[256];
};
static_assert(sizeof(TerritoryBuilding) == 260);

struct LampItem {
    uint8_t itemId[4];
    uint8_t unused4[24];
    char name[256];
};
static_assert(sizeof(LampItem) == 284);
#pragma pack(pop)
}  // namespace main_rows

inline constexpr int kRecallSettingsTable = 92;
inline constexpr int kRecallSettingsKey = 3;
// The recall window opens at noon of the set-ups' server day and stays open to the year's
// end: members who were last online before noon count as long away.
inline constexpr uint32_t kRecallWindowStart = 2311141200;
inline constexpr uint32_t kRecallWindowEnd = 2312312359;
inline constexpr int kRecallMinimumLevel = 60;

inline constexpr int kTerritoryBuildingTable = 3;
inline constexpr int kLampItemTable = 7;
// A territory building the speed-up sentences name, and the lamp items that the use and
// collect sentences name.
inline constexpr int32_t kFuzzTerritoryBuilding = 4;
inline constexpr int kTerritoryBuildingKeyStep = 1000;
inline constexpr int32_t kFuzzLampItem = 3;
inline constexpr int32_t kFuzzNamedLamp = 20301001;


template <size_t N>
void PutRowText(char (&field)[N], const std::string& text)
{
    text.copy(field, N - 1);
}

inline main_rows::RecallSettings FuzzRecallRow()
{
    main_rows::RecallSettings row {};
    StoreField<int32_t>(row.loaded, 1);
    StoreField<int32_t>(row.leadDays, 0);
    StoreField<uint32_t>(row.windowStart, kRecallWindowStart);
    StoreField<uint32_t>(row.windowEnd, kRecallWindowEnd);
    StoreField<int32_t>(row.minimumLevel, kRecallMinimumLevel);
    return row;
}

// Before the start: the main window reads the recall settings once, at their first use.
inline void AddFamilyContent(simhost::SimHost& host)
{
    host.Maps().SetMapName(kTerritoryMapId, "Oakhall territory and its old woods");
    for (int index = 1; index <= static_cast<int>(std::size(set_up::kOtherPositions)); ++index)
        host.Maps().SetMapName(set_up::MemberMapId(index), "Field " + std::to_string(index));
    host.Resources().Table(kRecallSettingsTable).AddRow({kRecallSettingsKey, RowBytes(FuzzRecallRow())});
    main_rows::TerritoryBuilding building {};
    const int buildingKey = kFuzzTerritoryBuilding * kTerritoryBuildingKeyStep + 1;
    StoreField<int32_t>(building.key, buildingKey);
    PutRowText(building.name, "Watchtower");
    host.Resources().Table(kTerritoryBuildingTable).AddRow({buildingKey, RowBytes(building)});
    main_rows::LampItem lampItem {};
    StoreField<int32_t>(lampItem.itemId, kFuzzLampItem);
    PutRowText(lampItem.name, "Lamp oil");
    host.Resources().Table(kLampItemTable).AddRow({kFuzzLampItem, RowBytes(lampItem)});
    host.Items().Template(kFuzzNamedLamp).name = "Jade lamp";
    host.StateInfos().SetInfo({{kFuzzRestingState, {kStatePasses, "Resting", 0}},
                               {kFuzzHiddenState, {kStateFails, "Hidden", 1}},
                               {kFuzzGuardingState, {kStatePasses, "Guarding the hall", 1}}});
}

}  // namespace kinhall::fuzz
