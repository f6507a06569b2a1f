#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "lamp/LampHost.h"
#include "platform/Platform.h"
#include "support/Environment.h"
#include "texts/GbkTexts.h"

namespace kinhall::testing {
namespace {

// The formats are the GBK texts picked at run time, so nothing checks the values against them:
// their number and types must fit the placeholders. A result longer than 1023 bytes would be cut
// by snprintf.
std::string Format(const char* format, auto... values)
{
    char text[1024];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// Names and order are both compared, so adding, removing or moving a registration in the logic
// means changing this list too.
TEST(LampPartners, RegistersTheFiveScriptFunctionsThenTheThreeHooks)
{
    LampHost host;
    std::vector<std::string> names;
    for (const RegisteredFunction& function : host.ui.functions)
        names.push_back(function.name);
    EXPECT_EQ(names, (std::vector<std::string> {"lua_ReqFamilyLampInfo", "lua_GetFamilyLampLog",
                                                "lua_GetFamilyEnemyLog", "lua_SetLampRankType",
                                                "lua_FamilyLampRequestBonus"}));
    ASSERT_EQ(host.ui.hooks.size(), 3u);
    EXPECT_EQ(host.ui.hooks[0].controlId, 96);
    EXPECT_EQ(host.ui.hooks[1].controlId, 98);
    EXPECT_EQ(host.ui.hooks[2].kind, HookDrawWidget);
    // The first hook must come after the last function; the order among the hooks themselves is
    // fixed by their positions above.
    EXPECT_GT(host.ui.hooks[0].order, host.ui.functions.back().order);
}

TEST(LampPartners, LogsOnlyTheLibraryPartnersTheResourceModuleAndTheClock)
{
    // Two partners are withheld so that the list below can show the difference: the protocol
    // handler is a library partner, while the information host goes without a line.
    LampHost host({.protocol = false, .info = false});
    std::vector<std::string> lines;
    for (const LogLine& line : host.kernel.logger.lines)
        lines.push_back(line.text);
    // The resource module is never offered here; the information host is not logged.
    // Nor are the publishers (61, 65) offered here.
    EXPECT_EQ(lines, (std::vector<std::string> {"Assert File:FamilyLampUILogic Line:57",
                                                "Assert File:FamilyLampUILogic Line:61",
                                                "Assert File:FamilyLampUILogic Line:65",
                                                "Assert File:FamilyLampUILogic Line:71"}));
}

TEST(LampTitles, AListKeepsTheFirstThirtyAndRefreshesEachActor)
{
    LampHost host;
    LampTitlesMessage message {};
    message.type = FamilyLampType::kTitles;
    // The count claims five titles more than the array holds, so the logic has to stop at the
    // array and not at the number sent.
    message.count = 35;
    for (int i = 0; i < kMaxLampTitles; ++i)
        message.titles[i] = Title(100 + i, kOtherFamilyId, "lamp");
    host.Lamp(message);
    // One refresh line per kept title: 30, not 35.
    EXPECT_EQ(host.Take().size(), static_cast<size_t>(kMaxLampTitles));
    // The last title kept is at index 29, for actor 100 + 29 = 129; actor 130 would be the first
    // one past the array.
    EXPECT_STREQ(host.logic->GetActorLampTitle(129, nullptr), "lamp");
    EXPECT_EQ(host.logic->GetActorLampTitle(130, nullptr), nullptr);
}

// The two family ids differ in both 32-bit halves, and the host gives the family its own id half
// by half.
TEST(LampTitles, TellWhetherTheTitleIsOfTheOwnFamily)
{
    LampHost host;
    host.Lamp(LampTitleMessage {FamilyLampType::kTitle, Title(7, kOwnFamilyId, "own")});
    host.Lamp(LampTitleMessage {FamilyLampType::kTitle, Title(8, kOtherFamilyId, "other")});
    bool own = false;
    EXPECT_STREQ(host.logic->GetActorLampTitle(7, &own), "own");
    EXPECT_TRUE(own);
    // The flag is still true from the look-up before, so the logic must write false and not merely
    // leave the flag alone.
    EXPECT_STREQ(host.logic->GetActorLampTitle(8, &own), "other");
    EXPECT_FALSE(own);
}

TEST(LampTitles, WithoutTheFamilyModuleNoTitleIsOfTheOwnFamily)
{
    // The host still creates the family, but without the main logic nothing hands it to the lamp
    // logic. The title itself is kept all the same.
    LampHost host({.mainLogic = false});
    host.Lamp(LampTitleMessage {FamilyLampType::kTitle, Title(7, kOwnFamilyId, "own")});
    // Starts as true, so a flag that is left unwritten fails the test.
    bool own = true;
    EXPECT_STREQ(host.logic->GetActorLampTitle(7, &own), "own");
    EXPECT_FALSE(own);
}

// "\xBC\xD2" is one two-byte character: 16 of them fill a 32-byte field.
const std::string kSixteenCharacters = [] {
    std::string text;
    for (int i = 0; i < 16; ++i)
        text += "\xBC\xD2";
    return text;
}();

// A full field, and what is kept of it: its first 31 bytes unless they end in half a character.
const std::pair<std::string, std::string> kFullFields[] = {
    {std::string(32, 'x'), std::string(31, 'x')},
    {kSixteenCharacters, kSixteenCharacters.substr(0, 30)},
    {"x" + kSixteenCharacters.substr(0, 30) + "x", "x" + kSixteenCharacters.substr(0, 30)},
};

TEST(LampTitles, AFullTitleFieldIsCutWithoutSplittingACharacter)
{
    for (const auto& [full, kept] : kFullFields) {
        LampHost host;
        host.Lamp(LampTitleMessage {FamilyLampType::kTitle, Title(7, kOwnFamilyId, full.c_str())});
        EXPECT_EQ(std::string(host.logic->GetActorLampTitle(7, nullptr)), kept) << ::testing::PrintToString(full);
    }
}

// Id 0 is how the server takes a title away. Actor 7 has one to lose and actor 9 never had any,
// yet both name plates are redrawn.
TEST(LampTitles, FamilyIdZeroRemovesTheTitleAndStillRefreshes)
{
    LampHost host;
    host.Lamp(LampTitleMessage {FamilyLampType::kTitle, Title(7, kOwnFamilyId, "own")});
    // Drops the refresh caused by setting the title, so the two lines below belong to the
    // removals.
    host.Take();
    host.Lamp(LampTitleMessage {FamilyLampType::kTitle, Title(7, 0, "")});
    host.Lamp(LampTitleMessage {FamilyLampType::kTitle, Title(9, 0, "")});
    EXPECT_EQ(host.Take(), Journal({"refresh", "refresh"}));
    EXPECT_EQ(host.logic->GetActorLampTitle(7, nullptr), nullptr);
}

TEST(LampTitles, EachMapEventEmptiesThem)
{
    for (HostEvent event : {host_events::kMapEntered, host_events::kMapChanged}) {
        // A new host for each event: with a shared one the first event would have emptied the
        // titles before the second was tried.
        LampHost host;
        host.Lamp(LampTitleMessage {FamilyLampType::kTitle, Title(7, kOwnFamilyId, "own")});
        host.Deliver(event);
        EXPECT_EQ(host.logic->GetActorLampTitle(7, nullptr), nullptr);
    }
}

TEST(LampNotice, IsRaisedAsTheLampNoticeEvent)
{
    LampHost host;
    host.Lamp(LampNoticeMessage {FamilyLampType::kNotice, 5});
    // The notice goes to the module manager as a posted event, so it is looked for there and not
    // in the journal; the message's number travels as p1.
    ASSERT_EQ(host.manager.posted.size(), 1u);
    EXPECT_EQ(host.manager.posted[0].category, host_events::kLoyaltyLampNotice.category);
    EXPECT_EQ(host.manager.posted[0].id, host_events::kLoyaltyLampNotice.id);
    EXPECT_EQ(host.manager.posted[0].p1, 5);
}

TEST(HonourObjects, AreNamedFromTheHonourRanking)
{
    LampHost host;
    // The groups arrive in the order 1, 4, 3, 2, so a name can be found by the group's kind but
    // not by its position. Object 48009001 takes the first entry of kind 4, 48009002 and 48009003
    // take the first two of kind 1, 48009005 takes kind 3 and 48009006 kind 2. Object 48009004
    // finds no name.
    host.Lamp(Ranking(FamilyLampType::kHonourRanking,
                      {Group(1, {Rank(1, "first", 0), Rank(2, "second", 0)}), Group(4, {Rank(3, "longest", 0)}),
                       Group(3, {Rank(4, "count", 0)}), Group(2, {Rank(5, "two", 0)})}));
    const std::pair<int, const char*> expected[] = {
        {48009001, "longest"}, {48009002, "first"}, {48009003, "second"}, {48009004, nullptr},
        {48009005, "count"},   {48009006, "two"},
    };
    for (const auto& [templateId, name] : expected) {
        // The filled buffer shows that a failed look-up leaves the caller's text as it was,
        // besides returning false.
        char buffer[32] = "untouched";
        EXPECT_EQ(host.logic->GetHonourObjectName(templateId, buffer, sizeof buffer), name != nullptr) << templateId;
        EXPECT_STREQ(buffer, name != nullptr ? name : "untouched") << templateId;
    }
}

TEST(HonourObjects, NamesAreCutToTheBufferWithoutSplittingACharacter)
{
    LampHost host;
    const std::string name = std::string("ab") + gbk::kLampNoTitle;  // a two-byte character at 2
    host.Lamp(Ranking(FamilyLampType::kHonourRanking, {Group(4, {Rank(3, name.c_str(), 0)})}));
    char buffer[8] = "xxxxxxx";
    // Four bytes hold three characters and the terminator. The third would be the first half of
    // the two-byte character, so the name ends after "ab".
    EXPECT_TRUE(host.logic->GetHonourObjectName(48009001, buffer, 4));
    EXPECT_STREQ(buffer, "ab");
    // A null buffer or a size of 0 is refused even though the ranking has a name for this object.
    EXPECT_FALSE(host.logic->GetHonourObjectName(48009001, nullptr, 4));
    EXPECT_FALSE(host.logic->GetHonourObjectName(48009001, buffer, 0));
    // Shutdown clears the honour ranking: the object that was named a moment ago no longer is,
    // with a buffer that is large enough.
    host.Deliver(host_events::kShutdown);
    EXPECT_FALSE(host.logic->GetHonourObjectName(48009001, buffer, sizeof buffer));
}

TEST(HonourObjects, AFullNameFieldIsCutWithoutSplittingACharacter)
{
    for (const auto& [full, kept] : kFullFields) {
        LampHost host;
        host.Lamp(Ranking(FamilyLampType::kHonourRanking, {Group(4, {Rank(3, full.c_str(), 0)})}));
        char buffer[64] = {};
        EXPECT_TRUE(host.logic->GetHonourObjectName(48009001, buffer, sizeof buffer));
        EXPECT_EQ(std::string(buffer), kept) << ::testing::PrintToString(full);
    }
}

// Each range is tried at its first and last id and at the neighbours just outside: 48009001 to
// 48009006 for honour objects, 40100801 and 40100802 for lamps.
TEST(HonourObjects, TheObjectRangesEndWhereTheyShould)
{
    LampHost host;
    EXPECT_FALSE(host.logic->IsHonourObject(48009000));
    EXPECT_TRUE(host.logic->IsHonourObject(48009001));
    EXPECT_TRUE(host.logic->IsHonourObject(48009006));
    EXPECT_FALSE(host.logic->IsHonourObject(48009007));
    EXPECT_FALSE(host.logic->IsLampObject(40100800));
    EXPECT_TRUE(host.logic->IsLampObject(40100801));
    EXPECT_TRUE(host.logic->IsLampObject(40100802));
    EXPECT_FALSE(host.logic->IsLampObject(40100803));
}

TEST(LampRequests, InfoIsThrottledFifteenSecondsPerKind)
{
    LampHost host;
    const struct {
        int second;
        int kind;
        bool sent;
    } steps[] = {
        {100, 3, true}, {115, 3, false}, {115, 4, true}, {116, 3, true}, {200, 20, false}, {200, -1, false},
        {200, 0, true},
    };
    for (const auto& step : steps) {
        host.sync.seconds = step.second;
        host.Call("lua_ReqFamilyLampInfo", step.kind);
        const Journal expected = step.sent ? Journal({"RequestFamilyLamp " + std::to_string(step.kind)}) : Journal();
        EXPECT_EQ(host.Take(), expected) << step.second << " " << step.kind;
    }
}

TEST(LampRequests, InfoNeedsAFamily)
{
    LampHost host;
    host.family->SetFamilyId(0, 0);
    host.sync.seconds = 100;
    host.Call("lua_ReqFamilyLampInfo", 3);
    EXPECT_EQ(host.Take(), Journal());
}

TEST(LampRequests, HostEventsAndTheBonusSkipTheThrottle)
{
    LampHost host;
    host.Deliver(host_events::kRequestLampBonus);
    host.Deliver(host_events::kRequestLampBonus);
    host.Deliver(host_events::kRequestLampRanking);
    host.Call("lua_FamilyLampRequestBonus", 0);
    host.Call("lua_FamilyLampRequestBonus", 0);
    EXPECT_EQ(host.Take(), Journal({"RequestFamilyLamp 8", "RequestFamilyLamp 8", "RequestFamilyLamp 7",
                                    "RequestFamilyLamp 9", "RequestFamilyLamp 9"}));
}

// Starts each test with a ranking in which the own family is second in kind 2 and first in kind 3.
// No kind is selected yet, so a test that wants rows drawn must call LuaSetLampRankType first.
class LampRanking : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.Lamp(Ranking(FamilyLampType::kRanking,
                          {Group(2, {Rank(kOtherFamilyId, "other", 59), Rank(kOwnFamilyId, "own", 3725)}),
                           Group(3, {Rank(kOwnFamilyId, "own", 4)})}));
        // Drops the line of the rank dialog that the ranking opened.
        host.Take();
    }

