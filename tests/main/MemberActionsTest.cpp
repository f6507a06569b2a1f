// The main window's member commands: who may dismiss, appoint, invite and leave, what a
// refusal shows, and which request an accepted command becomes; the leader hand-over box;
// the notice and declaration; the role predicates.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MainHost.h"
#include "texts/GbkTexts.h"

namespace {

using namespace kinhall::testing;

// Commands take an id as two 32-bit halves; for the target they are 17 and 3.
const uint32_t kTargetLo = LowHalf(kTargetId);
const uint32_t kTargetHi = HighHalf(kTargetId);
const uint32_t kSelfLo = LowHalf(kLocalPlayerId);
const uint32_t kSelfHi = HighHalf(kLocalPlayerId);
// No family in these tests contains this id. Its halves are 153 and 4, so neither can be mistaken
// for one of the target's.
constexpr uint64_t kStrangerId = 0x0000000400000099;

// The user data the hand-over box is shown with. The closing record must bring the same number
// back, or the answer is not taken.
constexpr int kHandOverBoxData = 99887766;

// Builds an entry the way the protocol fake writes it; `words` has to start with its own blank, as
// the results of Words do.
std::string Request(const char* operation, const std::string& words = "") { return operation + words; }
std::string Tip(int id) { return "tip " + std::to_string(id); }

// A family of the local player at `own` and, when given, the target at `target`.
void JoinAs(MainHost& window, int own, std::optional<int> target)
{
    // Without a target the family holds the local player alone, so a command about kTargetId then
    // names an outsider.
    if (target)
        window.Join({{.id = kLocalPlayerId, .name = "Me", .position = own},
                     {.id = kTargetId, .name = "Ann", .position = *target}});
    else
        window.Join({{.id = kLocalPlayerId, .name = "Me", .position = own}});
}

// `expected` is the whole journal of the command, so a request sent along with a refusal tip fails
// the row as well.
struct CommandCase {
    const char* what;
    // Positions as the rows name them: 0 member, 1 elite, 2 leader, 3 sub-leader, 4 elder, 5
    // steward. 6 and 7 have no name here; as targets they are dismissed like a plain member.
    int own;
    std::optional<int> target;  // the target member's position; none: not in the family
    // A std::function, because some rows pass a plain function and others the lambda that Appoint
    // returns.
    std::function<void(CFamilyMainUILogic&)> command;
    Journal expected;
};

void Kick(CFamilyMainUILogic& logic) { logic.OnKickMember(kTargetLo, kTargetHi); }
std::function<void(CFamilyMainUILogic&)> Appoint(int position)
{
    // The position is captured by value, since the lambda is run long after Appoint has returned.
    return [position](CFamilyMainUILogic& logic) { logic.OnAppointMember(kTargetLo, kTargetHi, position); };
}
// Position 4 is one the leader may give to another member, so the refusal can only come from the
// target being the player.
void AppointSelf(CFamilyMainUILogic& logic) { logic.OnAppointMember(kSelfLo, kSelfHi, 4); }
void Invite(CFamilyMainUILogic& logic) { logic.OnInvitePlayer(LowHalf(kStrangerId), HighHalf(kStrangerId)); }
void Leave(CFamilyMainUILogic& logic) { logic.OnLeaveFamily(); }

const std::string kStrangerWords = Words({LowHalf(kStrangerId), HighHalf(kStrangerId)});

// For dismissals the player's own position is judged first: 0, 1 and 5 get tip 22175. Then the
// target's: 0, 6 and 7 may go, while 1, 2, 3 and 5 give tip 22132. Appointing is narrower, as an
// elder (4) may dismiss but gets tip 22174 here.
TEST(MemberActions, OwnPositionAndTargetDecideBetweenTipAndRequest)
{
    // Appointing to 0 follows the dismissal rule for the target, so 3 to 0 gives tip 22132 while 6
    // to 0 is sent as SetMemberPosition. An unchanged position, 8, -1 and a target outside the
    // family end without a tip. An accepted invitation is the one command here with two entries:
    // the request, then tip 22185.
    const std::vector<CommandCase> cases {
        {"a member may not dismiss", 0, 6, Kick, {Tip(22175)}},
        {"an elite may not dismiss", 1, 0, Kick, {Tip(22175)}},
        {"a steward may not dismiss", 5, 0, Kick, {Tip(22175)}},
        {"the leader dismisses a member", 2, 0, Kick, {Request("KickMember", kTargetWords)}},
        {"a sub-leader dismisses position 6", 3, 6, Kick, {Request("KickMember", kTargetWords)}},
        {"an elder dismisses position 7", 4, 7, Kick, {Request("KickMember", kTargetWords)}},
        {"the leader may not dismiss an elite", 2, 1, Kick, {Tip(22132)}},
        {"the leader may not dismiss the sub-leader", 2, 3, Kick, {Tip(22132)}},
        {"the leader may not dismiss a steward", 2, 5, Kick, {Tip(22132)}},
        {"a sub-leader may not dismiss the leader", 3, 2, Kick, {Tip(22132)}},
        {"dismissing someone outside the family", 2, std::nullopt, Kick, {}},

        {"a member may not appoint", 0, 6, Appoint(1), {Tip(22174)}},
        {"an elder may not appoint", 4, 6, Appoint(1), {Tip(22174)}},
        {"the leader appoints an elder", 2, 0, Appoint(4), {Request("SetMemberPosition", kTargetWords + " 4")}},
        {"a sub-leader appoints a steward", 3, 6, Appoint(5), {Request("SetMemberPosition", kTargetWords + " 5")}},
        {"the same position again", 2, 4, Appoint(4), {}},
        {"position 0 dismisses a member", 2, 6, Appoint(0), {Request("SetMemberPosition", kTargetWords + " 0")}},
        {"position 0 for an officer is refused like a kick", 2, 3, Appoint(0), {Tip(22132)}},
        {"appointing oneself", 2, 6, AppointSelf, {Tip(22254)}},
        {"position 8", 2, 6, Appoint(8), {}},
        {"position -1", 2, 6, Appoint(-1), {}},
        {"appointing someone outside the family", 2, std::nullopt, Appoint(4), {}},

        {"a member of position 0 may not invite", 0, std::nullopt, Invite, {Tip(22167)}},
        {"an elite invites", 1, std::nullopt, Invite, {Request("InvitePlayer", kStrangerWords), Tip(22185)}},
        {"a steward invites", 5, std::nullopt, Invite, {Request("InvitePlayer", kStrangerWords), Tip(22185)}},
        {"position 6 may not invite", 6, std::nullopt, Invite, {Tip(22167)}},

        {"the leader may not leave", 2, std::nullopt, Leave, {Tip(22169)}},
        {"a sub-leader leaves", 3, std::nullopt, Leave, {Request("LeaveFamily")}},
    };
    // Each row gets a fresh window, so neither journal entries nor state kept by the logic can
    // reach the next row. The trace puts the row's text into a failure message.
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.what);
        MainHost window;
        JoinAs(window, c.own, c.target);
        c.command(*window.logic);
        EXPECT_EQ(window.Take(), c.expected);
    }
}

