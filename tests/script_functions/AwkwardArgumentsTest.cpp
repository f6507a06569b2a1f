// Every script function the library registers, called with each number a careless
// conversion gets wrong, and with nil, texts and a table, in each argument position and
// in all of them at once: in the sanitizer build a conversion or an index that is
// undefined for the value aborts the test program. Besides, no call may raise a Lua error
// or leave a UI callback whose argument text is not data (the simulated client raises
// that as the call's error).
//
// The functions are found in the simulated client after the start, so a new one is
// called too. Each is called in a session without a family and in one with a family, both
// set up by deep_session.lua so that the functions get past their first checks.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "ScenarioApi.h"
#include "SimHost.h"
#include "support/LinkedFactories.h"

namespace kinhall::testing {
namespace {

constexpr int kPositions = 4;
// The banquet's days come as seven arguments, the most any function reads.
constexpr int kMostArguments = 7;
constexpr size_t kMegabyte = 1 << 20;
constexpr char kScenarioFolder[] = KINHALL_SOURCE_DIR "/tests/scenarios/";
constexpr char kSessionFile[] = KINHALL_SOURCE_DIR "/tests/script_functions/deep_session.lua";

enum class Kind { kNumber, kNil, kText, kTable };

struct AwkwardValue {
    const char* name;  // in the description of a failed call
    Kind kind;
    double number;
    std::string text;
};

const double kTwoTo31 = std::ldexp(1.0, 31);
const double kTwoTo53 = std::ldexp(1.0, 53);

const AwkwardValue kAwkwardValues[] = {
    {"TwoTo31", Kind::kNumber, kTwoTo31, {}},
    {"MinusTwoTo31", Kind::kNumber, -kTwoTo31, {}},
    {"Int32Max", Kind::kNumber, kTwoTo31 - 1, {}},
    {"BelowInt32Min", Kind::kNumber, -kTwoTo31 - 1, {}},
    {"TwoTo53", Kind::kNumber, kTwoTo53, {}},
    {"MinusTwoTo53", Kind::kNumber, -kTwoTo53, {}},
    {"OneE300", Kind::kNumber, 1e300, {}},
    {"MinusOneE300", Kind::kNumber, -1e300, {}},
    {"NaN", Kind::kNumber, std::numeric_limits<double>::quiet_NaN(), {}},
    {"MinusZero", Kind::kNumber, -0.0, {}},
    {"Half", Kind::kNumber, 0.5, {}},
    {"MinusHalf", Kind::kNumber, -0.5, {}},
    {"TwoAndAHalf", Kind::kNumber, 2.5, {}},
    {"Nil", Kind::kNil, 0, {}},
    {"MegabyteText", Kind::kText, 0, std::string(kMegabyte, 'w')},
    {"NumberThenLetters", Kind::kText, 0, "12abc"},
    {"NumberInSpaces", Kind::kText, 0, " 7 "},
    {"Table", Kind::kTable, 0, {}},
};

void Push(lua_State* state, const AwkwardValue& value)
{
    switch (value.kind) {
    case Kind::kNumber: lua_pushnumber(state, value.number); return;
    case Kind::kNil: lua_pushnil(state); return;
    case Kind::kText: lua_pushlstring(state, value.text.data(), value.text.size()); return;
    case Kind::kTable:
        lua_createtable(state, 2, 1);
        lua_pushnumber(state, 1);
        lua_rawseti(state, -2, 1);
        lua_pushstring(state, "x");
        lua_setfield(state, -2, "x");
        return;
    }
}

// Which arguments of a call hold the value; the others are nil.
struct Placement {
    int count;
    int position;  // 0: every argument

    std::string Describe(const std::string& function, const char* value) const
    {
        std::string call = function + "(";
        for (int argument = 1; argument <= count; ++argument) {
            call += argument > 1 ? ", " : "";
            call += position == 0 || position == argument ? value : "nil";
        }
        return call + ")";
    }
};

// The value alone in each position of calls of 1 to kPositions arguments, then in all the
// arguments of calls of 2 to kMostArguments: a function that wants an exact count of
// arguments meets the value in each of them.
std::vector<Placement> Placements()
{
    std::vector<Placement> placements;
    for (int count = 1; count <= kPositions; ++count)
        for (int position = 1; position <= count; ++position)
            placements.push_back({count, position});
    for (int count = 2; count <= kMostArguments; ++count)
        placements.push_back({count, 0});
    return placements;
}

class DeepSession {
public:
    explicit DeepSession(bool withFamily)
    {
        lua_State* state = host.Lua();
        simhost::InstallScenarioApi(host);
        const std::string path = std::string("package.path = '") + kScenarioFolder + "?.lua;' .. package.path";
        if (luaL_dostring(state, path.c_str()) != 0 || luaL_loadfile(state, kSessionFile) != 0
            || lua_pcall(state, 0, 1, 0) != 0) {
            m_error = lua_tostring(state, -1);
            return;
        }
        lua_pushboolean(state, withFamily);
        if (lua_pcall(state, 1, 0, 0) != 0)
            m_error = lua_tostring(state, -1);
        host.Take();
    }

