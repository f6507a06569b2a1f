// The host side of a game client as docs/integration.md describes it, built against an
// installed Kinhall: it creates the 13 modules through the factories, gives them ids,
// subscribes their event maps and wires them, runs a frame, hands them one family-info
// reply, asks the main, banquet and upgrade logics through their published interfaces,
// and ends every module with IModule::Release. Exit status 0 when every answer is right.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FamilyQueries.h"
#include "HostEvents.h"
#include "ModuleNames.h"
#include "exports/Factories.h"

namespace {

class Dispatcher final : public IEventDispatcher {
public:
    void Subscribe(int category, int id, int moduleId, IEventListener* listener) override
    {
        m_subscriptions.push_back({category, id, moduleId, listener});
    }

    void Unsubscribe(int category, int id, int moduleId) override
    {
        for (auto it = m_subscriptions.begin(); it != m_subscriptions.end();)
            it = it->category == category && it->id == id && it->moduleId == moduleId ? m_subscriptions.erase(it)
                                                                                         : it + 1;
    }

    // To every subscriber in subscription order; a 0 in a subscription matches anything.
    void Deliver(HostEvent event, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0)
    {
        const std::vector<Subscription> receivers = m_subscriptions;
        for (const Subscription& receiver : receivers) {
            if ((receiver.category != host_events::kAny && receiver.category != event.category) ||
                (receiver.id != host_events::kAny && receiver.id != event.id))
                continue;
            SystemEvent delivered;
            delivered.category = event.category;
            delivered.id = event.id;
            delivered.param1 = p1;
            delivered.param2 = p2;
            delivered.param3 = p3;
            receiver.listener->OnEvent(&delivered);
        }
    }

    size_t Count() const { return m_subscriptions.size(); }

private:
    struct Subscription {
        int category;
        int id;
        int moduleId;
        IEventListener* listener;
    };
    std::vector<Subscription> m_subscriptions;
};

// Owns the library's modules. The host has none of its own services here, so every
// partner the library looks up is missing, which the library takes in its stride.
class Manager final : public IModuleManager {
public:
    explicit Manager(Dispatcher& dispatcher) : m_dispatcher(dispatcher) {}

    // Gives the module its id before its event map is subscribed: the map carries the id.
    void Adopt(IModule* module)
    {
        module->SetId(static_cast<int>(m_modules.size()) + 1);
        m_modules.push_back(module);
        if (auto* listener = dynamic_cast<IEventListener*>(module))
            listener->RegisterEvents(&m_dispatcher);
    }

    const std::vector<IModule*>& Modules() const { return m_modules; }

    IModule* FindModule(const char* moduleName) override
    {
        for (IModule* module : m_modules)
            if (moduleName != nullptr && std::string(module->GetName()) == moduleName)
                return module;
        return nullptr;
    }

    int HasModule(const char* systemName) override
    {
        const std::string prefix = std::string(systemName != nullptr ? systemName : "") + ".";
        for (IModule* module : m_modules)
            if (std::string(module->GetName()).rfind(prefix, 0) == 0)
                return 1;
        return 0;
    }

    IModule* CreateModule(const char*) override { return nullptr; }

    // IModule::Release of a module with an owner and an id ends here: the host ends it.
    void ReleaseModule(const char* moduleName, int moduleId) override
    {
        for (auto it = m_modules.begin(); it != m_modules.end(); ++it) {
            IModule* module = *it;
            if (module->GetId() != moduleId || std::string(module->GetName()) != moduleName)
                continue;
            m_modules.erase(it);
            if (auto* listener = dynamic_cast<IEventListener*>(module))
                listener->UnregisterEvents(&m_dispatcher);
            module->Destroy();
            return;
        }
    }

    void ReleaseModuleById(int moduleId) override
    {
        for (IModule* module : m_modules)
            if (module->GetId() == moduleId)
                return ReleaseModule(module->GetName(), moduleId);
    }

    int SendEvent(int, int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t, intptr_t) override
    {
        m_dispatcher.Deliver({category, id}, p1, p2, p3);
        return 0;
    }

    int PostEvent(int, int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t) override
    {
        m_dispatcher.Deliver({category, id}, p1, p2, p3);
        return 0;
    }

private:
    Dispatcher& m_dispatcher;
    std::vector<IModule*> m_modules;
};

class Kernel final : public IKernel {
public:
    explicit Kernel(Manager& manager) : m_manager(manager) {}

