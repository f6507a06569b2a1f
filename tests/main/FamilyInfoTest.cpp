// The short family-info records: what the family data module takes from them, the
// window refreshes, the upkeep warning in the family chat and the family news events.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ByteStream.h"
#include "HostEvents.h"
#include "MainHost.h"
#include "UICallbackNames.h"
#include "model/FamilyMember.h"
#include "protocol/FamilyOperation.h"
#include "texts/GbkTexts.h"

namespace kinhall::testing {
namespace {

// The low half is 17 and the high half is 3, so an id whose halves are swapped or cut to 32 bits
// no longer compares equal.
constexpr uint64_t kFamilyId = 0x0000000300000011;
constexpr int32_t kBarracks = 7001;

FamilyInfoRecord InfoRecord(int daysUnmaintained = 0)
{
    FamilyInfoRecord record {};
    record.hasFamily = 1;
    record.familyId.set(kFamilyId);
    std::strcpy(record.familyName, "Oakhall");
    record.myPosition = 3;
    record.itemLevels.count = 1;
    record.itemLevels.entries[0].itemId.set(kBarracks);
    record.itemLevels.entries[0].level = 4;
    record.familyLevel = 5;
    record.myMemberValue.set(int32_t {250});
    record.infoValue7.set(int32_t {77});
    record.myWarScore.set(int32_t {12});
    record.daysUnmaintained = static_cast<uint8_t>(daysUnmaintained);
    return record;
}

FamilyInfoUpdateRecord UpdateRecord(int daysUnmaintained = 0)
{
    FamilyInfoUpdateRecord record {};
    record.familyId.set(kFamilyId);
    std::strcpy(record.familyName, "Renamed");
    record.itemLevels.count = 1;
    record.itemLevels.entries[0].itemId.set(kBarracks);
    record.itemLevels.entries[0].level = 6;
    record.daysUnmaintained = static_cast<uint8_t>(daysUnmaintained);
    return record;
}

// Builds the expected chat text by putting the digits in place of the two characters "%d". The
// format has to contain "%d": otherwise find returns npos and replace throws std::out_of_range.
std::string UpkeepWarning(const std::string& days)
{
    std::string text = gbk::kUnmaintainedFamilyFormat;
    return text.replace(text.find("%d"), 2, days);
}

// Reduces the posted events to category and id, in posting order. It reads everything posted so
// far, so a test that wants only later events clears manager.posted first.
std::vector<HostEvent> FamilyNews(const FakeModuleManager& manager)
{
    std::vector<HostEvent> news;
    for (const PostedEvent& event : manager.posted) {
        // The OR is 0 only when all four parameters are 0, so one check covers them; a failure is
        // reported and the loop goes on.
        EXPECT_EQ(event.p1 | event.p2 | event.p3 | event.p4, 0);
        news.push_back({event.category, event.id});
    }
    return news;
}

// Operation and sub-operation of each request the network was handed.
std::vector<std::pair<int, int>> Requests(const FakeNetwork& network)
{
    std::vector<std::pair<int, int>> requests;
    // The operation is the 16-bit value at offset 0 and the sub-operation the byte at offset 2;
    // at(2) throws if a request is shorter than three bytes.
    for (const SentProtocol& sent : network.sent)
        requests.emplace_back(ByteReader(sent.bytes.data(), sent.bytes.size()).U16(0), sent.bytes.at(2));
    return requests;
}

// Compared as a whole vector, so part "1" has to come before part "2" and a third refresh would
// fail the test.
const std::vector<UICall> kBothWindowParts = {{ui_callback::kUpdateFamilyMainUI, "1"},
                                              {ui_callback::kUpdateFamilyMainUI, "2"}};

TEST(FamilyInfo, ARecordOfAFamilyFillsTheFamilyDataAndTheLocalMember)
{
    MainHost host;

    host.logic->OnFamilyInfo(InfoRecord());

    EXPECT_EQ(host.family->GetFamilyId(), kFamilyId);
    EXPECT_STREQ(host.family->GetFamilyName(), "Oakhall");
    EXPECT_EQ(host.family->GetFamilyLevel(), 5);
    EXPECT_EQ(host.family->GetFamilyRecord()->infoValue7.get(), 77);
    EXPECT_EQ(host.upgrade->GetItemLevel(kBarracks), 4);
    IFamilyMember* me = host.family->FindMember(LowHalf(kLocalPlayerId), HighHalf(kLocalPlayerId));
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->GetPosition(), 3);
    EXPECT_EQ(me->GetColumn8Value(), 250);

