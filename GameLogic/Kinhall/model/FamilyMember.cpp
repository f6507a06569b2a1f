#include "model/FamilyMember.h"

#include <cstdio>

#include "Scramble.h"
#include "host/Chat.h"
#include "host/Remind.h"
#include "model/FamilyHost.h"
#include "model/FamilyOffices.h"
#include "model/MemberPool.h"
#include "platform/Platform.h"
#include "texts/GbkTexts.h"

namespace {

constexpr int kTipContributionGained = 53122;
// The tip text is built in 64 bytes and keeps at most 62 characters.
constexpr size_t kTipTextLimit = 63;
constexpr size_t kDateTextSize = 32;

constexpr int kGenderMale = 1;
constexpr int kGenderFemale = 2;
constexpr int kJobWarrior = 1;
constexpr int kJobMage = 2;
constexpr int kJobHealer = 3;

// The low four bits of id byte 6 name the id's kind; kind 1 carries a short id.
constexpr int kIdKindShift = 6 * 8;
constexpr uint64_t kIdKindMask = 0x0F;
constexpr uint64_t kIdKindShort = 1;

}  // namespace

const char* FamilyJobText(int job)
{
    switch (job) {
    case kJobWarrior: return UNSCRAMBLED(gbk::kJobWarrior);
    case kJobMage: return UNSCRAMBLED(gbk::kJobMage);
    case kJobHealer: return UNSCRAMBLED(gbk::kJobHealer);
    default: return UNSCRAMBLED(gbk::kJobUnknown);
    }
}

// An unknown gender gives an empty text, never null, whereas an unknown job has a text of its own.
const char* FamilyGenderText(int gender)
{
    switch (gender) {
    case kGenderMale: return UNSCRAMBLED(gbk::kGenderMale);
    case kGenderFemale: return UNSCRAMBLED(gbk::kGenderFemale);
    default: return "";
    }
}

const FamilyMemberRecord CFamilyMember::kEmptyRecord {};

// Either way the caller gives up the object and must not use the pointer afterwards.
void CFamilyMember::Release()
{
    if (m_pool != nullptr)
        m_pool->Give(this);
    else
        delete this;
}

int CFamilyMember::InitFrom(const FamilyMemberRecord& record)
{
    m_record = record;
    return Introduce();
}

int CFamilyMember::Introduce()
{
    NoteChange();
    TerminateField(m_record.name);
    if (IChatSystem* chat = kinhall::family_host::ChatHost())
        chat->RememberName(m_record.name, LowHalf(GetId()), HighHalf(GetId()), kRememberNameFlag);
    if (GetId() == s_cachedLocalId)
        TellContributionGain(static_cast<uint32_t>(m_record.territoryContribution.get()));
    return 1;
}

// Every Init of the local member after its first reports what the territory brought in
// since the last one.
void CFamilyMember::TellContributionGain(uint32_t contribution)
{
    const uint32_t lastSeen = static_cast<uint32_t>(m_lastContributionSeen);
    // Example: a first Init with 500 is below the starting 99999999, so no tip appears and 500
    // becomes the baseline. A later 650 reports 150. A drop to 400 is silent.
    if (lastSeen < contribution) {
        char text[kTipTextLimit + 1] = {};
        std::snprintf(text, kTipTextLimit, gbk::kContributionGainedFormat, static_cast<int>(contribution - lastSeen));
        if (IRemindSystem* tipHost = kinhall::family_host::TipHost())
            tipHost->ShowTipFormatted(0, kTipContributionGained, text);
    }
    // The baseline moves even when no tip could be shown, so a gain missed for want of a tip host
    // is not reported later.
    m_lastContributionSeen = static_cast<int32_t>(contribution);
}

// A member created without a pool has no change count to keep.
void CFamilyMember::NoteChange()
{
    if (m_pool != nullptr)
        m_pool->NoteChange();
}

void CFamilyMember::SetOnline(uint8_t online)
{
    NoteChange();
    m_record.online = online;
}

void CFamilyMember::SetStatus(uint8_t status)
{
    NoteChange();
    m_record.status = status;
}

int CFamilyMember::SetPosition(unsigned int position)
{
    // The parameter is unsigned, so a negative argument arrives as a huge value and is refused
    // here too. A refused position is not counted as a change.
    if (position > kLastPosition)
        return 0;
    NoteChange();
    m_record.position = static_cast<int8_t>(position);
    return 1;
}

const char* CFamilyMember::GetGenderText() const { return FamilyGenderText(GetGender()); }

// InitFrom stores the server's position unchecked; the look-up answers one outside its table with
// an empty text.
const char* CFamilyMember::GetPositionName() const { return FamilyPositionName(GetPosition()); }

const char* CFamilyMember::GetJobText() const { return FamilyJobText(GetJob()); }

const char* CFamilyMember::GetFixedText() const { return UNSCRAMBLED(gbk::kMemberFixedText); }

int CFamilyMember::GetMapId() const { return m_record.mapId.get(); }

int CFamilyMember::GetLevel() const { return m_record.level.get(); }

uint32_t CFamilyMember::GetShortId() const
{
    if ((GetId() >> kIdKindShift & kIdKindMask) != kIdKindShort)
        return 0;
    return LowHalf(GetId());
}

uint64_t CFamilyMember::GetId() const { return MemberIdOf(m_record); }

int CFamilyMember::GetColumn8Value() const { return static_cast<int32_t>(m_record.column8.get()); }

int CFamilyMember::GetTerritoryContribution() const { return m_record.territoryContribution.get(); }

int CFamilyMember::GetColumn7Value() const { return static_cast<int32_t>(m_record.column7.get()); }

int CFamilyMember::GetColumn14Value() const { return m_record.column14.get(); }

const char* CFamilyMember::GetLastOnlineText() const
{
    if (IsOnline())
        return UNSCRAMBLED(gbk::kOnlineText);
    static char lastOnline[kDateTextSize];
    lastOnline[0] = '\0';
    kinhall::platform::LocalDateTime local {};
    if (kinhall::platform::ToLocalDateTime(m_record.lastOnline.get(), local))
        std::snprintf(lastOnline, sizeof lastOnline, UNSCRAMBLED(gbk::kDateFormat), local.year, local.month, local.day);
    return lastOnline;
}
