// (1) and (2) through the whole road: the simulated client started with the 13 modules,
// the reply delivered as host event (2700, 50). What is measured includes the simulated
// client's own work (it copies each message, records every call the library makes and
// looks each fired callback up in its Lua state), so read these beside the quiet-host
// benchmarks, which measure the library alone.
#include <string>

#include "FamilyFixture.h"
#include "Registry.h"
#include "SimHost.h"
#include "support/LinkedFactories.h"

namespace kinhall::bench {

namespace {

constexpr int kPlayerLevel = 40;
// The small reply's records are taken in batches, not after every delivery.
constexpr int64_t kRepliesPerTake = 1024;

class StartedHost {
public:
    StartedHost() : m_host(simhost::testing::kLinkedFactories)
    {
        m_host.SetPlayer(simhost::PlayerInfo {kLocalPlayerId, "self", kPlayerLevel, 1});
        m_host.Start();
        m_host.Take();
    }

    simhost::SimHost& operator*() { return m_host; }
    simhost::SimHost* operator->() { return &m_host; }

    // Forgets the records and counts the UI callbacks among them.
    int64_t TakeCallbacks()
    {
        int64_t callbacks = 0;
        for (const simhost::Record& record : m_host.Take())
            callbacks += record.kind == "ui" ? 1 : 0;
        return callbacks;
    }

private:
    simhost::SimHost m_host;
};

void RecordRoad(benchmark::State& state, uint8_t intakeMode)
{
    StartedHost host;
    // A merge needs the members it merges into.
    host->Reply(FamilyRecordReply(*FullFamilyRecord(kRebuildIntake, kLocalPlayerId)));
    host.TakeCallbacks();
    const std::string reply = FamilyRecordReply(*FullFamilyRecord(intakeMode, kLocalPlayerId));
    int64_t callbacks = 0;
    for (auto _ : state) {
        host->Reply(reply);
        state.PauseTiming();
        callbacks += host.TakeCallbacks();
        state.ResumeTiming();
    }
    state.counters["ui_callbacks"] = benchmark::Counter(static_cast<double>(callbacks), benchmark::Counter::kAvgIterations);
}

void RecordRoadRebuild(benchmark::State& state) { RecordRoad(state, kRebuildIntake); }
void RecordRoadMerge(benchmark::State& state) { RecordRoad(state, kMergeIntake); }

void SmallReplyRoad(benchmark::State& state)
{
    StartedHost host;
    const std::string reply = UpgradeStateReply();

    int64_t delivered = 0;
    for (auto _ : state) {
        host->Reply(reply);
        if (++delivered % kRepliesPerTake == 0) {
            state.PauseTiming();
            host.TakeCallbacks();
            state.ResumeTiming();
        }
    }
}

}  // namespace

void RegisterRoad()
{
    Register("record_road/rebuild", RecordRoadRebuild, kMemcpyRecord)->Unit(benchmark::kMicrosecond);
    Register("record_road/merge", RecordRoadMerge, kMemcpyRecord)->Unit(benchmark::kMicrosecond);
    Register("small_reply/simhost", SmallReplyRoad, kEightVirtualCalls);
}

}  // namespace kinhall::bench
