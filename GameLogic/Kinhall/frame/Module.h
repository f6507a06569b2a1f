// The behaviour every module of the library shares: the IModule bodies and the event map
// walk. A module class derives from Module<Self, OwnInterface> and states its map in the
// class, after the handlers it names, ending with the empty row:
//
//   static constexpr EventMapEntry<Self> kEventMap[] = {
//       {host_events::kAllModulesCreated, &Self::OnModulesReady},
//       {},
//   };
#pragma once

#include <cstddef>
#include <string>

#include "frame/Entries.h"
#include "kernel.h"

namespace kinhall {

inline constexpr int kNoModuleId = -1;
inline constexpr int kModuleVersion = 256;
inline constexpr int kNoTarget = -1;

// The walks stop at the first row without a handler; a map whose last row is not that
// empty row would be read past its end.
template <class Self, size_t RowCount>
consteval bool EndsWithEmptyRow(const EventMapEntry<Self> (&rows)[RowCount])
{
    const EventMapEntry<Self>& last = rows[RowCount - 1];
    return last.event == HostEvent {} && last.handler == nullptr;
}

template <class Self, class OwnInterface>
class Module : public OwnInterface, public IEventListener {
public:
    int Init(IKernel* kernel, IModuleManager* owner) override
    {
        m_kernel = kernel;
        m_owner = owner;
        m_id = kNoModuleId;
        return 0;
    }

    void Release() override
    {
        if (GetOwner() != nullptr && GetId() != kNoModuleId)
            GetOwner()->ReleaseModule(GetName(), GetId());
        else
            Destroy();
    }

    void Destroy() override { delete static_cast<Self*>(this); }
    IModuleManager* GetOwner() override { return m_owner; }
    void SetName(const char* name) override { m_name = name != nullptr ? name : ""; }
    const char* GetName() override { return m_name.c_str(); }
    void SetId(int id) override { m_id = id; }
    int GetId() override { return m_id; }
    int IsEnabled() override { return 1; }
    int GetVersion() override { return kModuleVersion; }

    int SendEventViaOwner(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4,
                          intptr_t p5) override
    {
        IModuleManager* owner = GetOwner();
        const Entries::Raising raising {category, id, p1, p2, p3};
        return owner ? owner->SendEvent(GetId(), category, id, p1, p2, p3, p4, p5) : kNoTarget;
    }

    int PostEventViaOwner(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4) override
    {
        IModuleManager* owner = GetOwner();
        const Entries::Raising raising {category, id, p1, p2, p3};
        return owner ? owner->PostEvent(GetId(), category, id, p1, p2, p3, p4) : kNoTarget;
    }

    int SendEvent(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5) override
    {
        IModuleManager* manager = KernelManager();
        const Entries::Raising raising {category, id, p1, p2, p3};
        return manager ? manager->SendEvent(GetId(), category, id, p1, p2, p3, p4, p5) : kNoTarget;
    }

    int PostEvent(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4) override
    {
        IModuleManager* manager = KernelManager();
        const Entries::Raising raising {category, id, p1, p2, p3};
        return manager ? manager->PostEvent(GetId(), category, id, p1, p2, p3, p4) : kNoTarget;
    }

    int SendKernelMessage(intptr_t m1, intptr_t m2, intptr_t m3, intptr_t m4, intptr_t m5, intptr_t m6,
                          intptr_t m7, intptr_t m8) override
    {
        return m_kernel ? m_kernel->SendMessage(GetId(), m1, m2, m3, m4, m5, m6, m7, m8) : kNoTarget;
    }

    int PostKernelMessage(intptr_t m1, intptr_t m2, intptr_t m3, intptr_t m4, intptr_t m5, intptr_t m6,
                          intptr_t m7) override
    {
        return m_kernel ? m_kernel->PostMessage(GetId(), m1, m2, m3, m4, m5, m6, m7) : kNoTarget;
    }

    int OnMessage(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }

    int RegisterEvents(IEventDispatcher* dispatcher) override
    {
        if (dispatcher == nullptr)
            return kNoTarget;
        for (const EventMapEntry<Self>* row = Rows(); row->handler != nullptr; ++row) {
            Entries::Subscribe(this, row->event);
            dispatcher->Subscribe(row->event.category, row->event.id, GetId(), this);
        }
        return 0;
    }

    int UnregisterEvents(IEventDispatcher* dispatcher) override
    {
        if (dispatcher == nullptr)
            return kNoTarget;
        for (const EventMapEntry<Self>* row = Rows(); row->handler != nullptr; ++row) {
            Entries::Unsubscribe(this, row->event);
            dispatcher->Unsubscribe(row->event.category, row->event.id, GetId());
        }
        return 0;
    }

    // An event from inside another call of the host's waits for that call to end
    // (frame/Entries.h).
    int OnEvent(SystemEvent* event) override
    {
        if (event == nullptr)
            return 0;
        return Entries::Deliver(this, *event, [this](SystemEvent* delivered) { return Dispatch(delivered); });
    }

protected:
    Module() = default;
    ~Module() { Entries::Forget(this); }

    IKernel* Kernel() const { return m_kernel; }

    // The kernel's module manager, asked anew each time.
    IModuleManager* KernelManager() const { return m_kernel ? m_kernel->GetModuleManager() : nullptr; }

    // Raises a host event through PostEvent, the one way the library raises them.
    int Raise(HostEvent event, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0, intptr_t p4 = 0)
    {
        return PostEvent(event.category, event.id, p1, p2, p3, p4);
    }

private:
    // Rows are tried in order; a handler's 1 or 2 ends the walk, otherwise the last
    // handler's result stands.
    int Dispatch(SystemEvent* event)
    {
        int result = 0;
        for (const EventMapEntry<Self>* row = Rows(); row->handler != nullptr; ++row) {
            if (!Matches(row->event.category, event->category) || !Matches(row->event.id, event->id))
                continue;
            result = (static_cast<Self*>(this)->*row->handler)(event);
            if (result == 1 || result == 2)
                return result;
        }
        return result;
    }

    static const EventMapEntry<Self>* Rows()
    {
        static_assert(EndsWithEmptyRow(Self::kEventMap), "an event map ends with the empty row {}");
        return Self::kEventMap;
    }

    static bool Matches(int rowValue, int eventValue)
    {
        return rowValue == host_events::kAny || rowValue == eventValue;
    }

    int m_id = kNoModuleId;
    std::string m_name;
    IModuleManager* m_owner = nullptr;
    IKernel* m_kernel = nullptr;
};

// A host service found by name, seen through its interface; null when the module is
// missing or is not that service.
//
// The cast crosses the library's boundary: the object is the host's, the interface the one
// both were compiled against (include/). The library keeps its own hidden copy of each
// interface's type information, so the cast works only because the C++ runtime decides
// type identity by the type's mangled name (libstdc++ does, under Linux and mingw alike).
// The host must therefore be built with the same compiler family and runtime
// (docs/integration.md); the partners_found scenario checks it under dlopen.
template <class Service>
Service* FindService(IModuleManager* manager, const char* name)
{
    if (manager == nullptr)
        return nullptr;
    return dynamic_cast<Service*>(manager->FindModule(name));
}

}  // namespace kinhall
