// Scenario calls that fill the simulated client's game content and switch its services:
// host.table, host.entity, host.map, host.recall_state, host.executable, host.fail_sends;
// and host.utf8, which shows the library's texts.
#pragma once

#include "SimHost.h"

namespace simhost {

// Adds the calls to the global table `host`, which must exist.
void InstallContentCalls(SimHost& host);

}  // namespace simhost
