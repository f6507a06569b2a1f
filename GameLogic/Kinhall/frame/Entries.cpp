#include "frame/Entries.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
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
// library's modules that have yet to take it. One lives for the process and is used again
// by every delivery, so that an event costs no allocation once the list had its room.
struct Delivery {
    bool active = false;
    SystemEvent event;
    std::vector<const void*> toCome;

    void End()
    {
        active = false;
        toCome.clear();
    }
};

struct Kept {
    const void* owner;
    std::function<void()> change;
};

struct State {
    // The events the library is raising, innermost last; emptied while a raised event's
    // handler runs, for what its callbacks run is the host's again.
    std::vector<SystemEvent> raising;
    std::vector<Subscription> subscriptions;
    Delivery delivery;
    std::deque<Kept> kept;
};

State& Current()
{
    static State state;
    return state;
}

// The outermost event, when it is the delivery in progress reaching one more module: that
// module no longer has it to come.
bool ReachesOneMore(const void* module, const SystemEvent& event)
{
    Delivery& delivery = Current().delivery;
    if (!delivery.active || !SameWords(delivery.event, event))
        return false;
    std::vector<const void*>& toCome = delivery.toCome;
    const auto found = std::find(toCome.begin(), toCome.end(), module);
    if (found == toCome.end())
        return false;
    toCome.erase(found);
    return true;
}

// A new delivery of the outermost event, which `module` has now.
void StartDelivery(const void* module, const SystemEvent& event)
{
    Delivery& delivery = Current().delivery;
    delivery.active = true;
    delivery.event = event;
    delivery.toCome.clear();
    bool skipped = false;
    for (const Subscription& subscription : Current().subscriptions) {
        if (!Matches(subscription, event))
            continue;
        if (subscription.module == module && !skipped)
            skipped = true;
        else
            delivery.toCome.push_back(subscription.module);
    }
}

}  // namespace

// Carries out what was kept, in order, each as a call of its own: what it asks for in turn
// is kept behind the rest.
void Entries::CarryOutKept()
{
    State& state = Current();
    while (!state.kept.empty()) {
        std::function<void()> change = std::move(state.kept.front().change);
        state.kept.pop_front();
        ++s_depth;
        change();
        --s_depth;
    }
}

void Entries::EndDelivery()
{
    if (s_depth != 0)
        return;
    Current().delivery.End();
    CarryOutKept();
    s_unsettled = false;
}

void Entries::SettleAtOutermost()
{
    State& state = Current();
    if (s_depth != 0 || (state.delivery.active && !state.delivery.toCome.empty()))
        return;
    state.delivery.End();
    CarryOutKept();
    s_unsettled = false;
}

Entries::RaisedDelivery::RaisedDelivery() : m_raising(std::exchange(Current().raising, {})) {}
Entries::RaisedDelivery::~RaisedDelivery() { Current().raising = std::move(m_raising); }

Entries::Raising::Raising(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3)
{
    SystemEvent event;
    event.category = category;
    event.id = id;
    event.param1 = p1;
    event.param2 = p2;
    event.param3 = p3;
    Current().raising.push_back(event);
}

Entries::Raising::~Raising() { Current().raising.pop_back(); }

// The outermost event is either the delivery in progress reaching one more module, or a new
// delivery, which first ends the one before.
Entries::Arrival Entries::Arrive(const void* module, const SystemEvent& event)
{
    if (Nested()) {
        const std::vector<SystemEvent>& raising = Current().raising;
        const bool raised = !raising.empty() && SameWords(raising.back(), event);
        return raised ? Arrival::Raised : Arrival::Kept;
    }
    if (ReachesOneMore(module, event))
        return Arrival::Now;
    EndDelivery();
    StartDelivery(module, event);
    s_unsettled = true;
    return Arrival::Now;
}

void Entries::Keep(const void* owner, std::function<void()> change)
{
    Current().kept.push_back({owner, std::move(change)});
    s_unsettled = true;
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
    // The call is made later on a thread of its own, which holds the function and its
    // arguments meanwhile (tables by reference): the script's thread may be a coroutine
    // that has ended by then.
    const int count = lua_gettop(state);
    lua_State* thread = lua_newthread(state);
    const int anchor = luaL_ref(state, LUA_REGISTRYINDEX);
    if (lua_checkstack(thread, count + 1) == 0 || lua_checkstack(state, count) == 0) {
        luaL_unref(state, LUA_REGISTRYINDEX, anchor);
        return 0;
    }
    lua_pushcfunction(thread, function);
    for (int index = 1; index <= count; ++index)
        lua_pushvalue(state, index);
    lua_xmove(state, thread, count);
    Keep(nullptr, [thread, anchor, count] {
        // The call is the script's, made later: its error has no caller left to reach.
        if (lua_pcall(thread, count, 0, 0) != 0)
            lua_pop(thread, 1);
        luaL_unref(thread, LUA_REGISTRYINDEX, anchor);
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
    Delivery& delivery = Current().delivery;
    if (delivery.active && Matches(Subscription {module, event}, delivery.event)) {
        std::vector<const void*>& toCome = delivery.toCome;
        if (const auto left = std::find(toCome.begin(), toCome.end(), module); left != toCome.end())
            toCome.erase(left);
    }
}

void Entries::Forget(const void* module)
{
    State& state = Current();
    std::erase_if(state.subscriptions, [module](const Subscription& s) { return s.module == module; });
    std::erase_if(state.kept, [module](const Kept& kept) { return kept.owner == module; });
    if (state.delivery.active)
        std::erase(state.delivery.toCome, module);
}

}  // namespace kinhall
