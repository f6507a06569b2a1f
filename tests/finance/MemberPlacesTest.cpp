// The member places the banquet window offers for agate: the treasury window buys them on
// the OK to the question the banquet window asked (texts 55153 to 55155), once, and leaves
// the answer to others (0). The banquet window asks through the open-question registry, as
// these tests do.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "ModuleNames.h"
#include "SimHost.h"
#include "frame/OpenQuestions.h"
#include "host/GameUI.h"
#include "protocol/FamilyRequest.h"
#include "support/LinkedFactories.h"
#include "ui/finance/FamilyFinanceUILogic.h"

namespace simhost {
namespace {

constexpr int kOk = 1;
constexpr int kCancel = 0;
constexpr uint16_t kMemberLimitsOperation = 31;
constexpr uint8_t kAddMemberPlaces = 1;
constexpr size_t kSubOperationOffset = 2;
constexpr size_t kPayloadOffset = 3;

kinhall::OpenQuestions& Questions() { return kinhall::OpenQuestions::OfLibrary(); }

class MemberPlaces : public ::testing::Test {
protected:
    MemberPlaces()
    {
        host.SetPlayer(PlayerInfo {.id = 4242, .name = "Tester", .level = 35});
        host.Start();
        host.Take();
    }

    // What the treasury window answered.
    int Answer(int textId, int button)
    {
        for (const Reached& reached : host.Answer(textId, button, 0)) {
            if (reached.name == module_names::kFamilyFinanceUILogic)
                return reached.result;
        }
        ADD_FAILURE() << "the treasury window did not hear the answer";
        return -1;
    }

    // The bytes of every request sent since the last look.
    std::vector<std::string> Sent()
    {
        std::vector<std::string> sent;
        for (const Record& record : host.Take()) {
            if (record.kind == "send")
                sent.push_back(record.Find("bytes")->text);
        }
        return sent;
    }

    static std::string MemberPlacesRequest(uint16_t places)
    {
        std::string bytes(sizeof(FamilyRequest), '\0');
        std::memcpy(bytes.data(), &kMemberLimitsOperation, sizeof kMemberLimitsOperation);
        bytes[kSubOperationOffset] = static_cast<char>(kAddMemberPlaces);
        std::memcpy(bytes.data() + kPayloadOffset, &places, sizeof places);
        return bytes;
    }

    SimHost host {testing::kLinkedFactories};
};

struct QuestionCase {
    int textId;
    uint16_t places;
};

TEST_F(MemberPlaces, TheOkToTheQuestionAskedBuysItsPlacesOnce)
{
    const QuestionCase cases[] = {{55153, 1}, {55154, 5}, {55155, 10}};
    for (const QuestionCase& question : cases) {
        SCOPED_TRACE(question.textId);
        Questions().Ask(question.textId);
        EXPECT_EQ(Answer(question.textId, kOk), 0);
        EXPECT_EQ(Sent(), std::vector<std::string> {MemberPlacesRequest(question.places)});
        EXPECT_EQ(Answer(question.textId, kOk), 0);
        EXPECT_EQ(Sent(), std::vector<std::string> {}) << "a second answer buys nothing";
    }
}

TEST_F(MemberPlaces, ACancelClosesTheQuestionWithoutBuying)
{
    Questions().Ask(55154);
    Answer(55154, kCancel);
    Answer(55154, kOk);
    EXPECT_EQ(Sent(), std::vector<std::string> {});
}

TEST_F(MemberPlaces, AnAnswerToAnotherQuestionDoesNotCloseThisOne)
{
    Questions().Ask(55155);
    Answer(55153, kOk);
    EXPECT_EQ(Sent(), std::vector<std::string> {}) << "55153 was not asked";
    Answer(55155, kOk);
    EXPECT_EQ(Sent(), std::vector<std::string> {MemberPlacesRequest(10)});
}

// A question left open must not be answered in a later session of the client.
TEST_F(MemberPlaces, QuestionsLeftOpenGoWithTheTreasuryWindow)
{
    Questions().Ask(55153);
    Questions().Ask(22247, 40);
    host.Shutdown();
    EXPECT_FALSE(Questions().IsOpen(55153));
    EXPECT_FALSE(Questions().IsOpen(22247));
}

// Script functions outlive the module in the host's script state (it has no shutdown of its
// own): without the module each gives its empty answer and does nothing.
TEST(FinanceScriptFunctions, WithoutTheModuleGiveTheirEmptyAnswer)
{
    SimHost host {testing::kLinkedFactories};
    host.Start();
    host.Shutdown();
    ASSERT_EQ(CFamilyFinanceUILogic::Instance(), nullptr);
    host.Take();
    struct Case {
        const char* name;
        int pushed;
    };
    const Case cases[] = {
        {"lua_Finance_GetWageSettingInfo", 1}, {"lua_Finance_GetJadeExchangeInfo", 1},
        {"lua_Finance_GetWageInfo", 1},        {"lua_Finance_ReqWageSetting", 0},
        {"lua_Finance_ReqClaimableWage", 0},   {"lua_Finance_ConfirmJadeExchange", 0},
        {"lua_Finance_SetWage", 0},
    };
    lua_State* state = host.Lua();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        lua_settop(state, 0);
        lua_getglobal(state, one.name);
        ASSERT_TRUE(lua_isfunction(state, -1)) << "still registered";
        lua_pushnumber(state, 50);
        ASSERT_EQ(lua_pcall(state, 1, LUA_MULTRET, 0), 0) << lua_tostring(state, -1);
        ASSERT_EQ(lua_gettop(state), one.pushed);
        if (one.pushed == 1) {
            ASSERT_TRUE(lua_istable(state, -1));
            lua_pushnil(state);
            EXPECT_EQ(lua_next(state, -2), 0) << "an empty table";
        }
    }
    lua_settop(state, 0);
    EXPECT_FALSE(kinhall::OpenQuestions::OfLibrary().IsOpen(22247)) << "nothing was asked";
    EXPECT_TRUE(host.Take().empty()) << "nothing was sent or shown";
}

}  // namespace
}  // namespace simhost
