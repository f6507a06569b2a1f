// Every script function the library registers, called from the fuzzer's own Lua state
// (the simulated client's, where the UI scripts run) with any number of arguments of any
// type: nil, booleans, numbers (NaN, infinities, values past every integer range, numbers
// in text form), texts with embedded zeros, tables, light userdata, functions. Server
// messages, UI commands and clock steps come in between, so the functions also meet a
// family record, members and logs.
//
// A function found is a global that the modules' start added. Checked besides the
// sanitizers (UBSan catches a NaN or an out-of-range number converted to an integer): a
// call raises no Lua error, leaves no script error waiting, and what it returns can be
// read. And a function reads an argument that is neither number nor text as it reads nil,
// the empty value of both: the session runs twice, in two simulated clients one after the
// other, the twin getting nil in place of every boolean, table, userdata and function
// argument; both must answer the same and ask the same of the client, call by call. The
// twins never live at the same time: a script function reaches its module through the
// module's single instance, which the library keeps once per process, like the host's
// tick function.
//
// Input: operations; HostSession's (HostSession.h), and one more: u8 function, u8 count,
// then one argument each (see PushArgument).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <lua.hpp>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "HostSession.h"

namespace kinhall::fuzz {
namespace {

constexpr uint8_t kCallFunction = kHostOps;
constexpr uint8_t kOps = kHostOps + 1;
constexpr int kMaxArguments = 8;
constexpr size_t kMaxText = 400;
constexpr int kMaxTableEntries = 6;
constexpr int kMaxResultDepth = 4;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The numbers a careless conversion gets wrong.
const double kEdgeNumbers[] = {
    0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 0.999999, 2147483647.0, 2147483648.0, -2147483648.0, -2147483649.0,
    4294967295.0, 4294967296.0, 9223372036854775807.0, -9223372036854775808.0, 1.8446744073709552e19,
    1e300, -1e300, kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::denorm_min(), 255.0, 256.0, 300.0, 7001.0, 65535.0, 65536.0,
};

// Texts that read as numbers, and some that almost do.
const char* const kNumberTexts[] = {"12", " 7 ", "0x10", "-3", "1e400", "nan", "inf", "3.9", "", "1 2"};

std::set<std::string> GlobalNames(lua_State* state)
{
    std::set<std::string> names;
    lua_pushnil(state);
    while (lua_next(state, LUA_GLOBALSINDEX) != 0) {
        lua_pop(state, 1);
        if (lua_type(state, -1) == LUA_TSTRING)
            names.insert(lua_tostring(state, -1));
    }
    return names;
}

// The functions the modules registered: globals that are functions now and were not there
// before the start. In name order, so that an input always calls the same function.
std::vector<std::string> RegisteredFunctions(lua_State* state, const std::set<std::string>& before)
{
    std::vector<std::string> functions;
    for (const std::string& name : GlobalNames(state)) {
        if (before.count(name) != 0)
            continue;
        lua_getglobal(state, name.c_str());
        if (lua_isfunction(state, -1))
            functions.push_back(name);
        lua_pop(state, 1);
    }
    return functions;
}

int DoNothing(lua_State*) { return 0; }

// Which arguments a caller passes as they come.
enum class Arguments { kAsTheyCome, kOnlyNumbersAndTexts };

class Caller {
public:
    Caller(lua_State* state, FuzzInput& input, std::vector<std::string> functions, Arguments arguments)
        : m_state(state), m_input(input), m_functions(std::move(functions)), m_arguments(arguments)
    {
    }

    // Calls the function the input names and gives what it returned, as text.
    std::string Call()
    {
        const uint8_t choice = m_input.U8();
        const int count = m_input.U8() % (kMaxArguments + 1);
        if (m_functions.empty())
            return {};
        const std::string& name = m_functions[choice % m_functions.size()];
        const int base = lua_gettop(m_state);
        lua_getglobal(m_state, name.c_str());
        for (int i = 0; i < count; ++i) {
            PushArgument(true);
            if (m_arguments == Arguments::kOnlyNumbersAndTexts && !lua_isnumber(m_state, -1) &&
                !lua_isstring(m_state, -1)) {
                lua_pop(m_state, 1);
                lua_pushnil(m_state);
            }
        }
        const int status = lua_pcall(m_state, count, LUA_MULTRET, 0);
        if (status != 0)
            std::fprintf(stderr, "%s raised: %s\n", name.c_str(), lua_tostring(m_state, -1));
        FUZZ_CHECK(status == 0);
        std::string results = name + ":";
        for (int result = base + 1; result <= lua_gettop(m_state); ++result)
            results += " " + ReadValue(result, 0);
        lua_settop(m_state, base);
        return results;
    }

private:
    enum class Kind : uint8_t { kNil, kBoolean, kEdgeNumber, kAnyNumber, kInteger, kText, kNumberText, kTable,
                                kUserdata, kFunction, kCount };