    LampHost host;
};

TEST_F(LampRanking, ARankingOpensTheRankDialog)
{
    // Even a ranking without groups opens the dialog.
    host.Lamp(Ranking(FamilyLampType::kRanking, {}));
    EXPECT_EQ(host.Take(), Journal({"ui 432 1"}));
}

TEST_F(LampRanking, TheSelectedKindIsDrawnRowByRow)
{
    host.Call("lua_SetLampRankType", 2);
    EXPECT_EQ(host.DrawCell(96, 1), 1);
    EXPECT_EQ(host.DrawCell(96, 2), 1);  // past the entries: served, nothing drawn
    EXPECT_EQ(host.Take(), Journal({"text 10 20 80 21 5 2", "text 90 20 140 21 5 own",
                                    "text 230 20 102 21 5 " + Format(gbk::kLampHoursFormat, 1, 2, 5)}));
    EXPECT_EQ(host.DrawCell(96, 0), 1);
    EXPECT_EQ(host.Take().back(), "text 230 20 102 21 5 " + Format(gbk::kLampSecondsFormat, 59));
    host.Call("lua_SetLampRankType", 3);
    host.DrawCell(96, 0);
    EXPECT_EQ(host.Take().back(), "text 230 20 102 21 5 " + Format(gbk::kRankCountFormat, 4));
}

TEST_F(LampRanking, TheOwnPlaceFollowsTheSelection)
{
    const struct {
        int kind;
        std::string text;
    } cases[] = {
        {2, Format(gbk::kOwnPlaceFormat, 2)},
        {3, Format(gbk::kOwnPlaceFormat, 1)},
        {1, Format(gbk::kOwnPlaceUnlistedFormat, 20)},
    };
    for (const auto& each : cases) {
        host.Call("lua_SetLampRankType", each.kind);
        EXPECT_EQ(host.DrawWidget(88, &host.widget), 1);
        EXPECT_EQ(host.Take(), Journal({"text 300 40 253 21 5 " + each.text})) << each.kind;
    }
    host.family->SetFamilyId(0, 0);
    host.DrawWidget(88, &host.widget);
    EXPECT_EQ(host.Take(), Journal({"text 300 40 253 21 5 " + std::string(gbk::kNoFamilyPlace)}));
}

TEST_F(LampRanking, ANewRankingRedoesTheSelectionOfTheKindSelected)
{
    host.Call("lua_SetLampRankType", 3);
    host.Lamp(Ranking(FamilyLampType::kRanking,
                      {Group(2, {Rank(kOwnFamilyId, "own", 1)}),
                       Group(3, {Rank(kOtherFamilyId, "other", 9), Rank(kOwnFamilyId, "own", 8)})}));
    host.Take();
    host.DrawCell(96, 0);
    EXPECT_EQ(host.Take().back(), "text 230 20 102 21 5 " + Format(gbk::kRankCountFormat, 9));
    host.DrawWidget(88, &host.widget);
    EXPECT_EQ(host.Take(), Journal({"text 300 40 253 21 5 " + Format(gbk::kOwnPlaceFormat, 2)}));
}

// A hook's result of 1 means that it served the cell or widget, even if it drew nothing; 0 leaves
// it to others. Widget 88 without a target is not served, as there is no position to draw at.
TEST_F(LampRanking, HooksServeOnlyTheirControlsAndWidget)
{
    EXPECT_EQ(host.DrawCell(97, 0), 0);
    EXPECT_EQ(host.DrawCell(96, 0), 1);  // no group selected: nothing drawn
    EXPECT_EQ(host.DrawWidget(87, &host.widget), 0);
    EXPECT_EQ(host.DrawWidget(88, nullptr), 0);
    EXPECT_EQ(host.Take(), Journal());
}

LampBonusEntry Bonus(uint8_t kind, int32_t value = 0, int32_t amountA = 0, int32_t amountB = 0)
{
    LampBonusEntry entry {};
    entry.kind = kind;
    entry.seconds.set(value);
    entry.titleIndex.set(value);
    entry.amountA.set(amountA);
    entry.amountB.set(amountB);
    return entry;
}

// The dialog takes the sum of the B amounts before that of the A amounts, the reverse of their
// order in an entry.
std::string BonusDialog(int result, const std::string& time, int sumB, int sumA, const std::string& titles)
{
    return Format("ui 433 1, %d, '%s', %d, %d, '%s'", result, time.c_str(), sumB, sumA, titles.c_str());
}

TEST(LampBonus, TheDialogSumsTheAmountsAndListsTheTitles)
{
    const std::string sep = gbk::kLampTitleSeparator;
    // Kind 100 gives the time and the other kinds give titles, joined by a separator. Without a
    // kind 100 the no-time text stands in, and with nothing else the no-title text. Kind 1 with
    // index 5 has no title but still gets its separator, whereas the unknown kind 7 adds neither.
    // The amounts of all entries count, including those without a title.
    const struct {
        std::vector<LampBonusEntry> entries;
        std::string time;
        std::string titles;
    } cases[] = {
        {{Bonus(1, 2, 10, 1), Bonus(4, 0, 20, 2), Bonus(100, 3725, 30, 3)}, Format(gbk::kLampHoursFormat, 1, 2, 5),
         std::string(gbk::kLampWeekRunnerUp) + sep + gbk::kLampKing},
        {{Bonus(100, 61, 10, 1)}, Format(gbk::kLampMinutesFormat, 1, 1), gbk::kLampNoTitle},
        {{Bonus(2, 0, 10, 1), Bonus(1, 5, 20, 2)}, gbk::kLampNoTime, std::string(gbk::kLampToughest) + sep},
        {{Bonus(3, 0, 10, 1), Bonus(7, 0, 20, 2)}, gbk::kLampNoTime, gbk::kLampMostUnited},
    };
    for (const auto& each : cases) {
        LampHost host;
        LampBonusMessage message {FamilyLampType::kBonus, 2, static_cast<uint8_t>(each.entries.size()), {}};
        for (size_t i = 0; i < each.entries.size(); ++i)
            message.entries[i] = each.entries[i];
        host.Lamp(message);
        // The A amounts are 10, 20, 30 and the B amounts 1, 2, 3. Three entries give 10 * 3 * 4 /
        // 2 = 60 and 6, two give 30 and 3.
        const int sumA = 10 * static_cast<int>(each.entries.size() * (each.entries.size() + 1) / 2);
        const int sumB = sumA / 10;
        EXPECT_EQ(host.Take(), Journal({BonusDialog(2, each.time, sumB, sumA, each.titles)}));
    }
}

TEST(LampBonus, NoEntriesTellsOfNoRewardAndTooManyShowNothing)
{
    LampHost host;
    host.Lamp(LampBonusMessage {FamilyLampType::kBonus, 1, 0, {}});
    ASSERT_EQ(host.ui.boxes.size(), 1u);
    EXPECT_EQ(host.ui.boxes[0].text, gbk::kLampNoBonus);
    EXPECT_EQ(host.ui.boxes[0].caption, "Message");
    EXPECT_EQ(host.Take(), Journal({"box 0 0 Check Message"}));
    // A count of 6 is more than the logic accepts, so the whole message is dropped: no dialog, no
    // box.
    host.Lamp(LampBonusMessage {FamilyLampType::kBonus, 1, 6, {}});
    EXPECT_EQ(host.Take(), Journal());
}

TEST(LampBonus, CollectedClosesTheDialogAndSaysSo)
{
    LampHost host;
    // Any small message would do as the carrier: Lamp pads it to the union, and its type alone
    // matters here.
    host.Lamp(LampTitleMessage {FamilyLampType::kBonusCollected, {}});
    EXPECT_EQ(host.Take(), Journal({"ui 433 0, 0, 0, 0, 0, ''", "box 0 0 Check Message"}));
    // The journal line of a box is the same for either caption, so text and caption are read from
    // the recorded box.
    EXPECT_EQ(host.ui.boxes[0].text, gbk::kLampBonusCollected);
    EXPECT_EQ(host.ui.boxes[0].caption, gbk::kHintCaption);
}

EnemyLogEntry Enemy(uint8_t kind, const char* attacker, const char* family, const char* killed = "")
{
    EnemyLogEntry entry {};
    entry.kind = kind;
    CopyField(entry.attackerName, attacker);
    CopyField(entry.attackerFamilyName, family);
    CopyField(entry.killedMemberName, killed);
    entry.time.set(int32_t {0});
    entry.mapId.set(int32_t {12});
    return entry;
}

class LampEnemyLog : public ::testing::Test {
protected:
    void Take(std::initializer_list<EnemyLogEntry> entries, uint8_t count = 0)
    {
        EnemyLogMessage message {};
        message.type = FamilyLampType::kEnemyLog;
        for (const EnemyLogEntry& entry : entries)
            message.enemyLog.entries[message.enemyLog.count++] = entry;
        // Replaces the true number of entries, to send a count that is larger than what was filled
        // in.
        if (count != 0)
            message.enemyLog.count = count;
        host.Lamp(message);
    }
    // Converts the entries' time of 0 with the platform's own function, so the expected date
    // follows the time zone set below.
    std::string Date() const
    {
        kinhall::platform::LocalDateTime local {};
        kinhall::platform::ToLocalDateTime(0, local);
        return Format(gbk::kDateFormat, local.year, local.month, local.day);
    }

