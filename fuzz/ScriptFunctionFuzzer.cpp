// Every script function the library registers, called from the fuzzer's own Lua state
// (the simulated client's, where the UI scripts run) with any number of arguments of any
// type (ScriptCaller.h). Server messages, UI commands and clock steps come in between, and
// the session may start from set-ups (SessionSetUps.h), so the functions also meet a family
// record, members, logs and the windows' data.
//
// A function found is one the modules' start registered. Checked besides the sanitizers
// (UBSan catches a NaN or an out-of-range number converted to an integer): a call raises
// no Lua error, leaves no script error waiting, and what it returns can be read. And a
// function reads an argument that is neither number nor text as it reads nil, the empty
// value of both: the session runs twice, in two simulated clients one after the other, the
// twin getting nil in place of every boolean, table, userdata and function argument; call
// by call both must answer the same and ask the same of the client (what a call asked
// includes what the calls nested in it asked, in the re-entrant mode).
//
// Input: HostSession's four leading bytes (HostSession::Start and SetUp), then operations;
// HostSession's (HostSession.h), and three more: a script function call (Caller::Call), a
// family host event (HostSession::DeliverFamilyEvent) and a hook call (HostSession::CallHook),
// so that a function's choice meets the hooks that draw and describe it.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "HostSession.h"
#include "ScriptCaller.h"

namespace kinhall::fuzz {
namespace {

constexpr uint8_t kCallFunction = kHostOps;
constexpr uint8_t kFamilyEvent = kCallFunction + 1;
constexpr uint8_t kCallHook = kFamilyEvent + 1;
constexpr uint8_t kOps = kCallHook + 1;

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
        HostSession::Start(host, input);
        caller.emplace(host.Lua(), input, host.UI().FunctionNames(), arguments);
        session.SetUp(&*caller);
    }

    simhost::SimHost host {kLinkedFactories};
    FuzzInput input;
    HostSession session;
    std::optional<Caller> caller;
};

// Each call of the session, what it answered and what it asked of the client.
struct Call {
    std::string answer;
    std::string asked;
};

// The whole session in one simulated client, to its shutdown. The twins run one after
// the other, not side by side: the library's modules are single instances of the process
// (the script functions and the question registry reach them as such), so while two
// clients live, every call would reach the modules of the one started last.
std::vector<Call> RunTwin(const uint8_t* data, size_t size, Arguments arguments)
{
    Twin twin(data, size, arguments);
    std::vector<Call> calls;
    while (!twin.input.Empty()) {
        const uint8_t op = twin.input.U8() % kOps;
        if (op == kFamilyEvent) {
            twin.session.DeliverFamilyEvent();
            continue;
        }
        if (op == kCallHook) {
            twin.session.CallHook();
            continue;
        }
        if (op != kCallFunction) {
            twin.session.Step(static_cast<HostOp>(op));
            continue;
        }
        std::string answer = twin.caller->Call();
        calls.push_back({std::move(answer), Describe(twin.host.Take())});
        twin.session.Check(Depth::kStep);
    }
    twin.session.StopNesting();
    twin.session.Check(Depth::kFinal);
    twin.host.Shutdown();
    HostSession::CallKeptFunctions(twin.host);
    twin.session.CheckNoScriptError();
    return calls;
}

}  // namespace
}  // namespace kinhall::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kinhall::fuzz;
    const std::vector<Call> asTheyCome = RunTwin(data, size, Arguments::kAsTheyCome);
    const std::vector<Call> plain = RunTwin(data, size, Arguments::kOnlyNumbersAndTexts);
    // Both read the same bytes in the same order, so they make the same calls.
    FUZZ_CHECK(asTheyCome.size() == plain.size());
    for (size_t i = 0; i < asTheyCome.size(); ++i) {
        const Call& call = asTheyCome[i];
        const Call& plainCall = plain[i];
        if (call.answer != plainCall.answer)
            std::fprintf(stderr, "answers differ:\n%s\n%s\n", call.answer.c_str(), plainCall.answer.c_str());
        FUZZ_CHECK(call.answer == plainCall.answer);
        if (call.asked != plainCall.asked)
            std::fprintf(stderr, "%s\nasked of the client:\n%s\nwith nil for the others:\n%s\n", call.answer.c_str(),
                         call.asked.c_str(), plainCall.asked.c_str());
        FUZZ_CHECK(call.asked == plainCall.asked);
    }
    return 0;
}
