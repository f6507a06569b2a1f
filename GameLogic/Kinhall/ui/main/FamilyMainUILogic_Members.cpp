#include "ui/main/FamilyMainUILogic.h"

#include <array>

#include "CharStr.h"
#include "InRange.h"
#include "Scramble.h"
#include "host/Actors.h"
#include "host/GameUI.h"
#include "host/Remind.h"
#include "model/Family.h"
#include "model/FamilyMember.h"
#include "model/FamilyOffices.h"
#include "model/MemberOrdering.h"
#include "protocol/FamilyProtocolHandler.h"
#include "texts/GbkTexts.h"

namespace {

using kinhall::InRange;
using kinhall::StartsDoubleByte;

// Text ids for ShowTip. All but kTipInvitationSent explain why an action was refused before a
// request went out.
constexpr int kTipLeaderCannotLeave = 22169;
constexpr int kTipNoRightToDismiss = 22175;
constexpr int kTipTargetHoldsOffice = 22132;
constexpr int kTipNoRightToAppoint = 22174;
constexpr int kTipCannotAppointSelf = 22254;
constexpr int kTipInviteWithoutFamily = 22192;
constexpr int kTipNoRightToInvite = 22167;
constexpr int kTipInvitationSent = 22185;

constexpr int kPositionElite = 1;
constexpr int kDismissedPosition = 0;

// The leader hand-over box.
constexpr int kHandOverBoxStyle = 2;
// Comes back in the record of the closed box, where OnAppointConfirmed compares it to tell this
// question from other boxes of the same style.
constexpr int kHandOverBoxData = 99887766;
constexpr int kBoxReserved = 0;
constexpr char kHandOverBoxName[] = "Check Message";
// The kind the host reports for a closed box of kHandOverBoxStyle.
constexpr int32_t kHandOverBoxKind = 2;

// Columns outside this range are replaced by kDefaultExtraColumn in OnSelectExtraColumn.
constexpr int kFirstExtraColumn = 5;
constexpr int kLastExtraColumn = 21;
constexpr int kDefaultExtraColumn = 6;

// Positions 1..5 are offices: their holders must be appointed down before they can go.
bool HoldsOffice(int position) { return InRange(position, kPositionElite, kPositionSteward); }

// The same range as HoldsOffice but a separate rule, so one can change without the other. Position
// 0, which GetMyPosition also returns when nothing is known, lies outside it.
bool MayInvite(int position) { return InRange(position, kPositionElite, kPositionSteward); }

// Rests on the numeric order of the position constants from leader to elder; renumbering them
// changes who may dismiss.
bool MayDismissOthers(int position) { return InRange(position, kPositionLeader, kPositionElder); }

// Only ASCII letters fold; the host's locale has no say.
char FoldAsciiCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Equal but for the case of single-byte letters. A double-byte character is compared as
// it stands: its trail byte may look like a letter without being one.
bool SameTextIgnoringCase(const char* a, const char* b)
{
    // Walks both texts with one index until both have ended. If one ends first, its terminator
    // meets a real character and the comparison fails: "Hall" and "hALL" are equal, "Hall" and
    // "Halls" differ at index 4.
    size_t pos = 0;
    while (a[pos] != '\0' || b[pos] != '\0') {
        if (StartsDoubleByte(a[pos])) {
            // The order matters: b[pos + 1] is read only once b[pos] is known to equal a lead
            // byte, and so is not the terminator of b.
            if (a[pos] != b[pos] || a[pos + 1] != b[pos + 1])
                return false;
            // Both texts end in the same lone lead byte. Stepping on by two would jump over the
            // terminator and read past the end.
            if (a[pos + 1] == '\0')
                return true;
            pos += 2;
            continue;
        }
        if (FoldAsciiCase(a[pos]) != FoldAsciiCase(b[pos]))
            return false;
        ++pos;
    }
    return true;
}

// The answer to an invitation echoes its first four words.
std::array<uint32_t, 4> EchoedWords(const InvitationRecord& invitation)
{
    const uint64_t id = invitation.invitationId.get();
    return {LowHalf(id), HighHalf(id), invitation.echoedWords[0].get(), invitation.echoedWords[1].get()};
}

}  // namespace

