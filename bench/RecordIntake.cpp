// (1) The full family record taken in by the family data module, in rebuild mode (every
// member object made anew) and in merge mode (every member known, each one updated).
// The record reaches IFamily::SetFamilyRecord directly; the road from the reply to it
// is measured by the record_road benchmarks.
//
// A merge is read against what it must tell the host, fired alone: the same calls with
// the same argument texts, through the same quiet host, without any of the family work.
#include <string>
#include <vector>

#include "FamilyFixture.h"
#include "QuietHost.h"
#include "QuotedText.h"
#include "Registry.h"
#include "UICallbackNames.h"
#include "model/Family.h"
#include "model/FamilyMember.h"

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

struct NamedMember {
    std::string name;
    uint32_t idLow;
    uint32_t idHigh;
};

struct OfficeRow {
    FamilyOfficialSlot slot;
    std::string quotedName;
};

// The host calls of one merge of the full family into itself: the log list's callback;
// for every member its name for the chat host and the office rows with the material
// callback; the office rows and the material callback once more at the end.
void CallbacksOfOneMerge(benchmark::State& state)
{
    QuietHost host;
    IFamily* family = FamilyOf(host);
    family->SetFamilyRecord(FullFamilyRecord(kRebuildIntake, kLocalPlayerId).get());
    const auto record = FullFamilyRecord(kMergeIntake, kLocalPlayerId);
    std::vector<NamedMember> members;
    for (int i = 0; i < kMaxMembers; ++i) {
        const uint64_t id = MemberIdOf(record->members[i]);
        members.push_back({record->members[i].name, LowHalf(id), HighHalf(id)});
    }
    std::vector<OfficeRow> rows;
    for (FamilyOfficialSlot& slot : family->BuildOfficialList())
        rows.push_back({slot, EscapeQuoted(slot.name.c_str())});
    const int level = family->GetFamilyLevel();

    IGameUI* ui = &host.ui;
    IChatSystem* chat = &host.chat;
    benchmark::DoNotOptimize(ui);
    benchmark::DoNotOptimize(chat);
    const auto pushRows = [&] {
        for (const OfficeRow& row : rows)
            ui->FireUIEvent(ui_callback::kSetFamilyOfficialInfo, "%d, %d, %d, %d, '%s'", level,
                            row.slot.positionIndex, row.slot.slotIndex, row.slot.state, row.quotedName.c_str());
        ui->FireUIEvent(ui_callback::kUpdateMaterialNum, "");
    };
    const int64_t before = host.ui.callbacks;
    for (auto _ : state) {
        ui->FireUIEvent(ui_callback::kSetFamilyUILog, "-1, ''");
        for (const NamedMember& member : members) {
            chat->RememberName(member.name.c_str(), member.idLow, member.idHigh, kRememberNameFlag);
            pushRows();
        }
        pushRows();
    }
    ReportPerIteration(state, host, before);
}

}  // namespace

void RegisterRecordIntake()
{
    Register(kMergeCallbacks, CallbacksOfOneMerge)->Unit(benchmark::kMicrosecond);
    Register("record_intake/rebuild", IntakeRebuild, kMemcpyRecord)->Unit(benchmark::kMicrosecond);
    Register("record_intake/merge", IntakeMerge, kMergeCallbacks)->Unit(benchmark::kMicrosecond);
}

}  // namespace kinhall::bench
