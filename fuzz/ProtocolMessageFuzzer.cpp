// The server's family messages against the whole library: the 13 modules started in the
// simulated client, then a sequence of (2700, 50) messages of any length, from empty to
// longer than any reply layout, each delivered to every module that reads them (the
// reply publisher and through it every UI logic, the main logic, the scene). UI commands,
// clock steps, connection and player changes come in between, so that the replies meet
// the states the other inputs leave behind.
//
// Checked besides the sanitizers: every argument text of a UI callback reads as a list of
// Lua literals (each callback the library fires has a script function that takes it), and
// nothing the simulated client counts as a script error happens.
//
// Input: operations (see Op). A message is built in a pending buffer by header, patch and
// fill operations and sent with a length of its own, so a short input can send a long
// message; bytes past what was written are zero.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <lua.hpp>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "LibraryModules.h"
#include "SimHost.h"
#include "UICommandInput.h"
#include "frame/Factories.h"

namespace kinhall::fuzz {
namespace {

enum class Op : uint8_t {
    kHeader,      // i16 result, u8 operation, u8 sub-operation
    kPatch,       // u16 offset, u8 length, bytes
    kFill,        // u16 offset, u16 length, u8 value
    kClear,
    kSend,        // u16 length
    kSendShort,   // u8 length
    kCommand,     // a UI command (UICommandInput.h)
    kUpdate,      // u16 milliseconds
    kServerTime,  // u32 seconds
    kPlayer,      // u8 none flag, u64 id, u16 level
    kConnected,
    kLeftGame,
    kAnswer,      // i32 text id, i32 button, i32 value
    kCount
};

// Past the longest layout, the whole family record behind its four header bytes.
constexpr size_t kMessageCapacity = 65535;

const simhost::FactoryTable kFactories = {
    &CreateFamily,
    &CreateFamilyScene,
    &CreateFamilyProtocolHandler,
    &CreateFamilyProtocolHandlerEventPublisher,
    &CreateFamilyUIEventPublisher,
    &CreateCrateFamilyUILogic,
    &CreateFamilyMainUILogic,
    &CreateFamilyListUILogic,
    &CreateFamilyDineUILogic,
    &CreateFamilyUpgradeUILogic,
    &CreateFamilyFinanceUILogic,
    &CreateFamilyStarUILogic,
    &CreateFamilyLampUILogic,
};

// Every UI callback gets a script function, so that each argument text the library
// formats is read as Lua literals; one that is not data shows as a script error.
constexpr char kTakeEveryCallback[] = R"(
local function take(...) end
setmetatable(_G, {__index = function(_, name)
    if type(name) == "string" and name:sub(1, 2) == "On" then return take end
end})
)";

class Session {
public:
    Session(simhost::SimHost& host, FuzzInput& input) : m_host(host), m_input(input) {}

    void Run()
    {
        while (!m_input.Empty()) {
            Step(static_cast<Op>(m_input.U8() % static_cast<uint8_t>(Op::kCount)));
            CheckNoScriptError();
            m_host.Take();
        }
    }

    void CheckNoScriptError()
    {
        const std::optional<std::string> error = m_host.Errors().Take();
        if (error)
            std::fprintf(stderr, "script error: %s\n", error->c_str());
        FUZZ_CHECK(!error);
    }

private:
    void Step(Op op)
    {
        switch (op) {
        case Op::kHeader: return Header();
        case Op::kPatch: return Patch();
        case Op::kFill: return Fill();
        case Op::kClear: std::memset(m_message.data(), 0, m_message.size()); return;
        case Op::kSend: return Send(m_input.U16());
        case Op::kSendShort: return Send(m_input.U8());
        case Op::kCommand: {
            const UICommandInput command = ReadUICommand(m_input);
            m_host.Command(command.type, command.number, command.text.get());
            return;
        }
        case Op::kUpdate: m_host.Update(m_input.U16()); return;
        case Op::kServerTime: m_host.SetServerTime(m_input.U32()); return;
        case Op::kPlayer: return Player();
        case Op::kConnected: m_host.Deliver(2700, 3); return;
        case Op::kLeftGame: m_host.Deliver(2700, 4); return;
        case Op::kAnswer: {
            const int textId = m_input.I32();
            const int button = m_input.I32();
            m_host.Answer(textId, button, m_input.I32());
            return;
        }
        case Op::kCount: return;
        }
    }

    void Header()
    {
        const uint16_t result = m_input.U16();
        std::memcpy(m_message.data(), &result, sizeof result);
        m_message[2] = m_input.U8();
        m_message[3] = m_input.U8();
    }

    void Patch()
    {
        const size_t offset = m_input.U16() % m_message.size();
        const size_t length = std::min<size_t>(m_input.U8(), m_message.size() - offset);
        m_input.Overlay(m_message.data() + offset, length);
    }

    void Fill()
    {
        const size_t offset = m_input.U16() % m_message.size();
        const size_t length = std::min<size_t>(m_input.U16(), m_message.size() - offset);
        std::memset(m_message.data() + offset, m_input.U8(), length);
    }

    // The simulated client copies exactly `length` bytes for the call.
    void Send(size_t length)
    {
        m_host.Reply(std::string_view(reinterpret_cast<const char*>(m_message.data()), length));
    }

    void Player()
    {
        const bool none = m_input.U8() & 1;
        simhost::PlayerInfo player;
        player.id = m_input.U64();
        player.level = m_input.U16();
        player.name = "Ann";
        if (none)
            m_host.SetPlayer(std::nullopt);
        else
            m_host.SetPlayer(player);
    }

    simhost::SimHost& m_host;
    FuzzInput& m_input;
    std::vector<uint8_t> m_message = std::vector<uint8_t>(kMessageCapacity);
};

}  // namespace
}  // namespace kinhall::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kinhall::fuzz;
    simhost::SimHost host(kFactories);
    FUZZ_CHECK(luaL_dostring(host.Lua(), kTakeEveryCallback) == 0);
    simhost::PlayerInfo player;
    player.id = 0x0000000100000007;
    player.name = "Ann";
    host.SetPlayer(player);
    host.Start();

    FuzzInput input(data, size);
    Session session(host, input);
    session.Run();
    host.Shutdown();
    session.CheckNoScriptError();
    return 0;
}
