#include "GameServices.h"

#include "HostExport.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "Format.h"
#include "host/Scene.h"

namespace simhost {

namespace {

// The two senders have different conventions: 0 means success from the network but refusal from
// the relay.
constexpr int kNetworkTook = 0;
constexpr int kNetworkRefused = -1;
constexpr int kRelayTook = 1;
constexpr int kRelayRefused = 0;

std::string TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }

// Widened before the shift, since shifting a 32-bit value by 32 is undefined. Low 2 and high 1
// give 4294967298.
uint64_t JoinId(uint32_t low, uint32_t high) { return (static_cast<uint64_t>(high) << 32) | low; }

// The record as bytes, or nothing when the call does not describe readable bytes.
std::optional<std::string> RecordBytes(const void* record, int size)
{
    // A null record is accepted with size 0, as an empty message. A negative size, or null with a
    // positive size, is refused.
    if (size < 0 || (record == nullptr && size > 0))
        return std::nullopt;
    if (size == 0)
        return std::string();
    return std::string(static_cast<const char*>(record), static_cast<size_t>(size));
}

}  // namespace

void TipHost::ShowTip(int textId, int) { m_records.Add(Record {"tip", {}}.Number("text", textId)); }

void TipHost::ShowTipFormatted(int, int textId, const char* format, ...)
{
    va_list values;
    va_start(values, format);
    std::string arguments = FormatV(format, values);
    va_end(values);
    m_records.Add(Record {"tip", {}}.Number("text", textId).Text("args", std::move(arguments)));
}

void TipHost::ShowConfirm(int, int textId, int param, int, const char* format, ...)
{
    va_list values;
    va_start(values, format);
    std::string arguments = FormatV(format, values);
    va_end(values);
    m_records.Add(
        Record {"confirm", {}}.Number("text", textId).Number("param", param).Text("args", std::move(arguments)));
}

void ChatHost::AddChannelLine(int channel, int, const char* text, int, int, int, int, int, int, int, int, int, int,
                              int)
{
    m_records.Add(Record {"chat", {}}.Number("channel", channel).Text("text", TextOrEmpty(text)));
}

void ChatHost::AddSystemLine(const char* format, intptr_t value)
{
    // The channel is the text "system" here but a number in AddChannelLine, so readers of "chat"
    // records meet both forms.
    m_records.Add(Record {"chat", {}}.Text("channel", "system").Text("text", FormatWithWord(format, value)));
}

int LocalPlayer::HasState(int stateId)
{
    return std::find(m_states.begin(), m_states.end(), stateId) != m_states.end() ? 1 : 0;
}

void LocalPlayer::ClearState(int stateId)
{
    m_records.Add(Record {"state", {}}.Text("call", "clear").Number("id", stateId));
    std::erase(m_states, stateId);
}

int LocalPlayer::GetStateAt(int index)
{
    return index >= 0 && static_cast<size_t>(index) < m_states.size() ? m_states[static_cast<size_t>(index)]
                                                                             : 0;
}

void SimActor::SetFlag(int flag, int value)
{
    m_records.Add(Record {"actor", {}}.Text("call", "flag").Number("id", m_id).Number("flag", flag).Number("value", value));
}

void ActorHost::SetPlayer(std::optional<PlayerInfo> player, std::vector<int> states)
{
    if (player)
        m_player.emplace(std::move(*player), std::move(states), m_records);
    else
        m_player.reset();
}

void ActorHost::MakeKnown(int actorId)
{
    for (const std::unique_ptr<SimActor>& actor : m_actors)
        if (actor->Id() == actorId) {
            actor->SetStanding(true);
            return;
        }
    m_actors.push_back(std::make_unique<SimActor>(actorId, m_records));
}

IActor* ActorHost::FindActor(int actorId)
{
    for (const std::unique_ptr<SimActor>& actor : m_actors)
        if (actor->Id() == actorId && actor->Standing())
            return actor.get();
    return nullptr;
}

void ActorHost::RefreshActor(IActor* actor)
{
    for (const std::unique_ptr<SimActor>& known : m_actors)
        if (known.get() == actor)
            m_records.Add(Record {"actor", {}}.Text("call", "refresh").Number("id", known->Id()));
}

void ActorHost::RemoveActor(int actorId, int)
{
    m_records.Add(Record {"actor", {}}.Text("call", "remove").Number("id", actorId));
    if (auto* actor = static_cast<SimActor*>(FindActor(actorId)))
        actor->SetStanding(false);
}

