#include "ui/main/FamilyMainUILogic.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>

#include "ByteStream.h"
#include "Scramble.h"
#include "TimeUnits.h"
#include "frame/CalendarTime.h"
#include "frame/HostRow.h"
#include "host/Chat.h"
#include "host/Entities.h"
#include "host/Items.h"
#include "host/Tables.h"
#include "model/Family.h"
#include "model/FamilyMember.h"
#include "model/FamilyOffices.h"
#include "protocol/FamilyRecords.h"
#include "texts/GbkTexts.h"
#include "ui/main/MainWindowRows.h"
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

using kinhall::LogParts;

constexpr size_t kLogTextSize = 260;
constexpr size_t kLogTextLimit = kLogTextSize - 1;  // at most 258 characters and the terminator
constexpr size_t kActorNameSize = 259;

constexpr int kFriendKindTable = 56;
constexpr int kFriendKindColumn = 2;
constexpr int kTerritoryBuildingTable = 3;
constexpr int kTerritoryBuildingColumn = 4;
constexpr int kLampItemTable = 7;
constexpr int kLampItemColumn = 4;

using kinhall::kSecondsPerHour;
using kinhall::kSecondsPerMinute;
constexpr int kFirstTitledPosition = 0;
constexpr int kLastTitledPosition = 7;

// The events of the family log, an entry's wEvent.
enum class LogCode : uint16_t {
    kAppointed = 1,
    kJoined = 2,
    kLeft = 3,
    kDismissed = 4,
    kHandedIn = 5,
    kNewLeader = 6,
    kHandedOver = 7,
    kNoticeChanged = 8,
    kHallUpgradeStarted = 9,
    kHallUpgraded = 10,
    kHallUpgradeCancelled = 11,
    kLevelDown = 12,
    kFriendshipExchanged = 13,
    kDineTimeSet = 14,
    kDineOpened = 15,
    kDonated = 16,
    kWagesPaid = 17,
    kStarElected = 18,
    kLampOutByFamily = 19,
    kLampOutByMember = 20,
    kLampLit = 21,
    kLampShielded = 22,
    kLampHours = 23,
    kLampAttacked = 24,
    kLeagueEntered = 28,
    kHandedInForTerritory = 29,
    kMaterialExchanged = 30,
    kWagesTaken = 31,
    kTerritoryOpened = 32,
    kTerritoryUpgradeStarted = 33,
    kTerritoryUpgraded = 34,
    kTerritoryUpgradeCancelled = 35,
    kTerritoryUpkeepShort = 36,
    kBoughtItems = 37,
    kBoughtRingers = 38,
    kSpedUp = 39,
    kLitNamedLamp = 101,
    kUsedOnLamp = 102,
    kLampAttackedAgain = 103,
    kLampMinutes = 104,
    kWeekRank = 105,
    kSingleLampRank = 106,
    kShieldsWon = 107,
    kLampOutByRival = 108,
    kLampOutByPlayer = 109,
    kLampKing = 110,
    kLampOutByGhost = 111,
    kGuardFight = 112,
    kFamilyWar = 113,
    kTerritoryWar = 114,
    kBossSlain = 115,
    kBlessedAgate = 116,
    kBoughtLures = 117,
    kCollected = 118,
};

// Whether a sentence names the entry's actor after its date.
enum class Actor { kUnnamed, kNamed };
// The numbers a plain sentence shows after its date and actor: none, p1, or p1 and p2.
enum class Numbers { kNone, kFirst, kBoth };

// A sentence made of the entry's own parts. Formats are kept scrambled until used.
struct PlainSentence {
    LogCode code;
    const char* format;
    Actor actor;
    Numbers numbers;
    int32_t firstUnit = 1;  // p1 is shown in these units: seconds as hours or minutes
};

