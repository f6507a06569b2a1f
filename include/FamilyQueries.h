// The library's own module interfaces that the client's other modules call: the host finds
// the module by name and reaches the interface from the module's IModule (its first base).
#pragma once

#include <cstdint>

#include "kernel.h"

// "Kinhall.FamilyScene": the territory activity's schedule.
class IFamilyScene : public IModule {
public:
    virtual void Reserved(int) = 0;
    // The territory activity's start hour and minute, both -1 until the server has
    // announced them and again after the local player left the family.
    virtual void GetEventTime(int* hour, int* minute) = 0;
    virtual ~IFamilyScene() = default;
};

// "Kinhall.FamilyLampUILogic": the titles over actors and the names on the honour objects.
class IFamilyLampUILogic : public IModule {
public:
    // The title kept for the actor, or null. `isOwnFamily`, when given, tells whether the
    // title belongs to the local player's family.
    virtual const char* GetActorLampTitle(int actorId, bool* isOwnFamily) = 0;
    // The family name on an honour object, cut to bufSize - 1 bytes; false, with nothing
    // written, when the object has no name or there is no room.
    virtual bool GetHonourObjectName(int templateId, char* buf, int bufSize) = 0;
    virtual bool IsHonourObject(uint32_t templateId) = 0;
    virtual bool IsLampObject(uint32_t templateId) = 0;
    virtual ~IFamilyLampUILogic() = default;
};

// "Kinhall.FamilyStarUILogic": the family star and the actor id of its statue.
class IFamilyStarUILogic : public IModule {
public:
    // The star's name; empty when there is no star.
    virtual const char* GetStarName() = 0;
    virtual int32_t GetStarVoteCount() = 0;
    // The made-up actor id of the statue; 0 before the first statue.
    virtual int32_t GetStatueActorId() = 0;
    virtual ~IFamilyStarUILogic() = default;
};
