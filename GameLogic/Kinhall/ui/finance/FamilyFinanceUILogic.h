// The family treasury window: wages, the jade exchange and collecting one's wage. It also
// answers the question to buy member places with agate that the banquet window asks.
#pragma once

#include <cstdint>

#include "protocol/FinanceMessages.h"
#include "ui/UILogic.h"
#include "ui/create/CreateFamilyUILogic.h"

class IActorMgr;
class IFamilyMainUILogic;
class IFamilyProtocolHandler;
class IGameUI;
class ILuaTableHelper;
class IRemindSystem;
struct lua_State;

// Its interface is the create window's: every module class derives from an interface over
// IModule, and the treasury, like the create window, adds no operation to IModule's, so it
// shares that one rather than declaring an empty twin.
class CFamilyFinanceUILogic final : public kinhall::UILogic<CFamilyFinanceUILogic, ICreateFamilyUILogic> {
public:
    // The questions this module answers cannot be spent on once it is gone.
    ~CFamilyFinanceUILogic();

    void OnFamilyFinanceMessage(const FinanceMessage* message) override;

private:
    using Self = CFamilyFinanceUILogic;

    // Which dialog the next wage-info message opens.
    enum class DialogMode : int32_t { WageSetting = 0, JadeExchange = 1, GetWage = 2 };

    // Script functions; they outlive the module in the host's script state, and each gives
    // its empty answer without it.
    int GetWageSettingInfo(lua_State* state);
    int GetJadeExchangeInfo(lua_State* state);
    int GetWageInfo(lua_State* state);
    int RequestWageSetting(lua_State* state);
    int RequestClaimableWage(lua_State* state);
    int ConfirmJadeExchange(lua_State* state);
    int SetWage(lua_State* state);

    int OnModulesReady(SystemEvent* event);
    int OnMessageBoxResult(SystemEvent* event);

    void RegisterScriptFunctions();
    void AnswerJadeExchange(intptr_t button, intptr_t amount);
    void AnswerMemberPlaces(int textId, intptr_t button, uint16_t places);

    void TakeWageInfo(const WageInfoMessage& message);
    void TakeJadeAmounts(const JadeExchangeMessage& message);
    void OpenDialog(int callbackId, int stage);

    IGameUI* m_gameUI = nullptr;
    IActorMgr* m_actorMgr = nullptr;
    IRemindSystem* m_tipHost = nullptr;
    ILuaTableHelper* m_tableHelper = nullptr;
    IFamilyMainUILogic* m_mainLogic = nullptr;
    IFamilyProtocolHandler* m_protocol = nullptr;

    WageBlock m_wage {};
    uint32_t m_claimableWage = 0;
    DialogMode m_dialogMode = DialogMode::WageSetting;

public:
    static constexpr EventMapEntry<CFamilyFinanceUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyFinanceUILogic::OnModulesReady},
        {host_events::kMessageBoxAnswered, &CFamilyFinanceUILogic::OnMessageBoxResult},
        {},
    };
};