constexpr PlainSentence kPlainSentences[] = {
    {LogCode::kJoined, SCRAMBLED(gbk::kLogJoined), Actor::kNamed, Numbers::kNone},
    {LogCode::kLeft, SCRAMBLED(gbk::kLogLeft), Actor::kNamed, Numbers::kNone},
    {LogCode::kDismissed, SCRAMBLED(gbk::kLogDismissed), Actor::kNamed, Numbers::kNone},
    {LogCode::kNewLeader, SCRAMBLED(gbk::kLogNewLeader), Actor::kNamed, Numbers::kNone},
    {LogCode::kNoticeChanged, SCRAMBLED(gbk::kLogNoticeChanged), Actor::kNamed, Numbers::kNone},
    {LogCode::kLevelDown, SCRAMBLED(gbk::kLogLevelDown), Actor::kUnnamed, Numbers::kNone},
    {LogCode::kDonated, SCRAMBLED(gbk::kLogDonated), Actor::kNamed, Numbers::kFirst},
    {LogCode::kWagesPaid, SCRAMBLED(gbk::kLogWagesPaid), Actor::kUnnamed, Numbers::kBoth},
    {LogCode::kStarElected, SCRAMBLED(gbk::kLogStarElected), Actor::kNamed, Numbers::kFirst},
    {LogCode::kLampOutByFamily, SCRAMBLED(gbk::kLogLampOutByFamily), Actor::kNamed, Numbers::kNone},
    {LogCode::kLampOutByMember, SCRAMBLED(gbk::kLogLampOutByMember), Actor::kNamed, Numbers::kNone},
    {LogCode::kLampLit, SCRAMBLED(gbk::kLogLampLit), Actor::kNamed, Numbers::kNone},
    {LogCode::kLampShielded, SCRAMBLED(gbk::kLogLampShielded), Actor::kNamed, Numbers::kNone},
    {LogCode::kLampHours, SCRAMBLED(gbk::kLogLampHours), Actor::kUnnamed, Numbers::kFirst, kSecondsPerHour},
    {LogCode::kLampAttacked, SCRAMBLED(gbk::kLogLampAttacked), Actor::kUnnamed, Numbers::kFirst},
    {LogCode::kLampAttackedAgain, SCRAMBLED(gbk::kLogLampAttacked), Actor::kUnnamed, Numbers::kFirst},
    {LogCode::kLeagueEntered, SCRAMBLED(gbk::kLogLeagueEntered), Actor::kNamed, Numbers::kNone},
    {LogCode::kWagesTaken, SCRAMBLED(gbk::kLogWagesTaken), Actor::kNamed, Numbers::kFirst},
    {LogCode::kTerritoryOpened, SCRAMBLED(gbk::kLogTerritoryOpened), Actor::kNamed, Numbers::kNone},
    {LogCode::kTerritoryUpkeepShort, SCRAMBLED(gbk::kLogTerritoryUpkeepShort), Actor::kUnnamed, Numbers::kNone},
    {LogCode::kBoughtRingers, SCRAMBLED(gbk::kLogBoughtRingers), Actor::kNamed, Numbers::kBoth},
    {LogCode::kLampMinutes, SCRAMBLED(gbk::kLogLampMinutes), Actor::kUnnamed, Numbers::kFirst, kSecondsPerMinute},
    {LogCode::kWeekRank, SCRAMBLED(gbk::kLogWeekRank), Actor::kUnnamed, Numbers::kBoth, kSecondsPerMinute},
    {LogCode::kSingleLampRank, SCRAMBLED(gbk::kLogSingleLampRank), Actor::kUnnamed, Numbers::kBoth, kSecondsPerMinute},
    {LogCode::kShieldsWon, SCRAMBLED(gbk::kLogShieldsWon), Actor::kUnnamed, Numbers::kFirst},
    {LogCode::kLampOutByRival, SCRAMBLED(gbk::kLogLampOutByRival), Actor::kNamed, Numbers::kNone},
    {LogCode::kLampOutByPlayer, SCRAMBLED(gbk::kLogLampOutByPlayer), Actor::kNamed, Numbers::kNone},
    {LogCode::kLampKing, SCRAMBLED(gbk::kLogLampKing), Actor::kUnnamed, Numbers::kFirst, kSecondsPerMinute},
    {LogCode::kLampOutByGhost, SCRAMBLED(gbk::kLogLampOutByGhost), Actor::kUnnamed, Numbers::kNone},
    {LogCode::kBlessedAgate, SCRAMBLED(gbk::kLogBlessedAgate), Actor::kNamed, Numbers::kFirst},
    {LogCode::kBoughtLures, SCRAMBLED(gbk::kLogBoughtLures), Actor::kNamed, Numbers::kBoth},
};

// An upgrade of the family's or the territory's hall (p2 0) or of a building (p2 its
// entity), to level p1.
struct UpgradeSentence {
    LogCode code;
    const char* format;
    const char* hallName;
    Actor actor;
};

