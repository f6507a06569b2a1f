// (1) The full family record taken in by the family data module, in rebuild mode (every
// member object made anew) and in merge mode (every member known, each one updated).
// The record reaches IFamily::SetFamilyRecord directly; the road from the reply to it
// is measured by the record_road benchmarks.
#include "FamilyFixture.h"
#include "QuietHost.h"
#include "Registry.h"
#include "model/Family.h"

namespace kinhall::bench {

namespace {

IFamily* FamilyOf(QuietHost& host) { return dynamic_cast<IFamily*>(host.Module(module_names::kFamily)); }

void ReportPerIteration(benchmark::State& state, const QuietHost& host, int64_t callbacksBefore)
{
    state.counters["ui_callbacks"] =
        benchmark::Counter(static_cast<double>(host.ui.callbacks - callbacksBefore), benchmark::Counter::kAvgIterations);
}

void IntakeRebuild(benchmark::State& state)
{
    QuietHost host;
    IFamily* family = FamilyOf(host);
    const auto record = FullFamilyRecord(kRebuildIntake, kLocalPlayerId);
    const int64_t before = host.ui.callbacks;
    for (auto _ : state)
        benchmark::DoNotOptimize(family->SetFamilyRecord(record.get()));
    ReportPerIteration(state, host, before);
}

void IntakeMerge(benchmark::State& state)
{
    QuietHost host;
    IFamily* family = FamilyOf(host);
    family->SetFamilyRecord(FullFamilyRecord(kRebuildIntake, kLocalPlayerId).get());
    const auto record = FullFamilyRecord(kMergeIntake, kLocalPlayerId);
    const int64_t before = host.ui.callbacks;
    for (auto _ : state)
        benchmark::DoNotOptimize(family->SetFamilyRecord(record.get()));
    ReportPerIteration(state, host, before);
}

}  // namespace

void RegisterRecordIntake()
{
    Register("record_intake/rebuild", IntakeRebuild, kMemcpyRecord)->Unit(benchmark::kMicrosecond);
    Register("record_intake/merge", IntakeMerge, kMemcpyRecord)->Unit(benchmark::kMicrosecond);
}

}  // namespace kinhall::bench