// All four commands run into one journal, so the single tip 22192 also shows that dismissing,
// leaving and refreshing stay silent.
TEST(MemberActions, WithoutFamilyOnlyTheInvitationAnswersWithATip)
{
    MainHost window;
    window.logic->OnInvitePlayer(LowHalf(kStrangerId), HighHalf(kStrangerId));
    window.logic->OnKickMember(kTargetLo, kTargetHi);
    window.logic->OnLeaveFamily();
    window.logic->OnRefreshFamily();
    EXPECT_EQ(window.Take(), Journal({Tip(22192)}));
}

TEST(MemberActions, AnInvitationTheProtocolRefusedIsNotReportedAsSent)
{
    MainHost window;
    JoinAs(window, 2, std::nullopt);
    // The fake notes the request before it answers 0, so the attempt is still in the journal. What
    // must be absent is tip 22185, which follows an invitation that was taken.
    window.protocol.result = 0;
    Invite(*window.logic);
    EXPECT_EQ(window.Take(), Journal({Request("InvitePlayer", kStrangerWords)}));
}

// Position 3 against 6 is a pairing whose dismissal and leave are both sent when every partner is
// there, so silence here can only come from the missing one.
TEST(MemberActions, AMissingPartnerDropsTheCommandSilently)
{
    // Neither command would show a tip in this pairing, yet without the tip host the requests are
    // not sent either: the partners are needed before the rules are applied.
    const std::vector<std::pair<const char*, MainPartners>> missing {
        {"protocol module", {.protocol = RequestPartner::kNone}},
        {"tip host", {.tipHost = false}},
        {"family module", {.family = false}},
    };
    for (const auto& [what, partners] : missing) {
        SCOPED_TRACE(what);
        MainHost window(partners);
        JoinAs(window, 3, 6);
        Kick(*window.logic);
        Leave(*window.logic);
        EXPECT_EQ(window.Take(), Journal());
    }
}

