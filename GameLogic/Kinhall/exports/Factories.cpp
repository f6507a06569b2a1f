/*
 * Builds the library's modules: one template allocates, initialises and names a module, and a
 * macro wraps it in one exported C function per module class. A caller gets either a module that
 * has been initialised and named, or null.
 */
#include "exports/Factories.h"

#include <new>

#include "model/Family.h"
#include "protocol/FamilyProtocolHandler.h"
#include "protocol/FamilyProtocolHandlerEventPublisher.h"
#include "protocol/FamilyUIEventPublisher.h"
#include "scene/FamilyScene.h"
#include "ui/create/CreateFamilyUILogic.h"
#include "ui/dine/FamilyDineUILogic.h"
#include "ui/finance/FamilyFinanceUILogic.h"
#include "ui/lamp/FamilyLampUILogic.h"
#include "ui/list/FamilyListUILogic.h"
#include "ui/main/FamilyMainUILogic.h"
#include "ui/star/FamilyStarUILogic.h"
#include "ui/upgrade/FamilyUpgradeUILogic.h"

namespace {

template <class ModuleClass>
IModule* Create(IKernel* kernel, IModuleManager* owner, const char* moduleName)
{
    // The nothrow form gives null when memory runs out, so that this case leaves as a null return
    // and not as an exception crossing the C boundary.
    auto* module = new (std::nothrow) ModuleClass;
    if (module == nullptr)
        return nullptr;
    // A negative result means failure. Destroy then deletes the module directly, without involving
    // the owner, and the caller never sees it.
    if (module->Init(kernel, owner) < 0) {
        module->Destroy();
        return nullptr;
    }
    module->SetName(moduleName);
    return module;
}

}  // namespace

// The body uses the parameter names kernel, owner and moduleName that KINHALL_FACTORY declares, so
// they must be renamed in both places or not at all.
#define KINHALL_DEFINE_FACTORY(name, ModuleClass) \
    KINHALL_FACTORY(name) { return Create<ModuleClass>(kernel, owner, moduleName); }

KINHALL_DEFINE_FACTORY(CreateFamily, CFamily)
KINHALL_DEFINE_FACTORY(CreateFamilyScene, CFamilyScene)
KINHALL_DEFINE_FACTORY(CreateFamilyProtocolHandler, CFamilyProtocolHandler)
KINHALL_DEFINE_FACTORY(CreateFamilyProtocolHandlerEventPublisher, CFamilyProtocolHandlerEventPublisher)
KINHALL_DEFINE_FACTORY(CreateFamilyUIEventPublisher, CFamilyUIEventPublisher)
KINHALL_DEFINE_FACTORY(CreateCrateFamilyUILogic, CCreateFamilyUILogic)
KINHALL_DEFINE_FACTORY(CreateFamilyMainUILogic, CFamilyMainUILogic)
KINHALL_DEFINE_FACTORY(CreateFamilyListUILogic, CFamilyListUILogic)
KINHALL_DEFINE_FACTORY(CreateFamilyDineUILogic, CFamilyDineUILogic)
KINHALL_DEFINE_FACTORY(CreateFamilyUpgradeUILogic, CFamilyUpgradeUILogic)
KINHALL_DEFINE_FACTORY(CreateFamilyFinanceUILogic, CFamilyFinanceUILogic)
KINHALL_DEFINE_FACTORY(CreateFamilyStarUILogic, CFamilyStarUILogic)
KINHALL_DEFINE_FACTORY(CreateFamilyLampUILogic, CFamilyLampUILogic)
