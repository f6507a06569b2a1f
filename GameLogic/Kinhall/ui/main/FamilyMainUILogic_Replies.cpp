#include "ui/main/FamilyMainUILogic.h"

void CFamilyMainUILogic::OnModifyFamilyFailed(int) {}

void CFamilyMainUILogic::OnMemberPositionChanged(MemberPositionRecord) {}

void CFamilyMainUILogic::OnMemberJoined(FamilyMemberRecord) {}

void CFamilyMainUILogic::OnMemberLeft(MemberLeftRecord) {}

void CFamilyMainUILogic::OnMemberUpdated(FamilyMemberRecord) {}

void CFamilyMainUILogic::OnMemberStateChanged(MemberStateRecord) {}

void CFamilyMainUILogic::OnNoticeChanged(const char*) {}

void CFamilyMainUILogic::OnDeclarationChanged(const char*) {}

void CFamilyMainUILogic::OnUpgradeStateChanged(int) {}

void CFamilyMainUILogic::OnApplicantFlagChanged(int) {}

void CFamilyMainUILogic::OnMemberNotice(MemberNoticeRecord) {}

void CFamilyMainUILogic::OnInfoValueChanged(int) {}

void CFamilyMainUILogic::OnInvitationReceived(InvitationRecord) {}

void CFamilyMainUILogic::OnInvitationAccepted(uint32_t, uint32_t) {}

void CFamilyMainUILogic::OnInvitationRefused(uint32_t, uint32_t) {}

void CFamilyMainUILogic::OnRemovedFromFamily() {}

void CFamilyMainUILogic::OnFamilyRecord(const void*) {}

void CFamilyMainUILogic::OnMemberList(const void*) {}

void CFamilyMainUILogic::OnApplicantAdded(const void*) {}

void CFamilyMainUILogic::OnApplicantRemoved(const void*) {}

void CFamilyMainUILogic::OnFamilyTalkRoomChanged(const void*) {}

void CFamilyMainUILogic::OnFamilyLimitChanged(const void*) {}