TEST(MemberActions, RefreshAsksForTheRecordOnlyInAFamilyAndWithTheClock)
{
    {
        // This window lives in its own block so that it is gone before the next one is made; the
        // modules are single instances.
        MainHost window;
        JoinAs(window, 0, std::nullopt);
        window.logic->OnRefreshFamily();
        EXPECT_EQ(window.Take(), Journal({Request("RequestFamilyRecord")}));
    }
    // The same member and the same call as above, with only the clock missing, so the absent
    // request is due to the clock.
    MainHost withoutClock({.clock = false});
    JoinAs(withoutClock, 0, std::nullopt);
    withoutClock.logic->OnRefreshFamily();
    EXPECT_EQ(withoutClock.Take(), Journal());
}

TEST(MemberActions, SortingTakesColumnsOneToTwenty)
{
    // 0 and 21 lie just outside the accepted range on either side, and -1 stands for negative
    // input. A refused column does not even cause a redraw.
    for (const int column : {0, 21, -1}) {
        SCOPED_TRACE(column);
        MainHost window;
        JoinAs(window, 0, 6);
        window.logic->OnSortMembers(column);
        EXPECT_EQ(window.Take(), Journal());
    }
    // The two ends of the range. An accepted sort shows up as one redraw of part 2.
    for (const int column : {1, 20}) {
        SCOPED_TRACE(column);
        MainHost window;
        JoinAs(window, 0, 6);
        window.logic->OnSortMembers(column);
        EXPECT_EQ(window.Take(), Journal({"ui 179 2"}));
    }
}

// Leader hand-over: the box first, the request only when the box is accepted.

MessageBoxClosed Closed(int32_t kind, int32_t button, int32_t userData) { return {kind, button, userData}; }

// The answer of the hook the logic registered for closed boxes, as the host calls it.
int CloseBox(MainHost& window, MessageBoxClosed record)
{
    return window.ui.Hook(HookMessageBoxClosed)(&record, nullptr);
}

TEST(LeaderHandOver, TheBoxAsksAndTheAcceptedAnswerSendsOnce)
{
    MainHost window;
    JoinAs(window, 3, 0);
    Appoint(2)(*window.logic);
    EXPECT_EQ(window.Take(), Journal({"box 2 99887766 Check Message"}));
    ASSERT_EQ(window.ui.boxes.size(), 1u);
    EXPECT_EQ(window.ui.boxes[0].text, gbk::kHandOverQuestion);
    EXPECT_EQ(window.ui.boxes[0].caption, gbk::kHandOverCaption);

    EXPECT_EQ(CloseBox(window, Closed(2, 1, kHandOverBoxData)), 1);
    EXPECT_EQ(window.Take(), Journal({Request("SetMemberPosition", kTargetWords + " 2")}));

    // Nothing is pending any more: a second answer must not send the kick of id 0.
    EXPECT_EQ(CloseBox(window, Closed(2, 1, kHandOverBoxData)), 0);
    EXPECT_EQ(window.Take(), Journal());
}

TEST(LeaderHandOver, ACancelledBoxKeepsTheHandOverPending)
{
    MainHost window;
    JoinAs(window, 2, 4);
    Appoint(2)(*window.logic);
    window.Take();

    EXPECT_EQ(CloseBox(window, Closed(2, 0, kHandOverBoxData)), 0);
    EXPECT_EQ(window.Take(), Journal());
    EXPECT_EQ(CloseBox(window, Closed(2, 1, kHandOverBoxData)), 1);
    EXPECT_EQ(window.Take(), Journal({Request("SetMemberPosition", kTargetWords + " 2")}));
}

