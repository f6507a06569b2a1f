#include "frame/Entries.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "host/Scene.h"

namespace kinhall {

namespace {

// What a host event's parameters point to, as far as the library reads it: a kept event
// owns copies of these, for the host's own live only for its call.
struct PointedTo {
    enum class Kind { Nothing, Bytes, LengthInParam3, Text };
    Kind kind = Kind::Nothing;
    int param = 0;  // 1 to 3
    size_t size = 0;
};

PointedTo PointedToBy(const SystemEvent& event)
{
    using Kind = PointedTo::Kind;
    const HostEvent pair {event.category, event.id};
    if (pair == host_events::kProtocolMessage)
        return {Kind::LengthInParam3, 2, 0};
    if (pair == host_events::kFamilyUICommand)
        return {Kind::Text, 3, 0};
    if (pair == host_events::kMapEntered)
        return {Kind::Bytes, 1, sizeof(EnteredMapRecord)};
    if (pair == host_events::kMapChanged)
        return {Kind::Bytes, 1, sizeof(ChangedMapRecord)};
    if (pair == host_events::kEnterFamilyTerritory)
        return {Kind::Bytes, 1, sizeof(uint64_t)};
    if (pair == host_events::kPlaceSceneActor)
        return {Kind::Bytes, 2, sizeof(ActorSpawnRecord)};
    return {};
}

intptr_t& Param(SystemEvent& event, int param)
{
    return param == 1 ? event.param1 : param == 2 ? event.param2 : event.param3;
}

// An event kept for later, with its own copy of what it points to.
struct KeptEvent {
    SystemEvent event;
    std::vector<char> pointed;

