#include "ui/main/FamilyMainUILogic.h"

#include <cstdio>
#include <cstring>

#include "ByteStream.h"
#include "Scramble.h"
#include "host/Chat.h"
#include "host/Entities.h"
#include "host/Items.h"
#include "host/Tables.h"
#include "model/Family.h"
#include "model/FamilyMember.h"
#include "model/FamilyOffices.h"
#include "protocol/FamilyRecords.h"
#include "frame/CalendarTime.h"
#include "texts/GbkTexts.h"
#include "ui/main/MainWindowTexts.h"

namespace kinhall {

// One log entry's parts as its sentence takes them.
struct LogParts {
    uint16_t code;
    const char* date;
    const char* actor;
    int32_t p1;
    int32_t p2;
};

}  // namespace kinhall

namespace {

constexpr size_t kLogTextSize = 260;
constexpr size_t kLogTextLimit = kLogTextSize - 1;  // at most 258 characters and the terminator
constexpr size_t kActorNameSize = 259;

constexpr int kExchangeTable = 56;
constexpr int kExchangeColumn = 2;
constexpr size_t kExchangeTextOffset = 2;
constexpr int kTerritoryBuildingTable = 3;
constexpr int kTerritoryBuildingColumn = 4;
constexpr size_t kTerritoryBuildingTextOffset = 4;
constexpr int kLampItemTable = 7;
constexpr int kLampItemColumn = 4;
constexpr size_t kLampItemTextOffset = 28;

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kFirstTitledPosition = 0;
constexpr int kLastTitledPosition = 7;

enum class Outcome { kWon = 1, kLost = 2, kLostOnTime = 3 };

constexpr int32_t kWeakEmperor = 40620501;
constexpr int32_t kAngryEmperor = 40620502;
constexpr int32_t kBorderGeneral = 40320601;

// A text of a host row at a byte offset; the host's rows end their texts inside the row.
const char* RowText(const void* row, size_t offset) { return static_cast<const char*>(row) + offset; }

const char* HandInFormat(int32_t material)
{
    switch (material) {
    case 20200423: return UNSCRAMBLED(gbk::kLogGaveWood);
    case 20200424: return UNSCRAMBLED(gbk::kLogGaveStone);
    case 20200425: return UNSCRAMBLED(gbk::kLogGaveMortar);
    case 20200426: return UNSCRAMBLED(gbk::kLogGaveCrystal);
    case 20201260: return UNSCRAMBLED(gbk::kLogGaveAgate);
    case 20751010: return UNSCRAMBLED(gbk::kLogGaveCopper);
    case 20751011: return UNSCRAMBLED(gbk::kLogGaveIron);
    case 20751012: return UNSCRAMBLED(gbk::kLogGaveSilver);
    case 20751013: return UNSCRAMBLED(gbk::kLogGaveGold);
    case 20751014: return UNSCRAMBLED(gbk::kLogGaveJade);
    default: return nullptr;
    }
}

const char* BossName(int32_t boss)
{
    switch (boss) {
    case kWeakEmperor: return UNSCRAMBLED(gbk::kLogWeakEmperor);
    case kAngryEmperor: return UNSCRAMBLED(gbk::kLogAngryEmperor);
    case kBorderGeneral: return UNSCRAMBLED(gbk::kLogBorderGeneral);
    default: return nullptr;
    }
}

}  // namespace

const char* CFamilyMainUILogic::FormatFamilyLog(const FamilyLogEntry* entry)
{
    static char text[kLogTextSize];
    if (entry == nullptr)
        return "";
    std::memset(text, 0, sizeof text);
    const std::string stored(entry->name, strnlen(entry->name, sizeof entry->name));
    const char* filtered = m_chatHost != nullptr ? m_chatHost->FilterText(stored.c_str(), 0, 0, 0) : stored.c_str();
    char name[kActorNameSize] = {};
    std::snprintf(name, sizeof name, "%s", filtered != nullptr ? filtered : "");
    // An entry whose time has no calendar date shows none, not the previous entry's.
    const std::string date = kinhall::LogDateText(kinhall::LoadField<int32_t>(entry->time));
    const kinhall::LogParts line {kinhall::LoadField<uint16_t>(entry->wEvent), date.c_str(), name,
                        kinhall::LoadField<int32_t>(entry->param1), kinhall::LoadField<int32_t>(entry->param2)};
    if (!ComposeLogLine(line, text, kLogTextLimit) && m_chatHost != nullptr)
        m_chatHost->AddSystemLine(UNSCRAMBLED(gbk::kLogUnknownEvent), line.code);
    return text;
}

const char* CFamilyMainUILogic::UpgradeTargetName(int32_t entityId, const char* hallName) const
{
    if (entityId == 0)
        return hallName;
    IUpgradeEntity* entity = m_entities != nullptr ? m_entities->GetEntity(entityId, 1, 0) : nullptr;
    return entity != nullptr ? entity->GetName() : nullptr;
}

