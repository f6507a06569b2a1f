// The scenario calls of the territory's dressing: host.file, host.map, host.actor and
// host.fake_actor_ids.
#pragma once

namespace simhost {

class SimHost;

// Adds the calls to the global table `host`, which must exist.
void InstallStarCalls(SimHost& host);

}  // namespace simhost