int ActorHost::AllocFakeActorId()
{
    if (m_fakeIdsLeft) {
        if (*m_fakeIdsLeft <= 0)
            return kNoMoreFakeIds;
        --*m_fakeIdsLeft;
    }
    m_madeUpIds.push_back(m_nextFakeActorId);
    return m_nextFakeActorId++;
}

// The record's size is only known once its id shows it to be a spawn record of a made-up
// actor; anything else posted under the pair is left unread past its id.
void ActorHost::OnPlaceActor(const void* spawnRecord)
{
    if (spawnRecord == nullptr)
        return;
    int32_t actorId = 0;
    std::memcpy(&actorId, spawnRecord, sizeof actorId);
    if (std::find(m_madeUpIds.begin(), m_madeUpIds.end(), actorId) == m_madeUpIds.end())
        return;
    m_records.Add(Record {"actor", {}}
                      .Text("call", "place")
                      .Number("id", actorId)
                      .Bytes("bytes", std::string(static_cast<const char*>(spawnRecord), sizeof(ActorSpawnRecord))));
    MakeKnown(actorId);
}

IPlayer* ActorHost::FindPlayerById(uint32_t idLow, uint32_t idHigh)
{
    // The main player is the only one known; another id gives null here and an empty name in
    // GetNameById.
    IPlayer* player = GetMainPlayer();
    return player != nullptr && player->GetRoleId() == JoinId(idLow, idHigh) ? player : nullptr;
}

const char* ActorHost::GetNameById(uint32_t idLow, uint32_t idHigh)
{
    IPlayer* player = FindPlayerById(idLow, idHigh);
    return player != nullptr ? player->GetName() : "";
}

namespace {

MillisecondClock* g_tickSource = nullptr;

}  // namespace

MillisecondClock::MillisecondClock(int id) : HostService(module_names::kTimer, id) { g_tickSource = this; }

MillisecondClock::~MillisecondClock()
{
    if (g_tickSource == this)
        g_tickSource = nullptr;
}

void ServerClock::Advance(int milliseconds)
{
    // A clock with no time set stays unset; advancing does not start it from zero.
    if (m_milliseconds)
        *m_milliseconds += milliseconds;
}

void ServerClock::GetServerTime(int* seconds, int* extra)
{
    // With no time set, the outputs are left untouched and the caller keeps its own values.
    if (!m_milliseconds)
        return;
    // Part seconds are dropped: 1999 milliseconds give 1.
    if (seconds != nullptr)
        *seconds = static_cast<int>(*m_milliseconds / 1000);
    if (extra != nullptr)
        *extra = 0;
}

void ChatHost::ReportNotRecallable(uint32_t idLow, uint32_t idHigh, int, int)
{
    m_records.Add(Record {"not_recallable", {}}.Number("low", idLow).Number("high", idHigh));
}

void ChatHost::RecallMember(uint32_t idLow, uint32_t idHigh, int controlId)
{
    m_records.Add(Record {"recall", {}}.Number("low", idLow).Number("high", idHigh).Number("control", controlId));
}

int NetworkHost::SendProtocol(int, int protocol, const void* record, int size, int, int, int)
{
    std::optional<std::string> bytes = RecordBytes(record, size);
    if (!bytes || m_failing)
        return kNetworkRefused;
    m_records.Add(Record {"send", {}}.Number("protocol", protocol).Bytes("bytes", std::move(*bytes)));
    return kNetworkTook;
}

int RelayHost::SendRoute(int route, int protocol, const void* record, int size, int, int, int)
{
    std::optional<std::string> bytes = RecordBytes(record, size);
    if (!bytes)
        return kRelayRefused;
    m_records.Add(
        Record {"route", {}}.Number("route", route).Number("protocol", protocol).Bytes("bytes", std::move(*bytes)));
    return kRelayTook;
}

int NetClientHost::Send(int protocol, int, int, int)
{
    // The bytes come from the service's own buffer, not from the caller. It is not cleared here,
    // so a second Send with no change between records the same bytes. "via" tells these records
    // from those of SendProtocol.
    m_records.Add(Record {"send", {}}
                      .Number("protocol", protocol)
                      .Bytes("bytes", std::string(reinterpret_cast<const char*>(m_buffer.data()), m_buffer.size()))
                      .Text("via", "client"));
    return kNetworkTook;
}

}  // namespace simhost

// The host's tick function; 0 while no simulated client runs.
extern "C" SIMHOST_EXPORT unsigned int GetHostTickCount()
{
    return simhost::g_tickSource != nullptr ? simhost::g_tickSource->GetTime() : 0;
}