TEST(LeaderHandOver, OtherBoxesAreNotAnswered)
{
    MainHost window;
    JoinAs(window, 2, 4);
    Appoint(2)(*window.logic);
    window.Take();

    EXPECT_EQ(CloseBox(window, Closed(1, 1, kHandOverBoxData)), 0);
    EXPECT_EQ(CloseBox(window, Closed(2, 1, kHandOverBoxData + 1)), 0);
    EXPECT_EQ(window.ui.Hook(HookMessageBoxClosed)(nullptr, nullptr), 0);
    EXPECT_EQ(window.Take(), Journal());
}

TEST(LeaderHandOver, AnAnswerWithoutHandOverSendsNothing)
{
    MainHost window;
    JoinAs(window, 2, 4);
    EXPECT_EQ(CloseBox(window, Closed(2, 1, kHandOverBoxData)), 0);
    EXPECT_EQ(window.Take(), Journal());
}

TEST(Invitation, AcceptingAndRefusingEchoTheStoredInvitationOnce)
{
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "refuse");
        const std::string operation = accept ? "AcceptInvitation" : "RefuseInvitation";
        MainHost window;
        InvitationRecord invitation {};
        invitation.invitationId.set(uint64_t {0x000000B2000000A1});
        invitation.echoedWords[0].set(uint32_t {0xC3});
        invitation.echoedWords[1].set(uint32_t {0xD4});
        window.logic->OnInvitationReceived(invitation);
        window.Take();

        const auto answer = [&] {
            if (accept)
                window.logic->OnAcceptInvitation();
            else
                window.logic->OnRefuseInvitation();
        };
        answer();
        answer();
        EXPECT_EQ(window.Take(), Journal({operation + Words({0xA1, 0xB2, 0xC3, 0xD4}), operation + Words({0, 0, 0, 0})}));
    }
}

// Notice and declaration.

struct TextCase {
    const char* what;
    const char* current;
    const char* text;
    bool sent;
};

// The comparison ignores the case of plain letters, so "hELLO" counts as "Hello", but it takes a
// double-byte character as a whole. A length difference in either direction counts as a change.
TEST(FamilyTexts, AnUnchangedTextIsNotSent)
{
    const std::vector<TextCase> cases {
        {"the same text", "Hello", "Hello", false},
        {"another letter case", "Hello", "hELLO", false},
        {"a changed text", "Hello", "Hello!", true},
        {"a shorter text", "Hello", "Hell", true},
        {"the same double-byte text", "\xB0\x41\xB0\x42", "\xB0\x41\xB0\x42", false},
        // The trail bytes 0x41 and 0x61 are 'A' and 'a' alone, but here they are two
        // different characters.
        {"double-byte characters differing in a trail byte", "\xB0\x41", "\xB0\x61", true},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        MainHost window;
        // As leader the player may set both texts, so nothing but the comparison decides whether
        // they are sent.
        JoinAs(window, 2, std::nullopt);
        // The current texts are put into the family module directly, which gives the logic
        // something to compare with and sends no request.
        window.family->SetNotice(c.current);
        window.family->SetDeclaration(c.current);
        window.logic->OnSetNotice(c.text);
        window.logic->OnSetDeclaration(c.text);
        const Journal expected = c.sent ? Journal({std::string("SetNotice ") + c.text, std::string("SetDeclaration ") + c.text})
                                        : Journal();
        EXPECT_EQ(window.Take(), expected);
    }
}

// Both texts are tried at each position: the declaration is dropped without a tip, while the
// notice goes out even for a plain member at 0.
TEST(FamilyTexts, OnlyTheLeaderAndSubLeaderSetTheDeclaration)
{
    for (const int own : {0, 1, 4, 5}) {
        SCOPED_TRACE(own);
        MainHost window;
        JoinAs(window, own, std::nullopt);
        window.logic->OnSetDeclaration("New");
        window.logic->OnSetNotice("New");
        EXPECT_EQ(window.Take(), Journal({"SetNotice New"}));
    }
    // Position 3 passes here; the leader's right shows in the test above, where a changed
    // declaration is sent from position 2.
    MainHost window;
    JoinAs(window, 3, std::nullopt);
    window.logic->OnSetDeclaration("New");
    EXPECT_EQ(window.Take(), Journal({"SetDeclaration New"}));
}

