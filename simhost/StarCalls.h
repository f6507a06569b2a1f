// The scenario calls of the territory's dressing: host.file and host.map.
#pragma once

namespace simhost {

class SimHost;

// Adds the calls to the global table `host`, which must exist.
void InstallStarCalls(SimHost& host);

}  // namespace simhost
