// The family main window: the family's own data, members, offices, applicants and logs.
#pragma once

#include <cstdint>

#include "frame/Module.h"
#include "protocol/FamilyEvents.h"

class IActorMgr;
class IChatSystem;
class IGameUI;
class IRemindSystem;

class IFamilyMainUILogic : public IModule {
public:
    virtual ~IFamilyMainUILogic() = default;
};

class CFamilyMainUILogic final : public kinhall::Module<CFamilyMainUILogic, IFamilyMainUILogic>,
    public TFamilyUIEventHelper<IFamilyUIEvent>,
    public TIFamilyProtocolHandlerEventHelper,
    public CSingleton<CFamilyMainUILogic>,
    public CLogHelper,
    public CUtility {
public:
    static const EventMapEntry<CFamilyMainUILogic> kEventMap[];

    // The partners the family data module borrows to reach the host; null until found.
    IGameUI* GameUI() const { return m_gameUI; }
    IActorMgr* ActorMgr() const { return m_actorMgr; }
    IRemindSystem* TipHost() const { return m_tipHost; }
    IChatSystem* ChatHost() const { return m_chatHost; }

    // The local player's 64-bit role id; 0 without actor manager or main player.
    uint64_t GetMainPlayerId() const;

private:
    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);
    int OnNothingToDo(SystemEvent* event);
    int OnLeftGame(SystemEvent* event);
    int OnFamilyMessage(SystemEvent* event);

    void LookUpPartners(IModuleManager* manager);

    IGameUI* m_gameUI = nullptr;
    IActorMgr* m_actorMgr = nullptr;
    IRemindSystem* m_tipHost = nullptr;
    IChatSystem* m_chatHost = nullptr;
};
