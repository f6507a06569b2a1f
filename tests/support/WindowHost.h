// What every window's test host wires the same way: one journal that the recording doubles
// write into, the kernel and a module manager that finds what the host offers, the
// recording UI host, the library's family data module, the window's logic, and a Lua state
// for calling the script functions the logic registered. A host names its own doubles in a
// struct and derives from the template:
//
//   struct LampDoubles {
//       TitleActors actors;
//       ...
//   };
//   class LampHost : public WindowHost<CFamilyLampUILogic, LampDoubles> {
//   public:
//       LampHost()
//       {
//           actors.journal = &journal;
//           Offer(true, module_names::kActorMgr, static_cast<IModule*>(&actors));
//           CreateLogic(kLampLogicId);
//           Deliver(host_events::kAllModulesCreated);
//       }
//   };
//
// The modules the host made are destroyed in the reverse order of their making, while every
// double is still there: the doubles are a base of the template, so they go only after the
// template has released the modules. A host keeps its doubles in that struct for this
// reason, not as members of its own.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include <lua.hpp>

#include "HostEvents.h"
#include "kernel.h"
#include "model/Family.h"
#include "support/CallJournal.h"
#include "support/FakeHost.h"
#include "support/RecordingServices.h"

namespace kinhall::testing {

// The services of every window's host, made before the host's doubles and gone after them.
template <class Manager>
struct WindowServices {
    WindowServices()
    {
        kernel.manager = &manager;
        ui.journal = &journal;
    }

    Journal journal;
    FakeKernel kernel;
    Manager manager;
    RecordingGameUI ui;
};

template <class Logic, class Doubles, class Manager = FakeModuleManager>
class WindowHost : public WindowServices<Manager>, public Doubles {
public:
    using WindowServices<Manager>::journal;
    using WindowServices<Manager>::kernel;
    using WindowServices<Manager>::manager;
    using WindowServices<Manager>::ui;

    WindowHost() { family = Created<CFamily>(); }

    ~WindowHost()
    {
        lua_close(state);
        for (auto module = created.rbegin(); module != created.rend(); ++module)
            (*module)->Destroy();
    }

    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // The window's logic, made and given its id; the host starts it when it is ready.
    void CreateLogic(int id)
    {
        logic = Created<Logic>();
        logic->SetId(id);
    }

    // A host event for the logic; its answer is also kept in `lastAnswer`.
    int Deliver(HostEvent delivered, intptr_t param1 = 0, intptr_t param2 = 0)
    {
        lastAnswer = DeliverTo(logic, delivered, param1, param2);
        return lastAnswer;
    }

    static int DeliverTo(IEventListener* module, HostEvent delivered, intptr_t param1 = 0, intptr_t param2 = 0)
    {
        SystemEvent event;
        event.category = delivered.category;
        event.id = delivered.id;
        event.param1 = param1;
        event.param2 = param2;
        return module->OnEvent(&event);
    }

    // The module goes before the host does, as at the end of a session.
    void Release(IModule* module)
    {
        created.erase(std::find(created.begin(), created.end(), module));
        module->Destroy();
    }

    Journal Take()
    {
        Journal taken;
        taken.swap(journal);
        return taken;
    }

    CFamily* family = nullptr;
    Logic* logic = nullptr;
    lua_State* state = luaL_newstate();
    int lastAnswer = 0;

protected:
    // A library module of the host's, initialised with the host's kernel and manager.
    template <class Module>
    Module* Created()
    {
        auto* module = new Module;
        module->Init(&kernel, &manager);
        created.push_back(module);
        return module;
    }

    void Offer(bool present, const char* name, IModule* module)
    {
        if (present)
            manager.Add(name, module);
    }

private:
    std::vector<IModule*> created;  // in the order made
};

}  // namespace kinhall::testing
