// The scenario calls of the upgrade window's host services: host.table (rows of the
// resource manager's and the configuration's tables) and host.entity (upgrade entities).
#pragma once

#include "SimHost.h"

namespace simhost {

// Adds the calls to the `host` table on top of the host's Lua stack.
void InstallUpgradeCalls(SimHost& host);

}  // namespace simhost
