// Listeners and a tip host that record what the family publishers hand them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/Remind.h"
#include "protocol/FamilyEvents.h"
#include "support/NeutralHost.h"

namespace kinhall::testing {

// These test doubles turn callbacks into plain data that a test can compare afterwards. The tip
// host keeps text ids, the protocol listener files each callback as a ProtocolCall, and the UI
// listener writes each one as a line of text. The listener overrides hold no logic: they pass
// their own name and arguments to a few private helpers, which append to a public vector in order
// of arrival. Nothing here empties those vectors, so a test that delivers several messages clears
// them between rounds.
class RecordingRemind : public Neutral<IRemindSystem> {
public:
    // Only the text id is kept; the second argument is dropped, so tests cannot check it.
    void ShowTip(int textId, int) override { tips.push_back(textId); }
    // Formatted tips and confirmations leave no trace, so an empty tips vector says nothing about
    // calls to these two.
    void ShowTipFormatted(int, int, const char*, ...) override {}
    void ShowConfirm(int, int, int, int, const char*, ...) override {}

    std::vector<int> tips;
};

// One protocol event as a listener received it. Pointer arguments are kept as pointers:
// they are only valid while the message they point into lives.
struct ProtocolCall {
    // The name of the override that was called, which tests compare as text.
    std::string event;
    // Integer arguments in declaration order. Sixty-four bits hold both signed results and
    // unsigned id halves without change: -2 stays -2 and 0xFFFFFFFF stays 4294967295.
    std::vector<int64_t> values;
    // A byte copy of a record passed by value, so it can still be compared after the callback has
    // returned.
    std::vector<uint8_t> record;
    // Kept for comparing addresses only; it is set for text events too.
    const void* pointer = nullptr;
    // A copy made during the callback, so it outlives the message. Both null and "" give an empty
    // string here; the pointer field tells them apart.
    std::string text;
};

// Each override picks its helper by the kind of argument: Note for integers or nothing, Keep for
// records, Pointer for messages passed by address and Text for strings. A new override must spell
// its event string exactly as the tests do, because nothing ties the string to the function name.
class RecordingProtocolListener : public TIFamilyProtocolHandlerEventHelper {
public:
    void OnFamilyInfo(FamilyInfoRecord r) override { Keep("OnFamilyInfo", r); }
    void OnFamilyCreated() override { Note("OnFamilyCreated"); }
    void OnCreateFamilyFailed(int result) override { Note("OnCreateFamilyFailed", {result}); }
    void OnFamilyInfoUpdate(FamilyInfoUpdateRecord r) override { Keep("OnFamilyInfoUpdate", r); }
    void OnFamilyModified(FamilyModifiedRecord r) override { Keep("OnFamilyModified", r); }
    void OnModifyFamilyFailed(int result) override { Note("OnModifyFamilyFailed", {result}); }
    void OnMemberPositionChanged(MemberPositionRecord r) override { Keep("OnMemberPositionChanged", r); }
    void OnFamilyBulkRecord(FamilyBulkRecord r) override { Keep("OnFamilyBulkRecord", r); }
    void OnMemberJoined(FamilyMemberRecord r) override { Keep("OnMemberJoined", r); }
    void OnMemberLeft(MemberLeftRecord r) override { Keep("OnMemberLeft", r); }
    void OnMemberUpdated(FamilyMemberRecord r) override { Keep("OnMemberUpdated", r); }
    void OnMemberStateChanged(MemberStateRecord r) override { Keep("OnMemberStateChanged", r); }
    void OnNoticeChanged(const char* t) override { Text("OnNoticeChanged", t); }
    void OnDeclarationChanged(const char* t) override { Text("OnDeclarationChanged", t); }
    void OnUpgradeStateChanged(int v) override { Note("OnUpgradeStateChanged", {v}); }
    void OnApplicantFlagChanged(int v) override { Note("OnApplicantFlagChanged", {v}); }
    void OnMemberNotice(MemberNoticeRecord r) override { Keep("OnMemberNotice", r); }
    void OnInfoValueChanged(int v) override { Note("OnInfoValueChanged", {v}); }
    void OnInvitationReceived(InvitationRecord r) override { Keep("OnInvitationReceived", r); }
    // The low half comes first in the recorded values, and tests rely on that order.
    void OnInvitationAccepted(uint32_t lo, uint32_t hi) override { Note("OnInvitationAccepted", {lo, hi}); }
    void OnInvitationRefused(uint32_t lo, uint32_t hi) override { Note("OnInvitationRefused", {lo, hi}); }
    void OnRemovedFromFamily() override { Note("OnRemovedFromFamily"); }
    void OnFamilyRecord(const FamilyRecord* p) override { Pointer("OnFamilyRecord", p); }
    void OnMemberList(const FamilyMemberList* p) override { Pointer("OnMemberList", p); }
    void OnFamilyQueryEmpty() override { Note("OnFamilyQueryEmpty"); }
    void OnFamilyListResult(const FamilyListMessage* p) override { Pointer("OnFamilyListResult", p); }
    void OnFamilyDetailResult(const FamilyDetail* p) override { Pointer("OnFamilyDetailResult", p); }
    void OnApplicantAdded(const ApplicantAddedMessage* p) override { Pointer("OnApplicantAdded", p); }
    void OnApplicantRemoved(const ApplicantRemovedMessage* p) override { Pointer("OnApplicantRemoved", p); }
    void OnFamilyApplyAnswer(const ApplyAnswerMessage* p) override { Pointer("OnFamilyApplyAnswer", p); }
    void OnApplyJoinFamilyResult(const ApplyResultMessage* p) override { Pointer("OnApplyJoinFamilyResult", p); }
    void OnApplyJoinFamilyWithTextResult(const ApplyResultMessage* p) override
    {
        Pointer("OnApplyJoinFamilyWithTextResult", p);
    }
    void OnApplyJoinFamilyFailed(int result) override { Note("OnApplyJoinFamilyFailed", {result}); }
    void OnFamilyDineMessage(const DineMessage* p) override { Pointer("OnFamilyDineMessage", p); }
    void OnFamilyDineFailed(const DineMessage* p) override { Pointer("OnFamilyDineFailed", p); }
    void OnFamilyUpgradeMessage(const FamilyUpgradeMessage* p) override { Pointer("OnFamilyUpgradeMessage", p); }
    void OnFamilyUpgradeFailed(const FamilyUpgradeMessage* p) override { Pointer("OnFamilyUpgradeFailed", p); }
    void OnFamilyFinanceMessage(const FinanceMessage* p) override { Pointer("OnFamilyFinanceMessage", p); }
    void OnFamilyFinanceFailed(const FinanceMessage* p) override { Pointer("OnFamilyFinanceFailed", p); }
    void OnFamilyFriendValues(const FriendValuesMessage* p) override { Pointer("OnFamilyFriendValues", p); }
    void OnFamilyFriendValuesFailed(const FriendValuesMessage* p) override { Pointer("OnFamilyFriendValuesFailed", p); }
    void OnFamilyStarMessage(const FamilyStarMessage* p) override { Pointer("OnFamilyStarMessage", p); }
    void OnFamilyStarFailed(const FamilyStarMessage* p) override { Pointer("OnFamilyStarFailed", p); }
    void OnFamilyLampMessage(const FamilyLampMessage* p) override { Pointer("OnFamilyLampMessage", p); }
    void OnFamilyLampFailed(const FamilyLampMessage* p) override { Pointer("OnFamilyLampFailed", p); }
    void OnFamilyTalkRoomChanged(const TalkRoomMessage* p) override { Pointer("OnFamilyTalkRoomChanged", p); }
    void OnFamilyLimitChanged(const FamilyLimitMessage* p) override { Pointer("OnFamilyLimitChanged", p); }

