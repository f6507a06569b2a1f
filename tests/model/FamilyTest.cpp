#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ByteStream.h"
#include "ModelHost.h"
#include "RecordBuilder.h"
#include "model/FamilyMember.h"

namespace kinhall::testing {
namespace {

// Collects the ids in list order, so comparing the result checks the sorting as well as who is a
// member.
std::vector<uint64_t> MemberIds(IFamily& family)
{
    std::vector<uint64_t> ids;
    for (int i = 0; i < family.GetMemberCount(); ++i)
        ids.push_back(family.GetMemberAt(i)->GetId());
    return ids;
}

// The interface takes an id as two halves, the low one first; this keeps the tests on whole 64-bit
// ids.
IFamilyMember* Find(IFamily& family, uint64_t id) { return family.FindMember(LowHalf(id), HighHalf(id)); }

// The family-info record as AddSelf reads it: position at 41, member values at 256 and 264.
struct InfoRecord {
    // The array is zeroed before this body runs, so every byte not written here reaches AddSelf as
    // zero.
    explicit InfoRecord(int position, int32_t column8 = 0, int32_t warScore = 0)
    {
        bytes[41] = static_cast<uint8_t>(position);
        ByteWriter writer(bytes.data(), bytes.size());
        writer.I32(256, column8);
        writer.I32(264, warScore);
    }
    // The pointer looks into this object. A call such as AddSelf(InfoRecord(3).get()) is fine
    // because the temporary lives until the whole statement ends, but the pointer must not be kept
    // longer.
    const FamilyInfoRecord* get() const { return reinterpret_cast<const FamilyInfoRecord*>(bytes.data()); }