    explicit KeptEvent(const SystemEvent& given) : event(given)
    {
        const PointedTo what = PointedToBy(given);
        if (what.kind == PointedTo::Kind::Nothing)
            return;
        const auto* source = reinterpret_cast<const char*>(Param(event, what.param));
        if (source == nullptr)
            return;
        size_t size = what.size;
        if (what.kind == PointedTo::Kind::LengthInParam3)
            size = event.param3 > 0 ? static_cast<size_t>(event.param3) : 0;
        else if (what.kind == PointedTo::Kind::Text)
            size = std::strlen(source) + 1;
        pointed.assign(source, source + size);
        Param(event, what.param) = reinterpret_cast<intptr_t>(pointed.data());
    }
};

// A script function's argument, kept: a value of a kind that has no copy (a table, a
// function) is held in the registry until the call is made.
struct KeptArgument {
    int type = LUA_TNIL;
    lua_Number number = 0;
    std::string text;
    void* pointer = nullptr;
    int reference = LUA_NOREF;
};

KeptArgument KeepArgument(lua_State* state, int index)
{
    KeptArgument kept;
    kept.type = lua_type(state, index);
    switch (kept.type) {
    case LUA_TNIL: break;
    case LUA_TBOOLEAN: kept.number = lua_toboolean(state, index); break;
    case LUA_TNUMBER: kept.number = lua_tonumber(state, index); break;
    case LUA_TSTRING: {
        size_t length = 0;
        const char* text = lua_tolstring(state, index, &length);
        kept.text.assign(text, length);
        break;
    }
    case LUA_TLIGHTUSERDATA: kept.pointer = lua_touserdata(state, index); break;
    default:
        lua_pushvalue(state, index);
        kept.reference = luaL_ref(state, LUA_REGISTRYINDEX);
        break;
    }
    return kept;
}

void PushArgument(lua_State* state, KeptArgument& kept)
{
    switch (kept.type) {
    case LUA_TNIL: lua_pushnil(state); break;
    case LUA_TBOOLEAN: lua_pushboolean(state, kept.number != 0); break;
    case LUA_TNUMBER: lua_pushnumber(state, kept.number); break;
    case LUA_TSTRING: lua_pushlstring(state, kept.text.data(), kept.text.size()); break;
    case LUA_TLIGHTUSERDATA: lua_pushlightuserdata(state, kept.pointer); break;
    default:
        lua_rawgeti(state, LUA_REGISTRYINDEX, kept.reference);
        luaL_unref(state, LUA_REGISTRYINDEX, kept.reference);
        kept.reference = LUA_NOREF;
        break;
    }
}

struct Subscription {
    const void* module;
    HostEvent event;
};

bool Matches(int row, int delivered) { return row == host_events::kAny || row == delivered; }

bool Matches(const Subscription& subscription, const SystemEvent& event)
{
    return Matches(subscription.event.category, event.category) && Matches(subscription.event.id, event.id);
}

bool SameWords(const SystemEvent& a, const SystemEvent& b)
{
    return a.category == b.category && a.id == b.id && a.param1 == b.param1 && a.param2 == b.param2
        && a.param3 == b.param3;
}

// The host event being delivered at the outermost level, and the subscriptions of the
// library's modules that have yet to take it.
struct Delivery {
    SystemEvent event;
    std::vector<const void*> toCome;
};

struct Kept {
    const void* owner;
    std::function<void()> change;
};

struct State {
    int depth = 0;
    int raising = 0;
    std::vector<Subscription> subscriptions;
    std::optional<Delivery> delivery;
    std::deque<Kept> kept;
};

State& Current()
{
    static State state;
    return state;
}

// Carries out what was kept, in order, each as a call of its own: what it asks for in turn
// is kept behind the rest.
void CarryOutKept()
{
    State& state = Current();
    while (!state.kept.empty()) {
        std::function<void()> change = std::move(state.kept.front().change);
        state.kept.pop_front();
        ++state.depth;
        change();
        --state.depth;
    }
}

// At the outermost level, before a call that is not the delivery in progress: that
// delivery is over, whether or not every module had it.
void EndDelivery()
{
    State& state = Current();
    if (state.depth != 0)
        return;
    state.delivery.reset();
    CarryOutKept();
}

void SettleAtOutermost()
{
    State& state = Current();
    if (state.depth != 0 || (state.delivery && !state.delivery->toCome.empty()))
        return;
    state.delivery.reset();
    CarryOutKept();
}

// The outermost event: either the delivery in progress reaching one more module, or a new
// delivery, which first ends the one before.
void TakeOutermostEvent(const void* module, const SystemEvent& event)
{
    State& state = Current();
    if (state.delivery && SameWords(state.delivery->event, event)) {
        std::vector<const void*>& toCome = state.delivery->toCome;
        if (const auto found = std::find(toCome.begin(), toCome.end(), module); found != toCome.end()) {
            toCome.erase(found);
            return;
        }
    }
    EndDelivery();
    Delivery delivery {event, {}};
    bool skipped = false;
    for (const Subscription& subscription : state.subscriptions) {
        if (!Matches(subscription, event))
            continue;
        if (subscription.module == module && !skipped)
            skipped = true;
        else
            delivery.toCome.push_back(subscription.module);
    }
    state.delivery = std::move(delivery);
}

}  // namespace

Entries::Depth::Depth() { ++Current().depth; }

Entries::Depth::~Depth()
{
    --Current().depth;
    SettleAtOutermost();
}

Entries::RaisedDelivery::RaisedDelivery() : m_raising(std::exchange(Current().raising, 0)) {}
Entries::RaisedDelivery::~RaisedDelivery() { Current().raising = m_raising; }

Entries::Raising::Raising() { ++Current().raising; }
Entries::Raising::~Raising() { --Current().raising; }

bool Entries::Nested() { return Current().depth > 0; }

void Entries::BeginOutermost() { EndDelivery(); }

Entries::Arrival Entries::Arrive(const void* module, const SystemEvent& event)
{
    const State& state = Current();
    if (state.depth > 0)
        return state.raising > 0 ? Arrival::Raised : Arrival::Kept;
    TakeOutermostEvent(module, event);
    return Arrival::Now;
}

void Entries::Keep(const void* owner, std::function<void()> change)
{
    Current().kept.push_back({owner, std::move(change)});
}

void Entries::KeepEvent(const void* module, const SystemEvent& event, std::function<int(SystemEvent*)> dispatch)
{
    auto kept = std::make_shared<KeptEvent>(event);
    Keep(module, [kept, dispatch = std::move(dispatch)] { dispatch(&kept->event); });
}

int Entries::ScriptChange(lua_State* state, ScriptFunction function)
{
    if (!Nested()) {
        BeginOutermost();
        const Depth depth;
        return function(state);
    }
    auto arguments = std::make_shared<std::vector<KeptArgument>>();
    for (int index = 1; index <= lua_gettop(state); ++index)
        arguments->push_back(KeepArgument(state, index));
    // The script may have called from a coroutine, which can be collected before the outer
    // call ends: the call is made on a thread of its own, held in the registry until then.
    lua_State* thread = lua_newthread(state);
    const int heldThread = luaL_ref(state, LUA_REGISTRYINDEX);
    Keep(nullptr, [thread, heldThread, function, arguments] {
        lua_pushcfunction(thread, function);
        for (KeptArgument& argument : *arguments)
            PushArgument(thread, argument);
        // The call is the script's, made later: its error has no caller left to reach.
        if (lua_pcall(thread, static_cast<int>(arguments->size()), 0, 0) != 0)
            lua_pop(thread, 1);
        luaL_unref(thread, LUA_REGISTRYINDEX, heldThread);
    });
    return 0;
}

int Entries::HookChange(UIHookCallback hook, void* record, size_t size, void* target)
{
    if (!Nested() || record == nullptr) {
        BeginOutermost();
        const Depth depth;
        return hook(record, target);
    }
    const auto* bytes = static_cast<const char*>(record);
    auto copy = std::make_shared<std::vector<char>>(bytes, bytes + size);
    Keep(nullptr, [hook, copy, target] { hook(copy->data(), target); });
    return 0;
}

void Entries::Subscribe(const void* module, HostEvent event) { Current().subscriptions.push_back({module, event}); }

void Entries::Unsubscribe(const void* module, HostEvent event)
{
    std::vector<Subscription>& subscriptions = Current().subscriptions;
    const auto found = std::find_if(subscriptions.begin(), subscriptions.end(), [&](const Subscription& s) {
        return s.module == module && s.event == event;
    });
    if (found == subscriptions.end())
        return;
    subscriptions.erase(found);
    // A module that leaves during a delivery no longer has it to come.
    std::optional<Delivery>& delivery = Current().delivery;
    if (delivery && Matches(Subscription {module, event}, delivery->event)) {
        std::vector<const void*>& toCome = delivery->toCome;
        if (const auto left = std::find(toCome.begin(), toCome.end(), module); left != toCome.end())
            toCome.erase(left);
    }
}

void Entries::Forget(const void* module)
{
    State& state = Current();
    std::erase_if(state.subscriptions, [module](const Subscription& s) { return s.module == module; });
    std::erase_if(state.kept, [module](const Kept& kept) { return kept.owner == module; });
    if (state.delivery)
        std::erase(state.delivery->toCome, module);
}

}  // namespace kinhall
