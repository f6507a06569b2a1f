// One member of the family: a copy of the server's member record behind IFamilyMember.
// Only the family data module makes and releases member objects; everyone else reads
// them through IFamily's look-ups.
#pragma once

#include <cstdint>

#include "kernel.h"
#include "protocol/FamilyRecords.h"

class IFamilyMember {
public:
    virtual void Release() = 0;
    virtual int Init(FamilyMemberRecord record) = 0;
    virtual void SetOnline(uint8_t online) = 0;
    virtual void SetStatus(uint8_t status) = 0;
    virtual int SetPosition(unsigned int position) = 0;
    virtual const char* GetName() const = 0;
    virtual int GetGender() const = 0;
    virtual const char* GetGenderText() const = 0;
    virtual int GetPosition() const = 0;
    virtual const char* GetPositionName() const = 0;
    virtual int GetJob() const = 0;
    virtual const char* GetJobText() const = 0;
    virtual const char* GetFixedText() const = 0;
    virtual int GetMapId() const = 0;
    virtual int GetLevel() const = 0;
    virtual uint32_t GetShortId() const = 0;
    virtual uint64_t GetId() const = 0;
    virtual int GetColumn8Value() const = 0;
    virtual int GetTerritoryContribution() const = 0;
    virtual int GetColumn7Value() const = 0;
    virtual int GetPlaceholderValue() const = 0;
    virtual int GetColumn14Value() const = 0;
    // Valid until the next call on any member: the text is shared.
    virtual const char* GetLastOnlineText() const = 0;
    virtual const char* GetEmptyText() const = 0;
    virtual int IsOnline() const = 0;
    virtual int CheckOnline() const = 0;
    virtual int GetStatus() const = 0;
    virtual const FamilyMemberRecord* GetRecord() const = 0;
    virtual ~IFamilyMember() = default;
};

class MemberPool;

class CFamilyMember final : public IFamilyMember, public CLogHelper {
public:
    CFamilyMember() = default;
    // A member of the pool, made with its record: Introduce does the rest of its Init.
    // Release gives it back, and every change is counted there.
    CFamilyMember(MemberPool* pool, const FamilyMemberRecord& record) : m_record(record), m_pool(pool) {}

    // The local player's id as it was when the family data module last made a member:
    // Init tells the local member by it.
    static void SetCachedLocalId(uint64_t id) { s_cachedLocalId = id; }

    void Release() override;
    int Init(FamilyMemberRecord record) override { return InitFrom(record); }
    // Init without a copy of the record on the way: the family data module, which makes
    // every member of its lists, updates them through it.
    int InitFrom(const FamilyMemberRecord& record);
    // What Init does once the record is in: the name ends within its field, the chat host
    // learns it, and the local member tells what the territory brought in.
    int Introduce();
    void SetOnline(uint8_t online) override;
    void SetStatus(uint8_t status) override;
    int SetPosition(unsigned int position) override;
    const char* GetName() const override { return m_record.name; }
    int GetGender() const override { return m_record.gender; }
    const char* GetGenderText() const override;
    int GetPosition() const override { return m_record.position; }
    const char* GetPositionName() const override;
    int GetJob() const override { return m_record.job; }
    const char* GetJobText() const override;
    const char* GetFixedText() const override;
    int GetMapId() const override;
    int GetLevel() const override;
    uint32_t GetShortId() const override;
    uint64_t GetId() const override;
    int GetColumn8Value() const override;
    int GetTerritoryContribution() const override;
    int GetColumn7Value() const override;
    int GetPlaceholderValue() const override { return 0; }
    int GetColumn14Value() const override;
    const char* GetLastOnlineText() const override;
    const char* GetEmptyText() const override { return ""; }
    int IsOnline() const override { return m_record.online; }
    int CheckOnline() const override { return IsOnline(); }
    int GetStatus() const override { return m_record.status; }
    const FamilyMemberRecord* GetRecord() const override { return &m_record; }

private:
    // Far above any real contribution, so the first Init only sets the baseline.
    static constexpr int32_t kNoContributionSeen = 99999999;

    void TellContributionGain(uint32_t contribution);
    void NoteChange();

    // Copied from an empty record kept out of sight of the callers rather than zero-filled
    // in place: compilers fill a packed record of this size with a string store, slow to
    // start, and the pool makes members by the hundred.
    static const FamilyMemberRecord kEmptyRecord;
    FamilyMemberRecord m_record = kEmptyRecord;
    int32_t m_lastContributionSeen = kNoContributionSeen;
    MemberPool* m_pool = nullptr;

    static inline uint64_t s_cachedLocalId = 0;
};

// The job and gender texts of the member list, shared with the applicant list.
const char* FamilyJobText(int job);
const char* FamilyGenderText(int gender);
