// The framing of every family protocol message from the server, host event (2700, 50):
// param2 points to the message, param3 is its length in bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "LittleEndian.h"

#pragma pack(push, 1)

struct FamilyReply {
    kinhall::le::Int16 result;  // 0: success, else the id of the host text that explains it
    uint8_t operation;  // FamilyOp
    uint8_t subOperation;  // for operations without one, the first payload byte
    // the payload follows
};
static_assert(sizeof(FamilyReply) == 4);
static_assert(offsetof(FamilyReply, operation) == 2);
static_assert(offsetof(FamilyReply, subOperation) == 3);

#pragma pack(pop)

namespace family_reply {

inline constexpr size_t kResultOffset = offsetof(FamilyReply, result);
inline constexpr size_t kOperationOffset = offsetof(FamilyReply, operation);
inline constexpr size_t kSubOperationOffset = offsetof(FamilyReply, subOperation);
inline constexpr size_t kPayloadOffset = sizeof(FamilyReply);

inline constexpr int16_t kSuccess = 0;

}  // namespace family_reply
