// The host's calls into the library, and how they nest.
//
// Every UI callback, tip, chat line or event the library gives the host may run the UI
// scripts, and a script calls the library back from inside it: a script function, a hook,
// a command; the host may also deliver a server reply meanwhile. The library is then still
// inside the call that gave the callback, walking members, rows or bags. So a nested call
// that changes state waits: it is kept, with copies of what it was given, and carried out
// when the outermost call of the host ends, in the order the calls came. Nothing a script
// asks for is dropped, and an outer walk's callbacks stay what they would be without the
// nested call, which follows them. Queries (script functions and hooks that only read)
// answer at once at any depth; they call nothing out that could run a script.
//
// A host event that several modules of the library subscribe to is one delivery: what a
// script asked for during it waits until every subscribed module has had the event, so
// that each module sees the events in the order the host sent them.
//
// Events the library raises itself reach its modules at once, as part of the call that
// raised them.
//
// The binding rows of frame/ScriptBindings.h say which each script function and hook is:
//
//   Query<&Self::GetFamilyInfo>(UNSCRAMBLED("lua_GetFamilyInfo")),
//   Change<&Self::GiveFlower>("lua_GiveFlower"),
//   Act<HookItemDrop, &Self::OnItemDropped>(0),
//
// The library starts no thread: every call comes on the host's one thread.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "host/GameUI.h"
#include "kernel.h"

namespace kinhall {

class Entries {
public:
    // An event from the host for `module`: dispatched now, or kept (answering 0) while the
    // library is inside another call and the event is not one the library raised itself.
    template <class Dispatch>
    static int Deliver(const void* module, SystemEvent& event, Dispatch dispatch)
    {
        switch (Arrive(module, event)) {
        case Arrival::Raised: {
            const RaisedDelivery raised;
            return dispatch(&event);
        }
        case Arrival::Kept: KeepEvent(module, event, std::function<int(SystemEvent*)>(dispatch)); return 0;
        case Arrival::Now: break;
        }
        const Depth depth;
        return dispatch(&event);
    }

    // A change asked for by a script function, a hook or a frame: carried out now at the
    // outermost level, else kept. True when carried out now. `owner`, when not null, is the
    // module whose end drops the kept change.
    template <class Work>
    static bool Change(const void* owner, Work change)
    {
        if (Nested()) {
            Keep(owner, std::function<void()>(std::move(change)));
            return false;
        }
        BeginOutermost();
        const Depth depth;
        change();
        return true;
    }

    // A script function that changes state; a kept call answers with no results.
    static int ScriptChange(lua_State* state, ScriptFunction function);

    // A hook that changes state, with its record of `size` bytes; a kept call answers 0.
    static int HookChange(UIHookCallback hook, void* record, size_t size, void* target);

    // A query: answered now at any depth, counted as a call of the host.
    template <class Query>
    static auto Answer(Query query)
    {
        const Depth depth;
        return query();
    }

    // The event map rows a module subscribed, for knowing who still has an event to come.
    static void Subscribe(const void* module, HostEvent event);
    static void Unsubscribe(const void* module, HostEvent event);
    // A module ends: its subscriptions and what was kept for it go.
    static void Forget(const void* module);

    // While the library raises an event, its own modules take that event at once.
    class Raising {
    public:
        Raising(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3);
        ~Raising();
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
    };

private:
    enum class Arrival { Now, Raised, Kept };

    // How deep the library is in the host's calls, and whether the outermost of them has
    // anything to settle as it begins or ends. Every call of the host passes here, a frame
    // of every animated module too, so the common case, an outermost call that nothing
    // waits for, is decided inline.
    static inline constinit int s_depth = 0;
    // True whenever a delivery is in progress or a call is kept; may stay true after they
    // went, until the next outermost call settles.
    static inline constinit bool s_unsettled = false;

    // One call of the host's, counted while it runs; the outermost carries out, as it
    // ends, what was kept meanwhile.
    class Depth {
    public:
        Depth() { ++s_depth; }
        ~Depth()
        {
            if (--s_depth == 0 && s_unsettled)
                SettleAtOutermost();
        }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    };

    // An event the library raised, handled inside the call that raised it: what its
    // handler's own callbacks run is the host's again.
    class RaisedDelivery {
    public:
        RaisedDelivery();
        ~RaisedDelivery();
        RaisedDelivery(const RaisedDelivery&) = delete;
        RaisedDelivery& operator=(const RaisedDelivery&) = delete;

    private:
        Depth m_depth;
        std::vector<SystemEvent> m_raising;
    };

    static bool Nested() { return s_depth > 0; }
    static void BeginOutermost()
    {
        if (s_unsettled)
            EndDelivery();
    }
    // At the outermost level, before a call that is not the delivery in progress: that
    // delivery is over, whether or not every module had it, and what was kept is carried out.
    static void EndDelivery();
    // At the outermost level, once no module has the delivery in progress to come.
    static void SettleAtOutermost();
    static void CarryOutKept();
    static Arrival Arrive(const void* module, const SystemEvent& event);
    static void Keep(const void* owner, std::function<void()> change);
    static void KeepEvent(const void* module, const SystemEvent& event, std::function<int(SystemEvent*)> dispatch);
};

template <ScriptFunction Function>
int ScriptQuery(lua_State* state)
{
    return Entries::Answer([state] { return Function(state); });
}

template <ScriptFunction Function>
int ScriptChange(lua_State* state)
{
    return Entries::ScriptChange(state, Function);
}

template <UIHookCallback Hook>
int HookQuery(void* record, void* target)
{
    return Entries::Answer([record, target] { return Hook(record, target); });
}

template <int Kind, UIHookCallback Hook>
int HookChange(void* record, void* target)
{
    static_assert(HookRecordSize(Kind) > 0, "a hook kind with a record");
    return Entries::HookChange(Hook, record, HookRecordSize(Kind), target);
}

}  // namespace kinhall
