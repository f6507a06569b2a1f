// The module kernel: the interfaces every module of the client implements or calls,
// and the small bases the library's modules are built from.
#pragma once

#include <cstdint>

#include "HostEvents.h"

class IKernel;
class IModuleManager;
class IEventDispatcher;
class IEventListener;

// A host event as a handler sees it. The host part in front belongs to the host and
// is never read here. Parameter words are wide enough to carry a pointer.
struct SystemEvent {
    void* hostPart = nullptr;
    int category = 0;
    int id = 0;
    intptr_t param1 = 0;
    intptr_t param2 = 0;
    intptr_t param3 = 0;
};

// The interface every module implements; the slot order is fixed.
class IModule {
public:
    virtual int Init(IKernel* kernel, IModuleManager* owner) = 0;
    virtual void Release() = 0;
    virtual void Destroy() = 0;
    virtual IModuleManager* GetOwner() = 0;
    virtual void SetName(const char* name) = 0;
    virtual const char* GetName() = 0;
    virtual void SetId(int id) = 0;
    virtual int GetId() = 0;
    virtual int IsEnabled() = 0;
    virtual int GetVersion() = 0;
    virtual int SendEventViaOwner(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4,
                                  intptr_t p5) = 0;
    virtual int PostEventViaOwner(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4) = 0;
    virtual int SendEvent(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5) = 0;
    virtual int PostEvent(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4) = 0;
    virtual int SendKernelMessage(intptr_t m1, intptr_t m2, intptr_t m3, intptr_t m4, intptr_t m5, intptr_t m6,
                                  intptr_t m7, intptr_t m8) = 0;
    virtual int PostKernelMessage(intptr_t m1, intptr_t m2, intptr_t m3, intptr_t m4, intptr_t m5, intptr_t m6,
                                  intptr_t m7) = 0;
    virtual int OnMessage(intptr_t m1, intptr_t m2, intptr_t m3, intptr_t m4, intptr_t m5, intptr_t m6) = 0;

protected:
    ~IModule() = default;
};

// How the host's dispatcher reaches a module: subscription of its event map and delivery.
class IEventListener {
public:
    virtual int RegisterEvents(IEventDispatcher* dispatcher) = 0;
    virtual int UnregisterEvents(IEventDispatcher* dispatcher) = 0;
    virtual int OnEvent(SystemEvent* event) = 0;

protected:
    ~IEventListener() = default;
};

// One row of a module class's static event map. A category or id of host_events::kAny
// matches any; the map ends at the first row without a handler, the empty row {}.
template <class Module>
struct EventMapEntry {
    HostEvent event;
    int (Module::*handler)(SystemEvent* event);
};

// Called once per frame by the host for the modules that animate something.
class IUpdateAble {
public:
    virtual void Update(int elapsedMs) = 0;

protected:
    ~IUpdateAble() = default;
};

class ILogger {
public:
    virtual void Log(const char* channel, const char* format, ...) = 0;

protected:
    ~ILogger() = default;
};

class IReporter {
public:
    virtual void Report(int level, const char* file, int line, const char* format, ...) = 0;

protected:
    ~IReporter() = default;
};

class IModuleManager {
public:
    virtual IModule* FindModule(const char* moduleName) = 0;
    virtual int HasModule(const char* systemName) = 0;
    virtual IModule* CreateModule(const char* className) = 0;
    virtual void ReleaseModule(const char* moduleName, int moduleId) = 0;
    virtual void ReleaseModuleById(int moduleId) = 0;
    virtual int SendEvent(int senderId, int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4,
                          intptr_t p5) = 0;
    virtual int PostEvent(int senderId, int category, int id, intptr_t p1, intptr_t p2, intptr_t p3,
                          intptr_t p4) = 0;

protected:
    ~IModuleManager() = default;
};

class IKernel {
public:
    virtual IModuleManager* GetModuleManager() = 0;
    virtual IModule* GetModuleById(int moduleId) = 0;
    virtual int SendMessage(int senderId, intptr_t m1, intptr_t m2, intptr_t m3, intptr_t m4, intptr_t m5,
                            intptr_t m6, intptr_t m7, intptr_t m8) = 0;
    virtual int PostMessage(int senderId, intptr_t m1, intptr_t m2, intptr_t m3, intptr_t m4, intptr_t m5,
                            intptr_t m6, intptr_t m7) = 0;
    virtual IReporter* GetReporter() = 0;
    virtual ILogger* GetLogger() = 0;

protected:
    ~IKernel() = default;
};

class IEventDispatcher {
public:
    virtual void Subscribe(int category, int id, int moduleId, IEventListener* listener) = 0;
    virtual void Unsubscribe(int category, int id, int moduleId) = 0;

protected:
    ~IEventDispatcher() = default;
};

// Reports a failed internal check and lets the caller go on (defined by the library).
void ReportAssertion(const char* expression, const char* file, int line);

// The one process-wide instance of a module class. Script functions and hooks are plain
// functions and reach their module through it, so every reader tests it for null.
template <class T>
class CSingleton {
public:
    static T* Instance() { return static_cast<T*>(m_pSingleton); }

    static void ResetInstance()
    {
        if (m_pSingleton == nullptr)
            ReportAssertion("m_pSingleton", "kernel.h", kResetLine);
        m_pSingleton = nullptr;
    }

protected:
    // While this constructor runs the object is not a T yet, so it is kept as its
    // CSingleton part and turned into a T only when read.
    CSingleton() { m_pSingleton = this; }
    ~CSingleton() { ResetInstance(); }

private:
    static constexpr int kResetLine = 1194;
    static inline CSingleton* m_pSingleton = nullptr;
};

// Base of every module class; its state is private to the kernel's logging and unused here.
class CLogHelper {
private:
    [[maybe_unused]] int m_logContext = 0;
};

// Empty base of the module classes that use the kernel's utilities.
class CUtility {};
