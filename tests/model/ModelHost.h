// The host as the family data module sees it: the family main UI logic with a recording
// UI host, tip host and chat host and an actor manager whose main player the test picks,
// then the family data module itself. A test chooses which partners exist.
#pragma once

#include <gtest/gtest.h>

#include "HostEvents.h"
#include "ModuleNames.h"
#include "UICallbackNames.h"
#include "model/Family.h"
#include "support/FakeHost.h"
#include "support/RecordingServices.h"
#include "ui/main/FamilyMainUILogic.h"
#include "ui/upgrade/FamilyUpgradeUILogic.h"

namespace kinhall::testing {

struct Partners {
    bool gameUI = true;
    bool tipHost = true;
    bool chatHost = true;
    bool actorMgr = true;
    bool upgradeLogic = false;
};

class ModelHost {
public:
    explicit ModelHost(Partners partners = {})
    {
        if (CSingleton<CFamilyMainUILogic>::Instance() != nullptr)
            ADD_FAILURE() << "one ModelHost at a time: the modules are single instances";
        if (partners.gameUI)
            host.manager.Add(module_names::kGameUI, &ui);
        if (partners.tipHost)
            host.manager.Add(module_names::kRemind, &tipHost);
        if (partners.chatHost)
            host.manager.Add(module_names::kChat, &chat);
        if (partners.actorMgr)
            host.manager.Add(module_names::kActorMgr, static_cast<IModule*>(&actors));
        actors.mainPlayer = &localPlayer;

        mainLogic = new CFamilyMainUILogic;
        mainLogic->Init(&host.kernel, &host.manager);
        SystemEvent modulesReady;
        modulesReady.category = host_events::kAllModulesCreated.category;
        modulesReady.id = host_events::kAllModulesCreated.id;
        mainLogic->OnEvent(&modulesReady);
        if (partners.upgradeLogic) {
            upgrade = new CFamilyUpgradeUILogic;
            upgrade->Init(&host.kernel, &host.manager);
        }
        family = new CFamily;
        family->Init(&host.kernel, &host.manager);
    }

    ~ModelHost()
    {
        family->Destroy();
        if (upgrade != nullptr)
            upgrade->Destroy();
        mainLogic->Destroy();
    }

    ModelHost(const ModelHost&) = delete;
    ModelHost& operator=(const ModelHost&) = delete;

    FakeHost host;
    RecordingGameUI ui;
    RecordingTipHost tipHost;
    RecordingChat chat;
    FakeActorMgr actors;
    FakePlayer localPlayer;
    CFamilyMainUILogic* mainLogic = nullptr;
    CFamilyUpgradeUILogic* upgrade = nullptr;
    CFamily* family = nullptr;
};

}  // namespace kinhall::testing
