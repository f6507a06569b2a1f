// Scenario calls that fill the simulated client's game content and switch its services:
// host.table, host.entity, host.map, host.recall_state, host.executable, host.fail_sends.
#pragma once

#include "SimHost.h"

namespace simhost {

// Adds the calls to the global table `host`, which must exist.
void InstallContentCalls(SimHost& host);

}  // namespace simhost
