// The main window's reactions to the server's family replies: what reaches the family
// module, which window parts are redrawn, which tips the player sees, and the host event
// when the local player's membership ends.

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "MainHost.h"
#include "model/FamilyMember.h"
#include "model/FamilyOffices.h"

namespace {

using namespace kinhall::testing;

// Journals are compared whole and in order, so part 1 has to be redrawn before part 2.
const Journal kBothParts {"ui 179 1", "ui 179 2"};
// The last argument tells the two entries apart in use: 0 appears when the membership ends, 1 when
// an invitation arrives.
const std::string kLeaveWindow = "ui 86 'FamilyMain', 0";
const std::string kInvitationWindow = "ui 86 'FamilyInvitation', 1";

// The blank is added only when there are arguments, because a plain tip is journaled without one.
std::string Tip(int id, const std::string& args = "") { return "tip " + std::to_string(id) + (args.empty() ? "" : " " + args); }

// Message bytes as the server sends them, seen as the message the listener takes.
template <class Message>
const Message* As(const uint8_t* bytes)
{
    // Nothing is copied or measured: the buffer must outlive the call and be as long as the fields
    // the listener reads.
    return reinterpret_cast<const Message*>(bytes);
}

// Takes the first journal by value, so constants such as kBothParts can be joined without being
// changed.
Journal Then(Journal first, const Journal& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The callbacks of the journal whose id is one of `ids`, in order.
Journal CallbacksOf(const Journal& journal, std::initializer_list<int> ids)
{
    Journal picked;
    // Looking for the text at position 0 only makes this a prefix test, and the blank after the id
    // keeps 17 from matching 179. The outer loop runs over the entries, so the journal's order is
    // kept whatever the order of `ids`.
    for (const std::string& entry : journal)
        for (const int id : ids)
            if (entry.rfind("ui " + std::to_string(id) + " ", 0) == 0)
                picked.push_back(entry);
    return picked;
}

// Without what the family module fires itself on a change of its members (the office
// rows, the material count, the log list).
Journal WithoutFamilyModuleCallbacks(const Journal& journal)
{
    Journal kept;
    // Each entry is checked as a journal of its own; an empty pick means that it carries none of
    // the three ids.
    for (const std::string& entry : journal)
        if (CallbacksOf({entry}, {561, 293, 487}).empty())
            kept.push_back(entry);
    return kept;
}

// Bob holds the leader's position 2, so by default the local player is a plain member. His id
// splits into 0x21 and 0x5, the halves used to look him up later.
void JoinWithTwoOthers(MainHost& window, int own = 0)
{
    window.Join({{.id = kLocalPlayerId, .name = "Me", .position = own},
                 {.id = kTargetId, .name = "Ann", .position = 0},
                 {.id = 0x0000000500000021, .name = "Bob", .position = 2}});
}

// Returns null once the target has left. It is looked up anew on each use, so no test holds a
// member pointer across a change of the family.
const IFamilyMember* Target(MainHost& window)
{
    return window.family->FindMember(LowHalf(kTargetId), HighHalf(kTargetId));
}

TEST(FamilyRecordReply, FillsTheFamilyThenRedrawsInfoApplicantsAndLimit)
{
    MainHost window;
    FamilyRecordBuilder builder;
    builder.Member({.id = kLocalPlayerId, .name = "Me", .position = 2})
        .Member({.id = kTargetId, .name = "Ann"})
        .Member({.id = 0x0000000500000021, .name = "Bob"});
    builder.Raw().memberLimit.set(int16_t {120});
    builder.Raw().talkRoomId.set(int32_t {77});
    builder.Raw().territoryFlag = -1;

    window.logic->OnFamilyRecord(builder.Build().get());

    EXPECT_EQ(window.family->GetMemberCount(), 3);
    EXPECT_TRUE(window.logic->IsLeader());
    const Journal journal = window.Take();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "territory flag -1");
    EXPECT_EQ(CallbacksOf(journal, {179, 310, 524}), Journal({"ui 179 1", "ui 310 ", "ui 524 120"}));
    EXPECT_EQ(journal.back(), "ui 524 120");
}

TEST(FamilyRecordReply, WithoutFamilyModuleTheTerritoryStillLearnsTheFlag)
{
    MainHost window({.family = false});
    FamilyRecordBuilder builder;
    builder.Raw().territoryFlag = 1;
    window.logic->OnFamilyRecord(builder.Build().get());
    // A null record is ignored, so the journal holds the one entry from the call before.
    window.logic->OnFamilyRecord(nullptr);
    EXPECT_EQ(window.Take(), Journal({"territory flag 1"}));
}

struct PositionCase {
    const char* what;
    uint64_t member;
    int oldPosition;
    int newPosition;
    Journal expected;
};

TEST(MemberPositionReply, StoresThePositionAndTellsTheLocalPlayer)
{
    const std::string leaderName = FamilyPositionName(kPositionLeader);
    const std::string elderName = FamilyPositionName(kPositionElder);
    const std::vector<PositionCase> cases {
        {"the leader hands over", kLocalPlayerId, 2, 3, kBothParts},
        {"the sub-leader becomes leader", kLocalPlayerId, 3, 2, Then({Tip(22191, leaderName)}, kBothParts)},
        {"a member becomes elder", kLocalPlayerId, 0, 4, Then({Tip(22191, elderName)}, kBothParts)},
        {"another member becomes elder", kTargetId, 0, 4, kBothParts},
        {"a position outside 0..7", kTargetId, 0, 9, {}},
        {"a negative position", kTargetId, 0, -1, {}},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.what);
        MainHost window;
        window.Join({{.id = kLocalPlayerId, .name = "Me", .position = c.member == kLocalPlayerId ? c.oldPosition : 3},
                     {.id = kTargetId, .name = "Ann", .position = c.member == kTargetId ? c.oldPosition : 0}});
        MemberPositionRecord record {};
        record.memberId.set(c.member);
        record.position = static_cast<int8_t>(c.newPosition);
        window.logic->OnMemberPositionChanged(record);

        EXPECT_EQ(window.Take(), c.expected);
        const int kept = c.newPosition >= 0 && c.newPosition <= kLastPosition ? c.newPosition : c.oldPosition;
        EXPECT_EQ(window.family->FindMember(LowHalf(c.member), HighHalf(c.member))->GetPosition(), kept);
    }
}

