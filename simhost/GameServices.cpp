/*
 * Answers the library's calls for tips, chat, player look-up, time and sending. Tips,
 * confirmations, chat lines and sent data become records in the log. The two calls that take a
 * caller's buffer check it first and return their own success or refusal code. Server time moves
 * by explicit steps, and the exported tick function reads the current millisecond clock through a
 * file-wide pointer.
 */
#include "GameServices.h"

#include <cstdarg>

#include "Format.h"

#ifdef _WIN32
#define SIMHOST_EXPORT __declspec(dllexport)
#else
// Keeps the symbol visible outside the binary even when the build hides symbols by default.
#define SIMHOST_EXPORT __attribute__((visibility("default")))
#endif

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

MillisecondClock* g_tickClock = nullptr;

}  // namespace

// The newest clock takes over as the source of ticks.
MillisecondClock::MillisecondClock(int id) : HostService(module_names::kTimer, id) { g_tickClock = this; }

MillisecondClock::~MillisecondClock()
{
    // An older clock destroyed after a newer one was made must not clear the newer one's pointer.
    if (g_tickClock == this)
        g_tickClock = nullptr;
}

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

void ActorHost::SetPlayer(std::optional<PlayerInfo> player)
{
    if (player)
        m_player.emplace(std::move(*player));
    else
        m_player.reset();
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

int NetworkHost::SendProtocol(int, int protocol, const void* record, int size, int, int, int)
{
    // The bytes are copied into the record, so the caller may reuse its buffer afterwards. A
    // refused call leaves no record.
    std::optional<std::string> bytes = RecordBytes(record, size);
    if (!bytes)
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

// The host's tick function (named by kHostTickCountName), which follows the simulated
// millisecond clock so that host.update moves the library's deadlines.
extern "C" SIMHOST_EXPORT unsigned int HostTickCount()
{
    // Without a live clock the tick count is 0.
    return simhost::g_tickClock != nullptr ? simhost::g_tickClock->GetTime() : 0;
}
