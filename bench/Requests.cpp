// (3) One request built and handed to the network module: the zero fill of the
// 15,210-byte record, the fields, the server time and the send. The network only takes
// the record, so what is measured is the library's part.
#include "QuietHost.h"
#include "Registry.h"
#include "protocol/FamilyProtocolHandler.h"

namespace kinhall::bench {

namespace {

constexpr uint32_t kFamilyIdLow = 0xA1;
constexpr uint32_t kFamilyIdHigh = 0x2;
constexpr char kApplicationText[] = "let me in, please";

IFamilyProtocolHandler* ProtocolOf(QuietHost& host)
{
    return dynamic_cast<IFamilyProtocolHandler*>(host.Module(module_names::kProtocolHandler));
}

// The request the library sends by itself whenever the client connects.
void RequestFamilyRecord(benchmark::State& state)
{
    QuietHost host;
    IFamilyProtocolHandler* protocol = ProtocolOf(host);
    for (auto _ : state) {
        benchmark::DoNotOptimize(protocol->RequestFamilyRecord());
        benchmark::ClobberMemory();
    }
    state.counters["sent"] = benchmark::Counter(static_cast<double>(host.network.sent), benchmark::Counter::kAvgIterations);
}

// A request with an id and a text to measure and copy.
void ApplyWithText(benchmark::State& state)
{
    QuietHost host;
    IFamilyProtocolHandler* protocol = ProtocolOf(host);
    for (auto _ : state) {
        benchmark::DoNotOptimize(protocol->ApplyJoinFamilyWithText(kFamilyIdLow, kFamilyIdHigh, kApplicationText));
        benchmark::ClobberMemory();
    }
    state.counters["sent"] = benchmark::Counter(static_cast<double>(host.network.sent), benchmark::Counter::kAvgIterations);
}

}  // namespace

void RegisterRequests()
{
    Register("request/family_record", RequestFamilyRecord, kMemcpyRecord);
    Register("request/apply_with_text", ApplyWithText, kMemcpyRecord);
}

}  // namespace kinhall::bench