constexpr UpgradeSentence kUpgradeSentences[] = {
    {LogCode::kHallUpgradeStarted, SCRAMBLED(gbk::kLogStartUpgrade), SCRAMBLED(gbk::kLogFamilyHall), Actor::kNamed},
    {LogCode::kHallUpgraded, SCRAMBLED(gbk::kLogUpgraded), SCRAMBLED(gbk::kLogFamilyHall), Actor::kUnnamed},
    {LogCode::kHallUpgradeCancelled, SCRAMBLED(gbk::kLogCancelUpgrade), SCRAMBLED(gbk::kLogFamilyHall),
     Actor::kNamed},
    {LogCode::kTerritoryUpgradeStarted, SCRAMBLED(gbk::kLogStartUpgrade), SCRAMBLED(gbk::kLogTerritoryHall),
     Actor::kNamed},
    {LogCode::kTerritoryUpgraded, SCRAMBLED(gbk::kLogUpgraded), SCRAMBLED(gbk::kLogTerritoryHall),
     Actor::kUnnamed},
    {LogCode::kTerritoryUpgradeCancelled, SCRAMBLED(gbk::kLogCancelUpgrade), SCRAMBLED(gbk::kLogTerritoryHall),
     Actor::kNamed},
};

// A text kept scrambled until used, for an id.
struct TextOfId {
    int32_t id;
    const char* text;
};

// The territory's materials, which members hand in as they do the family's.
constexpr int32_t kCopperItem = 20751010;
constexpr int32_t kIronItem = 20751011;
constexpr int32_t kSilverItem = 20751012;
constexpr int32_t kGoldItem = 20751013;
constexpr int32_t kJadeItem = 20751014;

// The hand-in sentence of each material the family takes.
constexpr TextOfId kHandInSentences[] = {
    {kinhall::kWoodItem, SCRAMBLED(gbk::kLogGaveWood)},
    {kinhall::kStoneItem, SCRAMBLED(gbk::kLogGaveStone)},
    {kinhall::kMortarItem, SCRAMBLED(gbk::kLogGaveMortar)},
    {kinhall::kCrystalItem, SCRAMBLED(gbk::kLogGaveCrystal)},
    {kinhall::kAgateItem, SCRAMBLED(gbk::kLogGaveAgate)},
    {kCopperItem, SCRAMBLED(gbk::kLogGaveCopper)},
    {kIronItem, SCRAMBLED(gbk::kLogGaveIron)},
    {kSilverItem, SCRAMBLED(gbk::kLogGaveSilver)},
    {kGoldItem, SCRAMBLED(gbk::kLogGaveGold)},
    {kJadeItem, SCRAMBLED(gbk::kLogGaveJade)},
};

constexpr int32_t kWeakEmperor = 40620501;
constexpr int32_t kAngryEmperor = 40620502;
constexpr int32_t kBorderGeneral = 40320601;

constexpr TextOfId kBossNames[] = {
    {kWeakEmperor, SCRAMBLED(gbk::kLogWeakEmperor)},
    {kAngryEmperor, SCRAMBLED(gbk::kLogAngryEmperor)},
    {kBorderGeneral, SCRAMBLED(gbk::kLogBorderGeneral)},
};

// These are the values of the first parameter in the log codes 112 to 114.
enum class Outcome { kWon = 1, kLost = 2, kLostOnTime = 3 };

// The text of an id; null for an id without one.
const char* TextOf(std::span<const TextOfId> texts, int32_t id)
{
    const auto found = std::find_if(texts.begin(), texts.end(), [id](const TextOfId& text) { return text.id == id; });
    return found != texts.end() ? kinhall::UnscrambleText(found->text) : nullptr;
}

// The sentence of a code among a table's rows; null for none.
template <class Sentence, size_t N>
const Sentence* SentenceOf(const Sentence (&sentences)[N], uint16_t code)
{
    const auto found = std::find_if(std::begin(sentences), std::end(sentences), [code](const Sentence& sentence) {
        return static_cast<uint16_t>(sentence.code) == code;
    });
    return found != std::end(sentences) ? found : nullptr;
}

// Writes a line into its buffer; a sentence without format leaves the buffer as it is.
class LineWriter {
public:
    LineWriter(char* out, size_t size) : m_out(out), m_size(size) {}

    template <class... Values>
    void operator()(const char* format, Values... values) const
    {
        if (format != nullptr)
            std::snprintf(m_out, m_size, format, values...);
    }

