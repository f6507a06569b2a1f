// Map data (module "SketchMapSystem.MapData").
#pragma once

#include "kernel.h"

// Answers by map id with the map's name and its scene records, untyped pointers read as
// MapSceneRecord.
class IMapData : public IModule {
public:
    virtual const char* GetMapName(int mapId) = 0;
    virtual int GetSceneRecordCount(int mapId, int reserved) = 0;
    virtual const void* GetSceneRecord(int mapId, int index, int reserved) = 0;

protected:
    ~IMapData() = default;
};
