// The territory module (module "TerritorySystem.TerritorySystem").
#pragma once

#include "kernel.h"

class ITerritorySystem : public IModule {
public:
    // Whether the local player's family holds a territory, as the last family record said.
    virtual void SetFamilyFlag(int flag) = 0;

protected:
    ~ITerritorySystem() = default;
};
