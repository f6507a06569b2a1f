#include "ui/main/FamilyMainUILogic.h"

#include <string>

#include "Scramble.h"
#include "UICallbackNames.h"
#include "host/GameUI.h"
#include "host/Remind.h"
#include "host/Territory.h"
#include "model/Family.h"
#include "model/FamilyMember.h"
#include "model/FamilyOffices.h"
#include "protocol/FamilyProtocolHandler.h"
#include "ui/main/MainWindowTexts.h"

namespace {

constexpr int kTipNoticeChanged = 22114;
constexpr int kTipDeclarationChanged = 22113;
constexpr int kTipMyPositionChanged = 22191;
constexpr int kTipJoinedFamily = 22182;
constexpr int kTipMemberJoined = 22183;
constexpr int kTipLeftFamily = 22180;
constexpr int kTipDismissedFromFamily = 22153;
constexpr int kTipMemberLeft = 22178;
constexpr int kTipOneMemberNotice = 22248;
constexpr int kTipTwoMemberNotice = 22249;
constexpr int kTipTwoMemberNoticeSecondText = 22250;
constexpr int kTipInvitationRefused = 22186;

// Why a member left (the member-left block's reason byte); 1 and 2 end in the same tip.
constexpr uint8_t kReasonLeft = 1;
constexpr uint8_t kReasonLeftToo = 2;
constexpr uint8_t kReasonDismissed = 3;

// What the member-notice record tells.
constexpr uint8_t kNoticeOneName = 1;
constexpr uint8_t kNoticeTwoNames = 2;
constexpr uint8_t kNoticeTwoNamesSecondText = 3;

const char* OneNumberFormat() { return UNSCRAMBLED("%d"); }
const char* OneNameFormat() { return UNSCRAMBLED("%s"); }
// Puts both names into one argument text; the caller decides which comes first.
const char* TwoNameFormat() { return UNSCRAMBLED("%s, %s"); }

}  // namespace

void CFamilyMainUILogic::RefreshBothParts()
{
    RefreshFamilyInfoUI();
    RefreshMemberListUI();
}

void CFamilyMainUILogic::ShowInvitationWindow()
{
    // The event's arguments are passed as one piece of text, a quoted window name and a number.
    // The quotes belong to that text.
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kShowWindow, UNSCRAMBLED("'FamilyInvitation', 1"));
}

void CFamilyMainUILogic::ShowLeaveWindow()
{
    // Names the main family window and passes 0, where the invitation window is given 1.
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kShowWindow, UNSCRAMBLED("'FamilyMain', 0"));
}

void CFamilyMainUILogic::ShowNameTip(int textId, const char* name)
{
    if (m_tipHost != nullptr)
        m_tipHost->ShowTipFormatted(kTipReserved, textId, OneNameFormat(), name);
}

void CFamilyMainUILogic::ShowTwoNameTip(int textId, const char* first, const char* second)
{
    if (m_tipHost != nullptr)
        m_tipHost->ShowTipFormatted(kTipReserved, textId, TwoNameFormat(), first, second);
}

// Expects m_family to be set; both callers test it first. The model and the selection are emptied
// before the refresh, which would otherwise draw the old family again.
void CFamilyMainUILogic::ForgetFamily()
{
    ShowLeaveWindow();
    m_family->Reset();
    ResetSelection();
    RefreshBothParts();
}

// The family scene stops its territory countdown on it.
void CFamilyMainUILogic::RaiseFamilyLeft() { Raise(host_events::kLeftFamily); }

void CFamilyMainUILogic::OnModifyFamilyFailed(int)
{
    // The failure does not say which text was rejected as far as this handler looks, so both flags
    // are dropped. A flag left standing would show this player's confirmation for a later change
    // made by someone else.
    m_noticeSetByMe = false;
    m_declarationSetByMe = false;
}

void CFamilyMainUILogic::OnMemberPositionChanged(MemberPositionRecord record)
{
    if (m_family == nullptr)
        return;
    const uint64_t id = MemberIdOf(record);
    IFamilyMember* member = FindMember(id);
    if (member == nullptr)
        return;
    // Read before SetPosition overwrites it; the tip below depends on the position held until now.
    const int oldPosition = member->GetPosition();
    // A zero result ends the handling without a tip or a refresh.
    if (member->SetPosition(static_cast<unsigned int>(record.position)) == 0)
        return;
    // A leader who hands the office over learns it from the box already.
    if (IsLocalPlayer(id) && oldPosition != kPositionLeader)
        ShowNameTip(kTipMyPositionChanged, member->GetPositionName());
    RefreshBothParts();
}

