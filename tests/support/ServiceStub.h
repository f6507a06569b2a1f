// A host service for unit tests: derive from ServiceStub<INetwork> (or any interface that
// derives from IModule) and override only the service's own operations. The IModule part
// does nothing and answers neutrally.
#pragma once

#include "kernel.h"

namespace kinhall::testing {

// For services whose interface derives from IModule.
template <class Interface>
class ServiceStub : public Interface {
public:
    int Init(IKernel*, IModuleManager*) override { return 0; }
    void Release() override {}
    void Destroy() override {}
    IModuleManager* GetOwner() override { return nullptr; }
    void SetName(const char*) override {}
    const char* GetName() override { return ""; }
    void SetId(int) override {}
    int GetId() override { return -1; }
    int IsEnabled() override { return 1; }
    int GetVersion() override { return 256; }
    int SendEventViaOwner(int, int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    int PostEventViaOwner(int, int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    int SendEvent(int, int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    int PostEvent(int, int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    int SendKernelMessage(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override
    {
        return 0;
    }
    int PostKernelMessage(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    int OnMessage(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    virtual ~ServiceStub() = default;
};

// The IModule part of a service whose interface precedes IModule in the host's object:
// class FakeSync : public ISync, public ModuleStub { ... };
using ModuleStub = ServiceStub<IModule>;

}  // namespace kinhall::testing
