// The host as the family main UI logic sees it: recording fakes of the host services it
// looks up, the simulated client's drawing context (whose images the host's image factory
// makes), the library's family data module, upgrade logic and protocol module (over a
// recording network), then the main logic itself. A test picks the partners the host
// offers before Start() delivers "all modules created".
#pragma once

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "DisplayHost.h"
#include "HostEvents.h"
#include "ModuleNames.h"
#include "host/Map.h"
#include "host/Tables.h"
#include "model/Family.h"
#include "protocol/FakeTransport.h"
#include "protocol/FamilyProtocolHandler.h"
#include "support/FakeHost.h"
#include "support/RecordingServices.h"
#include "ui/main/FamilyMainUILogic.h"
#include "ui/upgrade/FamilyUpgradeUILogic.h"

namespace kinhall::testing {

// The halves are 9 and 2, so swapping them gives a different id.
inline constexpr uint64_t kMyId = 0x0000000200000009;
// Given to the main logic before it starts, so that registrations made during the start can be
// compared with it.
inline constexpr int kMainLogicId = 42;

struct LogLine {
    std::string channel;
    std::string text;
};

// Stores the finished text instead of the format, so the caller's arguments need not outlive the
// call and tests can compare plain strings.
class RecordingLogger : public ILogger {
public:
    void Log(const char* channel, const char* format, ...) override
    {
        va_list arguments;
        va_start(arguments, format);
        // The argument list is used up by this one call, so it is formatted once and closed right
        // after.
        lines.push_back({channel, FormatArguments(format, arguments)});
        va_end(arguments);
    }

    std::vector<LogLine> lines;
};

// The logger is part of the kernel, so the pointer handed out is valid exactly as long as the
// kernel.
class LoggingKernel : public FakeKernel {
public:
    ILogger* GetLogger() override { return &logger; }

    RecordingLogger logger;
};

// Notes the name before searching, so look-ups that find nothing are recorded too. The name is
// copied into a string and therefore must not be null.
class LookUpRecordingManager : public FakeModuleManager {
public:
    IModule* FindModule(const char* name) override
    {
        lookedUp.push_back(name);
        return FakeModuleManager::FindModule(name);
    }

    std::vector<std::string> lookedUp;
};

// A table without rows: the count is 0 and both row look-ups give null, so the readers see a
// consistent empty table.
class FakeTable : public IDataTable {
public:
    const void* FindRow(int, int) override { return nullptr; }
    const void* GetRowAt(int) override { return nullptr; }
    int GetRowCount() override { return 0; }
};

// Gives the same empty table for every name and notes the names in order; a test checks what was
// asked for, not what was read.
class FakeConfig : public ServiceStub<IConfigSystem> {
public:
    IDataTable* GetTable(const char* name) override
    {
        asked.push_back(name);
        return &table;
    }

