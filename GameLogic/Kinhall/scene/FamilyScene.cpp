#include "scene/FamilyScene.h"

void CFamilyScene::Update(int) {}

int CFamilyScene::OnModulesReady(SystemEvent*) { return 0; }

int CFamilyScene::OnShutdown(SystemEvent*) { return 0; }

int CFamilyScene::OnMapEntered(SystemEvent*) { return 0; }

int CFamilyScene::OnMapChanged(SystemEvent*) { return 0; }

int CFamilyScene::OnFamilyMessage(SystemEvent*) { return 0; }

int CFamilyScene::OnEnterTerritoryRequest(SystemEvent*) { return 0; }

int CFamilyScene::OnFamilyLeft(SystemEvent*) { return 0; }
