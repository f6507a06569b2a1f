#include "ui/create/CreateFamilyUILogic.h"

int CCreateFamilyUILogic::OnModulesReady(SystemEvent*)
{
    const kinhall::PartnerLookUp partners[] = {JoinPublishers()};
    TakePartners(partners, kinhall::OwnSystemCheck::NotAsked);
    return 0;
}
