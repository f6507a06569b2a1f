// The bases every UI logic has, the partner look-ups of its "all modules created"
// handler, which end in, or pass through, joining both family publishers, and the tables
// that bind its members to script functions and UI hooks:
//
//   class CFamilyLampUILogic final : public kinhall::UILogic<CFamilyLampUILogic, IFamilyLampUILogic> { ... };
//
//   int CFamilyLampUILogic::OnModulesReady(SystemEvent*)
//   {
//       const kinhall::PartnerLookUp partners[] = {JoinPublishers()};
//       TakePartners(partners);
//       return 0;
//   }
//
//   const kinhall::ScriptRow scripts[] = {
//       Change<&Self::RequestLampInfo>("lua_ReqFamilyLampInfo"),
//       Query<&Self::GetEnemyLog>("lua_GetFamilyEnemyLog"),
//   };
//   RegisterScripts(m_gameUI, scripts);
//   const kinhall::HookRow hooks[] = {Draw<HookDrawCell, &Self::DrawCell>(kRankingControl)};
//   RegisterHooks(m_gameUI, hooks);
//
// A script function is a member taking the script state and returning the number of
// results it pushed; a hook is a member taking its kind's record (and the host's target
// where it needs it) and returning its answer. Queries answer at once; changes made from
// inside another call of the host's wait for it (frame/Entries.h).
#pragma once

#include <span>
#include <type_traits>

#include <lua.hpp>

#include "ModuleNames.h"
#include "Scramble.h"
#include "frame/Entries.h"
#include "frame/Module.h"
#include "frame/PartnerLookUp.h"
#include "protocol/FamilyEvents.h"
#include "protocol/FamilyPublishers.h"
#include "host/GameUI.h"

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

// What a script function answers while its logic is gone.
enum class WithoutLogic { Nothing, EmptyTable, EmptyText };

// Whether a logic takes its partners only while the host runs the library's own system.
enum class OwnSystemCheck { Required, NotAsked };

template <class Self, class OwnInterface>
class UILogic : public Module<Self, OwnInterface>,
    public TFamilyUIEventHelper<IFamilyUIEvent>,
    public TIFamilyProtocolHandlerEventHelper,
    public CSingleton<Self>,
    public CLogHelper,
    public CUtility {
protected:
    UILogic() = default;
    ~UILogic() = default;

    // Takes the rows in order with the kernel's module manager. False, with nothing
    // looked up, without that manager or, when required, without the library's system.
    bool TakePartners(std::span<const PartnerLookUp> rows, OwnSystemCheck check = OwnSystemCheck::Required)
    {
        IModuleManager* manager = this->KernelManager();
        if (manager == nullptr)
            return false;
        if (check == OwnSystemCheck::Required && manager->HasModule(UNSCRAMBLED(module_names::kSystem)) == 0)
            return false;
        kinhall::TakePartners(this->Kernel(), manager, rows);
        return true;
    }

    // The row that registers the logic with both family publishers, each when found.
    PartnerLookUp JoinPublishers() { return PartnerLookUp::OwnStep<&UILogic::Join>(this); }

    template <int (Self::*Member)(lua_State*), WithoutLogic Absent = WithoutLogic::Nothing>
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
            gameUI->RegisterLuaFunction(row.name, row.function, this->GetId());
    }

    void RegisterHooks(IGameUI* gameUI, std::span<const HookRow> rows)
    {
        for (const HookRow& row : rows)
            gameUI->RegisterHook(row.kind, row.callback, this->GetId(), row.controlId, 0, 0, 0);
    }

private:
    template <int (Self::*Member)(lua_State*), WithoutLogic Absent>
    static int BoundScript(lua_State* state)
    {
        if (Self* self = CSingleton<Self>::Instance())
            return (self->*Member)(state);
        if constexpr (Absent == WithoutLogic::EmptyTable) {
            lua_createtable(state, 0, 0);
            return 1;
        }
        if constexpr (Absent == WithoutLogic::EmptyText) {
            lua_pushstring(state, "");
            return 1;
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

    void Join(IModuleManager* manager) { JoinFamilyPublishers(manager, this, this); }
};

}  // namespace kinhall