// Server data is kept even when nobody can be told about it.
TEST(MemberReplies, ChangesReachTheFamilyWithoutTipHostOrLocalPlayer)
{
    for (const bool withoutTipHost : {true, false}) {
        SCOPED_TRACE(withoutTipHost ? "no tip host" : "no local player");
        MainHost window({.tipHost = !withoutTipHost});
        JoinWithTwoOthers(window, 3);
        if (!withoutTipHost)
            window.actors.mainPlayer = nullptr;

        MemberPositionRecord position {};
        position.memberId.set(kTargetId);
        position.position = 4;
        window.logic->OnMemberPositionChanged(position);
        window.logic->OnMemberJoined(MakeMember({.id = 0x0000000600000031, .name = "Cy"}));
        MemberLeftRecord left {};
        left.subOperation = 2;
        left.member.memberId.set(uint64_t {0x0000000500000021});
        window.logic->OnMemberLeft(left);

        EXPECT_EQ(Target(window)->GetPosition(), 4);
        EXPECT_NE(window.family->FindMember(0x31, 0x6), nullptr);
        EXPECT_EQ(window.family->FindMember(0x21, 0x5), nullptr);
        for (const std::string& entry : window.Take())
            EXPECT_EQ(entry.rfind("tip", 0), std::string::npos) << entry;
    }
}

TEST(MemberReplies, AJoiningMemberIsAddedAndAnnounced)
{
    {
        MainHost window;
        JoinWithTwoOthers(window);
        window.logic->OnMemberJoined(MakeMember({.id = 0x0000000600000031, .name = "Cy"}));
        EXPECT_EQ(WithoutFamilyModuleCallbacks(window.Take()), Then({Tip(22183, "Cy")}, kBothParts));
        EXPECT_EQ(window.family->GetMemberCount(), 4);
    }
    // No family was joined here, and the new member is the player, who gets tip 22182 without a
    // name instead of 22183 with one.
    MainHost own;
    own.logic->OnMemberJoined(MakeMember({.id = kLocalPlayerId, .name = "Me"}));
    EXPECT_EQ(WithoutFamilyModuleCallbacks(own.Take()), Then({Tip(22182)}, kBothParts));
}

