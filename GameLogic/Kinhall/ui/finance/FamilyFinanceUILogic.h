// The family treasury window: wages and the jade exchange.
#pragma once

#include "frame/Module.h"
#include "protocol/FamilyEvents.h"
#include "ui/create/CreateFamilyUILogic.h"

class CFamilyFinanceUILogic final : public kinhall::Module<CFamilyFinanceUILogic, ICreateFamilyUILogic>,
    public TFamilyUIEventHelper<IFamilyUIEvent>,
    public TIFamilyProtocolHandlerEventHelper,
    public CSingleton<CFamilyFinanceUILogic>,
    public CUtility,
    public CLogHelper {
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
