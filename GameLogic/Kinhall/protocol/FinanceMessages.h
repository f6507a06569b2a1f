// The treasury messages (operation 21), from the reply's sub-operation byte, which is their
// type; a failed operation-21 reply reaches its listeners in the same shape. Packed,
// little-endian; multi-byte fields are typed (kinhall::le, LittleEndian.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "LittleEndian.h"
#include "protocol/FamilyOperation.h"

#pragma pack(push, 1)

struct WageBlock {
    uint8_t wageSetting;  // as SetWageSetting sends it
    kinhall::le::UInt32 wageAmount;
    kinhall::le::UInt32 firstJadeAmount;
    kinhall::le::UInt32 secondJadeAmount;
};
static_assert(sizeof(WageBlock) == 13);
static_assert(offsetof(WageBlock, wageAmount) == 1);
static_assert(offsetof(WageBlock, firstJadeAmount) == 5);
static_assert(offsetof(WageBlock, secondJadeAmount) == 9);

// Type 1.
struct WageSettingMessage {
    FinanceMessageType type;
    uint8_t wageSetting;
};
static_assert(sizeof(WageSettingMessage) == 2);

// Type 2.
struct WageInfoMessage {
    FinanceMessageType type;
    WageBlock wage;
};
static_assert(sizeof(WageInfoMessage) == 14);
static_assert(offsetof(WageInfoMessage, wage) == 1);

// Type 3.
struct ClaimableWageMessage {
    FinanceMessageType type;
    kinhall::le::UInt32 claimableWage;
};
static_assert(sizeof(ClaimableWageMessage) == 5);
static_assert(offsetof(ClaimableWageMessage, claimableWage) == 1);

// Type 4: the two jade-exchange amounts alone.
struct JadeExchangeMessage {
    FinanceMessageType type;
    uint8_t reserved1[4];
    kinhall::le::UInt32 firstJadeAmount;
    kinhall::le::UInt32 secondJadeAmount;
};
static_assert(sizeof(JadeExchangeMessage) == 13);
static_assert(offsetof(JadeExchangeMessage, firstJadeAmount) == 5);
static_assert(offsetof(JadeExchangeMessage, secondJadeAmount) == 9);

union FinanceMessage {
    FinanceMessageType type;
    WageSettingMessage wageSetting;
    WageInfoMessage wageInfo;
    ClaimableWageMessage claimableWage;
    JadeExchangeMessage jadeExchange;
};
static_assert(sizeof(FinanceMessage) == 14);

#pragma pack(pop)