TEST(MemberReplies, ANameFillingItsFieldIsCutAtTheField)
{
    MainHost window;
    JoinWithTwoOthers(window);
    const std::string fullName(32, 'N');
    FamilyMemberRecord record = MakeMember({.id = 0x0000000600000031, .name = fullName.c_str()});
    std::memset(static_cast<void*>(&record.column15Time), 'X', sizeof record.column15Time);
    window.logic->OnMemberJoined(record);
    EXPECT_EQ(window.Take().front(), Tip(22183, fullName));

    MemberNoticeRecord notice {};
    notice.kind = 1;
    std::memset(notice.nameA, 'A', sizeof notice.nameA);
    std::memset(notice.nameB, 'B', sizeof notice.nameB);
    window.logic->OnMemberNotice(notice);
    EXPECT_EQ(window.Take(), Journal({Tip(22248, std::string(32, 'A'))}));
}

// When someone else goes, the player sees tip 22178 with the name, and no host event is posted
// because the player's own membership goes on.
TEST(MemberReplies, AnotherMemberLeavingIsRemovedAndAnnounced)
{
    MainHost window;
    JoinWithTwoOthers(window);
    MemberLeftRecord left {};
    left.subOperation = 2;
    left.reason = 1;
    left.member = MakeMember({.id = kTargetId, .name = "Ann"});
    window.logic->OnMemberLeft(left);

    EXPECT_EQ(WithoutFamilyModuleCallbacks(window.Take()), Then({Tip(22178, "Ann")}, kBothParts));
    EXPECT_EQ(Target(window), nullptr);
    EXPECT_TRUE(window.Posted().empty());
}

TEST(MemberReplies, LeavingEndsTheLocalMembershipWithTheReasonsTip)
{
    // Reasons 1 and 2 share a tip, 3 has its own, and 0 ends the membership without one.
    const std::vector<std::pair<uint8_t, Journal>> reasons {
        {1, {Tip(22180)}},
        {2, {Tip(22180)}},
        {3, {Tip(22153)}},
        {0, {}},
    };
    for (const auto& [reason, tip] : reasons) {
        // Without the cast the byte would be printed as a character.
        SCOPED_TRACE(static_cast<int>(reason));
        MainHost window;
        JoinWithTwoOthers(window);
        MemberLeftRecord left {};
        left.subOperation = 2;
        left.reason = reason;
        left.member = MakeMember({.id = kLocalPlayerId, .name = "Me"});
        window.logic->OnMemberLeft(left);

        // The window entry comes first, then the redraws, then the tip. Afterwards the family is
        // empty and exactly one host event has been posted.
        EXPECT_EQ(window.Take(), Then(Then({kLeaveWindow}, kBothParts), tip));
        EXPECT_FALSE(window.logic->IsInFamily());
        EXPECT_EQ(window.family->GetMemberCount(), 0);
        EXPECT_EQ(window.Posted(), std::vector<HostEvent> {host_events::kLeftFamily});
    }
}

// This reply carries no reason, so the entries are those of a leave with reason 0.
TEST(MemberReplies, RemovalFromTheFamilyEndsTheMembershipLikeALeave)
{
    MainHost window;
    JoinWithTwoOthers(window);
    window.logic->OnRemovedFromFamily();
    EXPECT_EQ(window.Take(), Then({kLeaveWindow}, kBothParts));
    EXPECT_FALSE(window.logic->IsInFamily());
    EXPECT_EQ(window.Posted(), std::vector<HostEvent> {host_events::kLeftFamily});
}

