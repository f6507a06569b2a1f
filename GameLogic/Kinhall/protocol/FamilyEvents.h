// The family event interfaces and their empty defaults, as the module classes derive
// from them.
#pragma once

#include "protocol/FamilyProtocolHandlerEvent.h"
#include "protocol/FamilyUIEvent.h"
