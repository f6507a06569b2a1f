// The server clock (module "Sync") and the millisecond clock. Both precede `IModule` in
// the host's object: reach them from the found module by dynamic_cast.
#pragma once

class ISync {
public:
    // Seconds since 1970 and a second value; both are left alone when unknown.
    virtual void GetServerTime(int* seconds, int* extra) = 0;

protected:
    virtual ~ISync() = default;
};

class ITimer {
public:
    virtual unsigned int GetTime() = 0;

protected:
    virtual ~ITimer() = default;
};

// A host may export its own tick count (milliseconds, wrapping at 32 bits) under this
// name; the library then takes its deadlines and countdowns from it instead of the
// system's tick count, so that they follow the host's clock.
inline constexpr char kHostTickCountName[] = "HostTickCount";
using HostTickCountFunction = unsigned int (*)();
