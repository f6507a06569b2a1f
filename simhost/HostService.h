// The IModule part that every service of the simulated client shares. A service whose
// interface derives from IModule derives from HostService<ThatInterface>; a service whose
// interface precedes IModule in the host's object (actor manager, clocks) derives from
// its interface first and HostService<IModule> second, so that the library reaches it
// from the found IModule* by dynamic_cast.
//
// The simulated client owns its services: Release and Destroy leave them alone.
#pragma once

#include <string>

#include "kernel.h"

namespace simhost {

inline constexpr int kServiceVersion = 256;
inline constexpr int kNoReceiver = -1;

template <class Interface>
class HostService : public Interface {
public:
    HostService(const char* name, int id) : m_name(name), m_id(id) {}
    virtual ~HostService() = default;
    HostService(const HostService&) = delete;
    HostService& operator=(const HostService&) = delete;

    int Init(IKernel* kernel, IModuleManager* owner) override
    {
        m_kernel = kernel;
        m_owner = owner;
        return 0;
    }
    void Release() override {}
    void Destroy() override {}
    IModuleManager* GetOwner() override { return m_owner; }
    void SetName(const char* name) override { m_name = name != nullptr ? name : ""; }
    const char* GetName() override { return m_name.c_str(); }
    void SetId(int id) override { m_id = id; }
    int GetId() override { return m_id; }
    int IsEnabled() override { return 1; }
    int GetVersion() override { return kServiceVersion; }

    int SendEventViaOwner(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4,
                          intptr_t p5) override
    {
        return m_owner ? m_owner->SendEvent(m_id, category, id, p1, p2, p3, p4, p5) : kNoReceiver;
    }
    int PostEventViaOwner(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4) override
    {
        return m_owner ? m_owner->PostEvent(m_id, category, id, p1, p2, p3, p4) : kNoReceiver;
    }
    int SendEvent(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5) override
    {
        return SendEventViaOwner(category, id, p1, p2, p3, p4, p5);
    }
    int PostEvent(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4) override
    {
        return PostEventViaOwner(category, id, p1, p2, p3, p4);
    }
    int SendKernelMessage(intptr_t m1, intptr_t m2, intptr_t m3, intptr_t m4, intptr_t m5, intptr_t m6,
                          intptr_t m7, intptr_t m8) override
    {
        return m_kernel ? m_kernel->SendMessage(m_id, m1, m2, m3, m4, m5, m6, m7, m8) : kNoReceiver;
    }
    int PostKernelMessage(intptr_t m1, intptr_t m2, intptr_t m3, intptr_t m4, intptr_t m5, intptr_t m6,
                          intptr_t m7) override
    {
        return m_kernel ? m_kernel->PostMessage(m_id, m1, m2, m3, m4, m5, m6, m7) : kNoReceiver;
    }
    int OnMessage(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }

private:
    std::string m_name;
    int m_id;
    IModuleManager* m_owner = nullptr;
    IKernel* m_kernel = nullptr;
};

}  // namespace simhost
