// (2) A small reply, (11, 5) "upgrade state changed", delivered as host event (2700, 50)
// to the modules that read it: the reply publisher raises it on every UI logic, the main
// logic and the scene read the same event directly.
#include <string>

#include "FamilyFixture.h"
#include "QuietHost.h"
#include "Registry.h"

namespace kinhall::bench {

namespace {

void SmallReplyQuiet(benchmark::State& state)
{
    QuietHost host;
    const std::string reply = UpgradeStateReply();
    for (auto _ : state) {
        host.Deliver(host_events::kProtocolMessage, 0, reinterpret_cast<intptr_t>(reply.data()),
                     static_cast<intptr_t>(reply.size()));
        benchmark::ClobberMemory();
    }
}

}  // namespace

void RegisterSmallReply() { Register("small_reply/quiet_host", SmallReplyQuiet, kEightVirtualCalls); }

}  // namespace kinhall::bench
