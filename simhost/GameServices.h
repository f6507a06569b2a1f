// The simulated client's game services: tips, chat, actors with the local player, the
// server clock, the millisecond clock, and the network, relay and network-client modules.
// Each records what the library asked of it.
#pragma once

#include <array>
#include <memory>
#include <vector>
#include <cstdint>
#include <optional>
#include <string>

#include "HostService.h"
#include "ModuleNames.h"
#include "Records.h"
#include "host/Actors.h"
#include "host/Chat.h"
#include "host/Network.h"
#include "host/Remind.h"
#include "host/Time.h"

namespace simhost {

class TipHost final : public HostService<IRemindSystem> {
public:
    TipHost(int id, RecordLog& records) : HostService(module_names::kRemind, id), m_records(records) {}

    void ShowTip(int textId, int) override;
    void ShowTipFormatted(int, int textId, const char* format, ...) override;
    void ShowConfirm(int, int textId, int param, int, const char* format, ...) override;

private:
    RecordLog& m_records;
};

class ChatHost final : public HostService<IChatSystem> {
public:
    ChatHost(int id, RecordLog& records) : HostService(module_names::kChat, id), m_records(records) {}

    void AddChannelLine(int channel, int kind, const char* text, int, int, int, int, int, int, int, int, int, int,
                        int) override;
    void AddSystemLine(const char* format, intptr_t value) override;
    // The chat shows texts as they are.
    const char* FilterText(const char* text, int, int, int) override { return text != nullptr ? text : ""; }
    // The simulated chat never shows a name by id, so it keeps none.
    void RememberName(const char*, uint32_t, uint32_t, int) override {}
    // Every member gets the same state; 0 (nobody to recall) until a scenario sets one.
    void SetRecallState(int state) { m_recallState = state; }
    int GetRecallState(uint32_t, uint32_t) override { return m_recallState; }
    void ReportNotRecallable(uint32_t idLow, uint32_t idHigh, int, int) override;
    void RecallMember(uint32_t idLow, uint32_t idHigh, int controlId) override;

private:
    RecordLog& m_records;
    int m_recallState = 0;
};

struct PlayerInfo {
    uint64_t id = 0;
    std::string name;
    int level = 0;
    unsigned char camp = 0;
};

// The local player's model: its attachment points are the player's id, so that an
// attached effect is recorded with the player it hangs on.
class LocalPlayer final : public IPlayer, public IPlayerStates, public IPlayerModel {
public:
    LocalPlayer(PlayerInfo info, std::vector<int> states, RecordLog& records)
        : m_info(std::move(info)), m_states(std::move(states)), m_records(records)
    {
    }

    const char* GetName() override { return m_info.name.c_str(); }
    uint64_t GetRoleId() override { return m_info.id; }
    int GetAttribute(int attribute, int) override { return attribute == kPlayerAttributeLevel ? m_info.level : 0; }
    unsigned char GetCamp() override { return m_info.camp; }
    IPlayerStates* GetStates() override { return this; }
    IPlayerModel* GetModel() override { return this; }

    int HasState(int stateId) override;
    void ClearState(int stateId) override;
    int GetStateCount() override { return static_cast<int>(m_states.size()); }
    int GetStateAt(int index) override;

    void* GetAttachmentPoint(int, int, int, int) override { return &m_info.id; }

private:
    PlayerInfo m_info;
    std::vector<int> m_states;  // in the order the player took them
    RecordLog& m_records;
};

// An actor in the scene: ready from the moment it stands there until it is removed.
class SimActor final : public IActor {
public:
    SimActor(int id, RecordLog& records) : m_id(id), m_records(records) {}

    int Id() const { return m_id; }
    bool Standing() const { return m_standing; }
    void SetStanding(bool standing) { m_standing = standing; }
    int IsReady(int) override { return m_standing ? 1 : 0; }
    void SetFlag(int flag, int value) override;

private:
    int m_id;
    RecordLog& m_records;
    bool m_standing = true;
};

// The local player, the actors the scenario made known and the actors the host placed
// for the library stand in the scene, each until it is removed. Made-up actor ids are
// given without end until the scenario sets how many more there are.
//
// A removed actor is kept, no longer found and not ready, so that a pointer to it that
// the library held on to stays harmless.
class ActorHost final : public IActorMgr, public HostService<IModule> {
public:
    ActorHost(int id, RecordLog& records) : HostService(module_names::kActorMgr, id), m_records(records) {}

