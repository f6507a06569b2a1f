// A family record as the main UI logic hands it over, seen from the UI scripts' side.
#include <gtest/gtest.h>

#include <vector>

#include "ModelHost.h"
#include "RecordBuilder.h"

namespace kinhall::testing {
namespace {

TEST(RecordIntakeCallbacks, TheLogCallbackThenOneOfficeRowEachThenTheMaterialCallback)
{
    ModelHost host;
    const auto record = FamilyRecordBuilder()
                            .Name("Oakhall")
                            .Level(2)
                            .Member({.id = 11, .name = "Ann", .position = 2})
                            .Member({.id = kLocalPlayerId, .name = "Me", .position = 5})
                            .Logs(MakeLogBlock({{100, 5}}))
                            .Build();

    ASSERT_EQ(host.family->SetFamilyRecord(record.get()), 1);

    EXPECT_EQ(host.family->GetMemberCount(), 2);
    EXPECT_STREQ(host.family->GetFamilyName(), "Oakhall");
    const std::vector<int> expected = {ui_callback::kSetFamilyUILog,        ui_callback::kSetFamilyOfficialInfo,
                                       ui_callback::kSetFamilyOfficialInfo, ui_callback::kSetFamilyOfficialInfo,
                                       ui_callback::kSetFamilyOfficialInfo, ui_callback::kSetFamilyOfficialInfo,
                                       ui_callback::kSetFamilyOfficialInfo, ui_callback::kSetFamilyOfficialInfo,
                                       ui_callback::kUpdateMaterialNum};
    EXPECT_EQ(host.ui.Ids(), expected);
    EXPECT_EQ(host.ui.calls[1].args, "2, 0, 0, 1, 'Ann'");
    EXPECT_EQ(host.ui.calls[4].args, "2, 3, 0, 1, 'Me'");
}

}  // namespace
}  // namespace kinhall::testing