    std::vector<ProtocolCall> calls;

private:
    // The default empty list lets events without arguments share this helper; they are recorded
    // with no values.
    void Note(const char* event, std::vector<int64_t> values = {})
    {
        // The braces fill ProtocolCall by position: event, values, record, pointer, text. Changing
        // the order of its fields means changing every push_back in this class.
        calls.push_back({event, std::move(values), {}, nullptr, {}});
    }

    // The record type is deduced from the argument, so one helper serves all the by-value events.
    template <class RecordType>
    void Keep(const char* event, const RecordType& record)
    {
        // Viewing the record as bytes lets a test compare it directly with a slice of the reply.
        // The length comes from sizeof, so a struct that grows or shrinks shows up as a different
        // record size.
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        calls.push_back({event, {}, std::vector<uint8_t>(bytes, bytes + sizeof record), nullptr, {}});
    }

    // The address is stored without being read, so any message type fits and its length does not
    // matter.
    void Pointer(const char* event, const void* pointer) { calls.push_back({event, {}, {}, pointer, {}}); }
    // Copying reads up to the terminator, so a text that is not null must be terminated. Null is
    // replaced by "" because a std::string cannot be built from a null pointer.
    void Text(const char* event, const char* text) { calls.push_back({event, {}, {}, text, text ? text : ""}); }
};

// Records each UI event as one line, "OnAppointMember(1, 2, 3)"; texts in quotes, or null.
class RecordingUIListener : public TFamilyUIEventHelper<IFamilyUIEvent> {
public:
    // With kind 1 and the name Kin this records OnCreateFamily(1, 'Kin'); a null name gives
    // OnCreateFamily(1, null).
    void OnCreateFamily(int kind, const char* name) override { Line("OnCreateFamily", {Int(kind), Quote(name)}); }
    void OnRefreshFamily() override { Line("OnRefreshFamily"); }
    void OnFamilyUINotify() override { Line("OnFamilyUINotify"); }
    void OnSelectMemberList(int which) override { Line("OnSelectMemberList", {Int(which)}); }
    void OnSortMembers(int column) override { Line("OnSortMembers", {Int(column)}); }
    void OnLeaveFamily() override { Line("OnLeaveFamily"); }
    void OnKickMember(uint32_t lo, uint32_t hi) override { Line("OnKickMember", {Int(lo), Int(hi)}); }
    void OnAppointMember(uint32_t lo, uint32_t hi, int position) override
    {
        Line("OnAppointMember", {Int(lo), Int(hi), Int(position)});
    }
    void OnInvitePlayer(uint32_t lo, uint32_t hi) override { Line("OnInvitePlayer", {Int(lo), Int(hi)}); }
    void OnAcceptInvitation() override { Line("OnAcceptInvitation"); }
    void OnRefuseInvitation() override { Line("OnRefuseInvitation"); }
    void OnSetNotice(const char* text) override { Line("OnSetNotice", {Quote(text)}); }
    void OnSetDeclaration(const char* text) override { Line("OnSetDeclaration", {Quote(text)}); }
    void OnOpenFamilyList() override { Line("OnOpenFamilyList"); }
    void OnShowAllFamilies() override { Line("OnShowAllFamilies"); }
    void OnSortFamilyList(int column) override { Line("OnSortFamilyList", {Int(column)}); }
    void OnSelectExtraColumn(int column) override { Line("OnSelectExtraColumn", {Int(column)}); }
    void OnApplyJoinFamily() override { Line("OnApplyJoinFamily"); }
    void OnApplyJoinFamilyWithText(const char* text) override { Line("OnApplyJoinFamilyWithText", {Quote(text)}); }
    void OnCancelFamilyApplication() override { Line("OnCancelFamilyApplication"); }
    void OnSearchFamily(const char* text) override { Line("OnSearchFamily", {Quote(text)}); }

    // Finished lines, oldest first.
    std::vector<std::string> calls;

private:
    // The wide parameter keeps uint32_t ids positive when they are printed, while negative ints
    // keep their sign.
    static std::string Int(int64_t value) { return std::to_string(value); }
    // Null becomes the bare word null, while a text that reads null becomes 'null', so the two
    // stay distinct. Quotes inside the text are copied without escaping.
    static std::string Quote(const char* text)
    {
        // This test must come first, since appending a null pointer to a std::string is undefined.
        if (text == nullptr)
            return "null";
        std::string quoted(1, '\'');
        quoted.append(text).push_back('\'');
        return quoted;
    }

    // Joins arguments that are already formatted. An event without any still gets its brackets, as
    // in OnLeaveFamily().
    void Line(const char* event, const std::vector<std::string>& args = {})
    {
        std::string line = std::string(event) + "(";
        // The separator goes before every argument but the first, so none trails at the end.
        for (size_t i = 0; i < args.size(); ++i)
            line += (i ? ", " : "") + args[i];
        calls.push_back(line + ")");
    }
};

}  // namespace kinhall::testing