    // Why the session could not be set up, or the empty text.
    const std::string& Error() const { return m_error; }

    // The value made once in the script state, so that a long text is not copied each call.
    int Keep(const AwkwardValue& value)
    {
        Push(host.Lua(), value);
        return luaL_ref(host.Lua(), LUA_REGISTRYINDEX);
    }

    // The error the call raised, or the empty text.
    std::string Call(const std::string& function, const Placement& placement, int valueRef)
    {
        lua_State* state = host.Lua();
        lua_getglobal(state, function.c_str());
        for (int argument = 1; argument <= placement.count; ++argument) {
            if (placement.position == 0 || placement.position == argument)
                lua_rawgeti(state, LUA_REGISTRYINDEX, valueRef);
            else
                lua_pushnil(state);
        }
        std::string error;
        if (lua_pcall(state, placement.count, 0, 0) != 0) {
            error = lua_tostring(state, -1);
            lua_pop(state, 1);
        }
        host.Take();
        return error;
    }

    simhost::SimHost host {simhost::testing::kLinkedFactories};

private:
    std::string m_error;
};

struct Session {
    const char* name;
    bool withFamily;
};

// The name alone, not the parameter's bytes.
void PrintTo(const Session& session, std::ostream* out) { *out << session.name; }

constexpr Session kSessions[] = {{"WithoutFamily", false}, {"WithFamily", true}};

// The script functions the modules register, from a client started for the purpose.
std::vector<std::string> RegisteredFunctions()
{
    simhost::SimHost host(simhost::testing::kLinkedFactories);
    host.Start();
    std::vector<std::string> names = host.UI().FunctionNames();
    host.Shutdown();
    return names;
}

// One client per function, so that each function meets the session as it was built, not
// as the functions called before it left it (a sample family loaded, an applicant
// answered).
class AwkwardArguments : public ::testing::TestWithParam<Session> {};

TEST_P(AwkwardArguments, EveryFunctionTakesEveryValueInEveryPosition)
{
    const std::vector<std::string> functions = RegisteredFunctions();
    ASSERT_FALSE(functions.empty());
    for (const std::string& function : functions) {
        DeepSession deep(GetParam().withFamily);
        ASSERT_EQ(deep.Error(), "");
        for (const AwkwardValue& value : kAwkwardValues) {
            const int valueRef = deep.Keep(value);
            for (const Placement& placement : Placements())
                EXPECT_EQ(deep.Call(function, placement, valueRef), "") << placement.Describe(function, value.name);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScriptFunctions, AwkwardArguments, ::testing::ValuesIn(kSessions),
                         [](const ::testing::TestParamInfo<Session>& info) { return info.param.name; });

// A number past a function's range of indexes or options asks nothing of the server; the
// first call of each function shows that the session lets it send.
TEST(ScriptFunctionRanges, ANumberPastTheRangeSendsNothing)
{
    struct Case {
        const char* call;
        size_t sends;
    };
    const Case cases[] = {
        {"lua_Material_MaterialExchange(1, 2, 10)", 1},
        {"lua_Material_MaterialExchange(-2^31, 1, 10)", 0},
        {"lua_Material_MaterialExchange(1, -2^31, 10)", 0},
        {"lua_Material_MaterialExchange(2^31, 1, 10)", 0},
        {"lua_Material_MaterialExchange(0/0, 1, 10)", 0},
        {"lua_AddOfficialSlot(3)", 1},
        {"lua_AddOfficialSlot(3.9)", 1},  // truncated, as every script integer
        {"lua_AddOfficialSlot(2^32 + 3)", 0},
        {"lua_AddOfficialSlot(-2^32 + 3)", 0},
        {"lua_AddOfficialSlot(1e300)", 0},
        {"lua_AddOfficialSlot(0/0)", 0},
    };
    DeepSession deep(true);
    ASSERT_EQ(deep.Error(), "");
    for (const Case& test : cases) {
        ASSERT_EQ(luaL_dostring(deep.host.Lua(), test.call), 0) << lua_tostring(deep.host.Lua(), -1);
        const std::vector<simhost::Record> records = deep.host.Take();
        const auto sends = std::count_if(records.begin(), records.end(),
                                         [](const simhost::Record& record) { return record.kind == "send"; });
        EXPECT_EQ(static_cast<size_t>(sends), test.sends) << test.call;
    }
}

}  // namespace
}  // namespace kinhall::testing
