// Every way one of the library's windows reaches another, and the one header through
// which they do.
//
// A window finds most peers by name among the host's modules, as one of its partner
// look-ups, and sees each through its interface (FamilyQueries.h and the main logic's own
// FamilyMainUILogicEx.h, both included here):
//   create, banquet, treasury, list, lamp, star -> main: the family data (FamilyOf)
//   lamp -> main: the lines of the family log
//   main -> star: the star's name and votes
// The other ways go through a peer's single instance; they are the functions below, each
// answering null, 0 or nothing while that peer is gone:
//   main -> upgrade: the item system that names bought items
//   banquet -> upgrade: the kitchen's level
//   upgrade -> main: the family data, the local member's position, the family info shown
// WindowPeers.cpp is the only file of ui/ that knows another window's class.
#pragma once

#include <cstdint>

#include "FamilyQueries.h"
#include "ui/main/FamilyMainUILogicEx.h"

class IFamily;
class IItemSystem;

namespace kinhall::peers {

// The family data module as a main logic found by name holds it; null without either.
IFamily* FamilyOf(IFamilyMainUILogic* main);

// The main window
IFamily* MainFamily();
// The local member's position; 0 outside a family.
int MyPosition();
// The main window shows the family info again (its part 1).
void RefreshFamilyInfo();

// The upgrade window
IItemSystem* UpgradeItemSystem();
// The level of an upgrade item as far as the family hall allows it.
int ValidItemLevel(int32_t itemId);

}  // namespace kinhall::peers
