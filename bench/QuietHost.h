// A host for the benchmarks that costs next to nothing: services that only count what
// the library asks of them, and the library's 13 modules created, registered and wired
// like the game client does. What a benchmark measures over it is the library's own work.
//
//   QuietHost host;                       // modules created, (2, 1) delivered
//   host.Deliver(host_events::kConnected);
//   benchmark::DoNotOptimize(host.ui.callbacks);
//
// The windows' services answer like a game client in a family territory would: maps have
// names, entities and items exist, the one made-up actor stands ready, the configuration
// tables hold the rows a benchmark puts into them (read when asked, so they may be filled
// after the modules took them), and the script tables are filled in a real Lua state.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FamilyFixture.h"
#include "HostEvents.h"
#include "ModuleNames.h"
#include "QuietDisplay.h"
#include "support/FakeHost.h"
#include "support/FakeTransport.h"
#include "support/NeutralHost.h"
#include "support/RecordingServices.h"

namespace kinhall::bench {

using kinhall::testing::Neutral;

// Keeps what the library registers, so that a benchmark calls it as the game client does.
class QuietGameUI : public Neutral<IGameUI> {
public:
    void FireUIEvent(int, const char*, ...) override { ++callbacks; }
    void RegisterLuaFunction(const char* name, ScriptFunction function, int) override { m_functions[name] = function; }
    void RegisterHook(int hookKind, UIHookCallback callback, int, int controlId, int, int, int) override
    {
        m_hooks.push_back({hookKind, controlId, callback});
    }

    // The script function registered under `name`; null when there is none.
    ScriptFunction Function(const std::string& name) const;
    // The hooks the host calls for the kind on the control, in registration order.
    std::vector<UIHookCallback> Hooks(int hookKind, int controlId) const;

    int64_t callbacks = 0;

private:
    struct Hook {
        int kind;
        int controlId;
        UIHookCallback callback;
    };

    std::map<std::string, ScriptFunction> m_functions;
    std::vector<Hook> m_hooks;
};

// Fills the script tables for real, with the bare Lua calls any table helper has to make.
class QuietTableHelper : public Neutral<ILuaTableHelper> {
public:
    void SetIntField(lua_State* state, const char* key, int value, int index) override;
    void SetTextField(lua_State* state, const char* key, const char* value, int index) override;
    void OpenNamedTable(lua_State* state, const char* key) override;
    void OpenIndexTable(lua_State* state, int key) override;
    void CloseTable(lua_State* state, int index) override;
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

// Every map has the same short name.
class QuietMapData : public Neutral<IMapData> {
public:
    const char* GetMapName(int) override { return "hall-of-oaks"; }
};

class QuietInfo : public Neutral<IInfoSystem> {
public:
    void ShowSpeechBubble(int, int, const char*) override { ++bubbles; }

    int64_t bubbles = 0;
};

// One made-up actor id is handed out, and the actor placed under it stands ready.
class QuietActors : public testing::FakeActorMgr {
public:
    static constexpr int kFakeActorId = 900;

    class ReadyActor : public Neutral<IActor> {
    public:
        int IsReady(int) override { return 1; }
    };

    IActor* FindActor(int actorId) override { return actorId == kFakeActorId ? &m_placed : nullptr; }
    int AllocFakeActorId() override { return kFakeActorId; }

private:
    ReadyActor m_placed;
};

// A configuration table of rows keyed as IDataTable::FindRow asks for them.
class QuietTable : public Neutral<IDataTable> {
public:
    const void* FindRow(int key, int) override;
    const void* GetRowAt(int index) override;
    int GetRowCount() override { return static_cast<int>(m_rows.size()); }

    void Add(int key, std::vector<uint8_t> row) { m_rows.emplace_back(key, std::move(row)); }

private:
    std::vector<std::pair<int, std::vector<uint8_t>>> m_rows;
};

class QuietConfig : public Neutral<IConfigSystem> {
public:
    IDataTable* GetTable(const char* name) override;

    // The tables by name; a table asked for and not filled in is there, and empty.
    std::map<std::string, QuietTable> tables;
};

// Every upgrade entity exists, under one name.
class QuietEntities : public Neutral<IEntitySystem> {
public:
    class NamedEntity : public Neutral<IUpgradeEntity> {
    public:
        const char* GetName() override { return "granary"; }
    };

    IUpgradeEntity* GetEntity(int, int, int) override { return &m_entity; }

private:
    NamedEntity m_entity;
};

// Makes an item object of any template; the objects live as long as the host.
class QuietItems : public testing::NeutralModule<IItemSystem> {
public:
    class QuietItem : public IItem {
    public:
        explicit QuietItem(int templateId) : m_templateId(templateId) {}
        int GetTemplateId() override { return m_templateId; }
        int GetValue(int) override { return 0; }
        void SetValue(int, int) override {}
        const void* GetRecord() override { return nullptr; }
        IItemView* GetView() override { return nullptr; }
        int GetState() override { return 0; }
        void Release() override {}

    private:
        int m_templateId;
    };

    IItem* CreateItem(int, int itemId) override { return MakeItem(itemId); }
    IBagSet* GetBagSet() override { return nullptr; }
    IItem* GetBagItem(int, int) override { return nullptr; }
    IItem* MakeItem(int itemId) override { return &m_items.emplace_back(itemId); }
    const void* GetItemRecord(int) override { return nullptr; }
    const char* FormatItemAmount(int, int) override { return ""; }
    void GetItemName(int, char* buffer, int size) override
    {
        if (buffer != nullptr && size > 0)
            buffer[0] = '\0';
    }

private:
    std::deque<QuietItem> m_items;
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
    // The event the host's dispatcher hands its listeners.
    static SystemEvent EventOf(HostEvent delivered, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0);
    // A library module by its name; null when there is none.
    IModule* Module(const char* name);

    testing::FakeHost host;
    QuietGameUI ui;
    QuietRemind tips;
    QuietChat chat;
    QuietActors actors;
    testing::FakePlayer localPlayer {kLocalPlayerId};
    QuietNetwork network;
    QuietRelay relay;
    testing::FakeSync sync;
    QuietTableHelper tableHelper;
    QuietDisplay display;
    Neutral<IResourceMgr> resources;
    QuietMapData maps;
    QuietInfo info;
    QuietConfig config;
    QuietEntities entities;
    QuietItems items;
    testing::RecordingDispatcher dispatcher;
    std::vector<IModule*> modules;  // the library's, in creation order
};

}  // namespace kinhall::bench
