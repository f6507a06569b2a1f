// The scenario call that fills the host's data tables: host.table.
#pragma once

namespace simhost {

class SimHost;

// Adds host.table to the `host` table on top of the scenario's stack.
void InstallTableCalls(SimHost& host);

}  // namespace simhost
