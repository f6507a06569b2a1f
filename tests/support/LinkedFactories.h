// The library's factories linked into the test program, in the host's creation order.
#pragma once

#include "LibraryModules.h"
#include "exports/Factories.h"

namespace simhost::testing {

inline const FactoryTable kLinkedFactories = {
    &CreateFamily,
    &CreateFamilyScene,
    &CreateFamilyProtocolHandler,
    &CreateFamilyProtocolHandlerEventPublisher,
    &CreateFamilyUIEventPublisher,
    &CreateCrateFamilyUILogic,
    &CreateFamilyMainUILogic,
    &CreateFamilyListUILogic,
    &CreateFamilyDineUILogic,
    &CreateFamilyUpgradeUILogic,
    &CreateFamilyFinanceUILogic,
    &CreateFamilyStarUILogic,
    &CreateFamilyLampUILogic,
};

}  // namespace simhost::testing