// The logic remembers for each text that a request of its own is under way. The tip is shown only
// if that mark is set when the change comes back, and showing it uses the mark up.
TEST(FamilyTexts, TheConfirmationTipGoesToWhoSentTheChange)
{
    MainHost window;
    JoinAs(window, 2, std::nullopt);

    window.logic->OnSetNotice("One");
    window.logic->OnSetDeclaration("One");
    window.logic->OnNoticeChanged("One");
    window.logic->OnDeclarationChanged("One");
    // Tip 22114 belongs to the notice and 22113 to the declaration. Each tip comes before its
    // redraw, and the redraw happens whoever made the change.
    EXPECT_EQ(window.Take(), Journal({"SetNotice One", "SetDeclaration One", Tip(22114), "ui 179 1", Tip(22113),
                                      "ui 179 1"}));

    // Another member's change, or one that came back once already, shows no tip.
    window.logic->OnNoticeChanged("Two");
    window.logic->OnDeclarationChanged("Two");
    EXPECT_EQ(window.Take(), Journal({"ui 179 1", "ui 179 1"}));

    // A request the protocol turned down must not leave the mark behind, or the next change by
    // someone else would be confirmed to this player.
    window.protocol.result = 0;
    window.logic->OnSetNotice("Three");
    window.logic->OnNoticeChanged("Three");
    EXPECT_EQ(window.Take(), Journal({"SetNotice Three", "ui 179 1"}));

    window.protocol.result = 1;
    window.logic->OnSetNotice("Four");
    window.logic->OnSetDeclaration("Four");
    // One failure reply withdraws both marks, so neither of the two changes that follow shows a
    // tip.
    window.logic->OnModifyFamilyFailed(1);
    window.logic->OnNoticeChanged("Four");
    window.logic->OnDeclarationChanged("Four");
    EXPECT_EQ(window.Take(), Journal({"SetNotice Four", "SetDeclaration Four", "ui 179 1", "ui 179 1"}));
}

// Role predicates.

struct RoleCase {
    const char* what;
    std::optional<int> own;  // none: the player is not a member of the family
    bool leader;
    bool subLeader;
    int position;
};

// The last row is the one to watch: a player who is not among the members still counts as in a
// family and has position 0, the same as a plain member. GetMyPosition alone therefore cannot
// prove membership.
TEST(RolePredicates, FollowTheLocalPlayersMember)
{
    const std::vector<RoleCase> cases {
        {"leader", 2, true, false, 2},
        {"sub-leader", 3, false, true, 3},
        {"elder", 4, false, false, 4},
        {"member", 0, false, false, 0},
        {"not a member of the family", std::nullopt, false, false, 0},
    };
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(c.what);
        MainHost window;
        if (c.own)
            JoinAs(window, *c.own, 6);
        else
            window.Join({{.id = kTargetId, .position = 6}});
        EXPECT_TRUE(window.logic->IsInFamily());
        EXPECT_EQ(window.logic->IsLeader(), c.leader);
        EXPECT_EQ(window.logic->IsSubLeader(), c.subLeader);
        EXPECT_EQ(window.logic->GetMyPosition(), c.position);
    }
}

TEST(RolePredicates, AreFalseWithoutFamilyOrLocalPlayer)
{
    {
        MainHost noFamily;
        EXPECT_FALSE(noFamily.logic->IsInFamily());
        EXPECT_EQ(noFamily.logic->GetMyPosition(), 0);
    }
    {
        MainHost noPlayer;
        JoinAs(noPlayer, 2, 3);
        // Cleared after joining, so the family stays while the player is gone: IsInFamily needs
        // only the family, the role predicates need both.
        noPlayer.actors.mainPlayer = nullptr;
        EXPECT_TRUE(noPlayer.logic->IsInFamily());
        EXPECT_FALSE(noPlayer.logic->IsLeader());
        EXPECT_FALSE(noPlayer.logic->IsSubLeader());
        EXPECT_EQ(noPlayer.logic->GetMyPosition(), 0);
    }
    // The family object can still be joined here, but the logic has no way to it, so even
    // IsInFamily is false.
    MainHost noFamilyModule({.family = false});
    JoinAs(noFamilyModule, 2, 3);
    EXPECT_FALSE(noFamilyModule.logic->IsInFamily());
    EXPECT_FALSE(noFamilyModule.logic->IsLeader());
    EXPECT_FALSE(noFamilyModule.logic->IsSubLeader());
    EXPECT_EQ(noFamilyModule.logic->GetMyPosition(), 0);
}

}  // namespace
