// The framing of every family protocol message from the server, host event (2700, 50):
// param2 points to the message, param3 is its length in bytes. Every reader of the event
// takes the framing through ReadReplyHeader:
//
//   const std::optional<ReplyHeader> reply = ReadReplyHeader(message, length);
//   if (!reply || !reply->Succeeded()) return;
//   if (reply->operation == FamilyOp::kTerritoryState) ...
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "ByteStream.h"
#include "LittleEndian.h"
#include "protocol/FamilyOperation.h"

#pragma pack(push, 1)

struct FamilyReply {
    kinhall::le::Int16 result;  // 0: success, else the id of the host text that explains it
    FamilyOp operation;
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

// A reply's framing, and the bytes after it as far as the reply goes.
struct ReplyHeader {
    int16_t result;
    FamilyOp operation;
    std::optional<uint8_t> subOperation;  // none when the reply ends after its operation byte
    // From the sub-operation byte on: where the messages that take it as their type, and the
    // records of the operations that have no sub-operation, start.
    std::span<const uint8_t> body;
    std::span<const uint8_t> payload;  // after the sub-operation byte

    bool Succeeded() const { return result == family_reply::kSuccess; }
};

// None when the reply is too short to hold its result and operation: nothing can route it.
inline std::optional<ReplyHeader> ReadReplyHeader(const void* message, size_t length)
{
    kinhall::ByteReader framing(message, length);
    const int16_t result = framing.I16(family_reply::kResultOffset);
    const auto operation = static_cast<FamilyOp>(framing.U8(family_reply::kOperationOffset));
    if (!framing.ok())
        return std::nullopt;
    const uint8_t subOperation = framing.U8(family_reply::kSubOperationOffset);
    if (!framing.ok())
        return ReplyHeader {result, operation, std::nullopt, {}, {}};
    const std::span<const uint8_t> reply(static_cast<const uint8_t*>(message), framing.size());
    return ReplyHeader {result, operation, subOperation, reply.subspan(family_reply::kSubOperationOffset),
                        reply.subspan(family_reply::kPayloadOffset)};
}
