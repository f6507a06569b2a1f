#include "ui/lamp/FamilyLampUILogic.h"

int CFamilyLampUILogic::OnModulesReady(SystemEvent*)
{
    const kinhall::PartnerLookUp partners[] = {JoinPublishers()};
    TakePartners(partners);
    return 0;
}

int CFamilyLampUILogic::OnShutdown(SystemEvent*) { return 0; }

int CFamilyLampUILogic::OnMapEntered(SystemEvent*) { return 0; }

int CFamilyLampUILogic::OnMapChanged(SystemEvent*) { return 0; }

int CFamilyLampUILogic::OnLampRequestSubType8(SystemEvent*) { return 0; }

int CFamilyLampUILogic::OnLampRequestSubType7(SystemEvent*) { return 0; }