    void PushArgument(bool tableAllowed)
    {
        switch (static_cast<Kind>(m_input.U8() % static_cast<uint8_t>(Kind::kCount))) {
        case Kind::kNil: lua_pushnil(m_state); return;
        case Kind::kBoolean: lua_pushboolean(m_state, m_input.U8() & 1); return;
        case Kind::kEdgeNumber:
            lua_pushnumber(m_state, kEdgeNumbers[m_input.U8() % std::size(kEdgeNumbers)]);
            return;
        case Kind::kAnyNumber: lua_pushnumber(m_state, m_input.F64()); return;
        case Kind::kInteger: lua_pushnumber(m_state, m_input.I32()); return;
        case Kind::kText: {
            const std::string text = m_input.Text(kMaxText);
            lua_pushlstring(m_state, text.data(), text.size());
            return;
        }
        case Kind::kNumberText: lua_pushstring(m_state, kNumberTexts[m_input.U8() % std::size(kNumberTexts)]); return;
        case Kind::kTable: return tableAllowed ? PushTable() : lua_pushnil(m_state);
        case Kind::kUserdata: lua_pushlightuserdata(m_state, &m_input); return;
        case Kind::kFunction: lua_pushcfunction(m_state, &DoNothing); return;
        case Kind::kCount: return;
        }
    }

    // A table of a few entries, at array places or under text keys.
    void PushTable()
    {
        lua_newtable(m_state);
        const int entries = m_input.U8() % (kMaxTableEntries + 1);
        for (int i = 0; i < entries; ++i) {
            if (m_input.U8() & 1) {
                const std::string key = m_input.Text(16);
                lua_pushlstring(m_state, key.data(), key.size());
            } else {
                lua_pushnumber(m_state, i + 1);
            }
            PushArgument(false);
            lua_settable(m_state, -3);
        }
    }

    // Reads a result as the scripts would, texts to their end and tables entry by entry,
    // and writes it down.
    std::string ReadValue(int index, int depth)
    {
        switch (lua_type(m_state, index)) {
        case LUA_TSTRING: {
            size_t length = 0;
            const char* text = lua_tolstring(m_state, index, &length);
            FUZZ_CHECK(text != nullptr);
            return "'" + std::string(text, length) + "'";
        }
        case LUA_TNUMBER: {
            char number[32];
            std::snprintf(number, sizeof number, "%.17g", lua_tonumber(m_state, index));
            return number;
        }
        case LUA_TTABLE: {
            std::string table = "{";
            if (depth > kMaxResultDepth)
                return table + "...}";
            lua_pushnil(m_state);
            while (lua_next(m_state, index) != 0) {
                table += ReadKey(lua_gettop(m_state) - 1) + "=" + ReadValue(lua_gettop(m_state), depth + 1) + ",";
                lua_pop(m_state, 1);
            }
            return table + "}";
        }
        case LUA_TBOOLEAN: return lua_toboolean(m_state, index) ? "true" : "false";
        default: return lua_typename(m_state, lua_type(m_state, index));
        }
    }

    // A key as it is, without the conversion of lua_tolstring that would upset lua_next.
    std::string ReadKey(int index)
    {
        if (lua_type(m_state, index) == LUA_TSTRING)
            return lua_tostring(m_state, index);
        if (lua_type(m_state, index) == LUA_TNUMBER)
            return std::to_string(lua_tonumber(m_state, index));
        return lua_typename(m_state, lua_type(m_state, index));
    }

    lua_State* m_state;
    FuzzInput& m_input;
    std::vector<std::string> m_functions;
    Arguments m_arguments;
};

// The records of the simulated client as text, for comparing two of them: a host event's
// parameters may be addresses and are left out.
std::string Describe(const std::vector<simhost::Record>& records)
{
    std::string text;
    for (const simhost::Record& record : records) {
        text += record.kind + "{";
        for (const simhost::RecordField& field : record.fields) {
            if (record.kind == "event" && field.name.size() == 2 && field.name[0] == 'p')
                continue;
            text += field.name + "=" + std::to_string(field.number) + "'" + field.text + "' ";
        }
        text += "}\n";
    }
    return text;
}

// One simulated client with its session, reading its own copy of the input.
struct Twin {
    Twin(const uint8_t* data, size_t size, Arguments arguments) : input(data, size), session(host, input)
    {
        const std::set<std::string> before = GlobalNames(host.Lua());
        HostSession::Start(host);
        caller.emplace(host.Lua(), input, RegisteredFunctions(host.Lua(), before), arguments);
    }

    simhost::SimHost host {kLinkedFactories};
    FuzzInput input;
    HostSession session;
    std::optional<Caller> caller;
};

// One whole session: each call's answer and what it asked of the client.
std::vector<std::string> RunSession(const uint8_t* data, size_t size, Arguments arguments)
{
    Twin twin(data, size, arguments);
    std::vector<std::string> calls;
    while (!twin.input.Empty()) {
        const uint8_t op = twin.input.U8() % kOps;
        if (op != kCallFunction) {
            twin.session.Step(static_cast<HostOp>(op));
            continue;
        }
        const std::string answer = twin.caller->Call();
        calls.push_back(answer + "\nasked of the client:\n" + Describe(twin.host.Take()));
        twin.session.Check(Depth::kStep);
    }
    twin.session.Check(Depth::kFinal);
    twin.host.Shutdown();
    twin.session.CheckNoScriptError();
    return calls;
}

}  // namespace
}  // namespace kinhall::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kinhall::fuzz;
    const std::vector<std::string> calls = RunSession(data, size, Arguments::kAsTheyCome);
    const std::vector<std::string> plainCalls = RunSession(data, size, Arguments::kOnlyNumbersAndTexts);
    // Both read the same bytes in the same order, so they make the same calls.
    FUZZ_CHECK(calls.size() == plainCalls.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i] != plainCalls[i])
            std::fprintf(stderr, "call %zu:\n%s\nwith nil for the others:\n%s\n", i, calls[i].c_str(),
                         plainCalls[i].c_str());
        FUZZ_CHECK(calls[i] == plainCalls[i]);
    }
    return 0;
}
