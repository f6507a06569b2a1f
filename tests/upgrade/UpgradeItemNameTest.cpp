// The main window names the items of a purchase log through the upgrade window's item
// system, in the full simulated client.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "SimHost.h"
#include "protocol/FamilyRecords.h"
#include "support/LinkedFactories.h"
#include "ui/main/FamilyMainUILogic.h"

namespace {

// Builds one purchase record, starts the simulated client with a single known item, and checks the
// log line that the main window's logic formats from that record. The item's name is given only to
// the host's item table while the record carries just the id, so "Lure" in the line shows that the
// id was looked up.
constexpr uint16_t kBoughtItemsLog = 37;
constexpr int32_t kTerritoryTool = 20751010;

FamilyLogEntry BoughtItems(int32_t itemId, int32_t count)
{
    FamilyLogEntry entry {};
    entry.wEvent.set(kBoughtItemsLog);
    std::memcpy(entry.name, "Ann", 3);
    entry.param1.set(itemId);
    entry.param2.set(count);
    return entry;
}

TEST(UpgradeItemNames, ABoughtItemIsNamedByTheUpgradeWindowsItemSystem)
{
    simhost::SimHost host(simhost::testing::kLinkedFactories);
    host.Items().Template(kTerritoryTool).name = "Lure";
    host.Start();
    CFamilyMainUILogic* main = CFamilyMainUILogic::Instance();
    ASSERT_NE(main, nullptr);

    const FamilyLogEntry entry = BoughtItems(kTerritoryTool, 4);
    const std::string line = main->FormatFamilyLog(&entry);
    EXPECT_NE(line.find("4"), std::string::npos) << line;
    EXPECT_NE(line.find("Lure"), std::string::npos) << line;
}

}  // namespace
