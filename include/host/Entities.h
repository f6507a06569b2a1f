// The entity system: the templates of the family's buildings and technologies.
#pragma once

#include "kernel.h"

// One building or technology template.
class IUpgradeEntity {
public:
    virtual const char* GetName() = 0;
    // The host's record of one level; null for a level the template does not have.
    virtual const void* GetLevelInfo(int level) = 0;
    virtual void Draw(const void* cellRecord, int r1, int r2, int r3, int r4, int r5, int r6, int r7) = 0;
    virtual int GetMaxLevel() = 0;
    // The host's record of the template itself (its kind byte at offset 44).
    virtual const void* GetInfo() = 0;

protected:
    ~IUpgradeEntity() = default;
};

class IEntitySystem : public IModule {
public:
    // Null when there is no template of that id.
    virtual IUpgradeEntity* GetEntity(int entityId, int r1, int r2) = 0;
    virtual int GetEntityCount(int kind) = 0;
    virtual int GetEntityIdAt(int kind, int index) = 0;
    virtual int GetLevelValue(int level, int entityId) = 0;

protected:
    ~IEntitySystem() = default;
};
