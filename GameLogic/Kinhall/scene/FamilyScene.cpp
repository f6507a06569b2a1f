#include "scene/FamilyScene.h"

const EventMapEntry<CFamilyScene> CFamilyScene::kEventMap[] = {
    {2, 1, &CFamilyScene::OnModulesReady},
    {2, 4, &CFamilyScene::OnShutdown},
    {3500, 101, &CFamilyScene::OnMapEntered},
    {3500, 103, &CFamilyScene::OnMapChanged},
    {2700, 50, &CFamilyScene::OnFamilyMessage},
    {4900, 2, &CFamilyScene::OnEnterTerritoryRequest},
    {4900, 5, &CFamilyScene::OnFamilyLeft},
    {0, 0, nullptr},
};

void CFamilyScene::Update(int) {}

int CFamilyScene::OnModulesReady(SystemEvent*) { return 0; }

int CFamilyScene::OnShutdown(SystemEvent*) { return 0; }

int CFamilyScene::OnMapEntered(SystemEvent*) { return 0; }

int CFamilyScene::OnMapChanged(SystemEvent*) { return 0; }

int CFamilyScene::OnFamilyMessage(SystemEvent*) { return 0; }

int CFamilyScene::OnEnterTerritoryRequest(SystemEvent*) { return 0; }

int CFamilyScene::OnFamilyLeft(SystemEvent*) { return 0; }
