// The scenario call host.ask: the operations of the library's own module interfaces that
// the client's other modules call (include/FamilyQueries.h), asked as the client asks
// them, through the published interface of the module found by name.
#pragma once

#include "SimHost.h"

namespace simhost {

// Adds the call to the `host` table on top of the host's Lua stack.
void InstallQueryCalls(SimHost& host);

}  // namespace simhost
