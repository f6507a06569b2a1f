#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Platform.h"
#include "scene/SceneHost.h"

namespace kinhall::testing {
namespace {

constexpr int kTerritoryMap = 777;

constexpr size_t kNameField = 32;
constexpr size_t kTextField = 512;
constexpr int kShownTexts = 4;

// A field of `width` bytes holding `text`, zero-filled behind it.
std::string Field(std::string text, size_t width)
{
    text.resize(width, '\0');
    return text;
}

// A round record; the texts are left out unless given.
std::string QuestionRound(uint8_t state, uint64_t turnPlayer, uint8_t kind, const std::string& name = {},
                          const std::vector<std::string>& texts = {})
{
    std::string reply = {0, 0, 11, 9, static_cast<char>(state), 5, 2};
    reply.append(reinterpret_cast<const char*>(&turnPlayer), sizeof turnPlayer);
    reply += Field(name, kNameField);
    reply.append(4 + 8, '\0');
    reply.push_back(static_cast<char>(kind));
    for (const std::string& text : texts)
        reply += Field(text, kTextField);
    return reply;
}

// `count` two-byte characters.
std::string Characters(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\xbc\xd2";
    return text;
}

TEST(FamilySceneHighlights, TheListFileIsParsedAsItIsRead)
{
    struct Case {
        const char* file;
        std::vector<int64_t> shown;
    };
    // The first number is the count of ids that follow: "2 5 7 9" shows 5 and 7 and ignores 9. A
    // list that is too short or holds a 0 shows nothing at all, not even the ids before the bad
    // place.
    const Case cases[] = {
        {"2 5 7 9", {5, 7}},
        {" 1\n42\t", {42}},
        {"3 5 0 7", {}},
        {"2 5", {}},
        {"2000000000 1", {}},
        {"0", {}},
        {"-1 4", {}},
        {"1 x", {}},
        {"", {}},
    };
    for (const Case& test : cases) {
        SceneHost scene;
        scene.host.Files().SetFile("map\\fw00000777.fscene", std::string(test.file));
        scene.Start();
        scene.EnterTerritory(kTerritoryMap);
        std::vector<int64_t> shown;
        for (const simhost::Record& record : scene.Take("scene"))
            shown.push_back(record.Find("id")->number);
        EXPECT_EQ(shown, test.shown) << "file \"" << test.file << "\"";
    }
}

TEST(FamilySceneClock, TheTickCountFollowsTheHostsClock)
{
    SceneHost scene;
    scene.Start();
    const uint32_t before = platform::TickCount();
    scene.host.Update(1500);
    // The difference is compared because the starting value is not fixed; unsigned subtraction
    // stays right even if the counter wraps.
    EXPECT_EQ(platform::TickCount() - before, 1500u);
}

TEST(FamilySceneQueries, BeforeAnyMapOrMessageTheAnswersAreEmpty)
{
    SceneHost scene;
    scene.Start();
    EXPECT_EQ(scene.Lua("lua_IsInFamilyTerritory()"), "0");
    EXPECT_EQ(scene.Lua("lua_GetTerritoryQuestion()"), "nil");
    EXPECT_EQ(scene.Lua("lua_GetTerritoryQuestionTexts()"), "nil");
    EXPECT_EQ(scene.Lua("lua_GetPlayerStateName()"), "nil");
    EXPECT_EQ(scene.Lua("select(5, lua_GetTerritoryEventTime())"), "0");
}

// Without the server clock the scene reads the time as 0, as it would from a clock at 0: the
// same event state and the same countdown warning, from the local calendar of that time.
TEST(FamilySceneClock, WithoutTheServerClockTheTimeIsZero)
{
    platform::LocalDateTime epoch {};
    ASSERT_TRUE(platform::ToLocalDateTime(0, epoch));
    const int start = epoch.hour * 60 + epoch.minute + 5;
    const std::string startTime = {0, 0, 11, 7, 0, static_cast<char>(start / 60 % 24), static_cast<char>(start % 60)};
    const std::string scheduled = {0, 0, 18, 8, 1};
    for (const bool clock : {true, false}) {
        SceneHost scene;
        if (!clock) {
            ASSERT_TRUE(scene.host.SetMissing("Sync"));
        }
        scene.Start();
        scene.host.SetServerTime(0);
        scene.host.Reply(startTime);
        scene.host.Reply(scheduled);
        EXPECT_EQ(scene.Lua("select(5, lua_GetTerritoryEventTime())"), "1") << (clock ? "clock at 0" : "no clock");
        scene.host.Take();
        scene.host.Update(0);
        EXPECT_EQ(scene.Take("chat").size(), 1u) << (clock ? "clock at 0" : "no clock");
    }
}

TEST(FamilySceneQuestions, AShortRoundRecordReadsAsZeroFilledAndAnUnhandledKindIsLogged)
{
    SceneHost scene;
    scene.Start();
    // The record stops after the state byte, so the kind is read as 0, and that is what gets
    // logged.
    scene.host.Reply(std::string {0, 0, 11, 9, 1});
    const std::vector<simhost::Record> logs = scene.Take("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].Find("text")->text, "Assert File:FamilyScene Line:526");
    EXPECT_EQ(scene.Lua("lua_GetTerritoryQuestionTexts()"), "nil");
}

// The name comes with the round record, or from the player the turn is given to (reply
// 23/3): cut to the field either way, never inside a character.
TEST(FamilySceneQuestions, TheTurnPlayersNameIsCutWithoutSplittingACharacter)
{
    enum class From { kRoundRecord, kTurnGiven };
    const struct {
        From from;
        std::string name;
        std::string shown;
    } cases[] = {
        // 15 two-byte characters after one single byte: 31 bytes would split the last one.
        {From::kTurnGiven, "a" + Characters(16), "a" + Characters(15)},
        {From::kTurnGiven, Characters(16), Characters(15)},
        {From::kRoundRecord, Characters(16), Characters(15)},
        {From::kRoundRecord, "a" + Characters(15) + "b", "a" + Characters(15)},
        {From::kRoundRecord, std::string(kNameField, 'x'), std::string(kNameField - 1, 'x')},
        {From::kRoundRecord, Characters(3), Characters(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.from == From::kTurnGiven ? "turn given to " : "round record naming ")
                                          << ::testing::PrintToString(c.name));
        SceneHost scene;
        if (c.from == From::kTurnGiven) {
            scene.Start(c.name);
            scene.host.Reply(QuestionRound(1, kLocalPlayerId, 3));
            std::string turnGiven = {0, 0, 23, 3};
            turnGiven.append(reinterpret_cast<const char*>(&kLocalPlayerId), sizeof kLocalPlayerId);
            scene.host.Reply(turnGiven);
        } else {
            scene.Start();
            scene.host.Reply(QuestionRound(1, kLocalPlayerId + 1, 3, c.name));
        }
        EXPECT_EQ(scene.Lua("lua_GetTerritoryQuestion().szName"), c.shown);
    }
}

TEST(FamilySceneQuestions, TextsThatFillTheirFieldsAreCutWithoutSplittingACharacter)
{
    const std::string full = Characters(kTextField / 2);
    const std::string shown = Characters(kTextField / 2 - 1);
    SceneHost scene;
    scene.Start();
    scene.host.Reply(QuestionRound(1, kLocalPlayerId, 3, "", std::vector<std::string>(kShownTexts, full)));
    EXPECT_EQ(scene.Lua("lua_GetTerritoryQuestion().question"), shown);
    for (const char* text : {"szQuestion", "szAnswer1", "szAnswer2", "szAnswer3"})
        EXPECT_EQ(scene.Lua(std::string("lua_GetTerritoryQuestionTexts().") + text), shown) << text;
}

TEST(FamilySceneQuestions, TheCountdownImageIsReleasedAtShutdownAndAnImageWithoutFramesDrawsNothing)
{
    SceneHost scene;
    scene.host.Display().SetImageFrames(0);
    scene.host.SetWidget(69, 1, 2);
    scene.Start();
    scene.host.Reply(QuestionRound(1, kLocalPlayerId, 3));
    scene.host.Reply(QuestionRound(2, kLocalPlayerId, 3));
    // The reference is kept past Shutdown to read the release count, so the simulated display must
    // still hold the image then.
    const simhost::SimImage& countdown = *scene.host.Display().Images().back();
    ASSERT_EQ(countdown.Path(), "ui\\family\\quiz_right.tga");
    // Discards what has been recorded so far, so that the check below sees the draws of the hook
    // alone.
    scene.host.Take();
    // The explicit length keeps the zero bytes. They form the little-endian number 0x45 = 69, the
    // widget number set above.
    EXPECT_EQ(scene.host.Hook(22, 69, std::string("\x45\0\0\0", 4)), 0);
    EXPECT_TRUE(scene.Take("draw").empty());
    scene.host.Shutdown();
    EXPECT_EQ(countdown.Releases(), 1);
}

// Same replies and hook as in the test before, but SetWidget is never called.
TEST(FamilySceneQuestions, ADrawWithoutAWidgetDrawsNothing)
{
    SceneHost scene;
    scene.Start();
    scene.host.Reply(QuestionRound(1, kLocalPlayerId, 3));
    scene.host.Reply(QuestionRound(2, kLocalPlayerId, 3));
    scene.host.Take();
    EXPECT_EQ(scene.host.Hook(22, 69, std::string("\x45\0\0\0", 4)), 0);
    EXPECT_TRUE(scene.Take("draw").empty());
}

}  // namespace
}  // namespace kinhall::testing

namespace kinhall::testing {
namespace {

TEST(FamilyScenePartners, EachMissingPartnerIsLoggedUnderItsLineAndTheLookUpsGoOn)
{
    struct Case {
        const char* missing;
        const char* logged;
    };
    const Case cases[] = {
        {"SketchMapSystem.MapData", "Assert File:FamilyScene Line:227"},
        {"FileSystem.FileMgr", "Assert File:FamilyScene Line:239"},
        {"GameUI", "Assert File:FamilyScene Line:248"},
        {"GameUI.LuaTableHelper", "Assert File:FamilyScene Line:266"},
        {"Kinhall.Family", "Assert File:FamilyScene Line:278"},
    };
    for (const Case& test : cases) {
        SceneHost scene;
        // Has to precede Start, during which the scene looks for its partners.
        ASSERT_TRUE(scene.host.SetMissing(test.missing));
        scene.host.SetPlayer(simhost::PlayerInfo {kLocalPlayerId, "Me", 1, 0});
        scene.host.Start();
        std::vector<std::string> lines;
        // Lines logged by other parts are filtered out. The single remaining line shows that one
        // missing partner does not make the later look-ups fail too.
        for (const simhost::Record& record : scene.Take("log"))
            if (record.Find("text")->text.find("FamilyScene") != std::string::npos)
                lines.push_back(record.Find("text")->text);
        EXPECT_EQ(lines, std::vector<std::string> {test.logged}) << test.missing;
    }
}

TEST(FamilyScenePartners, WithoutTheUIThereAreNoSceneFunctions)
{
    SceneHost scene;
    scene.host.SetMissing("GameUI");
    scene.Start();
    // The name is evaluated without a call, so nil means that the global function was never
    // registered.
    EXPECT_EQ(scene.Lua("lua_IsInFamilyTerritory"), "nil");
}

}  // namespace
}  // namespace kinhall::testing