// Null without an actor manager, and whenever the manager has no main player, so callers test the
// result before using it.
IPlayer* CFamilyMainUILogic::LocalPlayer() const { return m_actorMgr ? m_actorMgr->GetMainPlayer() : nullptr; }

// False for each id while there is no local player. Callers that must tell "somebody else" from
// "nobody known yet" test LocalPlayer() as well.
bool CFamilyMainUILogic::IsLocalPlayer(uint64_t id) const
{
    IPlayer* player = LocalPlayer();
    return player != nullptr && player->GetRoleId() == id;
}

// Takes the joined 64-bit id and splits it, since the model looks members up by low and high half.
// Null covers both a missing model and an unknown member.
IFamilyMember* CFamilyMainUILogic::FindMember(uint64_t id) const
{
    return m_family != nullptr ? m_family->FindMember(LowHalf(id), HighHalf(id)) : nullptr;
}

bool CFamilyMainUILogic::IsInFamily() { return m_family != nullptr && m_family->HasFamily() != 0; }

// Compares the id of the leader's entry with the local player's id, where IsSubLeader reads the
// position of the player's own entry.
bool CFamilyMainUILogic::IsLeader()
{
    if (m_family == nullptr || LocalPlayer() == nullptr)
        return false;
    const IFamilyMember* leader = m_family->GetLeader();
    return leader != nullptr && IsLocalPlayer(leader->GetId());
}

bool CFamilyMainUILogic::IsSubLeader()
{
    if (m_family == nullptr)
        return false;
    const IFamilyMember* self = m_family->GetSelf();
    return self != nullptr && self->GetPosition() == kPositionSubLeader;
}

// Returns 0 when there is no family, no local player or no entry for the player. As 0 is outside
// the ranges of MayInvite and MayDismissOthers, the unknown case is refused without a test of its
// own.
int CFamilyMainUILogic::GetMyPosition()
{
    IPlayer* player = LocalPlayer();
    if (!IsInFamily() || player == nullptr)
        return 0;
    const IFamilyMember* self = FindMember(player->GetRoleId());
    return self != nullptr ? self->GetPosition() : 0;
}

void CFamilyMainUILogic::ShowTip(int textId)
{
    if (m_tipHost != nullptr)
        m_tipHost->ShowTip(textId, 0);
}

// A cleared hand-over is not sent: id 0 at position 0 would be the kick of nobody.
int CFamilyMainUILogic::OnAppointConfirmed(const MessageBoxClosed& record)
{
    // The kind, a non-zero button and the user data must all match. Other boxes, and this one
    // closed with button 0, send nothing.
    if (record.kind != kHandOverBoxKind || record.button == 0 || record.userData != kHandOverBoxData ||
        m_protocol == nullptr)
        return 0;
    if (JoinId(m_pendingIdLo, m_pendingIdHi) == 0 || m_pendingPosition != kPositionLeader)
        return 0;
    m_protocol->SetMemberPosition(m_pendingIdLo, m_pendingIdHi, m_pendingPosition);
    // Clearing after the request means a second report of the same box fails the test above
    // instead of sending the hand-over twice.
    m_pendingIdLo = 0;
    m_pendingIdHi = 0;
    m_pendingPosition = 0;
    return 1;
}

// Only sends the question; a record that comes in is taken over by OnFamilyRecord.
void CFamilyMainUILogic::OnRefreshFamily()
{
    if (m_protocol != nullptr && m_clock != nullptr && IsInFamily())
        m_protocol->RequestFamilyRecord();
}

void CFamilyMainUILogic::OnFamilyUINotify() {}

void CFamilyMainUILogic::OnSelectMemberList(int which) { m_memberListKind = which; }

