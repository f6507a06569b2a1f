#include "ui/list/FamilyListUILogic.h"

int CFamilyListUILogic::OnModulesReady(SystemEvent*)
{
    const kinhall::PartnerLookUp partners[] = {JoinPublishers()};
    TakePartners(partners);
    return 0;
}

int CFamilyListUILogic::OnShutdown(SystemEvent*) { return 0; }
