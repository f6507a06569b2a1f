// (2) A small reply, (11, 5) "upgrade state changed", delivered as host event (2700, 50)
// to the modules that read it: the reply publisher raises it on every UI logic, the main
// logic and the scene read the same event directly.
#include <cstring>
#include <string>

#include "QuietHost.h"
#include "Registry.h"
#include "protocol/FamilyOperation.h"
#include "protocol/FamilyReply.h"

namespace kinhall::bench {

namespace {

constexpr int kProtocolMessage[] = {2700, 50};
constexpr uint8_t kUpgradeStateChanged = 5;
constexpr int32_t kUpgradeState = 3;

std::string UpgradeStateReply()
{
    FamilyReply framing {};
    framing.operation = static_cast<uint8_t>(FamilyOp::kFamilyNews);
    framing.subOperation = kUpgradeStateChanged;
    std::string reply(reinterpret_cast<const char*>(&framing), sizeof framing);
    reply.append(reinterpret_cast<const char*>(&kUpgradeState), sizeof kUpgradeState);
    return reply;
}

void SmallReplyQuiet(benchmark::State& state)
{
    QuietHost host;
    const std::string reply = UpgradeStateReply();
    for (auto _ : state) {
        host.Deliver(kProtocolMessage[0], kProtocolMessage[1], 0, reinterpret_cast<intptr_t>(reply.data()),
                     static_cast<intptr_t>(reply.size()));
        benchmark::ClobberMemory();
    }
}

}  // namespace

void RegisterSmallReply() { Register("small_reply/quiet_host", SmallReplyQuiet, kEightVirtualCalls); }

}  // namespace kinhall::bench
