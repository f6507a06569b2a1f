// The simulated game client: the module framework, every host service the library
// reaches, and one Lua 5.1 state for the UI scripts and the scenario.
//
//   simhost::SimHost host(factories);
//   host.Start();                        // the 13 modules, ids 1..13, then (2, 1)
//   host.Deliver(host_events::kConnected);
//   for (const Record& r : host.Take()) ...
//
// Every event goes to its subscribers before the call returns, so a pointer parameter
// need only live for the call.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ContentServices.h"
#include "DisplayHost.h"
#include "EventDispatcher.h"
#include "Framework.h"
#include "GameServices.h"
#include "ItemServices.h"
#include "HostEvents.h"
#include "LibraryModules.h"
#include "Records.h"
#include "SceneServices.h"
#include "ScriptErrors.h"
#include "UIHost.h"

struct lua_State;

namespace simhost {

// A module that an event reached, and its answer.
struct Reached {
    std::string name;
    int id;
    int result;
};

struct ModuleView {
    std::string name;
    int id;
    std::vector<std::pair<int, int>> events;  // subscribed (category, id), in order
};

class SimHost {
public:
    explicit SimHost(const FactoryTable& factories);
    ~SimHost();
    SimHost(const SimHost&) = delete;
    SimHost& operator=(const SimHost&) = delete;

    lua_State* Lua() const { return m_lua.get(); }

    // Before Start only: FindModule gives null for the name.
    bool SetMissing(const std::string& name);
    void SetPlayer(std::optional<PlayerInfo> player, std::vector<int> states = {})
    {
        m_actors.SetPlayer(std::move(player), std::move(states));
    }
    void SetServerTime(int64_t seconds) { m_serverClock.SetTime(seconds); }

    bool Started() const { return m_phase != Phase::Configuring; }
    bool Running() const { return m_phase == Phase::Running; }

    // Creates the modules in the order of kLibraryModules, gives each its id and has its
    // event map subscribed, then delivers (2, 1). Only once.
    std::vector<Reached> Start();
    std::vector<Reached> Deliver(int category, int id, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0);
    std::vector<Reached> Deliver(HostEvent event, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0)
    {
        return Deliver(event.category, event.id, p1, p2, p3);
    }
    // (2700, 50) with a copy of the message that lives for the call, and its length.
    std::vector<Reached> Reply(std::string_view message);
    // (2600, 1301); a null text is passed as null.
    std::vector<Reached> Command(int type, int number, const char* text);
    std::vector<Reached> Answer(int textId, int button, int value);
    // Calls the UI hooks registered for the kind and control (a hook registered for
    // control 0 serves every control) in registration order, until one answers non-zero;
    // that answer, or 0. Each gets the kind's record as the host makes it: zero-filled,
    // exactly HookRecordSize(kind) bytes, `bytes` at its start. None (and no call) for a
    // kind without a record or bytes longer than the record.
    // `left`, when given, receives the record as the hooks left it.
    std::optional<int> Hook(int kind, int controlId, std::string_view bytes, std::string* left = nullptr);
    // A widget that widget draws (hook kind 22) of its id reach, at that position.
    void SetWidget(int widgetId, int x, int y);
    // Advances the clocks, then calls Update of every module that animates something.
    void Update(int elapsedMs);
    // Delivers (2, 4), then releases every module.
    std::vector<Reached> Shutdown();

    std::vector<ModuleView> Modules() const;
    std::vector<Record> Take() { return m_records.Take(); }
    void SetRecordObserver(RecordLog::Observer observer) { m_records.SetObserver(std::move(observer)); }
    ScriptErrors& Errors() { return m_errors; }

    ModuleManager& Manager() { return m_manager; }
    IKernel& Kernel() { return m_kernel; }
    EventDispatcher& Dispatcher() { return m_dispatcher; }
    UIHost& UI() { return m_ui; }
    DisplayHost& Display() { return m_display; }
    MapDataHost& Maps() { return m_maps; }
    ConfigHost& Config() { return m_config; }
    ResourceHost& Resources() { return m_resources; }
    EntityHost& Entities() { return m_entities; }
    ItemLogicHost& Items() { return m_items; }
    ChatHost& Chat() { return m_chat; }
    NetworkHost& Network() { return m_network; }
    ActorHost& Actors() { return m_actors; }
    FileHost& Files() { return m_files; }
    StateInfoHost& StateInfos() { return m_stateInfo; }
    RequestContextHost& RequestContext() { return m_requestContext; }
    ItemHost& ItemSystem() { return m_itemSystem; }
    InputHost& Input() { return m_input; }

private:
    enum class Phase { Configuring, Running, Ended };

    struct LuaCloser {
        void operator()(lua_State* state) const;
    };

    std::vector<Reached> Named(const std::vector<Delivery>& deliveries) const;
    void* HookTarget(int kind, const void* record);
    void AddServices();

    FactoryTable m_factories;
    Phase m_phase = Phase::Configuring;
    std::vector<int> m_libraryIds;
    std::unique_ptr<lua_State, LuaCloser> m_lua;
    RecordLog m_records;
    ScriptErrors m_errors;
    EventDispatcher m_dispatcher;
    Logger m_logger {m_records};
    Reporter m_reporter {m_records};
    simhost::Kernel m_kernel;
    UIHost m_ui;
    ScriptTableHelper m_tables;
    TipHost m_tips;
    ChatHost m_chat;
    ActorHost m_actors;
    ServerClock m_serverClock;
    MillisecondClock m_timer;
    NetworkHost m_network;
    RelayHost m_relay;
    NetClientHost m_netClient;
    DisplayHost m_display;
    MapDataHost m_maps;
    ConfigHost m_config;
    EntityHost m_entities;
    ItemLogicHost m_items;
    ItemHost m_itemSystem;
    TerritoryHost m_territory;
    ResourceHost m_resources;
    SceneObjectsHost m_sceneObjects;
    EffectHost m_effects;
    FileHost m_files;
    StateInfoHost m_stateInfo;
    RequestContextHost m_requestContext;
    KeptHostModule m_weather;
    KeptHostModule m_camera;
    InfoHost m_info;
    std::deque<SimWidget> m_widgets;
    InputHost m_input;
    CharacterViewHost m_characterView;
    // Last, so that the library's modules end while every service is still there.
    ModuleManager m_manager;
};

}  // namespace simhost
