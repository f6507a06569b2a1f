// The bases every UI logic has, the partner look-ups of its "all modules created"
// handler, which end in, or pass through, joining both family publishers, and the tables
// that bind its members to script functions and UI hooks (frame/ScriptBindings.h):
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
#pragma once

#include <span>

#include "ModuleNames.h"
#include "Scramble.h"
#include "frame/Module.h"
#include "frame/PartnerLookUp.h"
#include "frame/ScriptBindings.h"
#include "protocol/FamilyEvents.h"
#include "protocol/FamilyPublishers.h"
#include "host/GameUI.h"

namespace kinhall {

// Whether a logic takes its partners only while the host runs the library's own system.
enum class OwnSystemCheck { Required, NotAsked };

template <class Self, class OwnInterface>
class UILogic : public Module<Self, OwnInterface>,
    public TFamilyUIEventHelper<IFamilyUIEvent>,
    public TIFamilyProtocolHandlerEventHelper,
    public CSingleton<Self>,
    public CLogHelper,
    public CUtility,
    public ScriptBindings<Self> {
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

    // The same as two rows, protocol events first, for a logic that reports a publisher it
    // does not find at the row's place:
    //   JoinProtocolEvents({kSourceFile, kProtocolEventsLine}), JoinUIEvents({kSourceFile, kUIEventsLine}),
    PartnerLookUp JoinProtocolEvents(ReportedAt missing)
    {
        return PartnerLookUp::OwnLookUp<&UILogic::JoinPublisher<IFamilyProtocolHandlerEvent>>(
            this, UNSCRAMBLED(module_names::kProtocolEventPublisher), missing);
    }

    PartnerLookUp JoinUIEvents(ReportedAt missing)
    {
        return PartnerLookUp::OwnLookUp<&UILogic::JoinPublisher<IFamilyUIEvent>>(
            this, UNSCRAMBLED(module_names::kUIEventPublisher), missing);
    }

private:
    // Every UI logic joins with the same tag; the publishers keep it unread.
    static constexpr int kPublisherTag = 0;

    void Join(IModuleManager* manager) { JoinFamilyPublishers(manager, this, this); }

    template <class Event>
    bool JoinPublisher(IModuleManager* manager, const char* name)
    {
        IEventPublisher<Event>* publisher = FindService<IEventPublisher<Event>>(manager, name);
        if (publisher != nullptr)
            publisher->AddListener(this, kPublisherTag);
        return publisher != nullptr;
    }
};

}  // namespace kinhall
