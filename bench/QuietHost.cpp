#include "QuietHost.h"

#include <array>
#include <utility>

#include "exports/Factories.h"

namespace kinhall::bench {

namespace {

using Factory = IModule* (*)(IKernel*, IModuleManager*, const char*);

// The game client's creation order.
const std::array<std::pair<Factory, const char*>, 13> kLibraryModules = {{
    {CreateFamily, module_names::kFamily},
    {CreateFamilyScene, module_names::kFamilyScene},
    {CreateFamilyProtocolHandler, module_names::kProtocolHandler},
    {CreateFamilyProtocolHandlerEventPublisher, module_names::kProtocolEventPublisher},
    {CreateFamilyUIEventPublisher, module_names::kUIEventPublisher},
    {CreateCrateFamilyUILogic, module_names::kCreateFamilyUILogic},
    {CreateFamilyMainUILogic, module_names::kFamilyMainUILogic},
    {CreateFamilyListUILogic, module_names::kFamilyListUILogic},
    {CreateFamilyDineUILogic, module_names::kFamilyDineUILogic},
    {CreateFamilyUpgradeUILogic, module_names::kFamilyUpgradeUILogic},
    {CreateFamilyFinanceUILogic, module_names::kFamilyFinanceUILogic},
    {CreateFamilyStarUILogic, module_names::kFamilyStarUILogic},
    {CreateFamilyLampUILogic, module_names::kFamilyLampUILogic},
}};

// The server clock of every benchmark: 2010-01-01 00:00:00 UTC.
constexpr int kServerTime = 1262304000;

}  // namespace

QuietHost::QuietHost()
{
    actors.mainPlayer = &localPlayer;
    sync.seconds = kServerTime;
    host.manager.Add(module_names::kGameUI, &ui);
    host.manager.Add(module_names::kRemind, &tips);
    host.manager.Add(module_names::kChat, &chat);
    host.manager.Add(module_names::kActorMgr, static_cast<IModule*>(&actors));
    host.manager.Add(module_names::kNetwork, &network);
    host.manager.Add(module_names::kRelay, &relay);
    host.manager.Add(module_names::kSync, static_cast<IModule*>(&sync));

    int id = 0;
    for (const auto& [factory, name] : kLibraryModules) {
        IModule* module = factory(&host.kernel, &host.manager, name);
        module->SetId(++id);
        dynamic_cast<IEventListener*>(module)->RegisterEvents(&dispatcher);
        host.manager.Add(name, module);
        modules.push_back(module);
    }
    Deliver(host_events::kAllModulesCreated);
}

QuietHost::~QuietHost()
{
    Deliver(host_events::kShutdown);
    for (IModule* module : modules)
        module->Destroy();
}

void QuietHost::Deliver(HostEvent delivered, intptr_t p1, intptr_t p2, intptr_t p3)
{
    SystemEvent event;
    event.category = delivered.category;
    event.id = delivered.id;
    event.param1 = p1;
    event.param2 = p2;
    event.param3 = p3;
    dispatcher.Deliver(event);
}

IModule* QuietHost::Module(const char* name) { return host.manager.FindModule(name); }

}  // namespace kinhall::bench
