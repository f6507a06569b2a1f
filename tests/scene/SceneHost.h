// The family scene inside the simulated client, with the whole library linked in: a test
// configures the host's scene services, starts, and reads the records.
//
//   SceneHost scene;
//   scene.host.Files().SetFile("map\\fw00000777.fscene", "1 5");
//   scene.Start();
//   scene.EnterTerritory(777);
#pragma once

#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>
#include <vector>

#include "HostEvents.h"
#include "SimHost.h"
#include "host/Scene.h"
#include "support/LinkedFactories.h"

namespace kinhall::testing {

inline constexpr uint64_t kLocalPlayerId = 4242;

struct SceneHost {
    simhost::SimHost host {simhost::testing::kLinkedFactories};

    void Start(std::string playerName = "Me")
    {
        host.SetPlayer(simhost::PlayerInfo {kLocalPlayerId, std::move(playerName), 1, 0});
        host.Start();
        host.Take();
    }

    void EnterTerritory(int mapId)
    {
        std::vector<char> record(sizeof(EnteredMapRecord), 0);
        record.back() = static_cast<char>(kFamilyTerritoryMapType);
        host.Deliver(host_events::kMapEntered, reinterpret_cast<intptr_t>(record.data()), mapId);
    }

    // The records of one kind since the last take; the others are dropped.
    std::vector<simhost::Record> Take(const std::string& kind)
    {
        std::vector<simhost::Record> kept;
        for (simhost::Record& record : host.Take())
            if (record.kind == kind)
                kept.push_back(std::move(record));
        return kept;
    }

    // The value of a global Lua expression, as text ("nil" for nil).
    std::string Lua(const std::string& expression)
    {
        const std::string chunk = "return tostring(" + expression + ")";
        if (luaL_dostring(host.Lua(), chunk.c_str()) != 0)
            return "error";
        std::string value = lua_tostring(host.Lua(), -1);
        lua_pop(host.Lua(), 1);
        return value;
    }
};

}  // namespace kinhall::testing
