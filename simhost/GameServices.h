// The simulated client's game services: tips, chat, actors with the local player, the
// server clock, the millisecond clock, and the network, relay and network-client modules.
// Each records what the library asked of it.
#pragma once

#include <array>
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
    // Nobody is away long enough to be recalled.
    int GetRecallState(uint32_t, uint32_t) override { return 0; }
    void ReportNotRecallable(uint32_t, uint32_t, int, int) override {}
    void RecallMember(uint32_t, uint32_t, int) override {}

private:
    RecordLog& m_records;
};

struct PlayerInfo {
    uint64_t id = 0;
    std::string name;
    int level = 0;
    unsigned char camp = 0;
};

class LocalPlayer final : public IPlayer {
public:
    explicit LocalPlayer(PlayerInfo info) : m_info(std::move(info)) {}

    const char* GetName() override { return m_info.name.c_str(); }
    uint64_t GetRoleId() override { return m_info.id; }
    int GetAttribute(int attribute, int) override { return attribute == kPlayerAttributeLevel ? m_info.level : 0; }
    unsigned char GetCamp() override { return m_info.camp; }

private:
    PlayerInfo m_info;
};

// No actors stand in the simulated scene yet; only the local player is known.
class ActorHost final : public IActorMgr, public HostService<IModule> {
public:
    explicit ActorHost(int id) : HostService(module_names::kActorMgr, id) {}

    void SetPlayer(std::optional<PlayerInfo> player);

    IPlayer* GetMainPlayer() override { return m_player ? &*m_player : nullptr; }
    IPlayer* FindPlayerById(uint32_t idLow, uint32_t idHigh) override;
    const char* GetNameById(uint32_t idLow, uint32_t idHigh) override;
    IActor* FindActor(int) override { return nullptr; }
    IActor* FindActorForTitle(int) override { return nullptr; }
    void RefreshActor(IActor*) override {}
    void RemoveActor(int, int) override {}
    int AllocFakeActorId() override { return m_nextFakeActorId++; }

private:
    // Far above the ids of real actors.
    static constexpr int kFirstFakeActorId = 1 << 24;

    std::optional<LocalPlayer> m_player;
    int m_nextFakeActorId = kFirstFakeActorId;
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

// The clock that kinhall-host exports as its tick function (kHostTickCountName): the last
// one made, while it lives.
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

    int SendProtocol(int, int protocol, const void* record, int size, int, int, int) override;

private:
    RecordLog& m_records;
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
