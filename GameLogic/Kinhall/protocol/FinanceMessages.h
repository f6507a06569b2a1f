// The treasury messages (operation 21), from the reply's sub-operation byte, which is their
// type; a failed operation-21 reply reaches its listeners in the same shape. Packed,
// little-endian; multi-byte fields are byte arrays, read through kinhall::LoadField.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/FamilyOperation.h"

#pragma pack(push, 1)

struct WageBlock {
    uint8_t wageSetting;  // as SetWageSetting sends it
    uint8_t wageAmount[4];
    uint8_t firstJadeAmount[4];
    uint8_t secondJadeAmount[4];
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
    uint8_t claimableWage[4];
};
static_assert(sizeof(ClaimableWageMessage) == 5);
static_assert(offsetof(ClaimableWageMessage, claimableWage) == 1);

// Type 4: the two jade-exchange amounts alone.
struct JadeExchangeMessage {
    FinanceMessageType type;
    uint8_t reserved1[4];
    uint8_t firstJadeAmount[4];
    uint8_t secondJadeAmount[4];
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
