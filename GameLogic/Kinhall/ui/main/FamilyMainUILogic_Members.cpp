#include "ui/main/FamilyMainUILogic.h"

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