void CFamilyMainUILogic::OnMemberJoined(FamilyMemberRecord record)
{
    if (m_family == nullptr)
        return;
    if (LocalPlayer() != nullptr) {
        if (IsLocalPlayer(MemberIdOf(record)))
            ShowTip(kTipJoinedFamily);
        else
            ShowNameTip(kTipMemberJoined, kinhall::FieldText(record.name).c_str());
    }
    if (m_family->AddMember(record) != 0)
        RefreshBothParts();
}

void CFamilyMainUILogic::OnMemberLeft(MemberLeftRecord record)
{
    if (m_family == nullptr)
        return;
    const uint64_t id = MemberIdOf(record.member);
    if (IsLocalPlayer(id)) {
        ForgetFamily();
        if (record.reason == kReasonLeft || record.reason == kReasonLeftToo)
            ShowTip(kTipLeftFamily);
        else if (record.reason == kReasonDismissed)
            ShowTip(kTipDismissedFromFamily);
        RaiseFamilyLeft();
        return;
    }
    if (LocalPlayer() != nullptr)
        ShowNameTip(kTipMemberLeft, kinhall::FieldText(record.member.name).c_str());
    if (m_family->RemoveMember(LowHalf(id), HighHalf(id)) != 0)
        RefreshBothParts();
}

void CFamilyMainUILogic::OnMemberUpdated(FamilyMemberRecord record)
{
    if (m_family != nullptr && m_family->UpdateMember(record) != 0)
        RefreshBothParts();
}

void CFamilyMainUILogic::OnMemberStateChanged(MemberStateRecord record)
{
    if (m_family == nullptr)
        return;
    IFamilyMember* member = FindMember(MemberIdOf(record));
    if (member == nullptr)
        return;
    member->SetOnline(record.online);
    member->SetStatus(record.state);
    // The online list is rebuilt after both values have been set on the member, so that it is
    // built from the new state.
    m_family->RebuildOnlineList();
    RefreshBothParts();
}

void CFamilyMainUILogic::OnNoticeChanged(const char* notice)
{
    if (m_family == nullptr || m_family->SetNotice(notice) == 0)
        return;
    PostNotice();
    if (m_noticeSetByMe) {
        m_noticeSetByMe = false;
        ShowTip(kTipNoticeChanged);
    }
    RefreshFamilyInfoUI();
}

void CFamilyMainUILogic::OnDeclarationChanged(const char* declaration)
{
    // Works like OnNoticeChanged, except that a declaration is not posted to chat.
    if (m_family == nullptr || m_family->SetDeclaration(declaration) == 0)
        return;
    if (m_declarationSetByMe) {
        m_declarationSetByMe = false;
        ShowTip(kTipDeclarationChanged);
    }
    RefreshFamilyInfoUI();
}

void CFamilyMainUILogic::OnUpgradeStateChanged(int value)
{
    if (m_family != nullptr && m_family->SetUpgradeState(static_cast<uint32_t>(value)) != 0)
        RefreshBothParts();
}

void CFamilyMainUILogic::OnApplicantFlagChanged(int flag)
{
    // The setting is stored as a single byte. The event below is fired even without a family
    // model, so the window can bring itself up to date.
    if (m_family != nullptr)
        m_family->SetApplySetting(static_cast<uint8_t>(flag));
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kUpdateHandleApply, "");
}

void CFamilyMainUILogic::OnMemberNotice(MemberNoticeRecord record)
{
    const std::string nameA = kinhall::FieldText(record.nameA);
    const std::string nameB = kinhall::FieldText(record.nameB);
    switch (record.kind) {
    case kNoticeOneName: return ShowNameTip(kTipOneMemberNotice, nameA.c_str());
    case kNoticeTwoNames: return ShowTwoNameTip(kTipTwoMemberNotice, nameB.c_str(), nameA.c_str());
    case kNoticeTwoNamesSecondText: return ShowTwoNameTip(kTipTwoMemberNoticeSecondText, nameB.c_str(), nameA.c_str());
    default: return;
    }
}

