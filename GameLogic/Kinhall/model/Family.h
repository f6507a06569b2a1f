// Family data module: the family record, its members, logs and offices.
#pragma once

#include "frame/Module.h"
#include "protocol/FamilyEvents.h"

class IFamily : public IModule {
public:
    virtual ~IFamily() = default;
};

class CFamily final : public kinhall::Module<CFamily, IFamily>,
    public CSingleton<CFamily>,
    public CUtility,
    public CLogHelper {
public:
    static const EventMapEntry<CFamily> kEventMap[];
};
