// The server's family messages against the whole library: the 13 modules started in the
// simulated client, then a sequence of (2700, 50) messages of any length, from empty to
// longer than any reply layout, each delivered to every module that reads them (the
// reply publisher and through it every UI logic, the main logic, the scene). UI commands,
// clock steps, connection and player changes, hostile records for the UI hooks the library
// registered and script function calls come in between, so that the replies meet the
// states the other inputs leave behind, and the hooks the states the replies leave. The
// session may start from set-ups (SessionSetUps.h) and run in the re-entrant mode
// (HostSession.h).
//
// Input: HostSession's four leading bytes (HostSession::Start and SetUp), then operations;
// HostSession's (HostSession.h), and five more: a hook call (HostSession::CallHook), a map
// entry or change (HostSession::EnterMap), a family host event
// (HostSession::DeliverFamilyEvent), a call of a module's own interface
// (HostSession::AskModule) and a script function call (ScriptCaller.h), as the UI scripts
// make it between two messages, so that the messages meet the choices the windows made.
#include <cstdint>

#include "FuzzInput.h"
#include "HostSession.h"
#include "ScriptCaller.h"

namespace {

constexpr uint8_t kCallHook = kinhall::fuzz::kHostOps;
constexpr uint8_t kEnterMap = kCallHook + 1;
constexpr uint8_t kFamilyEvent = kEnterMap + 1;
constexpr uint8_t kAskModule = kFamilyEvent + 1;
constexpr uint8_t kCallFunction = kAskModule + 1;
constexpr uint8_t kOps = kCallFunction + 1;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kinhall::fuzz;
    simhost::SimHost host(kLinkedFactories);
    FuzzInput input(data, size);
    HostSession::Start(host, input);
    HostSession session(host, input);
    Caller caller(host.Lua(), input, host.UI().FunctionNames(), Arguments::kAsTheyCome);
    session.SetUp(&caller);
    while (!input.Empty()) {
        const uint8_t op = input.U8() % kOps;
        if (op == kCallHook)
            session.CallHook();
        else if (op == kEnterMap)
            session.EnterMap();
        else if (op == kFamilyEvent)
            session.DeliverFamilyEvent();
        else if (op == kAskModule)
            session.AskModule();
        else if (op == kCallFunction)
            session.CallFunction(caller);
        else
            session.Step(static_cast<HostOp>(op));
    }
    session.StopNesting();
    session.Check(Depth::kFinal);
    host.Shutdown();
    HostSession::CallKeptFunctions(host);
    session.CheckNoScriptError();
    return 0;
}
