// The host as the family data module sees it: the family main UI logic with a recording
// UI host, tip host and chat host and an actor manager whose main player the test picks,
// then the family data module itself. A test chooses which partners exist.
#pragma once

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "ModuleNames.h"
#include "UICallbackNames.h"
#include "host/Actors.h"
#include "host/Chat.h"
#include "host/GameUI.h"
#include "host/Remind.h"
#include "model/Family.h"
#include "support/FakeHost.h"
#include "support/ServiceStub.h"
#include "ui/main/FamilyMainUILogic.h"
#include "ui/upgrade/FamilyUpgradeUILogic.h"

namespace kinhall::testing {

inline std::string FormatArguments(const char* format, va_list arguments)
{
    char text[4096];
    std::vsnprintf(text, sizeof text, format, arguments);
    return text;
}

struct UICall {
    int id;
    std::string args;
};

class RecordingGameUI : public ServiceStub<IGameUI> {
public:
    void FireUIEvent(int callbackId, const char* format, ...) override
    {
        va_list arguments;
        va_start(arguments, format);
        calls.push_back({callbackId, FormatArguments(format, arguments)});
        va_end(arguments);
    }
    void RegisterLuaFunction(const char*, ScriptFunction, int) override {}
    void RegisterHook(int, UIHookCallback, int, int, int, int, int) override {}
    void UnregisterAll(int) override {}
    void ShowMessageBox(const char*, const char*, int, int, int, int, int, int, const char*) override {}
    IUIWindow* FindWindow(const char*) override { return nullptr; }

    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const UICall& call : calls)
            ids.push_back(call.id);
        return ids;
    }
    std::vector<std::string> ArgsOf(int id) const
    {
        std::vector<std::string> args;
        for (const UICall& call : calls)
            if (call.id == id)
                args.push_back(call.args);
        return args;
    }

    std::vector<UICall> calls;
};

struct Tip {
    int textId;
    std::string text;
};

class RecordingRemind : public ServiceStub<IRemindSystem> {
public:
    void ShowTip(int, int) override {}
    void ShowTipFormatted(int, int textId, const char* format, ...) override
    {
        va_list arguments;
        va_start(arguments, format);
        tips.push_back({textId, FormatArguments(format, arguments)});
        va_end(arguments);
    }
    void ShowConfirm(int, int, int, int, const char*, ...) override {}

    std::vector<Tip> tips;
};

struct RememberedName {
    std::string name;
    uint64_t id;
};

class RecordingChat : public ServiceStub<IChatSystem> {
public:
    void AddChannelLine(int, int, const char*, int, int, int, int, int, int, int, int, int, int, int) override {}
    void AddSystemLine(const char*, intptr_t) override {}
    const char* FilterText(const char* text, int, int, int) override { return text; }
    void RememberName(const char* name, uint32_t idLow, uint32_t idHigh, int) override
    {
        names.push_back({name, JoinId(idLow, idHigh)});
    }
    int GetRecallState(uint32_t, uint32_t) override { return 0; }
    void ReportNotRecallable(uint32_t, uint32_t, int, int) override {}
    void RecallMember(uint32_t, uint32_t, int) override {}

    std::vector<RememberedName> names;
};

class FakePlayer : public IPlayer {
public:
    explicit FakePlayer(uint64_t id) : roleId(id) {}
    const char* GetName() override { return ""; }
    uint64_t GetRoleId() override { return roleId; }
    int GetAttribute(int, int) override { return 0; }
    unsigned char GetCamp() override { return 0; }

    uint64_t roleId;
};

class FakeActorMgr : public IActorMgr, public ModuleStub {
public:
    IPlayer* GetMainPlayer() override { return mainPlayer; }
    IPlayer* FindPlayerById(uint32_t, uint32_t) override { return nullptr; }
    const char* GetNameById(uint32_t, uint32_t) override { return ""; }
    IActor* FindActor(int) override { return nullptr; }
    IActor* FindActorForTitle(int) override { return nullptr; }
    void RefreshActor(IActor*) override {}
    void RemoveActor(int, int) override {}
    int AllocFakeActorId() override { return -1; }

    IPlayer* mainPlayer = nullptr;
};

inline constexpr uint64_t kLocalPlayerId = 0x0000000100000007;

struct Partners {
    bool gameUI = true;
    bool tipHost = true;
    bool chatHost = true;
    bool actorMgr = true;
    bool upgradeLogic = false;
};

class ModelHost {
public:
    explicit ModelHost(Partners partners = {})
    {
        if (CSingleton<CFamilyMainUILogic>::Instance() != nullptr)
            ADD_FAILURE() << "one ModelHost at a time: the modules are single instances";
        if (partners.gameUI)
            host.manager.Add(module_names::kGameUI, &ui);
        if (partners.tipHost)
            host.manager.Add(module_names::kRemind, &tipHost);
        if (partners.chatHost)
            host.manager.Add(module_names::kChat, &chat);
        if (partners.actorMgr)
            host.manager.Add(module_names::kActorMgr, static_cast<IModule*>(&actors));
        actors.mainPlayer = &localPlayer;

        mainLogic = new CFamilyMainUILogic;
        mainLogic->Init(&host.kernel, &host.manager);
        SystemEvent modulesReady;
        modulesReady.category = 2;
        modulesReady.id = 1;
        mainLogic->OnEvent(&modulesReady);
        if (partners.upgradeLogic) {
            upgrade = new CFamilyUpgradeUILogic;
            upgrade->Init(&host.kernel, &host.manager);
        }
        family = new CFamily;
        family->Init(&host.kernel, &host.manager);
    }

    ~ModelHost()
    {
        family->Destroy();
        if (upgrade != nullptr)
            upgrade->Destroy();
        mainLogic->Destroy();
    }

    ModelHost(const ModelHost&) = delete;
    ModelHost& operator=(const ModelHost&) = delete;

    FakeHost host;
    RecordingGameUI ui;
    RecordingRemind tipHost;
    RecordingChat chat;
    FakeActorMgr actors;
    FakePlayer localPlayer {kLocalPlayerId};
    CFamilyMainUILogic* mainLogic = nullptr;
    CFamilyUpgradeUILogic* upgrade = nullptr;
    CFamily* family = nullptr;
};

}  // namespace kinhall::testing
