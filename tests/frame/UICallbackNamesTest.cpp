// The UI callback-name table and the ids the library fires.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "UICallbackNames.h"

namespace {

// The counts fit together: 47 to 634 spans 588 ids, leaving out 515 gives 587, and one id recorded
// twice brings the records back to 588.
TEST(UICallbackNames, CoversEveryIdFrom47To634But515)
{
    EXPECT_EQ(kUICallbackNameCount, 588u);
    // The sets drop repeats while the counter keeps them, so a second record for an id is seen
    // even when its name is the same.
    std::map<int, std::set<std::string>> namesById;
    std::map<int, int> recordsById;
    std::set<std::string> names;
    for (const UICallbackName& entry : kUICallbackNames) {
        namesById[entry.id].insert(entry.name);
        ++recordsById[entry.id];
        names.insert(entry.name);
    }
    // With 587 different ids, lowest 47, highest 634 and 515 absent, no other id in the range can
    // be missing.
    EXPECT_EQ(namesById.size(), 587u);
    EXPECT_EQ(names.size(), 587u) << "names are unique apart from the repeated record";
    EXPECT_EQ(namesById.begin()->first, 47);
    EXPECT_EQ(namesById.rbegin()->first, 634);
    // Uses count because operator[] would insert the id being looked for.
    EXPECT_EQ(namesById.count(515), 0u);
    // An id without a record gives null, so a caller must be ready for that.
    EXPECT_EQ(FindUICallbackName(515), nullptr);
    for (const auto& [id, records] : recordsById)
        EXPECT_EQ(records, id == 505 ? 2 : 1) << "id " << id;
    // Both records of 505 carry the same name, so it does not matter which one a look-up finds. It
    // also means that the 587 names belong to 587 different ids.
    EXPECT_EQ(namesById[505], std::set<std::string> {"OnMarriageUpdateJoinMarryPlaceData"});
}

// Samples the first and last id and both neighbours of the gap, 514 and 516, where a look-up off
// by one would give the wrong name. A null result fails the comparison instead of crashing it.
TEST(UICallbackNames, NamesTheIds)
{
    const std::pair<int, const char*> samples[] = {
        {47, "OnUpdateValue"},           {179, "OnUpdateFamilyMainUI"},    {293, "OnUpdateMaterialNum"},
        {344, "OnFamilyUpGradeSelItem"}, {487, "OnSetFamilyUILog"},        {514, "OnFirstDayPrizeNote"},
        {516, "OnSysNotice"},            {561, "OnSetFamilyOfficialInfo"}, {634, "OnUpdateChristmasGiftDlg"},
    };
    for (const auto& [id, name] : samples)
        EXPECT_STREQ(FindUICallbackName(id), name) << "id " << id;
}

// Each constant must name the callback it stands for, not just some id of the table.
TEST(UICallbackNames, ConstantsNameTheCallbacksTheLibraryFires)
{
    using namespace ui_callback;
    // Nothing ties this list to the constants' declarations, so a new constant is checked only
    // once it has a row here. The names are written out because a constant with another valid id
    // would still find a name, only not this one.
    const std::pair<int, const char*> fired[] = {
        {kOpenNumInput, "OnOpenNumInput"},
        {kShowWindow, "OnShowWindow"},
        {kShowFamilyBtnEffect, "OnShowFamilyBtnEffect"},
        {kUpdateFamilyMainUI, "OnUpdateFamilyMainUI"},
        {kEnterFamilyScene, "OnEnterFamilyScene"},
        {kFamilySceneTip, "OnFamilySceneTip"},
        {kFamilyQuizForMe, "OnFamilyQuizForMe"},
        {kFamilyQuizShowResult, "OnFamilyQuizShowResult"},
        {kFamilyQuizProgress, "OnFamilyQuizProgress"},
        {kUpdateMaterialNum, "OnUpdateMaterialNum"},
        {kUpdateFamilyMaterialDlg, "OnUpdateFamilyMaterialDlg"},
        {kUpdateFamilyDineTime, "OnUpdateFamilyDineTime"},
        {kUpdateFamilyDineDlgUI, "OnUpdateFamilyDineDlgUI"},
        {kUpdateFamilyGuessUI, "OnUpdateFamilyGuessUI"},
        {kUpdateFamilyDineStuffDlg, "OnUpdateFamilyDineStuffDlg"},
        {kUpdateHandleApply, "OnUpdateHandleApply"},
        {kOpenFamilyUpgradeDlg, "OnOpenFamilyUpgradeDlg"},
        {kOpenFamilyWageSettingDlg, "OnOpenFamilyWageSettingDlg"},
        {kOpenFamilyJadeExchangeDlg, "OnOpenFamilyJadeExchangeDlg"},
        {kOpenFamilyGetWageDlg, "OnOpenFamilyGetWageDlg"},
        {kOpenFamilyFriendDlg, "OnOpenFamilyFriendDlg"},
        {kShowFamilyStarDrawPicDlg, "OnShowFamilyStarDrawPicDlg"},
        {kShowFamilyStarSetDialogDlg, "OnShowFamilyStarSetDialogDlg"},
        {kShowFamilyLampRankDialog, "OnShowFamilyLampRankDialog"},
        {kShowFamilyLampBonusDialog, "OnShowFamilyLampBonusDialog"},
        {kUpdateGuildMasterElecUI, "OnUpdateGuildMasterElecUI"},
        {kSetFamilyUILog, "OnSetFamilyUILog"},
        {kUpdateGuildUpperLimit, "OnUpdateGuildUpperLimit"},
        {kSetFamilyOfficialInfo, "OnSetFamilyOfficialInfo"},
    };
    for (const auto& [id, name] : fired)
        EXPECT_STREQ(FindUICallbackName(id), name) << "id " << id;
}

}  // namespace
