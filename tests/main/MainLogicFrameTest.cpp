// The main logic as a module: what it takes from the host when all modules exist, what
// it registers with the UI host, what it gives back at shutdown, and its date functions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainHost.h"
#include "frame/CalendarTime.h"
#include "support/Environment.h"

namespace kinhall::testing {
namespace {

// Compares the complete look-up list, so an added, dropped, repeated or moved look-up fails. Chat
// is missing in both cases and must log nothing; only the missing map may. The names after
// kMapData are expected in both cases, so a missing map must not end the look-ups.
TEST(MainLogicFrame, LooksUpItsPartnersInOrderAndReportsOnlyAMissingMap)
{
    const std::vector<std::string> order = {
        module_names::kGameUI,       module_names::kTimer,
        module_names::kLuaTableHelper, module_names::kDisplay,
        module_names::kResourceMgr,  module_names::kActorMgr,
        module_names::kRemind,       module_names::kChat,
        module_names::kNetClient,    module_names::kConfig,
        module_names::kEntitySystem, module_names::kMapData,
        module_names::kSync,         module_names::kItemLogic,
        module_names::kFamilyStarUILogic, module_names::kFamily,
        module_names::kProtocolHandler, module_names::kProtocolEventPublisher,
        module_names::kUIEventPublisher, module_names::kTerritory,
    };
    // The text is compared whole, including the number in it.
    const std::vector<std::string> mapMissing = {"Assert File:FamilyMainUILogic Line:178"};
    struct Case {
        bool mapData;
        std::vector<std::string> logged;
    };
    // Each pass builds its own host and destroys it at the end of the pass, because only one
    // MainHost may exist at a time.
    for (const Case& c : {Case {true, {}}, Case {false, mapMissing}}) {
        MainHost host({.chat = false, .mapData = c.mapData});

        EXPECT_EQ(host.manager.lookedUp, order);
        std::vector<std::string> logged;
        for (const LogLine& line : host.kernel.logger.lines) {
            EXPECT_EQ(line.channel, "VellmoorLog");
            logged.push_back(line.text);
        }
        EXPECT_EQ(logged, c.logged) << "map data present: " << c.mapData;
    }
}

// The host is left unstarted so that the systems can be removed before the event arrives. An empty
// look-up list then means that the logic did not even ask for a partner.
TEST(MainLogicFrame, WithoutItsOwnSystemItTakesAndRegistersNothing)
{
    MainHost host({}, kNotStarted);
    host.manager.systems.clear();
    host.Start();

    EXPECT_TRUE(host.manager.lookedUp.empty());
    EXPECT_EQ(host.logic->GetFamily(), nullptr);
    EXPECT_TRUE(host.ui.hooks.empty());
    EXPECT_TRUE(host.ui.functions.empty());
    EXPECT_TRUE(host.display.Images().empty());
    EXPECT_TRUE(host.config.asked.empty());
}

// Code that calls GetFamily before "all modules created" gets null and has to expect it;
// afterwards it gets the very object the manager holds.
TEST(MainLogicFrame, TheFamilyDataModuleIsReachableOnlyOnceAllModulesExist)
{
    MainHost host({}, kNotStarted);
    EXPECT_EQ(host.logic->GetFamily(), nullptr);
    host.Start();
    EXPECT_EQ(host.logic->GetFamily(), host.family);
}

TEST(MainLogicFrame, RegistersTwoHooksThenTheScriptFunctionsUnderItsId)
{
    MainHost host;

    ASSERT_EQ(host.ui.hooks.size(), 2u);
    // That the box hook is a change, kept while nested, nested_family_main.lua shows.
    EXPECT_EQ(host.ui.hooks[0].kind, HookMessageBoxClosed);
    EXPECT_EQ(host.ui.hooks[0].controlId, 0);
    EXPECT_EQ(host.ui.hooks[1].kind, HookDrawCell);
    EXPECT_EQ(host.ui.hooks[1].controlId, 1101);

    const std::vector<std::string> names = {
        "lua_GetFamilyInfo",      "lua_GetFamilyAgateInfo",
        "lua_GetSelectedMemberIndex", "lua_SetSelectedMemberIndex",
        "lua_GetSelectedMemberInfo", "lua_GetBlankText",
        "lua_GetInvitationName",  "lua_LoadSampleFamily",
        "lua_SetFamilySetting",   "lua_GetFamilyFlag",
        "lua_GetApplicantCount",  "lua_GetApplicantTitle",
        "lua_GetApplicantInfo",   "lua_HandleApplicant",
        "lua_GetClientDirectory", "lua_GetFamilyLog",
        "lua_GetFamilyLogList",   "lua_GetExtraColumn",
        "lua_GuildMasterElect",   "lua_GetMyGuildWarScore",
        "lua_IsIamFamilyLeader",  "lua_ChangeFamilyName",
        "lua_GetFamilyMemberCallBackShowInfo", "lua_CallFamilyMemberBack",
    };
    std::vector<std::string> registered;
    for (const RegisteredFunction& function : host.ui.functions) {
        registered.push_back(function.name);
        EXPECT_EQ(function.moduleId, kMainLogicId) << function.name;
        EXPECT_GT(function.order, host.ui.hooks[1].order) << function.name;
    }
    EXPECT_EQ(registered, names);
    for (const RegisteredHook& hook : host.ui.hooks)
        EXPECT_EQ(hook.moduleId, kMainLogicId);
}

// The UI double still exists but is not offered, so its empty lists show that nothing was
// registered. Tables and images do not depend on the UI host: two tables are asked for, in this
// order, and three images are made.
TEST(MainLogicFrame, WithoutTheUIHostItStillTakesTablesAndImagesButRegistersNothing)
{
    MainHost host({.gameUI = false});

    EXPECT_TRUE(host.ui.hooks.empty());
    EXPECT_TRUE(host.ui.functions.empty());
    EXPECT_EQ(host.config.asked, (std::vector<std::string> {table_names::kUpgradeItems, table_names::kHallLevels}));
    EXPECT_EQ(host.display.Images().size(), 3u);

    // Shutdown has to cope with the missing UI host as well and must not try to unregister.
    host.Deliver(host_events::kShutdown);
    EXPECT_TRUE(host.ui.unregistered.empty());
}

// The display keeps its image records after a release, so the counts can still be read after
// shutdown.
TEST(MainLogicFrame, MakesThreeRowImagesAndReleasesEachOnceAtShutdown)
{
    MainHost host;

    ASSERT_EQ(host.display.Images().size(), 3u);
    const auto& images = host.display.Images();
    // The first two images must come from different paths, so one picture cannot serve for both.
    EXPECT_NE(images[0]->Path(), images[1]->Path());

    host.Deliver(host_events::kShutdown);
    // The second shutdown must find no image left to release; a logic that kept its pointers would
    // bring the counts to 2.
    host.Deliver(host_events::kShutdown);
    for (const auto& image : images)
        EXPECT_EQ(image->Releases(), 1) << image->Path();
    EXPECT_EQ(host.ui.unregistered.front(), kMainLogicId);
}

TEST(MainLogicFrame, WithoutADrawingContextNoImageIsMade)
{
    MainHost host({.display = false});
    EXPECT_TRUE(host.display.Images().empty());
}

// The id is set directly on the data module, with no record delivered, so kLeftGame alone accounts
// for the empty family.
TEST(MainLogicFrame, LeavingTheGameEmptiesTheFamilyData)
{
    MainHost host;
    host.family->SetFamilyId(7, 0);

    host.Deliver(host_events::kLeftGame);
    EXPECT_EQ(host.family->HasFamily(), 0);
}

// The callback is a plain function pointer taken from the registered hook, so it can still be
// called once the logic is gone and has to check for that itself.
TEST(MainLogicFrame, TheRowDrawHookAnswersZeroWithoutARecordOrAfterTheModuleIsGone)
{
    MainHost host;
    const UIHookCallback drawRow = host.ui.hooks.at(1).callback;
    // Element 4 holds 1101, the control id the hook was registered for, and the pointer is not
    // null; after EndMainLogic the answer 0 therefore comes from the missing module.
    int row[6] = {0, 0, 0, 0, 1101, 0};

    EXPECT_EQ(drawRow(nullptr, nullptr), 0);
    host.EndMainLogic();
    EXPECT_EQ(drawRow(row, nullptr), 0);
}

// The id is 0 as soon as either the actor manager or the player is missing, so callers must read 0
// as "no player".
TEST(MainLogicFrame, TheMainPlayerIdNeedsTheActorManagerAndTheLocalPlayer)
{
    struct Case {
        bool actorMgr;
        bool localPlayer;
        uint64_t id;
    };
    for (const Case& c : {Case {true, true, kLocalPlayerId}, Case {true, false, 0}, Case {false, true, 0}}) {
        // Started only after the removals below, since the logic looks up the actor manager during
        // the start.
        MainHost host({}, kNotStarted);
        if (!c.actorMgr)
            host.manager.modules.erase(module_names::kActorMgr);
        if (!c.localPlayer)
            host.actors.mainPlayer = nullptr;
        host.Start();
        EXPECT_EQ(host.logic->GetMainPlayerId(), c.id) << c.actorMgr << c.localPlayer;
    }
}

// The date functions read the local time zone; these cases pin it to UTC.
class DateFunctions : public ::testing::Test {
private:
    // A fresh fixture is built for each test, so the zone is set before the test body runs.
    ScopedTimeZone m_zone {"UTC"};
};

// Compares the six fields that the date tests fill in, from year down to second.
bool operator==(const DateTimeRecord& a, const DateTimeRecord& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

// Read in pairs of decimal digits from the right: 905011230 is 09 05 01 12 30, that is 2009-05-01
// 12:30, with the second set to 0.
TEST_F(DateFunctions, PackedValuesAreTwoDigitsEachFromTheYearOn)
{
    struct Case {
        uint32_t packed;
        DateTimeRecord expected;
    };
    // 4012312359 is above 2147483647, so the packed value must stay unsigned all the way; as a
    // signed 32-bit number it would be negative. The 32-bit range ends within year 42, that is
    // 2042.
    for (const Case& c : {Case {905011230, {2009, 5, 1, 12, 30, 0}}, Case {1012312359, {2010, 12, 31, 23, 59, 0}},
                          Case {4012312359u, {2040, 12, 31, 23, 59, 0}}}) {
        DateTimeRecord out {};
        EXPECT_TRUE(PackedToDateTime(c.packed, &out));
        EXPECT_TRUE(out == c.expected) << c.packed;
    }
}

// The values lie just outside each range: 905012430, for example, has hour 24. A failed call must
// leave the caller's record as it was.
TEST_F(DateFunctions, APackedValueWithAFieldOutOfRangeCannotBeRead)
{
    // Six different non-zero values, so even a single field written before the failure is noticed.
    const DateTimeRecord untouched {1, 2, 3, 4, 5, 6};
    // month 0, month 13, day 0, day 32, hour 24, minute 60
    for (const uint32_t packed : {0u, 913011230u, 905001230u, 905321230u, 905012430u, 905011260u}) {
        DateTimeRecord out = untouched;
        EXPECT_FALSE(PackedToDateTime(packed, &out)) << packed;
        EXPECT_TRUE(out == untouched) << packed;
    }
}

// 1240902471 is 2009-04-28 07:07:51 in UTC and must survive the way there and back. The last check
// converts a record that did not come from TimeToDateTime.
TEST_F(DateFunctions, ATimeAndItsCalendarRecordConvertBothWays)
{
    DateTimeRecord out {};
    ASSERT_TRUE(TimeToDateTime(1240902471, &out));
    EXPECT_TRUE(out == (DateTimeRecord {2009, 4, 28, 7, 7, 51}));
    EXPECT_EQ(DateTimeToTime(out), 1240902471);
    EXPECT_EQ(DateTimeToTime({2009, 5, 1, 12, 30, 0}), 1241181000);
}

TEST_F(DateFunctions, TheServerDateNeedsTheServerClock)
{
    const DateTimeRecord untouched {1, 2, 3, 4, 5, 6};
    DateTimeRecord out = untouched;
    EXPECT_FALSE(ServerDateTime(nullptr, &out));
    EXPECT_TRUE(out == untouched);

    FakeSync sync;
    sync.seconds = 1240902471;
    EXPECT_TRUE(ServerDateTime(&sync, &out));
    EXPECT_TRUE(out == (DateTimeRecord {2009, 4, 28, 7, 7, 51}));
}

}  // namespace
}  // namespace kinhall::testing