const char* CFamilyMainUILogic::LampName(int32_t itemId) const
{
    const char* name = m_itemLogic != nullptr && itemId != 0 ? m_itemLogic->GetItemName(itemId) : nullptr;
    return name != nullptr ? name : UNSCRAMBLED(gbk::kLogDefaultLamp);
}

// False for a code without a sentence. A sentence that cannot be made leaves `out` empty.
bool CFamilyMainUILogic::ComposeLogLine(const kinhall::LogParts& line, char* out, size_t size) const
{
    const char* d = line.date;
    const char* n = line.actor;
    const int32_t p1 = line.p1;
    const int32_t p2 = line.p2;
    const auto put = [&](const char* format, auto... values) {
        if (format != nullptr)
            std::snprintf(out, size, format, values...);
    };
    switch (line.code) {
    case 1:
        if (p1 >= kFirstTitledPosition && p1 <= kLastTitledPosition)
            put(UNSCRAMBLED(gbk::kLogAppointed), d, n, FamilyPositionName(p1));
        return true;
    case 2: put(UNSCRAMBLED(gbk::kLogJoined), d, n); return true;
    case 3: put(UNSCRAMBLED(gbk::kLogLeft), d, n); return true;
    case 4: put(UNSCRAMBLED(gbk::kLogDismissed), d, n); return true;
    case 5:
    case 29: put(HandInFormat(p1), d, n, p2); return true;
    case 6: put(UNSCRAMBLED(gbk::kLogNewLeader), d, n); return true;
    case 7: {
        const IFamilyMember* member =
            m_family != nullptr ? m_family->FindMemberByShortId(static_cast<uint32_t>(p1)) : nullptr;
        if (member != nullptr)
            put(UNSCRAMBLED(gbk::kLogHandedOverTo), d, n, member->GetName());
        else
            put(UNSCRAMBLED(gbk::kLogHandedOver), d, n);
        return true;
    }
    case 8: put(UNSCRAMBLED(gbk::kLogNoticeChanged), d, n); return true;
    case 9:
    case 33: {
        const char* target = UpgradeTargetName(p2, line.code == 9 ? UNSCRAMBLED(gbk::kLogFamilyHall)
                                                                   : UNSCRAMBLED(gbk::kLogTerritoryHall));
        if (target != nullptr)
            put(UNSCRAMBLED(gbk::kLogStartUpgrade), d, n, p1, target);
        return true;
    }
    case 10:
    case 34: {
        const char* target = UpgradeTargetName(p2, line.code == 10 ? UNSCRAMBLED(gbk::kLogFamilyHall)
                                                                    : UNSCRAMBLED(gbk::kLogTerritoryHall));
        if (target != nullptr)
            put(UNSCRAMBLED(gbk::kLogUpgraded), d, p1, target);
        return true;
    }
    case 11:
    case 35: {
        const char* target = UpgradeTargetName(p2, line.code == 11 ? UNSCRAMBLED(gbk::kLogFamilyHall)
                                                                    : UNSCRAMBLED(gbk::kLogTerritoryHall));
        if (target != nullptr)
            put(UNSCRAMBLED(gbk::kLogCancelUpgrade), d, n, p1, target);
        return true;
    }
    case 12: put(UNSCRAMBLED(gbk::kLogLevelDown), d); return true;
    case 13: {
        const void* row = m_resources != nullptr ? m_resources->FindRow(kExchangeTable, p1, kExchangeColumn) : nullptr;
        if (row != nullptr)
            put(UNSCRAMBLED(gbk::kLogExchanged), d, n, RowText(row, kExchangeTextOffset), p2);
        return true;
    }
    case 14:
    case 15: {
        kinhall::DateTimeRecord time {};
        if (kinhall::TimeToDateTime(p1, &time))
            put(line.code == 14 ? UNSCRAMBLED(gbk::kLogDineTimeSet) : UNSCRAMBLED(gbk::kLogDineOpened), d, n,
                time.hour, time.minute);
        return true;
    }
    case 16: put(UNSCRAMBLED(gbk::kLogDonated), d, n, p1); return true;
    case 17: put(UNSCRAMBLED(gbk::kLogWagesPaid), d, p1, p2); return true;
    case 18: put(UNSCRAMBLED(gbk::kLogStarElected), d, n, p1); return true;
    case 19: put(UNSCRAMBLED(gbk::kLogLampOutByFamily), d, n); return true;
    case 20: put(UNSCRAMBLED(gbk::kLogLampOutByMember), d, n); return true;
    case 21: put(UNSCRAMBLED(gbk::kLogLampLit), d, n); return true;
    case 22: put(UNSCRAMBLED(gbk::kLogLampShielded), d, n); return true;
    case 23: put(UNSCRAMBLED(gbk::kLogLampHours), d, p1 / kSecondsPerHour); return true;
    case 24:
    case 103: put(UNSCRAMBLED(gbk::kLogLampAttacked), d, p1); return true;
    case 28: put(UNSCRAMBLED(gbk::kLogLeagueEntered), d, n); return true;
    case 30: put(UNSCRAMBLED(gbk::kLogMaterialExchanged), d, n, kinhall::GetMaterialName(p1), kinhall::GetMaterialName(p2)); return true;
    case 31: put(UNSCRAMBLED(gbk::kLogWagesTaken), d, n, p1); return true;
    case 32: put(UNSCRAMBLED(gbk::kLogTerritoryOpened), d, n); return true;
    case 36: put(UNSCRAMBLED(gbk::kLogTerritoryUpkeepShort), d); return true;
    case 37: put(UNSCRAMBLED(gbk::kLogBoughtItems), d, n, p2, kinhall::GetUpgradeItemName(p1)); return true;
    case 38: put(UNSCRAMBLED(gbk::kLogBoughtRingers), d, n, p1, p2); return true;
    case 39: {
        const char* building = UNSCRAMBLED(gbk::kLogHall);
        const std::optional<int> key = p1 != 0 ? kinhall::TerritoryBuildingKey(p1) : std::nullopt;
        const void* row = key && m_resources != nullptr
            ? m_resources->FindRow(kTerritoryBuildingTable, *key, kTerritoryBuildingColumn)
            : nullptr;
        if (row != nullptr)
            building = RowText(row, kTerritoryBuildingTextOffset);
        put(UNSCRAMBLED(gbk::kLogSpedUp), d, n, p2, building);
        return true;
    }
    case 101: put(UNSCRAMBLED(gbk::kLogLitNamedLamp), d, n, LampName(p1)); return true;
    case 102: {
        const void* row = p1 >= 0 && m_resources != nullptr ? m_resources->FindRow(kLampItemTable, p1, kLampItemColumn)
                                                            : nullptr;
        if (row != nullptr)
            put(UNSCRAMBLED(gbk::kLogUsedOnLamp), d, n, RowText(row, kLampItemTextOffset));
        return true;
    }
    case 104: put(UNSCRAMBLED(gbk::kLogLampMinutes), d, p1 / kSecondsPerMinute); return true;
    case 105: put(UNSCRAMBLED(gbk::kLogWeekRank), d, p1 / kSecondsPerMinute, p2); return true;
    case 106: put(UNSCRAMBLED(gbk::kLogSingleLampRank), d, p1 / kSecondsPerMinute, p2); return true;
    case 107: put(UNSCRAMBLED(gbk::kLogShieldsWon), d, p1); return true;
    case 108: put(UNSCRAMBLED(gbk::kLogLampOutByRival), d, n); return true;
    case 109: put(UNSCRAMBLED(gbk::kLogLampOutByPlayer), d, n); return true;
    case 110: put(UNSCRAMBLED(gbk::kLogLampKing), d, p1 / kSecondsPerMinute); return true;
    case 111: put(UNSCRAMBLED(gbk::kLogLampOutByGhost), d); return true;
    case 112:
        if (p1 == static_cast<int32_t>(Outcome::kWon))
            put(UNSCRAMBLED(gbk::kLogGuardWon), d, p2);
        else if (p1 == static_cast<int32_t>(Outcome::kLost))
            put(UNSCRAMBLED(gbk::kLogGuardLost), d, p2);
        return true;
    case 113:
    case 114: {
        const bool family = line.code == 113;
        if (p1 == static_cast<int32_t>(Outcome::kWon))
            put(family ? UNSCRAMBLED(gbk::kLogFamilyWarWon) : UNSCRAMBLED(gbk::kLogTerritoryWarWon), d, n);
        else if (p1 == static_cast<int32_t>(Outcome::kLost) || p1 == static_cast<int32_t>(Outcome::kLostOnTime))
            put(family ? UNSCRAMBLED(gbk::kLogFamilyWarLost) : UNSCRAMBLED(gbk::kLogTerritoryWarLost), d, n);
        return true;
    }
    case 115: {
        const char* boss = BossName(p1);
        if (boss != nullptr)
            put(UNSCRAMBLED(gbk::kLogBossSlain), d, n, boss);
        return true;
    }
    case 116: put(UNSCRAMBLED(gbk::kLogBlessedAgate), d, n, p1); return true;
    case 117: put(UNSCRAMBLED(gbk::kLogBoughtLures), d, n, p1, p2); return true;
    case 118: put(UNSCRAMBLED(gbk::kLogCollected), d, n, LampName(p1)); return true;
    default: return false;
    }
}
