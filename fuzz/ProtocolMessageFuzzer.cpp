// The server's family messages against the whole library: the 13 modules started in the
// simulated client, then a sequence of (2700, 50) messages of any length, from empty to
// longer than any reply layout, each delivered to every module that reads them (the
// reply publisher and through it every UI logic, the main logic, the scene). UI commands,
// clock steps, connection and player changes and hostile records for the UI hooks the
// library registered come in between, so that the replies meet the states the other
// inputs leave behind, and the hooks the states the replies leave.
//
// Input: operations; HostSession's (HostSession.h), and two more: a hook call
// (HostSession::CallHook) and a map entry or change (HostSession::EnterMap).
#include <cstdint>

#include "FuzzInput.h"
#include "HostSession.h"

namespace {

constexpr uint8_t kCallHook = kinhall::fuzz::kHostOps;
constexpr uint8_t kEnterMap = kCallHook + 1;
constexpr uint8_t kOps = kEnterMap + 1;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kinhall::fuzz;
    simhost::SimHost host(kLinkedFactories);
    HostSession::Start(host);
    FuzzInput input(data, size);
    HostSession session(host, input);
    while (!input.Empty()) {
        const uint8_t op = input.U8() % kOps;
        if (op == kCallHook)
            session.CallHook();
        else if (op == kEnterMap)
            session.EnterMap();
        else
            session.Step(static_cast<HostOp>(op));
    }
    session.Check(Depth::kFinal);
    host.Shutdown();
    session.CheckNoScriptError();
    return 0;
}
