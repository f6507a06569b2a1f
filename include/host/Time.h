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

// The host's tick count (milliseconds, wrapping), a plain function of its time library
// that the library finds in the running host by these names; without it the library
// counts with the system's ticks.
inline constexpr char kTickFunctionLibrary[] = "TimeModule.dll";
inline constexpr char kTickFunctionName[] = "GetHostTickCount";

using HostTickCountFunction = unsigned int (*)();
