// The library's own module interfaces that the client's other modules call: the host finds
// the module by name and reaches the interface from the module's IModule (its first base)
// with dynamic_cast.
//
// Each interface's own operations take the virtual slots after the 17 of IModule, in the
// order declared here, and the library's modules derive from these very classes; the
// order is part of the binary contract and never changes.
#pragma once

#include <cstdint>

#include "FamilyDineTime.h"
#include "kernel.h"

class IFamily;

// "Kinhall.FamilyScene": the territory activity's schedule.
class IFamilyScene : public IModule {
public:
    virtual void Reserved(int) = 0;
    // The territory activity's start hour and minute, both -1 until the server has
    // announced them and again after the local player left the family.
    virtual void GetEventTime(int* hour, int* minute) = 0;
    virtual ~IFamilyScene() = default;
};

// "Kinhall.FamilyMainUILogic": the family notice and the local member's values. The
// interface goes on with operations of the library's own after these (slot 21 on), so
// it has no destructor slot here; the host ends the module through IModule::Release.
class IFamilyMainUILogic : public IModule {
public:
    // The library's family data module; the host has no interface to it and needs none.
    virtual IFamily* GetFamily() = 0;
    // Posts the family notice as a line of the family chat channel (46); nothing without
    // a family or a chat host, or when the line would not fit.
    virtual void PostNoticeToChat() = 0;
    // The local member's value of the member list's column 8; 0 outside a family.
    virtual int GetMyMemberValue() = 0;
    // The local member's contribution to the family territory; 0 outside a family.
    virtual int GetMyTerritoryContribution() = 0;

protected:
    ~IFamilyMainUILogic() = default;
};

// "Kinhall.FamilyDineUILogic": the banquet's daily time.
class IFamilyDineUILogic : public IModule {
public:
    // The banquet time as last received; three zero bytes before any.
    virtual FamilyDineTime GetDineTime() = 0;
    virtual ~IFamilyDineUILogic() = default;
};

// "Kinhall.FamilyUpgradeUILogic": the family's buildings and technologies (the upgrade
// items) and the family level.
class IFamilyUpgradeUILogic : public IModule {
public:
    // The upgrade item at a place of the upgrade window; 0 for none. Category 0: index 0
    // is the family hall (0), index n >= 1 the host's entity n - 1 of kind 7; category 1:
    // entry `index` of the window's upgrade list.
    virtual int GetUpgradeItem(int category, int index) = 0;
    // The level stored for an upgrade item; 0 when none is stored.
    virtual int GetItemLevel(int itemId) = 0;
    // The stored level as far as the family hall allows it.
    virtual int GetValidItemLevel(int itemId) = 0;
    // The family's (hall) level; 0 without family data.
    virtual int GetFamilyLevel() = 0;
    virtual ~IFamilyUpgradeUILogic() = default;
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