TEST(MemberReplies, StateAndUpdateReachTheMember)
{
    MainHost window;
    JoinWithTwoOthers(window);
    const int online = window.family->GetOnlineMemberCount();

    MemberStateRecord state {};
    state.memberId.set(kTargetId);
    state.online = 1;
    state.state = 4;
    window.logic->OnMemberStateChanged(state);
    EXPECT_EQ(window.family->GetOnlineMemberCount(), online + 1);
    EXPECT_EQ(Target(window)->GetStatus(), 4);

    window.logic->OnMemberUpdated(MakeMember({.id = kTargetId, .name = "Anna", .level = 40}));
    EXPECT_STREQ(Target(window)->GetName(), "Anna");
    EXPECT_EQ(CallbacksOf(window.Take(), {179}), Then(kBothParts, kBothParts));

    // A member the family does not hold changes nothing.
    state.memberId.set(uint64_t {0x77});
    window.logic->OnMemberStateChanged(state);
    window.logic->OnMemberUpdated(MakeMember({.id = 0x77, .name = "Nobody"}));
    EXPECT_EQ(CallbacksOf(window.Take(), {179}), Journal());
}

struct NoticeCase {
    uint8_t kind;
    Journal expected;
};

// Kinds 2 and 3 put nameB in front of nameA, hence "Bob, Ann". Kinds 0 and 4 show nothing.
TEST(MemberReplies, MemberNoticesNameOneOrTwoMembers)
{
    const std::vector<NoticeCase> cases {
        {1, {Tip(22248, "Ann")}},
        {2, {Tip(22249, "Bob, Ann")}},
        {3, {Tip(22250, "Bob, Ann")}},
        {4, {}},
        {0, {}},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        MainHost window;
        MemberNoticeRecord notice {};
        notice.kind = c.kind;
        FillText(notice.nameA, "Ann");
        FillText(notice.nameB, "Bob");
        window.logic->OnMemberNotice(notice);
        EXPECT_EQ(window.Take(), c.expected);
    }
}

TEST(FamilyValueReplies, RedrawBothPartsWhenTheFamilyTookThem)
{
    MainHost window;
    JoinWithTwoOthers(window);
    // The same value is sent twice and both replies redraw, so a redraw does not depend on the
    // value being new.
    window.logic->OnInfoValueChanged(0);
    window.logic->OnInfoValueChanged(0);
    window.logic->OnUpgradeStateChanged(3);
    EXPECT_EQ(window.Take(), Then(Then(kBothParts, kBothParts), kBothParts));
    EXPECT_EQ(window.family->GetUpgradeState(), 3);

    // 9 is not accepted as an upgrade state, and a value that is turned down causes no redraw.
    window.logic->OnUpgradeStateChanged(9);
    EXPECT_EQ(window.Take(), Journal());
}

TEST(InvitationReplies, ASecondInvitationIsRefusedWhileTheFirstWaits)
{
    MainHost window;
    InvitationRecord first {};
    first.invitationId.set(uint64_t {1});
    FillText(first.name, "First");
    InvitationRecord second {};
    second.invitationId.set(uint64_t {0x0000002100000020});
    second.echoedWords[0].set(uint32_t {0x22});
    second.echoedWords[1].set(uint32_t {0x23});

    window.logic->OnInvitationReceived(first);
    window.logic->OnInvitationReceived(second);
    window.logic->OnAcceptInvitation();
    EXPECT_EQ(window.Take(), Journal({kInvitationWindow, "RefuseInvitation 32 33 34 35", "AcceptInvitation 1 0 0 0"}));

    window.logic->OnInvitationRefused(0x20, 0);
    window.logic->OnInvitationAccepted(0x20, 0);
    EXPECT_EQ(window.Take(), Journal({Tip(22186)}));
}

FamilyApplicant Applicant(uint64_t id)
{
    FamilyApplicant applicant {};
    applicant.playerId.set(id);
    FillText(applicant.name, "Dee");
    return applicant;
}

