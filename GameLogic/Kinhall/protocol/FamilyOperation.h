// The operation codes of the family protocol, shared by requests and replies: a request
// carries its code in 16 bits, a reply in one byte.
#pragma once

#include <cstdint>

enum class FamilyOp : uint8_t {
    kCreateFamily = 1,
    kRemovedFromFamily = 2,
    kFamilyInfoUpdate = 3,
    kLeaveFamily = 4,
    kFamilySettings = 5,
    kBulkRecord = 6,
    kApplication = 7,
    kInvitation = 8,
    kMemberPosition = 9,
    kFamilyData = 10,
    kFamilyNews = 11,
    kMemberChange = 12,
    kFamilyInfo = 14,
    kFamilyList = 16,
    kFamilyDetail = 17,
    kEnterTerritory = 18,
    kDine = 19,
    kFinance = 21,
    kUpgrade = 22,
    kTerritoryQuestion = 23,
    kFriendValues = 24,
    kFamilyStar = 25,
    kFamilyLamp = 26,
    kExtraInfo = 28,
    kTalkRoom = 29,
    kFamilyLimits = 31,
    kRenameFamily = 32,
};
