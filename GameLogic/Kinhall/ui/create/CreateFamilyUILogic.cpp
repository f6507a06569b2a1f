#include "ui/create/CreateFamilyUILogic.h"

#include "InRange.h"
#include "ModuleNames.h"
#include "Scramble.h"
#include "UICallbackNames.h"
#include "host/Actors.h"
#include "host/GameUI.h"
#include "host/Remind.h"
#include "model/Family.h"
#include "protocol/FamilyProtocolHandler.h"
#include "ui/WindowPeers.h"

namespace {

constexpr int kFirstFamilyKind = 1;
constexpr int kLastFamilyKind = 3;
constexpr int kLowestFounderLevel = 30;

constexpr int kTipLevelTooLow = 22053;
constexpr int kTipAlreadyInFamily = 22052;

}  // namespace

int CCreateFamilyUILogic::OnModulesReady(SystemEvent*)
{
    const kinhall::PartnerLookUp partners[] = {
        {UNSCRAMBLED(module_names::kGameUI), &m_gameUI},
        {UNSCRAMBLED(module_names::kActorMgr), &m_actorMgr},
        {UNSCRAMBLED(module_names::kRemind), &m_tipHost},
        {UNSCRAMBLED(module_names::kFamilyMainUILogic), &m_mainLogic},
        {UNSCRAMBLED(module_names::kProtocolHandler), &m_protocol},
        JoinPublishers(),
    };
    TakePartners(partners, kinhall::OwnSystemCheck::NotAsked);
    return 0;
}

// The family data module belongs to the main logic and is asked for at each use.
bool CCreateFamilyUILogic::MayFoundFamily()
{
    IPlayer* player = m_actorMgr->GetMainPlayer();
    IFamily* family = kinhall::peers::FamilyOf(m_mainLogic);
    if (player == nullptr || family == nullptr)
        return false;
    if (player->GetAttribute(kPlayerAttributeLevel, 0) < kLowestFounderLevel) {
        m_tipHost->ShowTip(kTipLevelTooLow, 0);
        return false;
    }
    if (family->HasFamily() != 0) {
        m_tipHost->ShowTip(kTipAlreadyInFamily, 0);
        return false;
    }
    return true;
}

void CCreateFamilyUILogic::OnCreateFamily(int kind, const char* name)
{
    if (m_actorMgr == nullptr || m_mainLogic == nullptr || m_tipHost == nullptr || m_protocol == nullptr)
        return;
    if (!kinhall::InRange(kind, kFirstFamilyKind, kLastFamilyKind) || name == nullptr)
        return;
    // The empty name is tested last, so a player who may not found a family gets the tip even
    // without a name.
    if (!MayFoundFamily() || name[0] == '\0')
        return;
    m_protocol->CreateFamily(name, kind);
}

void CCreateFamilyUILogic::OnFamilyCreated()
{
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kShowWindow, UNSCRAMBLED("'FamilyCreate', 0"));
}