    // The player stands in `states`, in that order.
    void SetPlayer(std::optional<PlayerInfo> player, std::vector<int> states = {});
    // The actor stands in the scene (again).
    void MakeKnown(int actorId);
    void SetFakeIdsLeft(int count) { m_fakeIdsLeft = count; }
    // A posted (2700, 16): the host places the actor of a spawn record whose id it made
    // up, records the record ("actor", call "place") and from then on finds the actor.
    void OnPlaceActor(const void* spawnRecord);

    IPlayer* GetMainPlayer() override { return m_player ? &*m_player : nullptr; }
    IPlayer* FindPlayerById(uint32_t idLow, uint32_t idHigh) override;
    const char* GetNameById(uint32_t idLow, uint32_t idHigh) override;
    IActor* FindActor(int actorId) override;
    IActor* FindActorForTitle(int actorId) override { return FindActor(actorId); }
    void RefreshActor(IActor* actor) override;
    void RemoveActor(int actorId, int) override;
    int AllocFakeActorId() override;

private:
    // Far above the ids of real actors.
    static constexpr int kFirstFakeActorId = 1 << 24;
    static constexpr int kNoMoreFakeIds = -1;

    RecordLog& m_records;
    std::optional<LocalPlayer> m_player;
    std::vector<std::unique_ptr<SimActor>> m_actors;
    int m_nextFakeActorId = kFirstFakeActorId;
    std::optional<int> m_fakeIdsLeft;
    std::vector<int> m_madeUpIds;
};

// The server time is unknown until the scenario sets it.
class ServerClock final : public ISync, public HostService<IModule> {
public:
    explicit ServerClock(int id) : HostService(module_names::kSync, id) {}

    void SetTime(int64_t seconds) { m_milliseconds = seconds * 1000; }
    void Advance(int milliseconds);
    void GetServerTime(int* seconds, int* extra) override;

private:
    std::optional<int64_t> m_milliseconds;
};

// Also the host's tick function (GetHostTickCount) while it lives, so that the library's
// deadlines follow host.update; the last clock made is the one that counts.
class MillisecondClock final : public ITimer, public HostService<IModule> {
public:
    explicit MillisecondClock(int id);
    ~MillisecondClock() override;

    void Advance(int milliseconds) { m_now += static_cast<unsigned int>(milliseconds); }
    unsigned int GetTime() override { return m_now; }

private:
    unsigned int m_now = 0;
};

class NetworkHost final : public HostService<INetwork> {
public:
    NetworkHost(int id, RecordLog& records) : HostService(module_names::kNetwork, id), m_records(records) {}

    // A failing network takes no record: nothing is sent and nothing recorded.
    void SetFailing(bool failing) { m_failing = failing; }
    int SendProtocol(int, int protocol, const void* record, int size, int, int, int) override;

private:
    RecordLog& m_records;
    bool m_failing = false;
};

class RelayHost final : public HostService<IRelay> {
public:
    RelayHost(int id, RecordLog& records) : HostService(module_names::kRelay, id), m_records(records) {}

    int SendRoute(int route, int protocol, const void* record, int size, int, int, int) override;

private:
    RecordLog& m_records;
};

// A caller fills the client's own send buffer and sends it whole; the buffer keeps what
// was written until it is written again.
class NetClientHost final : public HostService<INetClient> {
public:
    // Room for the largest request record of protocol 50.
    static constexpr size_t kSendBufferSize = 15210;

    NetClientHost(int id, RecordLog& records) : HostService(module_names::kNetClient, id), m_records(records) {}

    void* GetSendBuffer() override { return m_buffer.data(); }
    int Send(int protocol, int, int, int) override;

private:
    RecordLog& m_records;
    std::array<unsigned char, kSendBufferSize> m_buffer {};
};

}  // namespace simhost
