#include <gtest/gtest.h>

#include <string>

#include "scene/ObjectListFile.h"
#include "star/StarHost.h"
#include "texts/GbkTexts.h"

namespace kinhall::testing {
namespace {

// What the statue says when the star has no speech of its own: two parts with a line break between
// them.
const std::string kBuiltInSpeech = std::string(gbk::kStarSpeechFirst) + "\n" + gbk::kStarSpeechSecond;

// StarHost would register all the partners, so the logic is set up here by hand on a manager
// without modules, and the lookups made at kAllModulesCreated fail.
TEST(StarPartners, EachMissingPartnerIsLogged)
{
    FakeKernel kernel;
    FakeModuleManager manager;
    kernel.manager = &manager;
    auto* logic = new CFamilyStarUILogic;
    logic->Init(&kernel, &manager);
    SystemEvent event;
    event.category = host_events::kAllModulesCreated.category;
    event.id = host_events::kAllModulesCreated.id;
    logic->OnEvent(&event);
    std::vector<std::string> lines;
    // Only the part after the last colon is compared. A text without a colon would be taken whole,
    // since npos + 1 is 0. The exact list of eleven entries also catches a report that is lost,
    // doubled or out of order.
    for (const LogLine& line : kernel.logger.lines)
        lines.push_back(line.text.substr(line.text.rfind(':') + 1));
    EXPECT_EQ(lines, (std::vector<std::string> {"48", "50", "52", "54", "56", "58", "60", "64", "68", "72", "75"}));
    logic->Destroy();
}

TEST(StarRecord, ComesWithTheFamilyInfoWithItsNameTerminated)
{
    StarHost host;
    EXPECT_STREQ(host.logic->GetStarName(), "");
    host.TakeStar(StarRecord(kLocalPlayerId, std::string(32, 'n').c_str(), 7));
    EXPECT_EQ(std::string(host.logic->GetStarName()), std::string(31, 'n'));
    // 16 two-byte characters: the 31st byte would start the last one.
    std::string characters;
    for (int i = 0; i < 16; ++i)
        characters += "\xBC\xD2";
    host.TakeStar(StarRecord(kLocalPlayerId, characters.c_str(), 7));
    EXPECT_EQ(std::string(host.logic->GetStarName()), characters.substr(0, 30));
    EXPECT_EQ(host.logic->GetStarVoteCount(), 33);
    FamilyInfoUpdateRecord update {};
    update.star = StarRecord(kTargetId, "Bo", 7);
    host.logic->OnFamilyInfoUpdate(update);
    EXPECT_STREQ(host.logic->GetStarName(), "Bo");
}

// Uses the entered event, so the map type is read from the far end of the record. The star is not
// the local player: a statue stands for whoever is the star. Objects 5 and 6 get their effect and
// are shown first, then the actor is placed and its flags are set.
TEST(StarStatue, StandsOnTheTerritoryWithTheStarsLook)
{
    StarHost host;
    host.TakeStar(StarRecord(kTargetId, "Ann", 7));
    host.EnterMap(kTerritory, 12, true);
    EXPECT_EQ(host.Take(), Journal({"effect 5 70", "visible 5 1", "effect 6 70", "visible 6 1", "place 900",
                                    "flag 900 1 1", "flag 900 2 1"}));
    EXPECT_EQ(host.logic->GetStatueActorId(), kFirstFakeActor);
    const ActorSpawnRecord& record = host.actors.placed.at(0);
    EXPECT_EQ(LoadField<int32_t>(record.x), 1050);
    EXPECT_EQ(LoadField<int32_t>(record.y), 2384);
    EXPECT_EQ(record.actorType, 35);
    EXPECT_EQ(record.kind, 100);
    EXPECT_STREQ(record.name, "Ann");
    EXPECT_EQ(record.portrait[0], 4);
    EXPECT_EQ(record.portrait[1], 8);
    EXPECT_EQ(LoadField<uint16_t>(record.word56), 1);
    EXPECT_EQ(LoadField<int32_t>(record.words58[3]), 100);
    EXPECT_EQ(record.lookCount, 2);
    // The second look entry: item 501 + 1 with value 11 + 1.
    EXPECT_EQ(LoadField<int32_t>(record.look[1].itemId), 502);
    EXPECT_EQ(record.look[1].value, 12);
    EXPECT_EQ(record.flags, 0);
    EXPECT_EQ(record.byte786, 1);
    EXPECT_STREQ(record.familyName, "Oak");
    EXPECT_EQ(record.camp, 2);
    EXPECT_EQ(LoadField<int32_t>(record.lookId), 7);
}

// A last item of kind 14 leaves the look list and goes into `specialItemId`. With three items 501
// to 503 and 503 of kind 14, two stay listed and 503 is special. With 12 claimed, the count is
// first cut to nine, so 509 is the last: of kind 14 it leaves eight listed, otherwise all nine
// stay. Kind 13 shows that a neighbouring kind does not count.
TEST(StarStatue, ALastLookItemOfKind14IsTheSpecialItem)
{
    const struct {
        int lookCount;
        int listed;
        int lastKind;
        uint8_t flags;
    } cases[] = {{3, 2, 14, kActorFlagSpecialItem}, {3, 3, 13, 0}, {12, 8, 14, kActorFlagSpecialItem}, {12, 9, 0, 0}};
    for (const auto& each : cases) {
        StarHost host;
        // Marks the last item that fits the record, not the last one claimed: for 12 this is 509,
        // not 512.
        host.items.kinds[501 + std::min(each.lookCount, kMaxStarLookEntries) - 1] = each.lastKind;
        host.TakeStar(StarRecord(kTargetId, "Ann", 7, each.lookCount));
        host.EnterMap(kTerritory);
        const ActorSpawnRecord& record = host.actors.placed.at(0);
        EXPECT_EQ(record.lookCount, each.listed) << each.lookCount;
        EXPECT_EQ(record.flags, each.flags) << each.lookCount;
        EXPECT_EQ(LoadField<int32_t>(record.specialItemId), each.flags != 0 ? 501 + each.listed : 0);
    }
}

// The look id is still 7 here, so it is the count of zero that means no look. The empty `posted`
// list shows that not even a placing event was sent.
TEST(StarStatue, WithoutALookTheStarObjectsAreHiddenAndNoStatueIsRaised)
{
    StarHost host;
    host.TakeStar(StarRecord(kTargetId, "Ann", 0));
    host.EnterMap(kTerritory);
    EXPECT_EQ(host.Take(), Journal({"visible 5 0", "visible 6 0"}));
    EXPECT_TRUE(host.manager.posted.empty());
}

// The second event is the changed one, after an entered one, so both must lead to the same
// replacement. The old actor goes before the new one is placed, and the new id 901 proves it is
// not the first one kept.
TEST(StarStatue, IsReplacedNotDoubledOnRepeatedMapEvents)
{
    StarHost host;
    host.TakeStar(StarRecord(kTargetId, "Ann", 7));
    host.EnterMap(kTerritory, 12, true);
    host.Take();
    host.EnterMap(kTerritory);
    EXPECT_EQ(host.Take(), Journal({"remove 900", "effect 5 70", "visible 5 1", "effect 6 70", "visible 6 1",
                                    "place 901", "flag 901 1 1", "flag 901 2 1"}));
    EXPECT_EQ(host.actors.actors.size(), 1u);
}

// A null record must be handled like a map of another kind. The star objects are not touched in
// either case; only the statue is removed.
TEST(StarStatue, GoesWhenTheMapIsNoTerritoryOrHasNoRecord)
{
    for (MapKind kind : {kOtherMap, kNoMapRecord}) {
        StarHost host;
        host.TakeStar(StarRecord(kTargetId, "Ann", 7));
        host.EnterMap(kTerritory);
        host.Take();
        host.EnterMap(kind);
        EXPECT_EQ(host.Take(), Journal({"remove 900"}));
    }
}

// The objects are lit before an id is asked for, so their lines still appear. The failed id of -1
// is not kept: the statue id stays 0.
TEST(StarStatue, NoFakeIdLeftPlacesNothing)
{
    StarHost host;
    host.actors.freeIds = 0;
    host.TakeStar(StarRecord(kTargetId, "Ann", 7));
    host.EnterMap(kTerritory);
    EXPECT_EQ(host.Take(), Journal({"effect 5 70", "visible 5 1", "effect 6 70", "visible 6 1"}));
    EXPECT_TRUE(host.manager.posted.empty());
    EXPECT_EQ(host.logic->GetStatueActorId(), 0);
}

// 901 and 904 are the ends of the shared range, 900 and 905 the first maps outside it. Map 905
// reads fw00000905, map 904 reads fw00000001. Apart from the default map 12 no list exists in the
// fake, which is enough, as the path is noted before the lookup. Comparing the whole vector also
// shows that one map event opens one file.
TEST(StarObjects, TheSharedTerritoryMapsReadTheListOfMap1)
{
    for (int mapId : {900, 901, 904, 905}) {
        StarHost host;
        host.EnterMap(kTerritory, mapId);
        const bool shared = mapId >= 901 && mapId <= 904;
        char path[64];
        std::snprintf(path, sizeof path, "map\\fw%08d.fstar", shared ? 1 : mapId);
        EXPECT_EQ(host.files.opened, std::vector<std::string>({path})) << mapId;
    }
}

// The first number is the count and that many ids must follow, separated by any mix of blanks,
// tabs and line breaks. One bad id, a missing id or a count that is negative or too large for 32
// bits gives an empty list, not a partial one. Numbers beyond the count are ignored, so "2 5 6 7"
// gives 5 and 6.
TEST(StarObjects, AListIsCountedIdsOfOneOrMore)
{
    const struct {
        const char* text;
        std::vector<int32_t> ids;
    } cases[] = {
        {"2 5 6", {5, 6}},   {" 1\n\t9 ", {9}},     {"3 5 6", {}},       {"0", {}},    {"-1 5", {}},
        {"2 5 0", {}},       {"1 x", {}},           {"", {}},            {"1 5x", {}}, {"99999999999 1", {}},
        {"2 5 6 7", {5, 6}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ParseObjectList(each.text), each.ids) << each.text;
}

// An update compares the time gathered so far with 10,000 and only adds its own time if the statue
// does not speak. After ten updates of 1000 the sum is exactly 10,000, the update of 1 brings it
// to 10,001, and the next one speaks.
TEST(StarSpeech, TheStatueSpeaksEveryTenSecondsAndTheTimerRestarts)
{
    StarHost host;
    host.TakeStar(StarRecord(kTargetId, "Ann", 7));
    host.EnterMap(kTerritory);
    host.Take();
    for (int i = 0; i < 10; ++i)
        host.logic->Update(1000);
    EXPECT_EQ(host.Take(), Journal());  // 10,000 ms is not yet past
    host.logic->Update(1);
    host.logic->Update(16);
    EXPECT_EQ(host.Take(), Journal({"bubble 900 5 " + kBuiltInSpeech}));
    // Speaking set the sum to zero without adding that update's 16 ms, so this makes exactly
    // 10,000. The next update still finds it not past and raises it to 10,016; the one after that
    // speaks.
    host.logic->Update(10000);
    host.logic->Update(16);
    EXPECT_EQ(host.Take(), Journal());
    host.logic->Update(16);
    EXPECT_EQ(host.Take(), Journal({"bubble 900 5 " + kBuiltInSpeech}));
}

// Off the territory there is no statue to speak, however much time passes. On it, the star's own
// text replaces the built-in one, cut from 49 letters to 48 because the last byte is the
// terminator.
TEST(StarSpeech, TheStarsOwnSpeechIsSaidOnlyOnTheTerritory)
{
    StarHost host;
    FamilyStarRecord star = StarRecord(kTargetId, "Ann", 7);
    CopyField(star.speech, std::string(49, 's').c_str());
    host.TakeStar(star);
    host.logic->Update(20000);
    host.logic->Update(16);
    EXPECT_EQ(host.Take(), Journal());
    host.EnterMap(kTerritory);
    host.Take();
    host.logic->Update(20000);
    host.logic->Update(16);
    EXPECT_EQ(host.Take(), Journal({"bubble 900 5 " + std::string(48, 's')}));
}

// The dialogs open only if there is a main player whose id equals the star's and is not zero. The
// third case has both ids at 0: an empty star must not match a player without an id. The event is
// answered with 1 whether a dialog opens or a tip is shown.
TEST(StarDialogs, OpenOnlyForTheRealStar)
{
    const struct {
        uint64_t starId;
        bool localPlayer;
        bool star;
    } cases[] = {{kLocalPlayerId, true, true}, {kTargetId, true, false}, {0, true, false}, {kLocalPlayerId, false, false}};
    for (const auto& each : cases) {
        StarHost host;
        host.player.roleId = each.starId == 0 ? 0 : kLocalPlayerId;
        if (!each.localPlayer)
            host.actors.mainPlayer = nullptr;
        host.TakeStar(StarRecord(each.starId, "Ann", 7));
        host.Deliver(host_events::kOpenStarPortraitDialog);
        EXPECT_EQ(host.lastAnswer, 1);
        host.Deliver(host_events::kOpenStarSpeechDialog);
        EXPECT_EQ(host.lastAnswer, 1);
        // The last argument of window 431 is 1 while the star has no speech of its own; once one
        // is kept it is 0, as the speech test below checks.
        const Journal expected = each.star ? Journal({"ui 430 1", "ui 431 1, 1"}) : Journal({"tip 22275", "tip 22277"});
        EXPECT_EQ(host.Take(), expected) << each.starId << " " << each.localPlayer;
    }
}

// The journal line holds neither the text nor the caption of the box, so both are read from the
// recorded boxes.
TEST(StarMessages, TheFlowerIsThanked)
{
    StarHost host;
    host.Star(StarPortraitMessage {FamilyStarType::kGiveFlower, {}});
    ASSERT_EQ(host.ui.boxes.size(), 1u);
    EXPECT_EQ(host.ui.boxes[0].text, gbk::kFlowerGiven);
    EXPECT_EQ(host.ui.boxes[0].caption, gbk::kHintCaption);
    EXPECT_EQ(host.Take(), Journal({"box 4 0 Check Message"}));
}

// Away from the territory the message touches neither objects nor actors. That the look was kept
// shows only later, when entering the territory raises a statue with look id 9 for a star that had
// no look before. The box appears because the star is the local player.
TEST(StarMessages, APortraitOffTheTerritoryOnlyKeepsTheLookAndTellsTheStar)
{
    StarHost host;
    host.TakeStar(StarRecord(kLocalPlayerId, "Ann", 0));
    // Only the `look` part of this star record is used, so its id and name can stay empty.
    host.Star(StarPortraitMessage {FamilyStarType::kPortraitDrawn, StarRecord(0, "", 9, 1).look});
    EXPECT_EQ(host.Take(), Journal({"box 4 0 Check Message"}));
    EXPECT_EQ(host.ui.boxes[0].text, std::string(gbk::kPortraitDrawnFirst) + "\n" + gbk::kPortraitDrawnSecond);
    host.EnterMap(kTerritory);
    EXPECT_EQ(LoadField<int32_t>(host.actors.placed.at(0).lookId), 9);
}

// The old statue is removed and the objects are hidden before they are lit again and the new actor
// is placed. No box is expected, since the star here is another player.
TEST(StarMessages, APortraitOnTheTerritoryRemakesTheStatue)
{
    StarHost host;
    host.TakeStar(StarRecord(kTargetId, "Ann", 7));
    host.EnterMap(kTerritory);
    host.Take();
    host.Star(StarPortraitMessage {FamilyStarType::kPortraitDrawn, StarRecord(0, "", 9, 1).look});
    EXPECT_EQ(host.Take(), Journal({"remove 900", "visible 5 0", "visible 6 0", "effect 5 70", "visible 5 1",
                                    "effect 6 70", "visible 6 1", "place 901", "flag 901 1 1", "flag 901 2 1"}));
}

// Both message types must have the same effect, so each brings its own box. The 49 letters fill
// the field past the point where the terminator belongs.
TEST(StarMessages, ASpeechIsKeptWithItsLastByteZero)
{
    StarHost host;
    host.TakeStar(StarRecord(kLocalPlayerId, "Ann", 7));
    for (FamilyStarType type : {FamilyStarType::kSpeechSet, FamilyStarType::kSpeechSetToo}) {
        StarSpeechMessage message {type, {}};
        CopyField(message.speech, std::string(49, 'q').c_str());
        host.Star(message);
    }
    EXPECT_EQ(host.Take(), Journal({"box 4 0 Check Message", "box 4 0 Check Message"}));
    EXPECT_EQ(host.ui.boxes[0].text, gbk::kSpeechChanged);
    // The final 0 tells that the star now has a speech, so the message was kept and not just
    // announced.
    host.Deliver(host_events::kOpenStarSpeechDialog);
    EXPECT_EQ(host.Take(), Journal({"ui 431 1, 0"}));
}

TEST(StarMessages, ANewStarTakesTheStatueAway)
{
    StarHost host;
    host.TakeStar(StarRecord(kTargetId, "Ann", 7));
    host.EnterMap(kTerritory);
    host.Take();
    NewStarMessage message {FamilyStarType::kNewStar, {}};
    message.star.starMemberId.set(kLocalPlayerId);
    CopyField(message.star.name, "Cy");
    message.star.votes.set(int32_t {5});
    host.Star(message);
    EXPECT_EQ(host.Take(), Journal({"remove 900", "visible 5 0", "visible 6 0"}));
    EXPECT_STREQ(host.logic->GetStarName(), "Cy");
    EXPECT_EQ(host.logic->GetStarVoteCount(), 5);
    host.logic->Update(20000);
    host.logic->Update(16);
    EXPECT_EQ(host.Take(), Journal());  // the new star has no look yet
}

TEST(StarMembers, TheStarLeavingTakesTheStarAndTheStatue)
{
    StarHost host;
    host.TakeStar(StarRecord(kTargetId, "Ann", 7));
    host.EnterMap(kTerritory);
    host.Take();
    MemberLeftRecord other {};
    other.member.memberId.set(kLocalPlayerId);
    host.logic->OnMemberLeft(other);
    EXPECT_EQ(host.Take(), Journal());
    MemberLeftRecord star {};
    star.member.memberId.set(kTargetId);
    host.logic->OnMemberLeft(star);
    EXPECT_EQ(host.Take(), Journal({"remove 900", "visible 5 0", "visible 6 0"}));
    EXPECT_STREQ(host.logic->GetStarName(), "");
}

TEST(StarScripts, SendTheFlowerPortraitAndSpeechRequests)
{
    StarHost host;
    host.CallWithText("lua_GiveFlower", "12884901905");
    host.CallWithText("lua_GiveFlower", "0");
    host.CallWithText("lua_GiveFlower", "");
    host.CallWithText("lua_GiveFlower", nullptr);
    host.CallWithText("lua_FamilyStarDrawPic", nullptr);
    host.CallWithText("lua_FamilyStarSetDialog", "hi");
    EXPECT_EQ(host.Take(), Journal({"GiveFlower 17 3", "GiveFlower 0 0", "GiveFlower 0 0", "GiveFlower 0 0",
                                    "DrawStarPortrait", "SetStarSpeech hi"}));
}

// The three functions are taken back with a single call that names the logic's id, not one call
// for each function.
TEST(StarShutdown, UnregistersTheScriptFunctions)
{
    StarHost host;
    EXPECT_EQ(host.ui.functions.size(), 3u);
    host.Deliver(host_events::kShutdown);
    EXPECT_EQ(host.ui.unregistered, std::vector<int>({kStarLogicId}));
}

}  // namespace
}  // namespace kinhall::testing
