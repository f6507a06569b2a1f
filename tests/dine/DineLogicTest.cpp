// The banquet logic's own interface, the questions it leaves to the finance logic, and
// the weekday its time table reads.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "SimHost.h"
#include "frame/OpenQuestions.h"
#include "support/LinkedFactories.h"
#include "frame/ServerTime.h"
#include "ui/dine/FamilyDineUILogic.h"

namespace {

using simhost::SimHost;

void RunLua(SimHost& host, const char* code)
{
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(luaL_dostring(host.Lua(), code), 0) << lua_tostring(host.Lua(), -1);
}

TEST(DineLogic, AsksAMemberPlaceQuestionInTheLibrarysOpenQuestions)
{
    SimHost host(simhost::testing::kLinkedFactories);
    host.Start();
    kinhall::OpenQuestions& questions = kinhall::OpenQuestions::OfLibrary();

    EXPECT_FALSE(questions.IsOpen(55155)) << "not asked yet";
    // Ten places open question 55155 and one place opens 55153. Close hands back the number of
    // places kept with the question, and nothing once it is closed.
    RunLua(host, "lua_AgateAddUpperLimit(10) lua_AgateAddUpperLimit(1)");
    EXPECT_EQ(questions.Close(55155), 10);
    EXPECT_FALSE(questions.Close(55155).has_value()) << "closed by its first answer";
    EXPECT_FALSE(questions.Close(55154).has_value()) << "5 places were never asked";
    EXPECT_EQ(questions.Close(55153), 1);
    // Seven matches none of the offers of 1, 5 or 10 places, so no question may open.
    RunLua(host, "lua_AgateAddUpperLimit(7)");
    EXPECT_FALSE(questions.IsOpen(55153) || questions.IsOpen(55154) || questions.IsOpen(55155))
        << "7 places are no offer";
}

TEST(DineLogic, GivesTheBanquetTimeWholeAsLastReceived)
{
    SimHost host(simhost::testing::kLinkedFactories);
    host.Start();
    CFamilyDineUILogic* dine = CFamilyDineUILogic::Instance();
    ASSERT_NE(dine, nullptr);
    // This is a copy, so it has to be fetched again after the reply. Before any reply its three
    // bytes are all zero.
    FamilyDineTime time = dine->GetDineTime();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&time), sizeof time), std::string(3, '\0'));

    // Reply 19/1: the lead byte as the server sent it, hour 21, minute 5.
    host.Reply(std::string("\0\0\x13\x01\x07\x15\x05", 7));
    // The last three of the seven bytes are the time: 0x07 is the lead, 0x15 is hour 21 and 0x05
    // is minute 5.
    time = dine->GetDineTime();
    EXPECT_EQ(time.lead, 7);
    EXPECT_EQ(time.hour, 21);
    EXPECT_EQ(time.minute, 5);
}

TEST(DineLogic, WeekdaysOfDatesAcrossMonthsAndLeapYears)
{
    struct Case {
        int year, month, day, weekday;
    };
    // Weekdays count from Sunday as 0, so 2023-12-31 gives 0 and Saturday 2024-01-06 gives 6. The
    // pair 2000-02-29 and 2000-03-01 must be consecutive, since 2000 is a leap year.
    const Case cases[] = {
        {1970, 1, 1, 4}, {2000, 2, 29, 2}, {2000, 3, 1, 3}, {2023, 12, 31, 0}, {2024, 1, 6, 6}, {2026, 12, 16, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kinhall::WeekdayOf(c.year, c.month, c.day), c.weekday) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_TRUE(kinhall::IsWeekend(kinhall::kSunday));
    EXPECT_TRUE(kinhall::IsWeekend(kinhall::kSaturday));
    EXPECT_FALSE(kinhall::IsWeekend(3));
}

}  // namespace