    // The highest write above is four bytes at 264, ending at 268, well inside the array.
    std::array<uint8_t, 419> bytes {};
};

TEST(FamilyIntake, RebuildPutsTheLocalMemberFirstWhereverItIs)
{
    ModelHost host;
    // The local player stands in the middle and has the name that sorts last, so neither record
    // order nor name order could put him in front.
    const auto record = FamilyRecordBuilder()
                            .Name("Oakhall")
                            .Member({.id = 11, .name = "Ann"})
                            .Member({.id = kLocalPlayerId, .name = "Zed"})
                            .Member({.id = 12, .name = "Bob"})
                            .Build();

    EXPECT_EQ(host.family->SetFamilyRecord(record.get()), 1);

    EXPECT_EQ(host.family->HasFamily(), 1);
    EXPECT_STREQ(host.family->GetFamilyName(), "Oakhall");
    EXPECT_EQ(MemberIds(*host.family), (std::vector<uint64_t> {kLocalPlayerId, 11, 12}));
    EXPECT_EQ(host.family->GetSelf(), host.family->GetMemberAt(0));
}

TEST(FamilyIntake, MergeUpdatesKnownMembersInPlaceAndKeepsUnmentionedOnes)
{
    ModelHost host;
    // The built record is a temporary that is gone after this statement, so all later checks read
    // what the family holds itself.
    host.family->SetFamilyRecord(FamilyRecordBuilder()
                                     .Member({.id = 11, .name = "Ann", .level = 10})
                                     .Member({.id = 12, .name = "Bob"})
                                     .Member({.id = kLocalPlayerId, .name = "Me"})
                                     .Build()
                                     .get());
    // Taken before the merge, so that the comparison below shows the same object was updated and
    // not replaced by a new one with the same id.
    IFamilyMember* ann = Find(*host.family, 11);

    host.family->SetFamilyRecord(FamilyRecordBuilder()
                                     .Mode(kMergeMode)
                                     .Member({.id = 13, .name = "Cid"})
                                     .Member({.id = 11, .name = "Ann", .level = 20})
                                     .Build()
                                     .get());

    EXPECT_EQ(Find(*host.family, 11), ann);
    EXPECT_EQ(ann->GetLevel(), 20);
    // Cid was sent first but sorts last by name. Bob and the local member were not in the second
    // record and stay because it is a merge.
    EXPECT_EQ(MemberIds(*host.family), (std::vector<uint64_t> {kLocalPlayerId, 11, 12, 13}));
}

TEST(FamilyIntake, RebuildWithoutMembersLeavesNone)
{
    ModelHost host;
    host.family->SetFamilyRecord(FamilyRecordBuilder().Member({.id = 11}).Member({.id = 12}).Build().get());

    // An empty rebuild is a valid record: it drops 11 and 12, where a merge would have kept them.
    host.family->SetFamilyRecord(FamilyRecordBuilder().Build().get());

    EXPECT_EQ(host.family->GetMemberCount(), 0);
}

TEST(FamilyIntake, MemberCountIsKeptToTheTable)
{
    const struct {
        int16_t sent;
        int kept;
    } cases[] = {{-5, 0}, {kMaxMembers + 1, kMaxMembers}, {INT16_MAX, kMaxMembers}};
    for (const auto& c : cases) {
        ModelHost host;
        FamilyRecordBuilder builder;
        for (int i = 0; i < kMaxMembers; ++i)
            builder.Member({.id = static_cast<uint64_t>(100 + i)});
        builder.Raw().memberCount.set(c.sent);

        host.family->SetFamilyRecord(builder.Build().get());

        EXPECT_EQ(host.family->GetMemberCount(), c.kept) << c.sent;
        EXPECT_EQ(host.family->GetFamilyRecord()->memberCount.get(), c.kept) << c.sent;
    }
}

TEST(FamilyIntake, MemberListReplacesOnlyTheHeadAndTheMembers)
{
    ModelHost host;
    host.family->SetFamilyRecord(FamilyRecordBuilder().Name("Oakhall").Member({.id = 11}).Build().get());
    // The list is built as a whole record with another name. Were more than the head and the
    // members copied, Elmhall would show up below.
    const auto list = FamilyRecordBuilder().Name("Elmhall").Member({.id = 12}).Member({.id = 13}).Build();

    EXPECT_EQ(host.family->SetMemberList(reinterpret_cast<const FamilyMemberList*>(list.get())), 1);

    EXPECT_STREQ(host.family->GetFamilyName(), "Oakhall");
    // Member 11 is gone: the list replaces the members and does not add to them.
    EXPECT_EQ(MemberIds(*host.family), (std::vector<uint64_t> {12, 13}));
}

// The member-list intake runs the record intake on the stored record itself.
TEST(FamilyIntake, TheStoredRecordCanBeTakenInAgain)
{
    ModelHost host;
    host.family->SetFamilyRecord(FamilyRecordBuilder().Name("Oakhall").Member({.id = 11}).Build().get());

    // This points into the family's own storage, so source and target of the next two intakes are
    // the same memory. An intake that cleared its record before reading the new one would lose the
    // name and the member.
    const auto* stored = reinterpret_cast<const FamilyMemberList*>(host.family->GetFamilyRecord());
    EXPECT_EQ(host.family->SetMemberList(stored), 1);
    EXPECT_EQ(host.family->SetFamilyRecord(host.family->GetFamilyRecord()), 1);

    EXPECT_STREQ(host.family->GetFamilyName(), "Oakhall");
    EXPECT_EQ(MemberIds(*host.family), (std::vector<uint64_t> {11}));
}

TEST(FamilyIntake, NullRecordsChangeNothing)
{
    ModelHost host;
    host.family->SetFamilyRecord(FamilyRecordBuilder().Member({.id = 11}).Build().get());
    // Takes away whatever change the first intake left, so that the flag read at the end can only
    // come from the two null calls.
    host.family->TakeChangedFlag();

    EXPECT_EQ(host.family->SetFamilyRecord(nullptr), 0);
    EXPECT_EQ(host.family->SetMemberList(nullptr), 0);

    EXPECT_EQ(host.family->GetMemberCount(), 1);
    EXPECT_EQ(host.family->TakeChangedFlag(), 0);
}

// "\xBC\xD2" is one two-byte character: 16 of them fill a 32-byte field.
TEST(FamilyIntake, TextsThatFillTheirFieldAreTerminatedInsideWithoutSplittingACharacter)
{
    std::string characters;
    for (int i = 0; i < 16; ++i)
        characters += "\xBC\xD2";
    const struct {
        std::string full;
        std::string kept;
    } cases[] = {
        {std::string(32, 'n'), std::string(32, 'n').substr(0, 31)},
        {characters, characters.substr(0, 30)},
        {"n" + characters.substr(0, 30) + "n", "n" + characters.substr(0, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.full));
        ModelHost host;
        host.family->SetFamilyRecord(
            FamilyRecordBuilder().Name(c.full.c_str()).Member({.id = 11, .name = c.full.c_str()}).Build().get());

        EXPECT_EQ(std::string(host.family->GetFamilyName()), c.kept);
        EXPECT_EQ(std::string(Find(*host.family, 11)->GetName()), c.kept);
    }
}

TEST(FamilyIntake, WorksWithoutTheMainLogic)
{
    FakeHost host;
    // Set up by hand with Init, in place of the ModelHost of the other tests, and ended by the
    // Destroy call below, not by a delete here.
    auto* family = new CFamily;
    family->Init(&host.kernel, &host.manager);

    EXPECT_EQ(family->SetFamilyRecord(
                  FamilyRecordBuilder().Member({.id = 11, .online = true}).Member({.id = 12}).Build().get()),
              1);
    EXPECT_EQ(family->GetMemberCount(), 2);
    EXPECT_EQ(family->GetOnlineMemberCount(), 1);
    // Nothing here can name a local player, so the call must leave the two members as they are.
    family->AddSelf(InfoRecord(3).get());
    EXPECT_EQ(family->GetMemberCount(), 2);
    family->Destroy();
}

TEST(FamilyMembers, AddMemberWithAKnownIdUpdatesThatMember)
{
    ModelHost host;
    host.family->SetFamilyRecord(FamilyRecordBuilder().Member({.id = 11, .name = "Ann", .level = 10}).Build().get());
    // Kept across the next call to show that a known id is updated in the same object.
    IFamilyMember* ann = Find(*host.family, 11);

    EXPECT_EQ(host.family->AddMember(MakeMember({.id = 11, .name = "Ann", .level = 20})), 1);
    EXPECT_EQ(host.family->AddMember(MakeMember({.id = 12, .name = "Bob", .online = true})), 1);

    EXPECT_EQ(MemberIds(*host.family), (std::vector<uint64_t> {11, 12}));
    EXPECT_EQ(Find(*host.family, 11), ann);
    EXPECT_EQ(ann->GetLevel(), 20);
    // Ann was not sent as online, so Bob is first in the online list although he is second among
    // all members.
    EXPECT_EQ(host.family->GetOnlineMemberAt(0), Find(*host.family, 12));
    // Asserted and not just expected, because back() on an empty vector is undefined.
    ASSERT_FALSE(host.chat.names.empty());
    EXPECT_EQ(host.chat.names.back().name, "Bob");
    EXPECT_EQ(host.chat.names.back().id, 12u);
}

TEST(FamilyMembers, AddSelfKeepsOneLocalMemberAndUpdatesItsValues)
{
    ModelHost host;
    host.family->SetFamilyRecord(FamilyRecordBuilder().Member({.id = kLocalPlayerId, .name = "Me"}).Build().get());

    host.family->AddSelf(InfoRecord(3, 500, 77).get());
    host.family->AddSelf(InfoRecord(2, 600, 88).get());

    ASSERT_EQ(host.family->GetMemberCount(), 1);
    IFamilyMember* self = host.family->GetSelf();
    ASSERT_NE(self, nullptr);
    EXPECT_STREQ(self->GetName(), "Me");
    EXPECT_EQ(self->GetPosition(), 2);
    EXPECT_EQ(self->GetColumn8Value(), 600);
    EXPECT_EQ(self->GetRecord()->warScore.get(), 88);
}

TEST(FamilyMembers, AddSelfBeforeTheRecordMakesTheLocalMember)
{
    ModelHost host;

    // No family record has come yet, so there is no member to update and one is made with the
    // local player's id.
    host.family->AddSelf(InfoRecord(4, 500, 77).get());

    ASSERT_EQ(MemberIds(*host.family), (std::vector<uint64_t> {kLocalPlayerId}));
    EXPECT_EQ(host.family->GetSelf()->GetPosition(), 4);
    EXPECT_EQ(host.family->GetSelf()->GetColumn8Value(), 500);
}

TEST(FamilyMembers, AddSelfWithoutALocalPlayerMakesNoMember)
{
    // Two ways to have no local player: the host without its actor manager, and the manager
    // present but with no main player.
    for (bool actorMgr : {false, true}) {
        ModelHost host({.actorMgr = actorMgr});
        host.actors.mainPlayer = nullptr;

        host.family->AddSelf(InfoRecord(3).get());

        EXPECT_EQ(host.family->GetMemberCount(), 0) << actorMgr;
    }
}

TEST(FamilyMembers, RemoveMemberKeepsTheOthersInOrder)
{
    ModelHost host;
    host.family->SetFamilyRecord(FamilyRecordBuilder()
                                     .Member({.id = 11, .name = "Ann", .online = true})
                                     .Member({.id = 12, .name = "Bob", .online = true})
                                     .Member({.id = 13, .name = "Cid"})
                                     .Build()
                                     .get());

    EXPECT_EQ(host.family->RemoveMember(LowHalf(12), HighHalf(12)), 1);
    // An unknown id gives 0 and leaves both lists alone.
    EXPECT_EQ(host.family->RemoveMember(LowHalf(99), HighHalf(99)), 0);

    EXPECT_EQ(MemberIds(*host.family), (std::vector<uint64_t> {11, 13}));
    // Two were online before; the removal must take Bob out of the online list as well as the
    // member list.
    EXPECT_EQ(host.family->GetOnlineMemberCount(), 1);
}

TEST(FamilyMembers, UpdateMemberOfAnUnknownIdIsRefused)
{
    ModelHost host;
    host.family->SetFamilyRecord(FamilyRecordBuilder().Member({.id = 11}).Build().get());

    // An unknown id adds nothing here, unlike AddMember, which makes a new member of it.
    EXPECT_EQ(host.family->UpdateMember(MakeMember({.id = 12})), 0);
    EXPECT_EQ(MemberIds(*host.family), (std::vector<uint64_t> {11}));
}

TEST(FamilyMembers, LookUpsByPositionAndShortId)
{
    ModelHost host;
    // The low half of this id is 0x31 and its high half is not zero, so the short lookup below has
    // to find it without being given the high part.
    FamilyMemberRecord shortIdMember = MakeMember({.id = 0x0001000000000031, .position = 5});
    host.family->SetFamilyRecord(FamilyRecordBuilder()
                                     .Member({.id = 11, .name = "A", .position = 5})
                                     .Member({.id = 12, .name = "B", .position = 2})
                                     .Member(shortIdMember)
                                     .Member({.id = 14, .name = "D", .position = 4})
                                     .Build()
                                     .get());

    EXPECT_EQ(host.family->GetLeader()->GetId(), 12u);
    // The positions in the record are 5, 2, 5 and 4, so nobody holds this one and the lookup gives
    // null.
    EXPECT_EQ(host.family->GetSubLeader(), nullptr);
    EXPECT_EQ(host.family->GetPosition4Holder()->GetId(), 14u);
    EXPECT_EQ(host.family->GetPosition5Holders().size(), 2u);
    EXPECT_EQ(host.family->FindMemberByShortId(0x31)->GetId(), 0x0001000000000031u);
    // A short id of 0 is not refused: it yields a member, here 11.
    EXPECT_EQ(host.family->FindMemberByShortId(0)->GetId(), 11u);
    // Four members take the indexes 0 to 3, so 4 is the first past the end. It and a negative
    // index both give null.
    EXPECT_EQ(host.family->GetMemberAt(4), nullptr);
    EXPECT_EQ(host.family->GetMemberAt(-1), nullptr);
}

FamilyApplicant Applicant(uint64_t id, const char* name = "")
{
    FamilyApplicant applicant {};
    applicant.playerId.set(id);
    FillText(applicant.name, name);
    return applicant;
}

TEST(FamilyApplicants, AddRefusesAKnownIdAndAFullTable)
{
    ModelHost host;
    const FamilyApplicant first = Applicant(1, "Ann");

    EXPECT_EQ(host.family->AddApplicant(&first), 1);
    EXPECT_EQ(host.family->AddApplicant(&first), 0);
    // Id 1 is already in, so ids 2 up to the limit fill the table exactly.
    for (uint64_t id = 2; id <= kMaxApplicants; ++id) {
        const FamilyApplicant next = Applicant(id);
        EXPECT_EQ(host.family->AddApplicant(&next), 1);
    }
    // A fresh id, so that the refusal can only come from the full table and not from a duplicate.
    const FamilyApplicant oneTooMany = Applicant(kMaxApplicants + 1);
    EXPECT_EQ(host.family->AddApplicant(&oneTooMany), 0);

    EXPECT_EQ(host.family->GetApplicantCount(), kMaxApplicants);
    EXPECT_STREQ(host.family->GetApplicantAt(0)->name, "Ann");
}

TEST(FamilyApplicants, RemovalMovesTheLaterEntriesDown)
{
    ModelHost host;
    for (uint64_t id : {1, 2, 3, 4}) {
        const FamilyApplicant applicant = Applicant(id);
        host.family->AddApplicant(&applicant);
    }

    EXPECT_EQ(host.family->RemoveApplicant(LowHalf(2), HighHalf(2)), 1);
    EXPECT_EQ(host.family->RemoveApplicantAt(0), 1);
    EXPECT_EQ(host.family->RemoveApplicantAt(2), 0);
    EXPECT_EQ(host.family->RemoveApplicantAt(-1), 0);
    EXPECT_EQ(host.family->RemoveApplicant(LowHalf(9), HighHalf(9)), 0);

    ASSERT_EQ(host.family->GetApplicantCount(), 2);
    EXPECT_EQ(host.family->GetApplicantAt(0)->playerId.get(), 3u);
    EXPECT_EQ(host.family->GetApplicantAt(1)->playerId.get(), 4u);
    EXPECT_EQ(host.family->GetApplicantAt(2), nullptr);
}

TEST(FamilyTexts, OnlyTextsThatFitWithTheirTerminatorAreStored)
{
    struct Field {
        const char* what;
        size_t width;
        std::function<int(IFamily&, const char*)> set;
        std::function<const char*(IFamily&)> get;
    };
    // SetFamilyName has no result, so its wrapper returns 1 whatever happens; for the name only
    // the stored text shows a refusal. The results of the other two setters are checked after the
    // loop.
    const Field fields[] = {
        {"name", 32, [](IFamily& f, const char* t) { f.SetFamilyName(t); return 1; },
         [](IFamily& f) { return f.GetFamilyName(); }},
        {"notice", 361, [](IFamily& f, const char* t) { return f.SetNotice(t); },
         [](IFamily& f) { return f.GetNotice(); }},
        {"declaration", 361, [](IFamily& f, const char* t) { return f.SetDeclaration(t); },
         [](IFamily& f) { return f.GetDeclaration(); }},
    };
    for (const Field& field : fields) {
        ModelHost host;
        // One less than the width is the longest text that still fits with its terminator: 31
        // characters for the name, 360 for the other two.
        const std::string longest(field.width - 1, 'a');
        const std::string tooLong(field.width, 'b');

        EXPECT_EQ(field.set(*host.family, longest.c_str()), 1) << field.what;
        // A text one too long and a null must both leave the earlier text whole, neither cut nor
        // cleared. The b characters would give away a partial copy.
        field.set(*host.family, tooLong.c_str());
        field.set(*host.family, nullptr);
        EXPECT_EQ(field.get(*host.family), longest) << field.what;

        // A short text over the longest one shows that nothing of the old tail stays readable.
        field.set(*host.family, "short");
        EXPECT_STREQ(field.get(*host.family), "short") << field.what;
    }
    ModelHost host;
    EXPECT_EQ(host.family->SetNotice(std::string(361, 'b').c_str()), 0);
    EXPECT_EQ(host.family->SetDeclaration(nullptr), 0);
}

TEST(FamilyValues, NegativeValuesReadAsZeroButTheHeadAsStored)
{
    ModelHost host;
    FamilyRecordBuilder builder;
    builder.Level(-5);
    builder.Raw().head.set(int32_t {-3});
    builder.Raw().infoValue1.set(int32_t {-1});
    builder.Raw().infoValue4.set(int32_t {44});
    builder.Raw().infoValue3.set(int32_t {33});
    builder.Raw().infoValue6.set(int32_t {66});
    builder.Raw().infoValue5.set(int32_t {-55});
    host.family->SetFamilyRecord(builder.Build().get());

    EXPECT_EQ(host.family->GetFamilyLevel(), 0);
    EXPECT_EQ(host.family->GetRecordHead(), -3);
    EXPECT_EQ(host.family->GetInfoValue1(), 0);
    EXPECT_EQ(host.family->GetInfoValue4(), 44);
    EXPECT_EQ(host.family->GetInfoValue3(), 33);
    EXPECT_EQ(host.family->GetInfoValue6(), 66);
    EXPECT_EQ(host.family->GetInfoValue5(), 0);
}

TEST(FamilyValues, UpgradeStateKeepsTo1To5)
{
    ModelHost host;
    const struct {
        uint32_t state;
        int result;
        int stored;
    } cases[] = {{3, 1, 3}, {0, 0, 3}, {6, 0, 3}, {1, 1, 1}, {5, 1, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(host.family->SetUpgradeState(c.state), c.result) << c.state;
        EXPECT_EQ(host.family->GetUpgradeState(), c.stored) << c.state;
    }
}

TEST(FamilyValues, AgateIsTheFirstStockEntryOfItsItem)
{
    ModelHost host;
    EXPECT_EQ(host.family->GetFamilyAgate(), 0);

    MaterialStockEntry* stock = host.family->GetFamilyRecord()->materials;
    stock[0].itemId.set(int32_t {20200423});
    stock[0].amount.set(int32_t {5});
    stock[2].itemId.set(int32_t {20201260});
    stock[2].amount.set(int32_t {70});
    stock[4].itemId.set(int32_t {20201260});
    stock[4].amount.set(int32_t {90});

    EXPECT_EQ(host.family->GetFamilyAgate(), 70);
}

TEST(FamilyReset, ClearsRecordMembersLogsAndTheSortOrder)
{
    ModelHost host;
    host.family->SetFamilyRecord(
        FamilyRecordBuilder().Member({.id = 11}).Logs(MakeLogBlock({{100, 5}})).Build().get());
    // Moves the order away from the default, so that the order after Reset shows whether this
    // choice was dropped.
    host.family->SetSortColumn(3);

    host.family->Reset();

    EXPECT_EQ(host.family->HasFamily(), 0);
    EXPECT_EQ(host.family->GetMemberCount(), 0);
    EXPECT_TRUE(host.family->GetAllLogs().empty());
    // The intake above was a change; Reset must not leave it to be reported afterwards.
    EXPECT_EQ(host.family->TakeChangedFlag(), 0);
    // Sorted by name again, the smaller first.
    host.family->AddMember(MakeMember({.id = 12, .name = "Cid", .level = 3}));
    // Ann is added after Cid and still comes first.
    host.family->AddMember(MakeMember({.id = 13, .name = "Ann", .level = 1}));
    EXPECT_EQ(MemberIds(*host.family), (std::vector<uint64_t> {13, 12}));
}

TEST(FamilyItemLevels, AreKeptByTheUpgradeLogic)
{
    ItemLevelList levels {};
    levels.entries[0].itemId.set(int32_t {38963});
    levels.entries[0].level = 4;
    levels.entries[1].itemId.set(int32_t {38964});
    levels.entries[1].level = 2;

    {
        ModelHost host({.upgradeLogic = true});
        levels.count = 2;
        host.family->SetItemLevels(&levels);
        EXPECT_EQ(host.family->GetItemLevel(38963), 4);
        EXPECT_EQ(host.family->GetItemLevel(38965), 0);
        levels.count = 1;
        host.family->SetItemLevels(&levels);
        EXPECT_EQ(host.family->GetItemLevel(38964), 0);
        host.family->SetItemLevels(nullptr);
        EXPECT_EQ(host.family->GetItemLevel(38963), 4);
    }
    ModelHost withoutUpgrade;
    levels.count = 2;
    withoutUpgrade.family->SetItemLevels(&levels);
    EXPECT_EQ(withoutUpgrade.family->GetItemLevel(38963), 0);
    EXPECT_EQ(withoutUpgrade.family->GetValidItemLevel(38963), 0);
}

TEST(FamilyItemLevels, ACountAboveTheListIsKeptToIt)
{
    ModelHost host({.upgradeLogic = true});
    ItemLevelList levels {};
    levels.entries[39].itemId.set(int32_t {7});
    levels.entries[39].level = 9;
    levels.count = 45;

    host.family->SetItemLevels(&levels);

    EXPECT_EQ(host.family->GetItemLevel(7), 9);
}

}  // namespace
}  // namespace kinhall::testing
