// The family data module fed by a hostile server: arbitrary family records, member lists,
// recent logs, member and applicant changes, each followed by every read of CFamily and
// of its members. Besides the sanitizers, the reads check that what the module holds
// stays within its tables: texts terminated in their fields, counts within capacity, the
// online list a part of the member list, every log entry in one of the log pages.
//
// Input: one byte choosing the partners the main logic finds, then operations (see Op).
// Record, recent-log block, member and applicant bytes are built up in pending buffers by
// patch operations and handed over by the submit operations, so that any field of the
// 51,759-byte record is within reach of a short input.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "FamilyReads.h"
#include "FuzzCheck.h"
#include "FuzzHost.h"
#include "FuzzInput.h"
#include "HostEvents.h"
#include "ModuleNames.h"
#include "exports/Factories.h"
#include "support/FakeHost.h"
#include "support/RecordingServices.h"
#include "model/Family.h"
#include "model/FamilyMember.h"
#include "protocol/FamilyInfoRecords.h"

namespace kinhall::fuzz {
namespace {

enum class Op : uint8_t {
    kPatchRecord,        // u16 offset, u8 length, bytes
    kFillRecord,         // u16 offset, u16 length, u8 value
    kSetFamilyRecord,    // the pending record, in an allocation of its exact size
    kSetMemberList,      // the pending record's first 42,607 bytes, likewise
    kResubmitStored,     // the stored record handed back, as the main logic does
    kPatchRecentLogs,    // u16 offset, u8 length, bytes
    kSetRecentLogs,
    kAddMember,          // u16 slot of the pending record's members
    kUpdateMember,       // u16 slot
    kRemoveMember,       // u8 from-list flag, u16 index
    kAddApplicant,       // u8 slot of the pending record's applicants
    kRemoveApplicant,    // u8 slot
    kRemoveApplicantAt,  // i32 index
    kUpdateOfficialSlots,  // 4 message bytes
    kSetSortColumn,      // i32 column
    kSetText,            // u8 which, text
    kSetValue,           // u8 which, u32 value
    kAddSelf,            // 419 info record bytes
    kSetItemLevels,      // u8 count, 200 entry bytes
    kChangeMember,       // u8 which, u16 list index, u32 value
    kSetLocalPlayer,     // u8 how, u16 slot or u64 id
    kReset,
    kCount
};

enum Partner : uint8_t {
    kHasGameUI = 1,
    kHasTipHost = 2,
    kHasChatHost = 4,
    kHasActorMgr = 8,
    kHasUpgradeLogic = 16,
};

constexpr size_t kMaxPatch = 255;
constexpr size_t kMaxText = 400;  // past the longest field, the 361-byte notice
// A merge of a full member list sorts the members and pushes the office rows once per
// member: an input takes in this many records at most, as more would add only time.
constexpr int kMaxIntakes = 4;

SystemEvent ModulesReady()
{
    SystemEvent event;
    event.category = host_events::kAllModulesCreated.category;
    event.id = host_events::kAllModulesCreated.id;
    return event;
}

// The data module with the main logic whose partners it borrows, and the upgrade logic
// that keeps the item levels, as the host would create them.
class Modules {
public:
    explicit Modules(uint8_t partners)
    {
        testing::FakeModuleManager& manager = host.manager;
        actors.mainPlayer = &localPlayer;
        if (partners & kHasGameUI)
            manager.Add(module_names::kGameUI, &ui);
        if (partners & kHasTipHost)
            manager.Add(module_names::kRemind, &tips);
        if (partners & kHasChatHost)
            manager.Add(module_names::kChat, &chat);
        if (partners & kHasActorMgr)
            manager.Add(module_names::kActorMgr, static_cast<IModule*>(&actors));

        IKernel* kernel = &host.kernel;
        mainLogic = CreateFamilyMainUILogic(kernel, &manager, module_names::kFamilyMainUILogic);
        if (partners & kHasUpgradeLogic)
            upgrade = CreateFamilyUpgradeUILogic(kernel, &manager, module_names::kFamilyUpgradeUILogic);
        IModule* created = CreateFamily(kernel, &manager, module_names::kFamily);
        family = dynamic_cast<IFamily*>(created);
        FUZZ_CHECK(mainLogic != nullptr && family != nullptr);
        SystemEvent ready = ModulesReady();
        dynamic_cast<IEventListener*>(mainLogic)->OnEvent(&ready);
    }

    ~Modules()
    {
        family->Destroy();
        if (upgrade != nullptr)
            upgrade->Destroy();
        mainLogic->Destroy();
    }

    Modules(const Modules&) = delete;
    Modules& operator=(const Modules&) = delete;

