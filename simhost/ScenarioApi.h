// The global table `host` through which a scenario drives and observes the simulated
// client: host.start(), host.event(...), host.take() ... (see the README).
#pragma once

#include "SimHost.h"

namespace simhost {

// Sets the global `host` in the host's Lua state; `host` must outlive the state's use.
void InstallScenarioApi(SimHost& host);

}  // namespace simhost