void CFamilyMainUILogic::OnInfoValueChanged(int value)
{
    if (m_family == nullptr)
        return;
    // The model's result is not consulted here, so each message refreshes both parts.
    m_family->SetInfoValue7(value);
    RefreshBothParts();
}

// One invitation at a time: a second one is refused for the player while the first waits.
void CFamilyMainUILogic::OnInvitationReceived(InvitationRecord record)
{
    if (m_invitation.invitationId.get() != 0) {
        RefuseInvitation(record);
        return;
    }
    m_invitation = record;
    TerminateField(m_invitation.name);
    ShowInvitationWindow();
}

// Nothing is shown for an acceptance. The join itself is announced by OnMemberJoined when the
// member's record arrives.
void CFamilyMainUILogic::OnInvitationAccepted(uint32_t, uint32_t) {}

void CFamilyMainUILogic::OnInvitationRefused(uint32_t, uint32_t) { ShowTip(kTipInvitationRefused); }

// The same steps as when the local player is named in OnMemberLeft, but without a tip, as this
// message carries no reason.
void CFamilyMainUILogic::OnRemovedFromFamily()
{
    if (m_family == nullptr)
        return;
    ForgetFamily();
    RaiseFamilyLeft();
}

void CFamilyMainUILogic::OnFamilyRecord(const FamilyRecord* record)
{
    if (record == nullptr)
        return;
    m_talkRoomId = record->talkRoomId.get();
    m_memberLimit = record->memberLimit.get();
    m_territoryFlag = record->territoryFlag;
    if (m_territory != nullptr)
        m_territory->SetFamilyFlag(m_territoryFlag);
    if (m_family == nullptr || m_family->SetFamilyRecord(record) == 0)
        return;
    RefreshFamilyInfoUI();
    if (m_gameUI != nullptr) {
        m_gameUI->FireUIEvent(ui_callback::kUpdateHandleApply, "");
        m_gameUI->FireUIEvent(ui_callback::kUpdateGuildUpperLimit, OneNumberFormat(), m_memberLimit);
    }
}

void CFamilyMainUILogic::OnMemberList(const FamilyMemberList* list)
{
    if (m_family != nullptr && m_family->SetMemberList(list) != 0)
        RefreshFamilyInfoUI();
}

void CFamilyMainUILogic::OnApplicantAdded(const ApplicantAddedMessage* message)
{
    // Another type is ignored, because its contents are not to be read as an applicant.
    if (message == nullptr || message->type != ApplicationType::kApplicantAdded)
        return;
    if (m_family != nullptr)
        m_family->AddApplicant(&message->applicant);
    if (m_gameUI != nullptr) {
        m_gameUI->FireUIEvent(ui_callback::kUpdateHandleApply, "");
        // Only a new applicant triggers the effect on the family button; a removal just updates
        // the application display.
        m_gameUI->FireUIEvent(ui_callback::kShowFamilyBtnEffect, "");
    }
}

void CFamilyMainUILogic::OnApplicantRemoved(const ApplicantRemovedMessage* message)
{
    if (message == nullptr || message->type != ApplicationType::kApplicantRemoved)
        return;
    const uint64_t id = message->applicantId.get();
    if (m_family != nullptr)
        m_family->RemoveApplicant(LowHalf(id), HighHalf(id));
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kUpdateHandleApply, "");
}

void CFamilyMainUILogic::OnFamilyTalkRoomChanged(const TalkRoomMessage* message)
{
    if (message == nullptr || message->type != TalkRoomType::kRoomChanged)
        return;
    m_talkRoomId = message->roomId.get();
    RefreshFamilyInfoUI();
}

void CFamilyMainUILogic::OnFamilyLimitChanged(const FamilyLimitMessage* message)
{
    if (message == nullptr)
        return;
    switch (message->type) {
    case FamilyLimitType::kMemberLimit:
        m_memberLimit = message->memberLimit.limit.get();
        if (m_gameUI != nullptr)
            m_gameUI->FireUIEvent(ui_callback::kUpdateGuildUpperLimit, OneNumberFormat(), m_memberLimit);
        return;
    case FamilyLimitType::kOfficeSlots:
        if (m_family != nullptr)
            m_family->UpdateOfficialSlots(&message->officeSlots);
        return;
    default: return;
    }
}
