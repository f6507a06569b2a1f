// The server's replies and the scripts' commands as the window benchmarks hand them to the
// quiet host: a reply framed as the server frames it (result 0, the operation, then the
// message from the sub-operation byte on) and delivered as (2700, 50); a command as
// (2600, 1301).
#pragma once

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "QuietHost.h"
#include "protocol/FamilyOperation.h"
#include "protocol/FamilyReply.h"

namespace kinhall::bench {

template <class Message>
std::string SuccessReply(FamilyOp operation, const Message& message)
{
    std::string reply(family_reply::kSubOperationOffset, '\0');
    reply[family_reply::kOperationOffset] = static_cast<char>(operation);
    reply.append(reinterpret_cast<const char*>(&message), sizeof message);
    return reply;
}

inline void DeliverReply(QuietHost& host, const std::string& reply)
{
    host.Deliver(host_events::kProtocolMessage, 0, reinterpret_cast<intptr_t>(reply.data()),
                 static_cast<intptr_t>(reply.size()));
}

inline void DeliverCommand(QuietHost& host, int type, int number, const char* text = nullptr)
{
    host.Deliver(host_events::kFamilyUICommand, type, number, reinterpret_cast<intptr_t>(text));
}

// The UI callbacks fired per iteration since `before`.
inline void ReportCallbacks(benchmark::State& state, const QuietHost& host, int64_t before)
{
    state.counters["ui_callbacks"] =
        benchmark::Counter(static_cast<double>(host.ui.callbacks - before), benchmark::Counter::kAvgIterations);
}

}  // namespace kinhall::bench
