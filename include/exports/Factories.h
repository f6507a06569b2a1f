// The library's 13 exports: each creates one module for the host.
#pragma once

#include "exports/Export.h"
#include "kernel.h"

#define KINHALL_FACTORY(name) KINHALL_EXPORT IModule* KINHALL_CALL name(IKernel* kernel, IModuleManager* owner, const char* moduleName)

KINHALL_FACTORY(CreateFamily);
KINHALL_FACTORY(CreateFamilyScene);
KINHALL_FACTORY(CreateFamilyProtocolHandler);
KINHALL_FACTORY(CreateFamilyProtocolHandlerEventPublisher);
KINHALL_FACTORY(CreateFamilyUIEventPublisher);
KINHALL_FACTORY(CreateCrateFamilyUILogic);
KINHALL_FACTORY(CreateFamilyMainUILogic);
KINHALL_FACTORY(CreateFamilyListUILogic);
KINHALL_FACTORY(CreateFamilyDineUILogic);
KINHALL_FACTORY(CreateFamilyUpgradeUILogic);
KINHALL_FACTORY(CreateFamilyFinanceUILogic);
KINHALL_FACTORY(CreateFamilyStarUILogic);
KINHALL_FACTORY(CreateFamilyLampUILogic);
