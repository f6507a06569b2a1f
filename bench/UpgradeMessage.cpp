// (11) The upgrade data message (22, 2) into the upgrade window's view, from its reply
// to the UI callbacks: the reply publisher raises it on every UI logic (the main logic and
// the scene read the same reply directly), the upgrade window keeps the block, tells the
// main window the unpaid days, builds its view of the two running upgrades and the hall's,
// copies the queue into the family record (callback 179) and knows the stock's item
// objects (made once, then found), then refreshes its window (callback 324).
//
// The message is read against what it must tell the host, fired alone: the same two
// callbacks with the same argument texts, through the same quiet host; and against the
// host's whole part of it: its dispatcher's delivery of the reply to every module that
// subscribed to it, each doing nothing, and the two callbacks.
#include <cstring>
#include <map>
#include <string>

#include "FamilyFixture.h"
#include "QuietHost.h"
#include "Registry.h"
#include "Replies.h"
#include "UICallbackNames.h"
#include "model/Family.h"
#include "protocol/UpgradeMessages.h"

namespace kinhall::bench {

namespace {

constexpr char kMemcpyUpgradeMessage[] = "baseline/memcpy_upgrade_message";
constexpr char kUpgradeDataCallbacksAlone[] = "baseline/callbacks_of_upgrade_data";
constexpr char kUpgradeDataHostPart[] = "baseline/delivery_and_callbacks_of_upgrade_data";

constexpr uint8_t kHallRunning = 3;
constexpr int32_t kHallElapsedSeconds = 5400;
constexpr uint8_t kDaysUnmaintained = 2;
constexpr int32_t kFirstStockItem = 20200423;
constexpr int32_t kStockAmount = 500;
constexpr uint8_t kItemLevels = 12;
constexpr int32_t kFirstLeveledItem = 3001;
constexpr int32_t kFirstQueuedItem = 3001;
constexpr int32_t kQueuedElapsedSeconds = 1800;
constexpr int kUpgradeDataCallbacks = 2;
// The parts the two callbacks refresh: the main window's family info, the upgrade data.
constexpr int kFamilyInfoPart = 1;
constexpr int kUpgradeDataPart = 1;

std::string UpgradeDataReply()
{
    UpgradeBlockMessage message {};
    message.type = UpgradeMessageType::kUpgradeData;
    FamilyUpgradeBlock& block = message.block;
    block.hallState = kHallRunning;
    block.hallElapsedSeconds.set(kHallElapsedSeconds);
    block.daysUnmaintained = kDaysUnmaintained;
    block.stockCount = kMaterialEntries;
    for (int i = 0; i < kMaterialEntries; ++i) {
        block.stock[i].itemId.set(kFirstStockItem + i);
        block.stock[i].amount.set(kStockAmount + i);
    }
    block.itemLevels.count = kItemLevels;
    for (int i = 0; i < kItemLevels; ++i) {
        block.itemLevels.entries[i].itemId.set(kFirstLeveledItem + i);
        block.itemLevels.entries[i].level = static_cast<uint8_t>(1 + i % 4);
    }
    // One upgrade fewer than the queue holds, so that the hall's takes the last place.
    block.queueCount = kMaxQueuedUpgrades - 1;
    block.queue[0].itemId.set(kFirstQueuedItem);
    block.queue[0].targetLevel = 2;
    block.queue[0].elapsedSeconds.set(kQueuedElapsedSeconds);
    return SuccessReply(FamilyOp::kUpgrade, message);
}

void UpgradeDataIntoView(benchmark::State& state)
{
    QuietHost host;
    if (auto* family = dynamic_cast<IFamily*>(host.Module(module_names::kFamily)))
        family->SetFamilyRecord(FullFamilyRecord(kRebuildIntake, kLocalPlayerId).get());
    const std::string reply = UpgradeDataReply();
    int64_t before = host.ui.callbacks;
    DeliverReply(host, reply);
    if (host.ui.callbacks - before != kUpgradeDataCallbacks) {
        state.SkipWithError("the upgrade window did not show the data");
        return;
    }
    before = host.ui.callbacks;
    for (auto _ : state) {
        DeliverReply(host, reply);
        benchmark::ClobberMemory();
    }
    ReportCallbacks(state, host, before);
}

void MemcpyUpgradeMessage(benchmark::State& state)
{
    const std::string reply = UpgradeDataReply();
    std::string copy(reply.size(), '\0');
    for (auto _ : state) {
        benchmark::DoNotOptimize(reply.data());
        std::memcpy(copy.data(), reply.data(), copy.size());
        benchmark::ClobberMemory();
    }
}

// The host calls of one upgrade data message: the main window shows the family info
// again, then the upgrade window its data.
void CallbacksOfUpgradeData(benchmark::State& state)
{
    QuietHost host;
    IGameUI* ui = &host.ui;
    benchmark::DoNotOptimize(ui);
    const int64_t before = host.ui.callbacks;
    for (auto _ : state) {
        ui->FireUIEvent(ui_callback::kUpdateFamilyMainUI, "%d", kFamilyInfoPart);
        ui->FireUIEvent(ui_callback::kOpenFamilyUpgradeDlg, "%d", kUpgradeDataPart);
        benchmark::ClobberMemory();
    }
    ReportCallbacks(state, host, before);
}

class IdleListener final : public IEventListener {
public:
    int RegisterEvents(IEventDispatcher*) override { return 0; }
    int UnregisterEvents(IEventDispatcher*) override { return 0; }
    int OnEvent(SystemEvent*) override { return 0; }
};

// The quiet host's dispatcher with the library's subscription table, each module's rows
// going to a listener of its own that does nothing, delivers the reply; then the two
// callbacks.
void DeliveryAndCallbacksOfUpgradeData(benchmark::State& state)
{
    QuietHost host;
    testing::RecordingDispatcher idle = host.dispatcher;
    std::map<IEventListener*, IdleListener> stands;
    for (testing::Subscription& row : idle.subscriptions)
        row.listener = &stands[row.listener];
    const std::string reply = UpgradeDataReply();
    IGameUI* ui = &host.ui;
    benchmark::DoNotOptimize(ui);
    const int64_t before = host.ui.callbacks;
    for (auto _ : state) {
        SystemEvent event = QuietHost::EventOf(host_events::kProtocolMessage, 0, reinterpret_cast<intptr_t>(reply.data()),
                                               static_cast<intptr_t>(reply.size()));
        idle.Deliver(event);
        ui->FireUIEvent(ui_callback::kUpdateFamilyMainUI, "%d", kFamilyInfoPart);
        ui->FireUIEvent(ui_callback::kOpenFamilyUpgradeDlg, "%d", kUpgradeDataPart);
        benchmark::ClobberMemory();
    }
    ReportCallbacks(state, host, before);
}

}  // namespace

void RegisterUpgradeMessage()
{
    Register(kMemcpyUpgradeMessage, MemcpyUpgradeMessage);
    Register(kUpgradeDataCallbacksAlone, CallbacksOfUpgradeData);
    Register(kUpgradeDataHostPart, DeliveryAndCallbacksOfUpgradeData);
    Register("upgrade_message/data", UpgradeDataIntoView, {kUpgradeDataCallbacksAlone, kUpgradeDataHostPart});
}

}  // namespace kinhall::bench