    // Declared before the host, so the zone is set before the logic starts and lasts until the
    // host is gone.
    ScopedTimeZone utc {"UTC"};
    LampHost host;
};

TEST_F(LampEnemyLog, RefreshesTheEnemyPartAndCountsAtMostSeven)
{
    Take({Enemy(0, "a", "")}, 9);
    EXPECT_EQ(host.Take(), Journal({"ui 179 6"}));
    EXPECT_EQ(host.Call("lua_GetFamilyEnemyLog", -1), "7");
}

TEST_F(LampEnemyLog, LinesTakeTheirFormByKindAndFamily)
{
    Take({Enemy(0, "a", "F"), Enemy(0, "a", ""), Enemy(1, "a", "F", "v"), Enemy(1, "a", "", "v"), Enemy(2, "a", "F"),
          Enemy(0, "null", "")});
    const std::string date = Date();
    const std::string expected[] = {
        Format(gbk::kLampOutByFamilyFormat, date.c_str(), "<F>", "<a>"),
        Format(gbk::kLampOutFormat, date.c_str(), "<a>"),
        Format(gbk::kMemberKilledByFamilyFormat, date.c_str(), "<v>", "", "<F>", "<a>"),
        Format(gbk::kMemberKilledFormat, date.c_str(), "<v>", "", "<a>"),
        "",
        Format(gbk::kLampOutFormat, date.c_str(), ""),
    };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(host.Call("lua_GetFamilyEnemyLog", i), expected[i]) << i;
    EXPECT_EQ(host.Call("lua_GetFamilyEnemyLog", 6), "");
}

TEST_F(LampEnemyLog, RowsDrawTheAttackerAndItsFamily)
{
    Take({Enemy(0, "a", "F")});
    host.Take();
    // The family column starts 5 to the right of the cell, at 15, and the attacker follows at 15 +
    // 108 = 123. Unlike the script lines, the names are drawn without brackets. Row 1 has no
    // entry: it is served but adds no text.
    EXPECT_EQ(host.DrawCell(98, 0), 1);
    EXPECT_EQ(host.DrawCell(98, 1), 1);
    EXPECT_EQ(host.Take(), Journal({"text 15 20 108 21 4 " + Format(gbk::kEnemyFamilyFormat, "F"),
                                    "text 123 20 82 21 4 a"}));
}

TEST(LampEnemyLogWithoutMapData, AKillLineHasAnEmptyMapName)
{
    ScopedTimeZone utc {"UTC"};
    LampHost host({.mapData = false});
    EnemyLogMessage message {};
    message.type = FamilyLampType::kEnemyLog;
    message.enemyLog.count = 1;
    message.enemyLog.entries[0] = Enemy(1, "a", "", "v");
    host.Lamp(message);
    EXPECT_NE(host.Call("lua_GetFamilyEnemyLog", 0), "");
}

TEST(LampLogs, RecentLogsReachTheFamilyAndAreReadThroughTheMainLogic)
{
    LampHost host;
    RecentLogsMessage message {};
    message.type = FamilyLampType::kRecentLogs;
    message.logs.count = 25;
    message.logs.entries[1].wEvent.set(uint16_t {12});
    host.Lamp(message);
    EXPECT_EQ(host.Call("lua_GetFamilyLampLog", -1), "20");
    EXPECT_EQ(host.Call("lua_GetFamilyLampLog", 1), "log 12");
    EXPECT_EQ(host.Call("lua_GetFamilyLampLog", 20), "");
}

TEST(LampLogs, WithoutTheFamilyModuleTheLogQueriesPushNothing)
{
    LampHost host({.mainLogic = false});
    EXPECT_EQ(host.Call("lua_GetFamilyLampLog", -1), "nil");
    EXPECT_EQ(host.Call("lua_GetFamilyEnemyLog", -1), "nil");
}

}  // namespace
}  // namespace kinhall::testing