    FakeTable table;
    std::vector<std::string> asked;
};

// The count of 0 and the null record agree, so a loop over the scene records never starts.
class FakeMapData : public ServiceStub<IMapData> {
public:
    const char* GetMapName(int) override { return ""; }
    int GetSceneRecordCount(int, int) override { return 0; }
    const void* GetSceneRecord(int, int, int) override { return nullptr; }
};

// Everything is offered by default and a test names what it leaves out, as in {.chat = false}.
// Designators must follow the order of the fields here. MainHost.h defines a struct of the same
// name in the same namespace, so a source file can include only one of the two headers.
struct MainPartners {
    bool gameUI = true;
    bool display = true;
    bool config = true;
    bool chat = true;
    bool mapData = true;
    bool sync = true;
    bool family = true;
    bool protocol = true;
};

class MainLogicHost {
public:
    // Wires up the fakes and creates the modules but delivers no event, so a test can still change
    // fakes or manager before Start(). Actor manager, tip host and network are added in every
    // case.
    explicit MainLogicHost(MainPartners partners = {}) : partners(partners)
    {
        kernel.manager = &manager;
        actors.mainPlayer = &me;
        manager.Add(module_names::kActorMgr, static_cast<IModule*>(&actors));
        manager.Add(module_names::kRemind, &tips);
        manager.Add(module_names::kNetwork, &network);
        // A fake that is not offered still exists as a member, so a test can check that nothing
        // reached it.
        if (partners.gameUI)
            manager.Add(module_names::kGameUI, &ui);
        if (partners.display)
            manager.Add(module_names::kDisplay, &display);
        if (partners.config)
            manager.Add(module_names::kConfig, &config);
        if (partners.chat)
            manager.Add(module_names::kChat, &chat);
        if (partners.mapData)
            manager.Add(module_names::kMapData, &mapData);
        if (partners.sync)
            manager.Add(module_names::kSync, static_cast<IModule*>(&sync));

        // Created and initialised but not added to the manager; Start() sends it no event either.
        upgrade = new CFamilyUpgradeUILogic;
        upgrade->Init(&kernel, &manager);
        // Built even when it is not offered, so the destructor can end it without a check and
        // tests can still read it.
        family = new CFamily;
        family->Init(&kernel, &manager);
        if (partners.family)
            manager.Add(module_names::kFamily, family);
        protocol = new CFamilyProtocolHandler;
        protocol->Init(&kernel, &manager);
        if (partners.protocol)
            manager.Add(module_names::kProtocolHandler, protocol);

        mainLogic = new CFamilyMainUILogic;
        mainLogic->Init(&kernel, &manager);
        // Has to happen before Start(), because the logic registers under this id when the event
        // arrives.
        mainLogic->SetId(kMainLogicId);
    }

    // Ends the modules in the reverse order of their creation. The fakes are members and outlive
    // this body, so kernel and manager still exist while the modules shut down.
    ~MainLogicHost()
    {
        if (mainLogic != nullptr)
            mainLogic->Destroy();
        protocol->Destroy();
        family->Destroy();
        upgrade->Destroy();
    }

    // A copy would call Destroy on the same modules a second time, and its kernel would still
    // point to the first host's manager.
    MainLogicHost(const MainLogicHost&) = delete;
    MainLogicHost& operator=(const MainLogicHost&) = delete;

    // The protocol module first, so that the look-ups recorded are the main logic's.
    void Start()
    {
        Deliver(protocol, host_events::kAllModulesCreated);
        // Drops the look-ups the protocol module has just made.
        manager.lookedUp.clear();
        Deliver(mainLogic, host_events::kAllModulesCreated);
    }

    // The event lives on the stack, so the pointer is good only until OnEvent returns.
    static void Deliver(IEventListener* module, HostEvent delivered)
    {
        SystemEvent event;
        event.category = delivered.category;
        event.id = delivered.id;
        module->OnEvent(&event);
    }

    // Not to be called after EndMainLogic, when the pointer is null.
    void Deliver(HostEvent delivered) { Deliver(mainLogic, delivered); }

    // The main logic goes away early, as at the end of a session.
    void EndMainLogic()
    {
        mainLogic->Destroy();
        // Null tells the destructor that the logic has already been ended.
        mainLogic = nullptr;
    }

    MainPartners partners;
    LoggingKernel kernel;
    LookUpRecordingManager manager;
    RecordingGameUI ui;
    RecordingRemind tips;
    RecordingChat chat;
    FakeActorMgr actors;
    FakePlayer me {kMyId};
    // Must stay declared before display, which is initialised with it; members are built in the
    // order of declaration.
    simhost::RecordLog drawings;
    simhost::DisplayHost display {1, drawings};
    FakeConfig config;
    FakeMapData mapData;
    FakeSync sync;
    FakeNetwork network;
    // The four modules are created with new in the constructor and ended through Destroy, never
    // with delete here.
    CFamilyUpgradeUILogic* upgrade = nullptr;
    CFamily* family = nullptr;
    CFamilyProtocolHandler* protocol = nullptr;
    CFamilyMainUILogic* mainLogic = nullptr;
};

}  // namespace kinhall::testing
