// The territory module (module "TerritorySystem.TerritorySystem").
#pragma once

#include "kernel.h"

class ITerritorySystem : public IModule {
public:
    // The territory flag of the local player's family, as its family record gives it.
    virtual void SetFamilyFlag(int flag) = 0;

protected:
    ~ITerritorySystem() = default;
};