void CFamilyMainUILogic::OnSortMembers(int column)
{
    if (m_family == nullptr || !IsSortColumn(column))
        return;
    // The model must know the new column before the list is refreshed.
    m_family->SetSortColumn(column);
    RefreshMemberListUI();
}

void CFamilyMainUILogic::OnLeaveFamily()
{
    if (m_protocol == nullptr || m_tipHost == nullptr || !IsInFamily())
        return;
    // A leader has to hand the office over before leaving, so no request is sent. The family test
    // above comes first, which keeps this tip from players without a family.
    if (IsLeader()) {
        ShowTip(kTipLeaderCannotLeave);
        return;
    }
    m_protocol->LeaveFamily();
}

// Shows the tip itself when it refuses, so callers just return. It should therefore be asked only
// when a dismissal is really being attempted.
bool CFamilyMainUILogic::HasRightToDismiss()
{
    if (MayDismissOthers(GetMyPosition()))
        return true;
    ShowTip(kTipNoRightToDismiss);
    return false;
}

// Judges the target where HasRightToDismiss judges the player. It also shows its own tip: an
// office holder must first be moved to a position without office.
bool CFamilyMainUILogic::MayBeDismissed(const IFamilyMember& target)
{
    if (!HoldsOffice(target.GetPosition()))
        return true;
    ShowTip(kTipTargetHoldsOffice);
    return false;
}

void CFamilyMainUILogic::OnKickMember(uint32_t idLo, uint32_t idHi)
{
    // HasRightToDismiss stands last because it can show a tip, which should not appear when the
    // action is impossible anyway. IsInFamily also proves m_family is not null for the lookup
    // below.
    if (m_protocol == nullptr || m_tipHost == nullptr || !IsInFamily() || !HasRightToDismiss())
        return;
    const IFamilyMember* target = m_family->FindMember(idLo, idHi);
    if (target == nullptr || !MayBeDismissed(*target))
        return;
    const uint64_t id = target->GetId();
    m_protocol->KickMember(LowHalf(id), HighHalf(id));
}

void CFamilyMainUILogic::AskToHandOverLeadership(const IFamilyMember& target)
{
    const uint64_t id = target.GetId();
    // The target is stored before the box opens, because the answer arrives in a separate call
    // that carries no member id. There is one slot: a newer question replaces the older target.
    m_pendingIdLo = LowHalf(id);
    m_pendingIdHi = HighHalf(id);
    m_pendingPosition = kPositionLeader;
    if (m_gameUI != nullptr)
        m_gameUI->ShowMessageBox(UNSCRAMBLED(gbk::kHandOverQuestion), UNSCRAMBLED(gbk::kHandOverCaption),
                                 kHandOverBoxStyle, kBoxReserved, kHandOverBoxData, kBoxReserved, kBoxReserved,
                                 kBoxReserved, kHandOverBoxName);
}

// Position 0 removes the member on the wire, so it must pass what a kick must pass.
void CFamilyMainUILogic::OnAppointMember(uint32_t idLo, uint32_t idHi, int position)
{
    // The cast lets one comparison reject both ends: -1 becomes 4294967295, which is above
    // kLastPosition.
    if (m_protocol == nullptr || static_cast<unsigned int>(position) > kLastPosition || m_tipHost == nullptr ||
        LocalPlayer() == nullptr)
        return;
    // Both tests are false without a family model, so passing this point also guarantees that
    // m_family may be used below.
    if (!IsLeader() && !IsSubLeader()) {
        ShowTip(kTipNoRightToAppoint);
        return;
    }
    const IFamilyMember* target = m_family->FindMember(idLo, idHi);
    if (target == nullptr)
        return;
    // Comes before the leader branch, so a leader cannot open the hand-over question for
    // themselves.
    if (IsLocalPlayer(target->GetId())) {
        ShowTip(kTipCannotAppointSelf);
        return;
    }
    // Handing over the leadership is not sent from here. It waits for the player's confirmation
    // and goes out in OnAppointConfirmed.
    if (position == kPositionLeader) {
        AskToHandOverLeadership(*target);
        return;
    }
    if (target->GetPosition() == position)
        return;
    // The player's right is tested before the target's office, so at most one of the two tips
    // appears.
    if (position == kDismissedPosition && (!HasRightToDismiss() || !MayBeDismissed(*target)))
        return;
    const uint64_t id = target->GetId();
    m_protocol->SetMemberPosition(LowHalf(id), HighHalf(id), position);
}