    testing::FakeHost host;
    GameUI ui;
    RemindSystem tips;
    ChatSystem chat;
    testing::FakePlayer localPlayer {0};
    testing::FakeActorMgr actors;
    IModule* mainLogic = nullptr;
    IModule* upgrade = nullptr;
    IFamily* family = nullptr;
};

// Hands `bytes` over in an allocation of exactly their size, so that a read past them is
// caught.
template <class Call>
void InExactCopy(const void* bytes, size_t size, Call call)
{
    const std::unique_ptr<uint8_t[]> copy(new uint8_t[size]);
    std::memcpy(copy.get(), bytes, size);
    call(copy.get());
}

uint64_t MemberIdAt(const FamilyRecord& record, size_t slot)
{
    return record.members[slot % kMaxMembers].memberId.get();
}

class Session {
public:
    Session(Modules& modules, FuzzInput& input) : m_modules(modules), m_family(*modules.family), m_input(input) {}

    void Run()
    {
        while (!m_input.Empty()) {
            Step(static_cast<Op>(m_input.U8() % static_cast<uint8_t>(Op::kCount)));
            ReadEverything(m_family, Depth::kStep);
        }
        ReadEverything(m_family, Depth::kFinal);
    }

private:
    void Step(Op op)
    {
        switch (op) {
        case Op::kPatchRecord: return Patch(m_record.get(), sizeof(FamilyRecord));
        case Op::kFillRecord: return Fill();
        case Op::kSetFamilyRecord:
            if (!TakeIntake())
                return;
            return InExactCopy(m_record.get(), sizeof(FamilyRecord), [this](uint8_t* bytes) {
                m_family.SetFamilyRecord(reinterpret_cast<const FamilyRecord*>(bytes));
            });
        case Op::kSetMemberList:
            if (!TakeIntake())
                return;
            return InExactCopy(m_record.get(), kMemberListSize,
                               [this](uint8_t* bytes) {
                                   m_family.SetMemberList(reinterpret_cast<const FamilyMemberList*>(bytes));
                               });
        case Op::kResubmitStored:
            if (TakeIntake())
                m_family.SetMemberList(reinterpret_cast<const FamilyMemberList*>(m_family.GetFamilyRecord()));
            return;
        case Op::kPatchRecentLogs: return Patch(&m_recentLogs, sizeof m_recentLogs);
        case Op::kSetRecentLogs:
            return InExactCopy(&m_recentLogs, sizeof m_recentLogs, [this](uint8_t* bytes) {
                m_family.SetRecentLogs(reinterpret_cast<const FamilyLogBlock*>(bytes));
            });
        case Op::kAddMember: m_family.AddMember(m_record->members[m_input.U16() % kMaxMembers]); return;
        case Op::kUpdateMember: m_family.UpdateMember(m_record->members[m_input.U16() % kMaxMembers]); return;
        case Op::kRemoveMember: return RemoveMember();
        case Op::kAddApplicant:
            return InExactCopy(&m_record->applicants[m_input.U8() % kMaxApplicants], sizeof(FamilyApplicant),
                               [this](uint8_t* bytes) {
                                   m_family.AddApplicant(reinterpret_cast<const FamilyApplicant*>(bytes));
                               });
        case Op::kRemoveApplicant: {
            const uint64_t id = m_record->applicants[m_input.U8() % kMaxApplicants].playerId.get();
            m_family.RemoveApplicant(LowHalf(id), HighHalf(id));
            return;
        }
        case Op::kRemoveApplicantAt: m_family.RemoveApplicantAt(m_input.I32()); return;
        case Op::kUpdateOfficialSlots: {
            const std::vector<uint8_t> message = Padded(m_input.Bytes(sizeof(OfficeSlotAnswer)), 4);
            return InExactCopy(message.data(), message.size(),
                               [this](uint8_t* bytes) {
                                   m_family.UpdateOfficialSlots(reinterpret_cast<const OfficeSlotAnswer*>(bytes));
                               });
        }
        case Op::kSetSortColumn: m_family.SetSortColumn(m_input.I32()); return;
        case Op::kSetText: return SetText();
        case Op::kSetValue: return SetValue();
        case Op::kAddSelf: {
            const std::vector<uint8_t> info = Padded(m_input.Bytes(sizeof(FamilyInfoRecord)), sizeof(FamilyInfoRecord));
            return InExactCopy(info.data(), info.size(), [this](uint8_t* bytes) {
                m_family.AddSelf(reinterpret_cast<const FamilyInfoRecord*>(bytes));
            });
        }
        case Op::kSetItemLevels: {
            std::vector<uint8_t> levels = {m_input.U8()};
            const std::vector<uint8_t> entries = Padded(m_input.Bytes(sizeof ItemLevelList::entries),
                                                        sizeof ItemLevelList::entries);
            levels.insert(levels.end(), entries.begin(), entries.end());
            return InExactCopy(levels.data(), levels.size(), [this](uint8_t* bytes) {
                m_family.SetItemLevels(reinterpret_cast<const ItemLevelList*>(bytes));
            });
        }
        case Op::kChangeMember: return ChangeMember();
        case Op::kSetLocalPlayer: return SetLocalPlayer();
        case Op::kReset: m_family.Reset(); return;
        case Op::kCount: return;
        }
    }

