#include "ui/main/FamilyMainUILogic.h"

#include <cstdio>

#include "Scramble.h"
#include "UICallbackNames.h"
#include "host/Chat.h"
#include "host/GameUI.h"
#include "model/Family.h"
#include "protocol/FamilyProtocolHandler.h"
#include "texts/GbkTexts.h"

namespace {

constexpr int kFamilyNewsChannel = 46;
constexpr int kChatLineKind = 16;
constexpr size_t kChatLineSize = 1000;

}  // namespace

void CFamilyMainUILogic::OnFamilyInfo(FamilyInfoRecord record)
{
    if (m_family != nullptr) {
        ResetSelection();
        if (record.hasFamily == 0)
            m_family->Reset();
        else
            TakeFamilyInfo(record);
        RefreshFamilyInfoUI();
        RefreshMemberListUI();
        if (record.daysUnmaintained != 0)
            WarnAboutUpkeep(record.daysUnmaintained);
    }
    // The client's other modules learn that family info has come.
    Raise(host_events::kFamilyInfoArrived);
}

// Name and level come only with the full info record; an update brings the id and the
// item levels and has the whole family record fetched again.
void CFamilyMainUILogic::OnFamilyInfoUpdate(FamilyInfoUpdateRecord record)
{
    if (m_family != nullptr) {
        const uint64_t familyId = record.familyId.get();
        m_family->SetFamilyId(LowHalf(familyId), HighHalf(familyId));
        m_family->SetItemLevels(&record.itemLevels);
    }
    if (m_protocol != nullptr) {
        m_protocol->RequestFamilyRecord();
        m_protocol->RequestFamilyExtraInfo();
    }
    if (record.daysUnmaintained != 0)
        WarnAboutUpkeep(record.daysUnmaintained);
    Raise(host_events::kFamilyInfoUpdated);
}

void CFamilyMainUILogic::OnFamilyCreated()
{
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kShowWindow, UNSCRAMBLED("'UI.gameui.dlgFamily'"));
}

void CFamilyMainUILogic::TakeFamilyInfo(const FamilyInfoRecord& record)
{
    const uint64_t familyId = record.familyId.get();
    m_family->SetFamilyId(LowHalf(familyId), HighHalf(familyId));
    m_family->SetFamilyName(record.familyName);
    m_family->SetItemLevels(&record.itemLevels);
    m_family->SetFamilyLevel(record.familyLevel);
    m_family->AddSelf(&record);
    m_family->SetInfoValue7(record.infoValue7.get());
}

// A paid-up family reports 0 days; the count of the last unpaid report stays.
void CFamilyMainUILogic::WarnAboutUpkeep(int days)
{
    if (m_family != nullptr)
        m_family->SetDaysUnmaintained(days);
    char line[kChatLineSize] = {};
    std::snprintf(line, sizeof line, gbk::kUnmaintainedFamilyFormat, days);
    AddFamilyChannelLine(line);
}

void CFamilyMainUILogic::AddFamilyChannelLine(const char* line)
{
    if (m_chatHost != nullptr)
        m_chatHost->AddChannelLine(kFamilyNewsChannel, kChatLineKind, line, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}
