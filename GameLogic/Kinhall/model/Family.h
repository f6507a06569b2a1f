// Family data module: the family record, its members, logs and offices.
//
// It handles no host event and acts only when called. Record intake copies the server's
// record, rebuilds the log lists and the member objects, sorts the members and sends the
// office list to the UI scripts; member changes keep the lists in order the same way.
// Texts are GBK and terminated inside their fields; 64-bit ids are passed as two 32-bit
// halves, low half first.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/Module.h"
#include "model/FamilyLogs.h"
#include "model/FamilyOffices.h"
#include "model/MemberList.h"
#include "model/MemberOrdering.h"
#include "model/MemberPool.h"
#include "protocol/FamilyMessages.h"
#include "protocol/FamilyRecords.h"

class CFamilyMember;
class IFamilyMember;
// The family-info record the server sends when the player enters the game.
struct FamilyInfoRecord;

class IFamily : public IModule {
public:
    virtual void Reset() = 0;
    virtual int HasFamily() = 0;
    virtual uint64_t SetFamilyId(uint32_t idLow, uint32_t idHigh) = 0;
    virtual void SetFamilyName(const char* name) = 0;
    virtual uint64_t GetFamilyId() = 0;
    virtual void SetFamilyLevel(int32_t level) = 0;
    virtual void SetInfoValue7(int32_t value) = 0;
    virtual int SetFamilyRecord(const FamilyRecord* record) = 0;
    // The member-list reply: the family record's head and members.
    virtual int SetMemberList(const FamilyMemberList* memberList) = 0;
    virtual int SetNotice(const char* notice) = 0;
    virtual int SetDeclaration(const char* declaration) = 0;
    virtual int SetUpgradeState(uint32_t state) = 0;
    virtual int UpdateMember(FamilyMemberRecord record) = 0;
    virtual int RemoveMember(uint32_t idLow, uint32_t idHigh) = 0;
    virtual int AddMember(FamilyMemberRecord record) = 0;
    virtual int GetItemLevel(int32_t itemId) = 0;
    virtual int GetValidItemLevel(int32_t itemId) = 0;
    // The item-level list of a family-info record.
    virtual void SetItemLevels(const ItemLevelList* levels) = 0;
    virtual int GetMemberCount() = 0;
    virtual int GetOnlineMemberCount() = 0;
    virtual const char* GetFamilyName() = 0;
    virtual int GetFamilyLevel() = 0;
    virtual int GetInfoValue1() = 0;
    virtual int GetInfoValue2() = 0;
    virtual int GetInfoValue4() = 0;
    virtual int GetInfoValue3() = 0;
    virtual int GetRecordHead() = 0;
    virtual int GetInfoValue6() = 0;
    virtual int GetInfoValue5() = 0;
    virtual const char* GetDeclaration() = 0;
    virtual const char* GetNotice() = 0;
    virtual const char* GetLeaderName() = 0;
    virtual int GetUpgradeState() = 0;
    virtual void SetSortColumn(int column) = 0;
    virtual IFamilyMember* GetLeader() = 0;
    virtual IFamilyMember* GetSubLeader() = 0;
    virtual IFamilyMember* GetPosition4Holder() = 0;
    virtual std::vector<IFamilyMember*> GetPosition5Holders() = 0;
    virtual IFamilyMember* GetSelf() = 0;
    virtual IFamilyMember* FindMemberByShortId(uint32_t shortId) = 0;
    virtual IFamilyMember* FindMember(uint32_t idLow, uint32_t idHigh) = 0;
    virtual IFamilyMember* GetMemberAt(int index) = 0;
    virtual IFamilyMember* GetOnlineMemberAt(int index) = 0;
    virtual void RebuildOnlineList() = 0;
    virtual uint8_t GetApplySetting() = 0;
    virtual void SetApplySetting(uint8_t setting) = 0;
    virtual int AddApplicant(const FamilyApplicant* applicant) = 0;
    virtual int RemoveApplicant(uint32_t idLow, uint32_t idHigh) = 0;
    virtual int RemoveApplicantAt(int index) = 0;
    virtual int GetApplicantCount() = 0;
    virtual const FamilyApplicant* GetApplicantAt(int index) = 0;
    virtual FamilyRecord* GetFamilyRecord() = 0;
    virtual const FamilyLogList& GetAllLogs() = 0;
    virtual uint8_t TakeChangedFlag() = 0;
    virtual void AddSelf(const FamilyInfoRecord* info) = 0;
    virtual int16_t GetTerritoryState() = 0;
    virtual void SetTerritoryState(int16_t state) = 0;
    virtual int GetFamilyAgate() = 0;
    virtual std::string GetMemberTitleIcons(uint32_t idLow, uint32_t idHigh) = 0;
    virtual int UpdateOfficialSlots(const OfficeSlotAnswer* answer) = 0;
    virtual std::vector<FamilyOfficialSlot> BuildOfficialList() = 0;
    virtual void SetRecentLogs(const FamilyLogBlock* block) = 0;
    // 0: the first log page's list; any other value: the second's.
    virtual const FamilyLogList& GetLogList(int which) = 0;
    // The days the family's upkeep went unpaid, as the server last reported them.
    virtual int GetDaysUnmaintained() = 0;
    virtual void SetDaysUnmaintained(int days) = 0;
    virtual ~IFamily() = default;
};