    bool TakeIntake() { return m_intakes++ < kMaxIntakes; }

    static std::vector<uint8_t> Padded(std::vector<uint8_t> bytes, size_t size)
    {
        bytes.resize(size);
        return bytes;
    }

    void Patch(void* target, size_t size)
    {
        const size_t offset = m_input.U16() % size;
        const size_t length = std::min<size_t>(m_input.U8(), size - offset);
        m_input.Overlay(static_cast<uint8_t*>(target) + offset, std::min(length, kMaxPatch));
    }

    void Fill()
    {
        const size_t offset = m_input.U16() % sizeof(FamilyRecord);
        const size_t length = std::min<size_t>(m_input.U16(), sizeof(FamilyRecord) - offset);
        std::memset(reinterpret_cast<uint8_t*>(m_record.get()) + offset, m_input.U8(), length);
    }

    void RemoveMember()
    {
        const bool fromList = m_input.U8() & 1;
        const uint16_t index = m_input.U16();
        uint64_t id = MemberIdAt(*m_record, index);
        if (fromList && m_family.GetMemberCount() > 0)
            id = m_family.GetMemberAt(index % m_family.GetMemberCount())->GetId();
        m_family.RemoveMember(LowHalf(id), HighHalf(id));
    }

    // A C string: what the scripts and the server hand over ends at its first zero.
    void SetText()
    {
        const uint8_t which = m_input.U8();
        const std::string text = m_input.Text(kMaxText);
        const char* value = (which & 0x80) ? nullptr : text.c_str();
        switch (which % 3) {
        case 0: m_family.SetFamilyName(value); return;
        case 1: m_family.SetNotice(value); return;
        default: m_family.SetDeclaration(value); return;
        }
    }

    void SetValue()
    {
        const uint8_t which = m_input.U8();
        const uint32_t value = m_input.U32();
        switch (which % 7) {
        case 0: m_family.SetUpgradeState(value); return;
        case 1: m_family.SetFamilyLevel(static_cast<int32_t>(value)); return;
        case 2: m_family.SetInfoValue7(static_cast<int32_t>(value)); return;
        case 3: m_family.SetTerritoryState(static_cast<int16_t>(value)); return;
        case 4: m_family.SetApplySetting(static_cast<uint8_t>(value)); return;
        case 5: m_family.SetFamilyId(value, m_input.U32()); return;
        default: m_family.RebuildOnlineList(); return;
        }
    }

    void ChangeMember()
    {
        const uint8_t which = m_input.U8();
        const uint16_t index = m_input.U16();
        const uint32_t value = m_input.U32();
        if (m_family.GetMemberCount() == 0)
            return;
        IFamilyMember* member = m_family.GetMemberAt(index % m_family.GetMemberCount());
        switch (which % 3) {
        case 0: member->SetOnline(static_cast<uint8_t>(value)); break;
        case 1: member->SetStatus(static_cast<uint8_t>(value)); break;
        default: member->SetPosition(value); break;
        }
        m_family.RebuildOnlineList();
    }

    void SetLocalPlayer()
    {
        testing::FakeActorMgr& actors = m_modules.actors;
        testing::FakePlayer& player = m_modules.localPlayer;
        switch (m_input.U8() % 3) {
        case 0: actors.mainPlayer = nullptr; return;
        case 1:
            actors.mainPlayer = &player;
            player.roleId = MemberIdAt(*m_record, m_input.U16());
            return;
        default:
            actors.mainPlayer = &player;
            player.roleId = m_input.U64();
            return;
        }
    }

    Modules& m_modules;
    IFamily& m_family;
    FuzzInput& m_input;
    std::unique_ptr<FamilyRecord> m_record = std::make_unique<FamilyRecord>();
    FamilyLogBlock m_recentLogs {};
    int m_intakes = 0;
};

}  // namespace
}  // namespace kinhall::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kinhall::fuzz;
    FuzzInput input(data, size);
    Modules modules(input.U8());
    Session(modules, input).Run();
    return 0;
}
