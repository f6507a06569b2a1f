#include "QueryCalls.h"

#include <string>

#include <lua.hpp>

#include "FamilyQueries.h"
#include "ScenarioArgs.h"
#include "SimHost.h"

namespace simhost {

namespace {

// The operation's argument `n` (from 1), after the module and the operation's names.
constexpr int Argument(int n) { return 2 + n; }

void PushText(lua_State* state, const char* text)
{
    if (text == nullptr)
        lua_pushnil(state);
    else
        lua_pushstring(state, text);
}

int PushNumber(lua_State* state, int value)
{
    lua_pushnumber(state, value);
    return 1;
}

int NoSuchOperation(lua_State* state, const char* module, const std::string& operation)
{
    return luaL_error(state, "host.ask: %s has no operation %s", module, operation.c_str());
}

// The module's interface, or a scenario error when the module found is not that module.
template <class Interface>
Interface* Published(lua_State* state, IModule* module, const char* moduleName)
{
    auto* published = dynamic_cast<Interface*>(module);
    if (published == nullptr)
        luaL_error(state, "host.ask: Kinhall.%s does not have its published interface", moduleName);
    return published;
}

int AskScene(lua_State* state, IModule* module, const std::string& operation)
{
    constexpr char kName[] = "FamilyScene";
    auto* scene = Published<IFamilyScene>(state, module, kName);
    if (operation == "GetEventTime") {
        int hour = 0;
        int minute = 0;
        scene->GetEventTime(&hour, &minute);
        lua_pushnumber(state, hour);
        lua_pushnumber(state, minute);
        return 2;
    }
    return NoSuchOperation(state, kName, operation);
}

int AskMain(lua_State* state, IModule* module, const std::string& operation)
{
    constexpr char kName[] = "FamilyMainUILogic";
    auto* main = Published<IFamilyMainUILogic>(state, module, kName);
    if (operation == "GetFamily") {
        // The family data module has no interface the host knows: whether there is one.
        lua_pushboolean(state, main->GetFamily() != nullptr);
        return 1;
    }
    if (operation == "PostNoticeToChat") {
        main->PostNoticeToChat();
        return 0;
    }
    if (operation == "GetMyMemberValue")
        return PushNumber(state, main->GetMyMemberValue());
    if (operation == "GetMyTerritoryContribution")
        return PushNumber(state, main->GetMyTerritoryContribution());
    return NoSuchOperation(state, kName, operation);
}

int AskDine(lua_State* state, IModule* module, const std::string& operation)
{
    constexpr char kName[] = "FamilyDineUILogic";
    auto* dine = Published<IFamilyDineUILogic>(state, module, kName);
    if (operation == "GetDineTime") {
        const FamilyDineTime time = dine->GetDineTime();
        lua_pushnumber(state, time.lead);
        lua_pushnumber(state, time.hour);
        lua_pushnumber(state, time.minute);
        return 3;
    }
    return NoSuchOperation(state, kName, operation);
}

int AskUpgrade(lua_State* state, IModule* module, const std::string& operation)
{
    constexpr char kName[] = "FamilyUpgradeUILogic";
    auto* upgrade = Published<IFamilyUpgradeUILogic>(state, module, kName);
    if (operation == "GetUpgradeItem")
        return PushNumber(state, upgrade->GetUpgradeItem(args::Int(state, Argument(1)), args::Int(state, Argument(2))));
    if (operation == "GetItemLevel")
        return PushNumber(state, upgrade->GetItemLevel(args::Int(state, Argument(1))));
    if (operation == "GetValidItemLevel")
        return PushNumber(state, upgrade->GetValidItemLevel(args::Int(state, Argument(1))));
    if (operation == "GetFamilyLevel")
        return PushNumber(state, upgrade->GetFamilyLevel());
    return NoSuchOperation(state, kName, operation);
}

int AskLamp(lua_State* state, IModule* module, const std::string& operation)
{
    constexpr char kName[] = "FamilyLampUILogic";
    auto* lamp = Published<IFamilyLampUILogic>(state, module, kName);
    if (operation == "GetActorLampTitle") {
        bool own = false;
        PushText(state, lamp->GetActorLampTitle(args::Int(state, Argument(1)), &own));
        lua_pushboolean(state, own);
        return 2;
    }
    if (operation == "GetHonourObjectName") {
        constexpr int kMaxSize = 256;
        const int size = args::Int(state, Argument(2));
        if (size < 0 || size > kMaxSize)
            return luaL_argerror(state, Argument(2), "a buffer size is 0 to 256");
        char buffer[kMaxSize + 1] = {};
        const bool named =
            lamp->GetHonourObjectName(args::Int(state, Argument(1)), size == 0 ? nullptr : buffer, size);
        PushText(state, named ? buffer : nullptr);
        return 1;
    }
    if (operation == "IsHonourObject" || operation == "IsLampObject") {
        const auto id = static_cast<uint32_t>(args::Int(state, Argument(1)));
        lua_pushboolean(state, operation == "IsHonourObject" ? lamp->IsHonourObject(id) : lamp->IsLampObject(id));
        return 1;
    }
    return NoSuchOperation(state, kName, operation);
}

int AskStar(lua_State* state, IModule* module, const std::string& operation)
{
    constexpr char kName[] = "FamilyStarUILogic";
    auto* star = Published<IFamilyStarUILogic>(state, module, kName);
    if (operation == "GetStarName") {
        PushText(state, star->GetStarName());
        return 1;
    }
    if (operation == "GetStarVoteCount")
        return PushNumber(state, star->GetStarVoteCount());
    if (operation == "GetStatueActorId")
        return PushNumber(state, star->GetStatueActorId());
    return NoSuchOperation(state, kName, operation);
}

struct AskedModule {
    const char* name;  // without "Kinhall."
    int (*ask)(lua_State* state, IModule* module, const std::string& operation);
};

constexpr AskedModule kAskedModules[] = {
    {"FamilyScene", AskScene},         {"FamilyMainUILogic", AskMain}, {"FamilyDineUILogic", AskDine},
    {"FamilyUpgradeUILogic", AskUpgrade}, {"FamilyLampUILogic", AskLamp}, {"FamilyStarUILogic", AskStar},
};

// The library's module of that name as the host holds it: not a look-up of the library's,
// so neither host.lookups() nor host.missing() concerns it.
IModule* HeldModule(SimHost& host, const std::string& name)
{
    for (const int id : host.Manager().OwnedIds())
        if (IModule* module = host.Manager().FindById(id); module != nullptr && name == module->GetName())
            return module;
    return nullptr;
}

// host.ask(module, operation, ...): an operation of a library module's own interface, the
// module named without "Kinhall."; texts come back as strings, null as nil.
int Ask(lua_State* state)
{
    const std::string module = args::Text(state, 1);
    const std::string operation = args::Text(state, 2);
    SimHost& host = args::Host(state);
    if (!host.Running())
        return luaL_error(state, "host.ask: the modules are not running");
    IModule* found = HeldModule(host, "Kinhall." + module);
    if (found == nullptr)
        return luaL_error(state, "host.ask: there is no module Kinhall.%s", module.c_str());
    for (const AskedModule& asked : kAskedModules)
        if (module == asked.name)
            return asked.ask(state, found, operation);
    return luaL_error(state, "host.ask: Kinhall.%s has no operation to ask", module.c_str());
}

constexpr luaL_Reg kQueryCalls[] = {{"ask", Ask}};

}  // namespace

std::span<const luaL_Reg> QueryCalls() { return kQueryCalls; }

}  // namespace simhost
