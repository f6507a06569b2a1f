// Doubles of the host's network, relay and server-clock modules; the network and the
// relay keep every request they are handed, whole.
#pragma once

#include <cstdint>
#include <vector>

#include "support/NeutralHost.h"

namespace kinhall::testing {

using Bytes = std::vector<uint8_t>;

inline Bytes CopyRecord(const void* record, int size)
{
    const auto* bytes = static_cast<const uint8_t*>(record);
    return Bytes(bytes, bytes + size);
}

struct SentProtocol {
    int reserved;
    int protocol;
    Bytes bytes;
    int timeout;
    int time1;
    int time2;
};

class FakeNetwork : public Neutral<INetwork> {
public:
    int SendProtocol(int reserved, int protocol, const void* record, int size, int timeout, int time1,
                     int time2) override
    {
        sent.push_back({reserved, protocol, CopyRecord(record, size), timeout, time1, time2});
        return result;
    }

    std::vector<SentProtocol> sent;
    int result = 0;
};

struct SentRoute {
    int route;
    int protocol;
    Bytes bytes;
    int flags;
    int r1;
    int r2;
};

class FakeRelay : public Neutral<IRelay> {
public:
    int SendRoute(int route, int protocol, const void* record, int size, int flags, int r1, int r2) override
    {
        sent.push_back({route, protocol, CopyRecord(record, size), flags, r1, r2});
        return result;
    }

    std::vector<SentRoute> sent;
    int result = 1;
};

// A server clock that knows the time a test sets.
class FakeSync : public Neutral<ISync> {
public:
    void GetServerTime(int* seconds, int* extra) override
    {
        *seconds = this->seconds;
        *extra = this->extra;
    }

    int seconds = 0;
    int extra = 0;
};

}  // namespace kinhall::testing
