// The scenario calls of the banquet window's host services: items and bags, windows,
// widgets, the cursor and the request context.
#pragma once

namespace simhost {

class SimHost;

// Adds the calls to the `host` table on top of the scenario's stack.
void InstallDineCalls(SimHost& host);

}  // namespace simhost
