#include "ui/dine/FamilyDineUILogic.h"

int CFamilyDineUILogic::OnModulesReady(SystemEvent*)
{
    const kinhall::PartnerLookUp partners[] = {JoinPublishers()};
    TakePartners(partners, kinhall::OwnSystemCheck::NotAsked);
    return 0;
}

int CFamilyDineUILogic::OnShutdown(SystemEvent*) { return 0; }

int CFamilyDineUILogic::OnNothingToDo(SystemEvent*) { return 0; }

int CFamilyDineUILogic::OnMapEntered(SystemEvent*) { return 0; }

int CFamilyDineUILogic::OnMapChanged(SystemEvent*) { return 0; }
