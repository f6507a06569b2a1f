#include "QuietHost.h"

#include <array>
#include <utility>

#include <lua.hpp>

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

// The index of the same stack slot after one more value was pushed.
int BelowPushed(int index) { return index < 0 && index > LUA_REGISTRYINDEX ? index - 1 : index; }

}  // namespace

ScriptFunction QuietGameUI::Function(const std::string& name) const
{
    const auto found = m_functions.find(name);
    return found == m_functions.end() ? nullptr : found->second;
}

// Returns a copy, empty when nothing matches, so a benchmark can fetch the hooks once and keep the
// search out of its timed loop.
std::vector<UIHookCallback> QuietGameUI::Hooks(int hookKind, int controlId) const
{
    std::vector<UIHookCallback> hooks;
    for (const Hook& hook : m_hooks)
        if (hook.kind == hookKind && hook.controlId == controlId)
            hooks.push_back(hook.callback);
    return hooks;
}

void QuietTableHelper::SetIntField(lua_State* state, const char* key, int value, int index)
{
    lua_pushnumber(state, value);
    // The pushed value moved the table one slot down, so a caller's -1 must now be -2. Positive
    // indices and the registry's stay as they are. lua_setfield pops the value, leaving the stack
    // as it was.
    lua_setfield(state, BelowPushed(index), key);
}

void QuietTableHelper::SetTextField(lua_State* state, const char* key, const char* value, int index)
{
    // Lua copies the text, so the caller's buffer need not outlive the call. A null value is
    // pushed as nil, which leaves the field unset.
    lua_pushstring(state, value);
    lua_setfield(state, BelowPushed(index), key);
}

// Expects the parent table on top of the stack. The copy is stored in the parent, at -3 below the
// new table and its copy, and is popped; the new table stays on top to be filled until CloseTable.
void QuietTableHelper::OpenNamedTable(lua_State* state, const char* key)
{
    lua_newtable(state);
    lua_pushvalue(state, -1);
    lua_setfield(state, -3, key);
}

void QuietTableHelper::OpenIndexTable(lua_State* state, int key)
{
    lua_newtable(state);
    lua_pushvalue(state, -1);
    // Same stack steps as OpenNamedTable, but with an integer key and a raw store that bypasses
    // metamethods.
    lua_rawseti(state, -3, key);
}

// Only takes the table off the stack; its parent still refers to it, so its contents stay.
void QuietTableHelper::CloseTable(lua_State* state, int index) { lua_remove(state, index); }

// Looks through the rows in the order they were added, so the first of two rows with the same key
// wins.
const void* QuietTable::FindRow(int key, int)
{
    for (const auto& [rowKey, row] : m_rows)
        if (rowKey == key)
            return row.data();
    return nullptr;
}

// The index is a position in the order of adding, not a key. Anything outside 0 to the row count
// minus one gives null.
const void* QuietTable::GetRowAt(int index)
{
    return index >= 0 && static_cast<size_t>(index) < m_rows.size() ? m_rows[static_cast<size_t>(index)].second.data()
                                                                      : nullptr;
}

// Asking for an unknown name creates an empty table. Map entries do not move when others are
// added, so a pointer handed out earlier sees rows filled in later.
IDataTable* QuietConfig::GetTable(const char* name) { return name != nullptr ? &tables[name] : nullptr; }

QuietHost::QuietHost()
{
    // The services and the clock are set up before any module is created, because each factory
    // receives the manager and may look them up.
    actors.mainPlayer = &localPlayer;
    sync.seconds = kServerTime;
    host.manager.Add(module_names::kGameUI, &ui);
    host.manager.Add(module_names::kRemind, &tips);
    host.manager.Add(module_names::kChat, &chat);
    host.manager.Add(module_names::kActorMgr, static_cast<IModule*>(&actors));
    host.manager.Add(module_names::kNetwork, &network);
    host.manager.Add(module_names::kRelay, &relay);
    host.manager.Add(module_names::kSync, static_cast<IModule*>(&sync));
    host.manager.Add(module_names::kLuaTableHelper, &tableHelper);
    host.manager.Add(module_names::kDisplay, &display);
    host.manager.Add(module_names::kResourceMgr, &resources);
    host.manager.Add(module_names::kMapData, &maps);
    host.manager.Add(module_names::kInfo, &info);
    host.manager.Add(module_names::kConfig, &config);
    host.manager.Add(module_names::kEntitySystem, &entities);
    host.manager.Add(module_names::kItemSystem, &items);

    int id = 0;
    for (const auto& [factory, name] : kLibraryModules) {
        IModule* module = factory(&host.kernel, &host.manager, name);
        // Ids run from 1 in creation order.
        module->SetId(++id);
        // Each module must also be an IEventListener. It registers here so that the event after
        // the loop can reach it.
        dynamic_cast<IEventListener*>(module)->RegisterEvents(&dispatcher);
        host.manager.Add(name, module);
        modules.push_back(module);
    }
    // Sent only after the loop, when every module can be found by name.
    Deliver(host_events::kAllModulesCreated);
}

QuietHost::~QuietHost()
{
    // Shutdown goes out while all modules still exist. The services are members of this class, so
    // they outlive this body and can still be called from Destroy.
    Deliver(host_events::kShutdown);
    for (IModule* module : modules)
        module->Destroy();
}

void QuietHost::Deliver(HostEvent delivered, intptr_t p1, intptr_t p2, intptr_t p3)
{
    SystemEvent event = EventOf(delivered, p1, p2, p3);
    dispatcher.Deliver(event);
}

SystemEvent QuietHost::EventOf(HostEvent delivered, intptr_t p1, intptr_t p2, intptr_t p3)
{
    SystemEvent event;
    event.category = delivered.category;
    event.id = delivered.id;
    event.param1 = p1;
    event.param2 = p2;
    event.param3 = p3;
    return event;
}

// Services are in the same manager, so their names are searched as well.
IModule* QuietHost::Module(const char* name) { return host.manager.FindModule(name); }

}  // namespace kinhall::bench