class CFamily final : public kinhall::Module<CFamily, IFamily>,
    public CSingleton<CFamily>,
    public CUtility,
    public CLogHelper {
public:
    // The family data module acts only when called.
    static constexpr EventMapEntry<CFamily> kEventMap[] = {{}};

    CFamily();
    ~CFamily() override;
    CFamily(const CFamily&) = delete;
    CFamily& operator=(const CFamily&) = delete;

    void Reset() override;
    int HasFamily() override;
    uint64_t SetFamilyId(uint32_t idLow, uint32_t idHigh) override;
    void SetFamilyName(const char* name) override;
    uint64_t GetFamilyId() override;
    void SetFamilyLevel(int32_t level) override;
    void SetInfoValue7(int32_t value) override;
    int SetFamilyRecord(const FamilyRecord* record) override;
    int SetMemberList(const FamilyMemberList* memberList) override;
    int SetNotice(const char* notice) override;
    int SetDeclaration(const char* declaration) override;
    int SetUpgradeState(uint32_t state) override;
    int UpdateMember(FamilyMemberRecord record) override;
    int RemoveMember(uint32_t idLow, uint32_t idHigh) override;
    int AddMember(FamilyMemberRecord record) override;
    int GetItemLevel(int32_t itemId) override;
    int GetValidItemLevel(int32_t itemId) override;
    void SetItemLevels(const ItemLevelList* levels) override;
    int GetMemberCount() override;
    int GetOnlineMemberCount() override;
    const char* GetFamilyName() override;
    int GetFamilyLevel() override;
    int GetInfoValue1() override;
    int GetInfoValue2() override;
    int GetInfoValue4() override;
    int GetInfoValue3() override;
    int GetRecordHead() override;
    int GetInfoValue6() override;
    int GetInfoValue5() override;
    const char* GetDeclaration() override;
    const char* GetNotice() override;
    const char* GetLeaderName() override;
    int GetUpgradeState() override;
    void SetSortColumn(int column) override;
    IFamilyMember* GetLeader() override;
    IFamilyMember* GetSubLeader() override;
    IFamilyMember* GetPosition4Holder() override;
    std::vector<IFamilyMember*> GetPosition5Holders() override;
    IFamilyMember* GetSelf() override;
    IFamilyMember* FindMemberByShortId(uint32_t shortId) override;
    IFamilyMember* FindMember(uint32_t idLow, uint32_t idHigh) override;
    IFamilyMember* GetMemberAt(int index) override;
    IFamilyMember* GetOnlineMemberAt(int index) override;
    void RebuildOnlineList() override;
    uint8_t GetApplySetting() override;
    void SetApplySetting(uint8_t setting) override;
    int AddApplicant(const FamilyApplicant* applicant) override;
    int RemoveApplicant(uint32_t idLow, uint32_t idHigh) override;
    int RemoveApplicantAt(int index) override;
    int GetApplicantCount() override;
    const FamilyApplicant* GetApplicantAt(int index) override;
    FamilyRecord* GetFamilyRecord() override;
    const FamilyLogList& GetAllLogs() override;
    uint8_t TakeChangedFlag() override;
    void AddSelf(const FamilyInfoRecord* info) override;
    int16_t GetTerritoryState() override;
    void SetTerritoryState(int16_t state) override;
    int GetFamilyAgate() override;
    std::string GetMemberTitleIcons(uint32_t idLow, uint32_t idHigh) override;
    int UpdateOfficialSlots(const OfficeSlotAnswer* answer) override;
    std::vector<FamilyOfficialSlot> BuildOfficialList() override;
    void SetRecentLogs(const FamilyLogBlock* block) override;
    const FamilyLogList& GetLogList(int which) override;
    int GetDaysUnmaintained() override;
    void SetDaysUnmaintained(int days) override;

    // Sends the office rows to the UI scripts (callback 561 per row, then 293).
    void PushOfficialInfo();

private:
    static constexpr int kSortFlags = kLastSortColumn + 1;  // one per column 0..20

    // Every member of the lists comes from the pool.
    static CFamilyMember* Pooled(IFamilyMember* member);
    // A member of the pool made with the record and introduced; null when either fails.
    // `localId` is the local player's id, which the member tells the local member by.
    IFamilyMember* MakeMember(const FamilyMemberRecord& record, uint64_t localId);
    void ReleaseAllMembers();
    // The member lists, ready for reading or changing in the current order.
    MemberList& Members();
    // UpdateMember of the member found in the lists just prepared.
    int UpdateMember(MemberList& members, IFamilyMember* member, const FamilyMemberRecord& record);
    void RebuildLogs();
    // The sort, the online list and the office rows after members were put in unsorted.
    void MembersChanged();
    // PushOfficialInfo right after a change of the member lists, which prepared them.
    void PushOfficeRows();
    // The local member goes to the front, every other member to the end.
    void Place(IFamilyMember* member, uint64_t localId);
    IFamilyMember* FirstAtPosition(int position);
    IFamilyMember* FindMemberById(uint64_t id);
    int ApplicantCount() const;
    int StoredMemberCount() const;

    int m_sortColumn = kFirstSortColumn;
    std::array<bool, kSortFlags> m_descending {};
    FamilyRecord m_record {};
    FamilyLogBlock m_recentLogs {};
    FamilyLogLists m_logs;
    uint8_t m_changed = 0;
    MemberPool m_pool;
    MemberList m_members {m_pool};  // owns the members; the local member first when present
    OfficeRowTexts m_officeRows;
    // Not part of what Reset empties: the count stands until the server reports again,
    // also across leaving the family or the game.
    int m_daysUnmaintained = 0;
};
