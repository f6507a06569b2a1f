// A family record as the main UI logic hands it over, seen from the UI scripts' side of
// the simulated client.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <optional>
#include <string>
#include <vector>

#include "ModelHost.h"
#include "ModuleNames.h"
#include "RecordBuilder.h"
#include "SimHost.h"
#include "support/LinkedFactories.h"
#include "model/Family.h"

namespace kinhall::testing {
namespace {

struct FiredCallback {
    int64_t id;
    std::string args;
};

// Keeps the "ui" records in the order they were made and drops the other kinds. Such a record must
// carry both "id" and "args", as the results of Find are used without a check.
std::vector<FiredCallback> FiredCallbacks(simhost::SimHost& host)
{
    std::vector<FiredCallback> fired;
    for (const simhost::Record& record : host.Take())
        if (record.kind == "ui")
            fired.push_back({record.Find("id")->number, record.Find("args")->text});
    return fired;
}

TEST(RecordIntakeCallbacks, TheLogCallbackThenOneOfficeRowEachThenTheMaterialCallback)
{
    simhost::SimHost host(simhost::testing::kLinkedFactories);
    host.SetPlayer(simhost::PlayerInfo {kLocalPlayerId, "Me", 40, 1});
    host.Start();
    // Discards what start-up recorded, so that the list compared below begins with the effects of
    // SetFamilyRecord.
    host.Take();
    // The cast gives null both when no module has this name and when the module is not an IFamily,
    // so one check covers the two.
    auto* family = dynamic_cast<IFamily*>(host.Manager().FindModule(module_names::kFamily));
    ASSERT_NE(family, nullptr);

    const auto record = FamilyRecordBuilder()
                            .Name("Oakhall")
                            .Level(2)
                            .Member({.id = 11, .name = "Ann", .position = 2})
                            .Member({.id = kLocalPlayerId, .name = "Me", .position = 5})
                            .Logs(MakeLogBlock({{100, 5}}))
                            .Build();
    ASSERT_EQ(family->SetFamilyRecord(record.get()), 1);

    EXPECT_EQ(family->GetMemberCount(), 2);
    EXPECT_STREQ(family->GetFamilyName(), "Oakhall");
    const std::vector<FiredCallback> fired = FiredCallbacks(host);
    std::vector<int64_t> ids;
    for (const FiredCallback& callback : fired)
        ids.push_back(callback.id);
    // One log callback, seven office rows and one material callback make nine. The length must be
    // right before fired[1] and fired[4] are read, hence the ASSERT.
    const std::vector<int64_t> expected = {ui_callback::kSetFamilyUILog,        ui_callback::kSetFamilyOfficialInfo,
                                           ui_callback::kSetFamilyOfficialInfo, ui_callback::kSetFamilyOfficialInfo,
                                           ui_callback::kSetFamilyOfficialInfo, ui_callback::kSetFamilyOfficialInfo,
                                           ui_callback::kSetFamilyOfficialInfo, ui_callback::kSetFamilyOfficialInfo,
                                           ui_callback::kUpdateMaterialNum};
    ASSERT_EQ(ids, expected);
    // The arguments are family level, position, slot, state and name. Position 2 of the record
    // appears as 0 in the first row, and position 5 as 3 in the fourth. State 1 marks a row with a
    // holder.
    EXPECT_EQ(fired[1].args, "2, 0, 0, 1, 'Ann'");
    EXPECT_EQ(fired[4].args, "2, 3, 0, 1, 'Me'");
    host.Shutdown();
}

// The office row of a holder whose name holds every byte the argument text escapes
// reaches the script as that name (a fuzz finding: a carriage return did not).
TEST(RecordIntakeCallbacks, AHolderNameWithQuotesAndLineBreaksReachesTheScriptUnchanged)
{
    simhost::SimHost host(simhost::testing::kLinkedFactories);
    // The callback runs for rows without a holder too; the test on state keeps those from
    // overwriting the name.
    ASSERT_EQ(luaL_dostring(host.Lua(), "function OnSetFamilyOfficialInfo(level, position, slot, state, name)\n"
                                        "    if state == 1 then holder = name end\n"
                                        "end"),
              0);
    host.Start();
    auto* family = dynamic_cast<IFamily*>(host.Manager().FindModule(module_names::kFamily));
    ASSERT_NE(family, nullptr);

    // Lua reads a backslash followed by a raw carriage return as a newline, so that byte survives
    // only when written as an escape of its own.
    const char name[] = "a'b\\c\nd\re\t";
    const auto record = FamilyRecordBuilder().Member({.id = 11, .name = name, .position = 2}).Build();
    ASSERT_EQ(family->SetFamilyRecord(record.get()), 1);

    // Looked at before the global, so that argument text Lua could not parse shows up as its error
    // and not just as a missing name.
    EXPECT_EQ(host.Errors().Take(), std::nullopt);
    lua_getglobal(host.Lua(), "holder");
    size_t length = 0;
    // The text belongs to the Lua state, so it is compared before Shutdown. A holder that was
    // never set is nil and gives a null pointer here.
    const char* holder = lua_tolstring(host.Lua(), -1, &length);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(std::string(holder, length), name);
    host.Shutdown();
}

}  // namespace
}  // namespace kinhall::testing