TEST(ApplicantReplies, AddAndRemoveByTheirMessageType)
{
    MainHost window;
    JoinWithTwoOthers(window);
    // The message is one type byte followed directly by the applicant. Copying the bytes avoids
    // writing through a pointer that may be misaligned at offset 1.
    std::vector<uint8_t> added(1 + sizeof(FamilyApplicant));
    const FamilyApplicant applicant = Applicant(0x0000000700000041);
    std::memcpy(added.data() + 1, &applicant, sizeof applicant);

    // Type 3 must be ignored entirely; 4 is the type that adds.
    added[0] = 3;
    window.logic->OnApplicantAdded(As<ApplicantAddedMessage>(added.data()));
    EXPECT_EQ(window.Take(), Journal());
    EXPECT_EQ(window.family->GetApplicantCount(), 0);

    added[0] = 4;
    window.logic->OnApplicantAdded(As<ApplicantAddedMessage>(added.data()));
    EXPECT_EQ(window.Take(), Journal({"ui 310 ", "ui 89 "}));
    EXPECT_EQ(window.family->GetApplicantCount(), 1);

    // One type byte and the eight bytes of the id, which starts at offset 1.
    uint8_t removed[9] = {5};
    kinhall::ByteWriter(removed, sizeof removed).U64(1, uint64_t {0x0000000700000041});
    // 4 is the adding type, so the listener for removals leaves the applicant in place; 5 removes.
    removed[0] = 4;
    window.logic->OnApplicantRemoved(As<ApplicantRemovedMessage>(removed));
    EXPECT_EQ(window.family->GetApplicantCount(), 1);
    removed[0] = 5;
    window.logic->OnApplicantRemoved(As<ApplicantRemovedMessage>(removed));
    EXPECT_EQ(window.Take(), Journal({"ui 310 "}));
    EXPECT_EQ(window.family->GetApplicantCount(), 0);

    window.logic->OnApplicantFlagChanged(1);
    EXPECT_EQ(window.Take(), Journal({"ui 310 "}));
    EXPECT_EQ(window.family->GetApplySetting(), 1);
}

TEST(LimitReplies, MemberLimitTalkRoomAndOfficeSlotsByMessageType)
{
    MainHost window;
    JoinWithTwoOthers(window, 2);

    // Byte 0 is the type and 120 the value behind it, which the callback reports. Type 3 and a
    // null message add no entry.
    const uint8_t limit[4] = {1, 120, 0, 0};
    const uint8_t otherLimitKind[4] = {3, 120, 0, 0};
    window.logic->OnFamilyLimitChanged(As<FamilyLimitMessage>(limit));
    window.logic->OnFamilyLimitChanged(As<FamilyLimitMessage>(otherLimitKind));
    window.logic->OnFamilyLimitChanged(nullptr);
    EXPECT_EQ(window.Take(), Journal({"ui 524 120"}));

    // The types are counted separately for each message: 1 is accepted for the limit above but
    // ignored here, where 2 is the right one.
    const uint8_t room[5] = {2, 9, 0, 0, 0};
    const uint8_t otherRoomKind[5] = {1, 9, 0, 0, 0};
    window.logic->OnFamilyTalkRoomChanged(As<TalkRoomMessage>(room));
    window.logic->OnFamilyTalkRoomChanged(As<TalkRoomMessage>(otherRoomKind));
    window.logic->OnFamilyTalkRoomChanged(nullptr);
    EXPECT_EQ(window.Take(), Journal({"ui 179 1"}));

    // The family module sends the office rows again, then the material count.
    const uint8_t slots[4] = {2, 1, 0, 3};
    // Type 2 of the same limit message sets the office slots, so it ends in the family module's
    // callbacks and not in "ui 524".
    window.logic->OnFamilyLimitChanged(As<FamilyLimitMessage>(slots));
    const Journal journal = window.Take();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "ui 293 ");
}

TEST(MemberListReply, RedrawsTheFamilyInfo)
{
    MainHost window;
    JoinWithTwoOthers(window);
    const auto record = FamilyRecordBuilder().Member({.id = kLocalPlayerId, .name = "Me"}).Build();
    // A whole family record is passed as the member list, which works only as long as both lay out
    // the members in the same way. The list replaces the three members joined before, so one
    // remains.
    window.logic->OnMemberList(reinterpret_cast<const FamilyMemberList*>(record.get()));
    EXPECT_EQ(window.family->GetMemberCount(), 1);
    EXPECT_EQ(CallbacksOf(window.Take(), {179}), Journal({"ui 179 1"}));
}

}  // namespace