    EXPECT_EQ(host.ui.calls, kBothWindowParts);
    EXPECT_EQ(FamilyNews(host.manager), std::vector<HostEvent> {host_events::kFamilyInfoArrived});
    EXPECT_TRUE(host.chat.lines.empty());
}

// Delivers a family first so that there is something to empty, then drops the calls and news of
// that first delivery.
TEST(FamilyInfo, ARecordWithoutAFamilyEmptiesTheFamilyData)
{
    MainHost host;
    host.logic->OnFamilyInfo(InfoRecord());
    host.ui.calls.clear();
    host.manager.posted.clear();

    FamilyInfoRecord noFamily = InfoRecord();
    // Only this flag changes; id, name and items stay filled in, so the flag alone must decide
    // that the family is gone.
    noFamily.hasFamily = 0;
    host.logic->OnFamilyInfo(noFamily);

    EXPECT_EQ(host.family->HasFamily(), 0);
    EXPECT_EQ(host.family->GetMemberCount(), 0);
    EXPECT_EQ(host.ui.calls, kBothWindowParts);
    EXPECT_EQ(FamilyNews(host.manager), std::vector<HostEvent> {host_events::kFamilyInfoArrived});
}

// The three deliveries share one chat, so two lines mean that 0 days stayed silent. 255 is the
// largest value of the byte and must be printed as "255"; read as a signed byte it would come out
// as -1.
TEST(FamilyInfo, DaysWithoutUpkeepAreAnnouncedInTheFamilyChannel)
{
    MainHost host;

    host.logic->OnFamilyInfo(InfoRecord(3));
    host.logic->OnFamilyInfo(InfoRecord(0));
    host.logic->OnFamilyInfo(InfoRecord(255));

    ASSERT_EQ(host.chat.lines.size(), 2u);
    EXPECT_EQ(host.chat.lines[0].channel, 46);
    EXPECT_EQ(host.chat.lines[0].kind, 16);
    EXPECT_EQ(host.chat.lines[0].text, UpkeepWarning("3"));
    EXPECT_EQ(host.chat.lines[1].text, UpkeepWarning("255"));
}

// The data module exists but is not offered to the manager. Even 3 days without upkeep then give
// no chat line, unlike an update record, which warns without that module too.
TEST(FamilyInfo, WithoutTheFamilyDataModuleARecordOnlyRaisesTheNews)
{
    MainHost host({.family = false});

    host.logic->OnFamilyInfo(InfoRecord(3));

    EXPECT_TRUE(host.ui.calls.empty());
    EXPECT_TRUE(host.chat.lines.empty());
    EXPECT_EQ(FamilyNews(host.manager), std::vector<HostEvent> {host_events::kFamilyInfoArrived});
}

// The requests pass through the library's protocol module, so the bytes handed to the network can
// be checked. The name stays "Oakhall" although the update says "Renamed", while the item level
// goes from 4 to 6.
TEST(FamilyInfo, AnUpdateTakesIdAndItemLevelsAndFetchesTheWholeRecordAgain)
{
    MainHost host({.protocol = RequestPartner::kOverNetwork});
    host.logic->OnFamilyInfo(InfoRecord());
    host.ui.calls.clear();
    host.manager.posted.clear();

    host.logic->OnFamilyInfoUpdate(UpdateRecord());

    EXPECT_EQ(host.family->GetFamilyId(), kFamilyId);
    EXPECT_STREQ(host.family->GetFamilyName(), "Oakhall");
    EXPECT_EQ(host.upgrade->GetItemLevel(kBarracks), 6);
    const std::vector<std::pair<int, int>> expected = {{static_cast<int>(FamilyOp::kFamilyData), 1},
                                                       {static_cast<int>(FamilyOp::kExtraInfo), 11}};
    // The network's list was not cleared after the first record, so this exact match also shows
    // that a full record sends no request of its own.
    EXPECT_EQ(Requests(host.network), expected);
    EXPECT_TRUE(host.ui.calls.empty());
    EXPECT_EQ(FamilyNews(host.manager), std::vector<HostEvent> {host_events::kFamilyInfoUpdated});
}

// With no partner to store the record or to take a request, the warning and the news must still
// come out and nothing may reach the network.
TEST(FamilyInfo, AnUpdateWarnsAboutUpkeepAlsoWithoutFamilyDataOrProtocolModule)
{
    MainHost host({.family = false, .protocol = RequestPartner::kNone});

    host.logic->OnFamilyInfoUpdate(UpdateRecord(2));

    ASSERT_EQ(host.chat.lines.size(), 1u);
    EXPECT_EQ(host.chat.lines[0].text, UpkeepWarning("2"));
    EXPECT_TRUE(host.network.sent.empty());
    EXPECT_EQ(FamilyNews(host.manager), std::vector<HostEvent> {host_events::kFamilyInfoUpdated});
}

// Exactly one UI call is expected. Its arguments only have to be present; their content is left
// open here.
TEST(FamilyInfo, ACreatedFamilyOpensTheFamilyWindow)
{
    MainHost host;

    host.logic->OnFamilyCreated();

    ASSERT_EQ(host.ui.calls.size(), 1u);
    EXPECT_EQ(host.ui.calls[0].id, ui_callback::kShowWindow);
    EXPECT_FALSE(host.ui.calls[0].args.empty());
}

}  // namespace
}  // namespace kinhall::testing
