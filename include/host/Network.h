// The network module and the relay module that carry requests to the game server, and
// the network client whose own send buffer a caller may fill and send, and the request
// context whose value the host sends along with some requests.
#pragma once

#include <cstdint>

#include "kernel.h"

class INetwork : public IModule {
public:
    // 0 when the record was taken. `size` is the record's length in bytes.
    virtual int SendProtocol(int reserved, int protocol, const void* record, int size, int timeout, int time1,
                             int time2) = 0;

protected:
    ~INetwork() = default;
};

class IRelay : public IModule {
public:
    // 1 when the record was taken for the route.
    virtual int SendRoute(int route, int protocol, const void* record, int size, int flags, int r1, int r2) = 0;

protected:
    ~IRelay() = default;
};

class INetClient : public IModule {
public:
    // The client's send buffer, large enough for any request record of the protocols it
    // carries; what a caller does not write keeps what was there.
    virtual void* GetSendBuffer() = 0;
    virtual int Send(int protocol, int timeout, int r1, int r2) = 0;

protected:
    ~INetClient() = default;
};

// The request context (module "NetSystem.RequestContext").
class IRequestContext : public IModule {
public:
    virtual uint32_t GetValue() = 0;

protected:
    ~IRequestContext() = default;
};
