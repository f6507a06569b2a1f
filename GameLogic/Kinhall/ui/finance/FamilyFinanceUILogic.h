// The family treasury window: wages and the jade exchange.
#pragma once

#include "ui/UILogic.h"
#include "ui/create/CreateFamilyUILogic.h"

class CFamilyFinanceUILogic final : public kinhall::UILogic<CFamilyFinanceUILogic, ICreateFamilyUILogic> {
private:
    int OnModulesReady(SystemEvent* event);
    int OnMessageBoxResult(SystemEvent* event);

public:
    static constexpr EventMapEntry<CFamilyFinanceUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyFinanceUILogic::OnModulesReady},
        {host_events::kMessageBoxAnswered, &CFamilyFinanceUILogic::OnMessageBoxResult},
        {},
    };
};
