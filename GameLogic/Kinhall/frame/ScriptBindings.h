// Script functions and UI hooks bound to a module's members from tables of rows. A module
// that registers with the host's UI derives from ScriptBindings<Self> (the UI logics do so
// through UILogic) and states its rows:
//
//   const kinhall::ScriptRow scripts[] = {
//       Change<&Self::RequestLampInfo>("lua_ReqFamilyLampInfo"),
//       Query<&Self::GetEnemyLog>("lua_GetFamilyEnemyLog"),
//       Query<&Self::GetTerritoryQuestion, kinhall::WithoutLogic::Nil>("lua_GetTerritoryQuestion"),
//   };
//   RegisterScripts(m_gameUI, scripts);
//   const kinhall::HookRow hooks[] = {Draw<HookDrawCell, &Self::DrawCell>(kRankingControl)};
//   RegisterHooks(m_gameUI, hooks);
//
// A script function is a member taking the script state and returning the number of
// results it pushed; a hook is a member taking its kind's record (and the host's target
// where it needs it) and returning its answer. A script may keep a function and call it
// after its module has ended: the row says what it answers then. Queries answer at once;
// changes made from inside another call of the host's wait for it (frame/Entries.h).
#pragma once

#include <span>
#include <type_traits>

#include <lua.hpp>

#include "frame/Entries.h"
#include "host/GameUI.h"
#include "kernel.h"

namespace kinhall {

// A script function, registered under its name in table order.
struct ScriptRow {
    const char* name;
    ScriptFunction function;
};

// A hook for one control of its kind (0: every control), registered in table order.
struct HookRow {
    int kind;
    int controlId;
    UIHookCallback callback;
};

// What a script function answers while its module is gone, unless its row names a script
// function of its own that answers in the module's place.
enum class WithoutLogic { Nothing, EmptyTable, EmptyText, Nil };

template <class Self>
class ScriptBindings {
protected:
    ScriptBindings() = default;
    ~ScriptBindings() = default;

    template <int (Self::*Member)(lua_State*), auto Absent = WithoutLogic::Nothing>
    static ScriptRow Query(const char* name)
    {
        return {name, &ScriptQuery<&BoundScript<Member, Absent>>};
    }

    template <int (Self::*Member)(lua_State*)>
    static ScriptRow Change(const char* name)
    {
        return {name, &ScriptChange<&BoundScript<Member, WithoutLogic::Nothing>>};
    }

    // Hooks that draw or answer in their record, and hooks that change state.
    template <int Kind, auto Member>
    static HookRow Draw(int controlId)
    {
        return {Kind, controlId, &HookQuery<&BoundHook<Kind, Member>>};
    }

    template <int Kind, auto Member>
    static HookRow Act(int controlId)
    {
        return {Kind, controlId, &HookChange<Kind, &BoundHook<Kind, Member>>};
    }

    void RegisterScripts(IGameUI* gameUI, std::span<const ScriptRow> rows)
    {
        for (const ScriptRow& row : rows)
            gameUI->RegisterLuaFunction(row.name, row.function, ModuleId());
    }

    void RegisterHooks(IGameUI* gameUI, std::span<const HookRow> rows)
    {
        for (const HookRow& row : rows)
            gameUI->RegisterHook(row.kind, row.callback, ModuleId(), row.controlId, 0, 0, 0);
    }

private:
    int ModuleId() { return static_cast<Self*>(this)->GetId(); }

    template <int (Self::*Member)(lua_State*), auto Absent>
    static int BoundScript(lua_State* state)
    {
        if (Self* self = CSingleton<Self>::Instance())
            return (self->*Member)(state);
        if constexpr (std::is_same_v<decltype(Absent), WithoutLogic>)
            return AnswerWithout(state, Absent);
        else
            return Absent(state);
    }

    static int AnswerWithout(lua_State* state, WithoutLogic absent)
    {
        switch (absent) {
        case WithoutLogic::EmptyTable: lua_createtable(state, 0, 0); return 1;
        case WithoutLogic::EmptyText: lua_pushstring(state, ""); return 1;
        case WithoutLogic::Nil: lua_pushnil(state); return 1;
        case WithoutLogic::Nothing: break;
        }
        return 0;
    }

    template <int Kind, auto Member>
    static int BoundHook(void* data, void* target)
    {
        Self* self = CSingleton<Self>::Instance();
        if (data == nullptr || self == nullptr)
            return 0;
        HookRecord<Kind>& record = *static_cast<HookRecord<Kind>*>(data);
        if constexpr (std::is_invocable_v<decltype(Member), Self*, HookRecord<Kind>&, void*>)
            return (self->*Member)(record, target);
        else
            return (self->*Member)(record);
    }
};

}  // namespace kinhall