    // The date, the actor when the sentence names one, then the values.
    template <class... Values>
    void Sentence(const char* format, Actor actor, const LogParts& parts, Values... values) const
    {
        if (actor == Actor::kNamed)
            (*this)(format, parts.date, parts.actor, values...);
        else
            (*this)(format, parts.date, values...);
    }

private:
    char* m_out;
    size_t m_size;
};

void PutPlain(const LineWriter& put, const PlainSentence& sentence, const LogParts& parts)
{
    const char* format = kinhall::UnscrambleText(sentence.format);
    const int32_t first = parts.p1 / sentence.firstUnit;
    switch (sentence.numbers) {
    case Numbers::kNone: return put.Sentence(format, sentence.actor, parts);
    case Numbers::kFirst: return put.Sentence(format, sentence.actor, parts, first);
    case Numbers::kBoth: return put.Sentence(format, sentence.actor, parts, first, parts.p2);
    }
}

}  // namespace

const char* CFamilyMainUILogic::FormatFamilyLog(const FamilyLogEntry* entry)
{
    static char text[kLogTextSize];
    if (entry == nullptr)
        return "";
    std::memset(text, 0, sizeof text);
    const std::string stored = kinhall::FieldText(entry->name);
    const char* filtered = m_chatHost != nullptr ? m_chatHost->FilterText(stored.c_str(), 0, 0, 0) : stored.c_str();
    char name[kActorNameSize] = {};
    std::snprintf(name, sizeof name, "%s", filtered != nullptr ? filtered : "");
    // An entry whose time has no calendar date shows none, not the previous entry's.
    const std::string date = kinhall::LogDateText(entry->time.get());
    const LogParts parts {entry->wEvent.get(), date.c_str(), name, entry->param1.get(), entry->param2.get()};
    if (!ComposeLogLine(parts, text, kLogTextLimit) && m_chatHost != nullptr)
        m_chatHost->AddSystemLine(UNSCRAMBLED(gbk::kLogUnknownEvent), parts.code);
    return text;
}

// An id of 0 stands for the hall itself, whose name the caller supplies because family and
// territory have different ones. Any other id is looked up among the entities, and null tells the
// caller to leave the sentence out.
const char* CFamilyMainUILogic::UpgradeTargetName(int32_t entityId, const char* hallName) const
{
    if (entityId == 0)
        return hallName;
    IUpgradeEntity* entity = m_entities != nullptr ? m_entities->GetEntity(entityId, 1, 0) : nullptr;
    return entity != nullptr ? entity->GetName() : nullptr;
}

const char* CFamilyMainUILogic::LampName(int32_t itemId) const
{
    // Id 0, a missing item logic and an item without a name all end in the default lamp text, so
    // callers may pass the result straight to a %s.
    const char* name = m_itemLogic != nullptr && itemId != 0 ? m_itemLogic->GetItemName(itemId) : nullptr;
    return name != nullptr ? name : UNSCRAMBLED(gbk::kLogDefaultLamp);
}

