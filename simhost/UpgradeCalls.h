// The scenario call of the upgrade window's host services beyond the content calls:
// host.record (a record of the resource manager by id).
#pragma once

#include "SimHost.h"

namespace simhost {

// Adds the calls to the `host` table on top of the host's Lua stack.
void InstallUpgradeCalls(SimHost& host);

}  // namespace simhost
