#include "ui/main/FamilyMainUILogic.h"

bool CFamilyMainUILogic::IsInFamily() { return false; }

bool CFamilyMainUILogic::IsLeader() { return false; }

bool CFamilyMainUILogic::IsSubLeader() { return false; }

int CFamilyMainUILogic::GetMyPosition() { return 0; }

int CFamilyMainUILogic::AppointConfirmationHook(void*, void*) { return 0; }

void CFamilyMainUILogic::OnRefreshFamily() {}

void CFamilyMainUILogic::OnFamilyUINotify() {}

void CFamilyMainUILogic::OnSelectMemberList(int) {}

void CFamilyMainUILogic::OnSortMembers(int) {}

void CFamilyMainUILogic::OnLeaveFamily() {}

void CFamilyMainUILogic::OnKickMember(uint32_t, uint32_t) {}

void CFamilyMainUILogic::OnAppointMember(uint32_t, uint32_t, int) {}

void CFamilyMainUILogic::OnInvitePlayer(uint32_t, uint32_t) {}

void CFamilyMainUILogic::OnAcceptInvitation() {}

void CFamilyMainUILogic::OnRefuseInvitation() {}

void CFamilyMainUILogic::OnSetNotice(const char*) {}

void CFamilyMainUILogic::OnSetDeclaration(const char*) {}

void CFamilyMainUILogic::OnSelectExtraColumn(int) {}
