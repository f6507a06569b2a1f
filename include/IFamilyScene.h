// The family scene's interface for the client's other modules (module "Kinhall.FamilyScene").
#pragma once

#include "kernel.h"

class IFamilyScene : public IModule {
public:
    virtual void Reserved(int) = 0;
    // The territory activity's start hour and minute, both -1 until the server has
    // announced them and again after the local player left the family.
    virtual void GetEventTime(int* hour, int* minute) = 0;
    virtual ~IFamilyScene() = default;
};
