// A host for the benchmarks that costs next to nothing: services that only count what
// the library asks of them, and the library's 13 modules created, registered and wired
// like the game client does. What a benchmark measures over it is the library's own work.
//
//   QuietHost host;                       // modules created, (2, 1) delivered
//   host.Deliver(host_events::kConnected);
//   benchmark::DoNotOptimize(host.ui.callbacks);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FamilyFixture.h"
#include "HostEvents.h"
#include "ModuleNames.h"
#include "host/Actors.h"
#include "host/Chat.h"
#include "host/GameUI.h"
#include "host/Network.h"
#include "host/Remind.h"
#include "host/Time.h"
#include "support/FakeHost.h"
#include "support/RecordingServices.h"
#include "support/ServiceStub.h"

namespace kinhall::bench {

using kinhall::testing::ModuleStub;
using kinhall::testing::ServiceStub;

class QuietGameUI : public ServiceStub<IGameUI> {
public:
    void FireUIEvent(int, const char*, ...) override { ++callbacks; }
    void RegisterLuaFunction(const char*, ScriptFunction, int) override {}
    void RegisterHook(int, UIHookCallback, int, int, int, int, int) override {}
    void UnregisterAll(int) override {}
    void ShowMessageBox(const char*, const char*, int, int, int, int, int, int, const char*) override {}
    IUIWindow* FindWindow(const char*) override { return nullptr; }

    int64_t callbacks = 0;
};

class QuietRemind : public ServiceStub<IRemindSystem> {
public:
    void ShowTip(int, int) override { ++tips; }
    void ShowTipFormatted(int, int, const char*, ...) override { ++tips; }
    void ShowConfirm(int, int, int, int, const char*, ...) override { ++tips; }

    int64_t tips = 0;
};

class QuietChat : public ServiceStub<IChatSystem> {
public:
    void AddChannelLine(int, int, const char*, int, int, int, int, int, int, int, int, int, int, int) override {}
    void AddSystemLine(const char*, intptr_t) override {}
    const char* FilterText(const char* text, int, int, int) override { return text; }
    void RememberName(const char*, uint32_t, uint32_t, int) override { ++names; }
    int GetRecallState(uint32_t, uint32_t) override { return 0; }
    void ReportNotRecallable(uint32_t, uint32_t, int, int) override {}
    void RecallMember(uint32_t, uint32_t, int) override {}

    int64_t names = 0;
};

// Takes every record and keeps only the count, like a network that has nothing to wait for.
class QuietNetwork : public ServiceStub<INetwork> {
public:
    static constexpr int kAccepted = 0;
    int SendProtocol(int, int, const void* record, int, int, int, int) override
    {
        lastRecord = record;
        ++sent;
        return kAccepted;
    }

    const void* lastRecord = nullptr;
    int64_t sent = 0;
};

class QuietRelay : public ServiceStub<IRelay> {
public:
    int SendRoute(int, int, const void*, int, int, int, int) override { return 1; }
};

class FixedSync : public ISync, public ModuleStub {
public:
    void GetServerTime(int* seconds, int* extra) override
    {
        *seconds = kServerTime;
        *extra = 0;
    }

    static constexpr int kServerTime = 1262304000;
};

// The dispatcher of a game client in small: subscriptions in the order they were made;
// an event reaches every module that subscribed it once, in that order.
class Dispatcher : public IEventDispatcher {
public:
    void Subscribe(int category, int id, int, IEventListener* listener) override
    {
        m_rows.push_back({category, id, listener});
    }
    void Unsubscribe(int, int, int) override {}

    void Deliver(SystemEvent& event) const;

private:
    struct Row {
        int category;
        int id;
        IEventListener* listener;
    };
    std::vector<Row> m_rows;
};

class QuietHost {
public:
    QuietHost();
    ~QuietHost();
    QuietHost(const QuietHost&) = delete;
    QuietHost& operator=(const QuietHost&) = delete;

    void Deliver(HostEvent delivered, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0);
    // A library module by its name; null when there is none.
    IModule* Module(const char* name);

    testing::FakeHost host;
    QuietGameUI ui;
    QuietRemind tips;
    QuietChat chat;
    kinhall::testing::FakeActorMgr actors;
    kinhall::testing::FakePlayer localPlayer {kLocalPlayerId};
    QuietNetwork network;
    QuietRelay relay;
    FixedSync sync;
    Dispatcher dispatcher;
    std::vector<IModule*> modules;  // the library's, in creation order
};

}  // namespace kinhall::bench
