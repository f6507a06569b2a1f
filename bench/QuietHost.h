// A host for the benchmarks that costs next to nothing: services that only count what
// the library asks of them, and the library's 13 modules created, registered and wired
// like the game client does. What a benchmark measures over it is the library's own work.
//
//   QuietHost host;                       // modules created, (2, 1) delivered
//   host.Deliver(host_events::kConnected);
//   benchmark::DoNotOptimize(host.ui.callbacks);
#pragma once

#include <cstdint>
#include <vector>

#include "FamilyFixture.h"
#include "HostEvents.h"
#include "ModuleNames.h"
#include "support/FakeHost.h"
#include "support/FakeTransport.h"
#include "support/NeutralHost.h"
#include "support/RecordingServices.h"

namespace kinhall::bench {

using kinhall::testing::Neutral;

class QuietGameUI : public Neutral<IGameUI> {
public:
    void FireUIEvent(int, const char*, ...) override { ++callbacks; }

    int64_t callbacks = 0;
};

class QuietRemind : public Neutral<IRemindSystem> {
public:
    void ShowTip(int, int) override { ++tips; }
    void ShowTipFormatted(int, int, const char*, ...) override { ++tips; }
    void ShowConfirm(int, int, int, int, const char*, ...) override { ++tips; }

    int64_t tips = 0;
};

class QuietChat : public Neutral<IChatSystem> {
public:
    void RememberName(const char*, uint32_t, uint32_t, int) override { ++names; }

    int64_t names = 0;
};

// Takes every record and keeps only the count, like a network that has nothing to wait for.
class QuietNetwork : public Neutral<INetwork> {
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

// The relay takes every route and keeps nothing.
class QuietRelay : public Neutral<IRelay> {
public:
    static constexpr int kTaken = 1;
    int SendRoute(int, int, const void*, int, int, int, int) override { return kTaken; }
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
    testing::FakeActorMgr actors;
    testing::FakePlayer localPlayer {kLocalPlayerId};
    QuietNetwork network;
    QuietRelay relay;
    testing::FakeSync sync;
    testing::RecordingDispatcher dispatcher;
    std::vector<IModule*> modules;  // the library's, in creation order
};

}  // namespace kinhall::bench