// False for a code without a sentence. A sentence that cannot be made leaves `out` empty.
bool CFamilyMainUILogic::ComposeLogLine(const LogParts& parts, char* out, size_t size) const
{
    const LineWriter put(out, size);
    if (const PlainSentence* plain = SentenceOf(kPlainSentences, parts.code)) {
        PutPlain(put, *plain, parts);
        return true;
    }
    if (const UpgradeSentence* upgrade = SentenceOf(kUpgradeSentences, parts.code)) {
        if (const char* target = UpgradeTargetName(parts.p2, kinhall::UnscrambleText(upgrade->hallName)))
            put.Sentence(kinhall::UnscrambleText(upgrade->format), upgrade->actor, parts, parts.p1, target);
        return true;
    }
    // The other sentences look up a name, a row or a time first, or pick by an outcome.
    const char* d = parts.date;
    const char* n = parts.actor;
    const int32_t p1 = parts.p1;
    const int32_t p2 = parts.p2;
    switch (static_cast<LogCode>(parts.code)) {
    case LogCode::kAppointed:
        if (p1 >= kFirstTitledPosition && p1 <= kLastTitledPosition)
            put(UNSCRAMBLED(gbk::kLogAppointed), d, n, FamilyPositionName(p1));
        return true;
    case LogCode::kHandedIn:
    case LogCode::kHandedInForTerritory: put(TextOf(kHandInSentences, p1), d, n, p2); return true;
    case LogCode::kHandedOver: {
        const IFamilyMember* member =
            m_family != nullptr ? m_family->FindMemberByShortId(static_cast<uint32_t>(p1)) : nullptr;
        if (member != nullptr)
            put(UNSCRAMBLED(gbk::kLogHandedOverTo), d, n, member->GetName());
        else
            put(UNSCRAMBLED(gbk::kLogHandedOver), d, n);
        return true;
    }
    case LogCode::kFriendshipExchanged: {
        const auto row = m_resources != nullptr
            ? kinhall::ReadRow<FriendKindNameRow>(m_resources->FindRow(kFriendKindTable, p1, kFriendKindColumn))
            : std::nullopt;
        if (row)
            put(UNSCRAMBLED(gbk::kLogExchanged), d, n, kinhall::FieldText(row->name).c_str(), p2);
        return true;
    }
    case LogCode::kDineTimeSet:
    case LogCode::kDineOpened: {
        kinhall::DateTimeRecord time {};
        if (kinhall::TimeToDateTime(p1, &time))
            put(static_cast<LogCode>(parts.code) == LogCode::kDineTimeSet ? UNSCRAMBLED(gbk::kLogDineTimeSet)
                                                                          : UNSCRAMBLED(gbk::kLogDineOpened),
                d, n, time.hour, time.minute);
        return true;
    }
    case LogCode::kMaterialExchanged:
        put(UNSCRAMBLED(gbk::kLogMaterialExchanged), d, n, kinhall::GetMaterialName(p1), kinhall::GetMaterialName(p2));
        return true;
    case LogCode::kBoughtItems:
        put(UNSCRAMBLED(gbk::kLogBoughtItems), d, n, p2, kinhall::GetUpgradeItemName(p1));
        return true;
    case LogCode::kSpedUp: {
        const std::optional<int> key = p1 != 0 ? kinhall::TerritoryBuildingKey(p1) : std::nullopt;
        const auto row = key && m_resources != nullptr
            ? kinhall::ReadRow<TerritoryBuildingRow>(
                  m_resources->FindRow(kTerritoryBuildingTable, *key, kTerritoryBuildingColumn))
            : std::nullopt;
        const std::string building = row ? kinhall::FieldText(row->name) : UNSCRAMBLED(gbk::kLogHall);
        put(UNSCRAMBLED(gbk::kLogSpedUp), d, n, p2, building.c_str());
        return true;
    }
    case LogCode::kLitNamedLamp: put(UNSCRAMBLED(gbk::kLogLitNamedLamp), d, n, LampName(p1)); return true;
    case LogCode::kUsedOnLamp: {
        const auto row = p1 >= 0 && m_resources != nullptr
            ? kinhall::ReadRow<LampItemRow>(m_resources->FindRow(kLampItemTable, p1, kLampItemColumn))
            : std::nullopt;
        if (row)
            put(UNSCRAMBLED(gbk::kLogUsedOnLamp), d, n, kinhall::FieldText(row->name).c_str());
        return true;
    }
    case LogCode::kGuardFight:
        if (p1 == static_cast<int32_t>(Outcome::kWon))
            put(UNSCRAMBLED(gbk::kLogGuardWon), d, p2);
        else if (p1 == static_cast<int32_t>(Outcome::kLost))
            put(UNSCRAMBLED(gbk::kLogGuardLost), d, p2);
        return true;
    case LogCode::kFamilyWar:
    case LogCode::kTerritoryWar: {
        const bool family = static_cast<LogCode>(parts.code) == LogCode::kFamilyWar;
        if (p1 == static_cast<int32_t>(Outcome::kWon))
            put(family ? UNSCRAMBLED(gbk::kLogFamilyWarWon) : UNSCRAMBLED(gbk::kLogTerritoryWarWon), d, n);
        else if (p1 == static_cast<int32_t>(Outcome::kLost) || p1 == static_cast<int32_t>(Outcome::kLostOnTime))
            put(family ? UNSCRAMBLED(gbk::kLogFamilyWarLost) : UNSCRAMBLED(gbk::kLogTerritoryWarLost), d, n);
        return true;
    }
    case LogCode::kBossSlain: {
        const char* boss = TextOf(kBossNames, p1);
        if (boss != nullptr)
            put(UNSCRAMBLED(gbk::kLogBossSlain), d, n, boss);
        return true;
    }
    case LogCode::kCollected: put(UNSCRAMBLED(gbk::kLogCollected), d, n, LampName(p1)); return true;
    default: return false;
    }
}