void CFamilyMainUILogic::OnInvitePlayer(uint32_t idLo, uint32_t idHi)
{
    if (m_protocol == nullptr || m_tipHost == nullptr)
        return;
    // Tested apart from the right to invite, because GetMyPosition gives 0 without a family and
    // the player would be told the wrong reason.
    if (!IsInFamily()) {
        ShowTip(kTipInviteWithoutFamily);
        return;
    }
    if (!MayInvite(GetMyPosition())) {
        ShowTip(kTipNoRightToInvite);
        return;
    }
    // The tip confirms that the request was sent, not that the other player accepted. A zero
    // result shows nothing.
    if (m_protocol->InvitePlayer(idLo, idHi) != 0)
        ShowTip(kTipInvitationSent);
}

void CFamilyMainUILogic::OnAcceptInvitation()
{
    if (m_protocol == nullptr)
        return;
    const std::array<uint32_t, 4> words = EchoedWords(m_invitation);
    m_protocol->AcceptInvitation(words[0], words[1], words[2], words[3]);
    // An empty record has id 0, which is how OnInvitationReceived recognises that the next
    // invitation may be shown. Without a protocol handler the method returned earlier and the
    // invitation stays.
    m_invitation = {};
}

// Answers the invitation it is given and leaves m_invitation alone. That lets it serve both the
// player's own refusal and the automatic refusal of a second invitation.
void CFamilyMainUILogic::RefuseInvitation(const InvitationRecord& invitation)
{
    if (m_protocol == nullptr)
        return;
    const std::array<uint32_t, 4> words = EchoedWords(invitation);
    m_protocol->RefuseInvitation(words[0], words[1], words[2], words[3]);
}

void CFamilyMainUILogic::OnRefuseInvitation()
{
    if (m_protocol == nullptr)
        return;
    RefuseInvitation(m_invitation);
    // Frees the slot for the next invitation, as after accepting.
    m_invitation = {};
}

// Anyone may send a notice; the server decides.
void CFamilyMainUILogic::OnSetNotice(const char* text)
{
    if (m_family == nullptr)
        return;
    const char* current = m_family->GetNotice();
    // A text that differs only in the case of its ASCII letters counts as unchanged and is not
    // sent, for example "HALL RULES" over "Hall rules".
    if (current == nullptr || text == nullptr || SameTextIgnoringCase(text, current))
        return;
    // The flag is set only when the request went out. OnNoticeChanged uses it to confirm the
    // change to the player who made it, and OnModifyFamilyFailed takes it back.
    if (m_protocol != nullptr && m_protocol->SetNotice(text) != 0)
        m_noticeSetByMe = true;
}

void CFamilyMainUILogic::OnSetDeclaration(const char* text)
{
    // Unlike the notice, the declaration is limited to the leader and sub-leader, and others are
    // turned away without a tip.
    if (m_family == nullptr || m_tipHost == nullptr || !IsInFamily() || (!IsLeader() && !IsSubLeader()))
        return;
    const char* current = m_family->GetDeclaration();
    if (current == nullptr || text == nullptr || SameTextIgnoringCase(text, current))
        return;
    if (m_protocol != nullptr && m_protocol->SetDeclaration(text) != 0)
        m_declarationSetByMe = true;
}

void CFamilyMainUILogic::OnSelectExtraColumn(int column)
{
    // Column 10 is kept, while 4 or 22 becomes 6, so m_extraColumn holds a usable column after
    // each selection.
    m_extraColumn = InRange(column, kFirstExtraColumn, kLastExtraColumn) ? column : kDefaultExtraColumn;
}
