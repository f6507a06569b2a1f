// ServiceStub<I>: another name of Neutral<I>, the neutral double of host interface I.
#pragma once

#include "support/NeutralHost.h"

namespace kinhall::testing {

template <class Interface>
using ServiceStub = Neutral<Interface>;

}  // namespace kinhall::testing