    IModuleManager* GetModuleManager() override { return &m_manager; }
    IModule* GetModuleById(int moduleId) override
    {
        for (IModule* module : m_manager.Modules())
            if (module->GetId() == moduleId)
                return module;
        return nullptr;
    }
    int SendMessage(int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override
    {
        return 0;
    }
    int PostMessage(int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    IReporter* GetReporter() override { return nullptr; }
    ILogger* GetLogger() override { return nullptr; }

private:
    Manager& m_manager;
};

using Factory = IModule* (*)(IKernel* kernel, IModuleManager* owner, const char* moduleName);

struct LibraryModule {
    Factory create;
    const char* name;
};

// docs/integration.md, "Factories": the creation order and the names.
const LibraryModule kModules[] = {
    {&CreateFamily, module_names::kFamily},
    {&CreateFamilyScene, module_names::kFamilyScene},
    {&CreateFamilyProtocolHandler, module_names::kProtocolHandler},
    {&CreateFamilyProtocolHandlerEventPublisher, module_names::kProtocolEventPublisher},
    {&CreateFamilyUIEventPublisher, module_names::kUIEventPublisher},
    {&CreateCrateFamilyUILogic, module_names::kCreateFamilyUILogic},
    {&CreateFamilyMainUILogic, module_names::kFamilyMainUILogic},
    {&CreateFamilyListUILogic, module_names::kFamilyListUILogic},
    {&CreateFamilyDineUILogic, module_names::kFamilyDineUILogic},
    {&CreateFamilyUpgradeUILogic, module_names::kFamilyUpgradeUILogic},
    {&CreateFamilyFinanceUILogic, module_names::kFamilyFinanceUILogic},
    {&CreateFamilyStarUILogic, module_names::kFamilyStarUILogic},
    {&CreateFamilyLampUILogic, module_names::kFamilyLampUILogic},
};

// The server's family-info reply (operation 14): a family whose banquet is at 19:30 and
// whose one upgrade item has level 4.
constexpr int kDineHour = 19;
constexpr int kDineMinute = 30;
constexpr int32_t kUpgradeItem = 7001;
constexpr int kUpgradeItemLevel = 4;

std::vector<unsigned char> FamilyInfoReply()
{
    constexpr size_t kReplyHead = 3;  // 16-bit result 0, operation byte
    constexpr size_t kRecordSize = 419;
    constexpr size_t kDineTimeAt = 47;
    constexpr size_t kItemLevelsAt = 50;  // count, then {32-bit item id, level}
    std::vector<unsigned char> reply(kReplyHead + kRecordSize);
    reply[2] = 14;
    unsigned char* record = &reply[kReplyHead];
    record[0] = 1;  // has a family
    record[kDineTimeAt + 1] = kDineHour;
    record[kDineTimeAt + 2] = kDineMinute;
    record[kItemLevelsAt] = 1;
    for (int byte = 0; byte < 4; ++byte)
        record[kItemLevelsAt + 1 + byte] = static_cast<unsigned char>(kUpgradeItem >> (8 * byte));
    record[kItemLevelsAt + 5] = kUpgradeItemLevel;
    return reply;
}

int failures = 0;

void Expect(bool holds, const char* what)
{
    if (!holds) {
        std::printf("FAILED: %s\n", what);
        ++failures;
    }
}

template <class Interface>
Interface* Published(Manager& manager, const char* name)
{
    auto* published = dynamic_cast<Interface*>(manager.FindModule(name));
    Expect(published != nullptr, name);
    return published;
}

void Ask(Manager& manager)
{
    if (auto* main = Published<IFamilyMainUILogic>(manager, module_names::kFamilyMainUILogic))
        Expect(main->GetFamily() != nullptr, "the main logic found the family data module");
    if (auto* dine = Published<IFamilyDineUILogic>(manager, module_names::kFamilyDineUILogic)) {
        const FamilyDineTime time = dine->GetDineTime();
        Expect(time.hour == kDineHour && time.minute == kDineMinute, "the banquet time of the family info");
    }
    if (auto* upgrade = Published<IFamilyUpgradeUILogic>(manager, module_names::kFamilyUpgradeUILogic))
        Expect(upgrade->GetItemLevel(kUpgradeItem) == kUpgradeItemLevel, "the item level of the family info");
}

}  // namespace

int main()
{
    Dispatcher dispatcher;
    Manager manager(dispatcher);
    Kernel kernel(manager);

    for (const LibraryModule& library : kModules) {
        IModule* module = library.create(&kernel, &manager, library.name);
        Expect(module != nullptr, library.name);
        if (module != nullptr)
            manager.Adopt(module);
    }
    dispatcher.Deliver(host_events::kAllModulesCreated);

    constexpr int kFrameMs = 16;
    for (IModule* module : manager.Modules())
        if (auto* animated = dynamic_cast<IUpdateAble*>(module))
            animated->Update(kFrameMs);

    const std::vector<unsigned char> reply = FamilyInfoReply();
    dispatcher.Deliver(host_events::kProtocolMessage, 0, reinterpret_cast<intptr_t>(reply.data()),
                       static_cast<intptr_t>(reply.size()));
    Ask(manager);

    dispatcher.Deliver(host_events::kShutdown);
    while (!manager.Modules().empty()) {
        const size_t before = manager.Modules().size();
        manager.Modules().back()->Release();
        if (manager.Modules().size() == before) {
            Expect(false, "IModule::Release asks the host to end the module");
            break;
        }
    }
    Expect(dispatcher.Count() == 0, "every module's events are unsubscribed");

    if (failures == 0)
        std::printf("the host side works with the installed library\n");
    return failures == 0 ? 0 : 1;
}
