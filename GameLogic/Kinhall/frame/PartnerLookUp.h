// A module's partner look-ups as data: rows walked in order, each asking the module
// manager for one module by name and keeping it through the interface of its slot.
//
//   const kinhall::PartnerLookUp partners[] = {
//       {module_names::kGameUI, &m_gameUI},
//       {UNSCRAMBLED(module_names::kChat), &m_chatHost},
//       {module_names::kMapData, &m_mapData, kinhall::ReportedAt {kSourceFile, kMapDataLookUpLine}},
//   };
//   kinhall::TakePartners(Kernel(), manager, partners);
//
// The order of the rows is the order in which the host is asked.
#pragma once

#include <span>

#include "frame/Module.h"

namespace kinhall {

// The source file and line under which a missing partner is reported.
struct ReportedAt {
    const char* sourceFile;
    int line;
};

// The module manager a look-up asks: the one the walk is given, or the kernel's, asked
// anew for that look-up.
enum class AskedManager { Given, KernelAnew };

class PartnerLookUp {
public:
    // The slot gets what the manager finds under the name, seen through the slot's
    // interface: null when the module is missing or is not that service.
    template <class Service>
    PartnerLookUp(const char* name, Service** slot, AskedManager asked = AskedManager::Given)
        : m_name(name), m_target(slot), m_run(&FindInto<Service>), m_asked(asked)
    {
    }

    // As above; a partner not found is reported on the kernel's logger.
    template <class Service>
    PartnerLookUp(const char* name, Service** slot, ReportedAt missing)
        : m_name(name), m_target(slot), m_run(&FindInto<Service>), m_missing(missing)
    {
    }

    // A step of the owner's own, taken at its place among the look-ups (joining the
    // publishers); it has nothing to report.
    template <auto Step, class Owner>
    static PartnerLookUp OwnStep(Owner* owner)
    {
        return PartnerLookUp(owner, &RunStep<Step, Owner>);
    }

    // A look-up of the owner's own under the name (joining the publisher found under it):
    // the step answers whether it found the module; one not found is reported.
    template <auto Step, class Owner>
    static PartnerLookUp OwnLookUp(Owner* owner, const char* name, ReportedAt missing)
    {
        return PartnerLookUp(owner, &RunLookUp<Step, Owner>, name, missing);
    }

    void Take(IKernel* kernel, IModuleManager* given) const;

private:
    // True when the row has nothing to report.
    using Run = bool (*)(void* target, IModuleManager* manager, const char* name);

    PartnerLookUp(void* target, Run run) : m_target(target), m_run(run) {}
    PartnerLookUp(void* target, Run run, const char* name, ReportedAt missing)
        : m_name(name), m_target(target), m_run(run), m_missing(missing)
    {
    }

    template <class Service>
    static bool FindInto(void* slot, IModuleManager* manager, const char* name)
    {
        Service*& partner = *static_cast<Service**>(slot);
        partner = FindService<Service>(manager, name);
        return partner != nullptr;
    }

    template <auto Step, class Owner>
    static bool RunStep(void* owner, IModuleManager* manager, const char*)
    {
        (static_cast<Owner*>(owner)->*Step)(manager);
        return true;
    }

    template <auto Step, class Owner>
    static bool RunLookUp(void* owner, IModuleManager* manager, const char* name)
    {
        return (static_cast<Owner*>(owner)->*Step)(manager, name);
    }

    const char* m_name = nullptr;
    void* m_target;
    Run m_run;
    AskedManager m_asked = AskedManager::Given;
    ReportedAt m_missing {nullptr, 0};
};

// Takes the rows in order; a partner not found stays null.
void TakePartners(IKernel* kernel, IModuleManager* manager, std::span<const PartnerLookUp> rows);

}  // namespace kinhall
