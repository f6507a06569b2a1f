// The records in which the library sends its family requests to the game server, and the
// writer that fills them. Every request travels in a record of kRequestRecordSize bytes,
// zeroed before the first field is written: bytes a request does not write go out as zero,
// and the transport is always handed the whole record. Little-endian, 1-byte aligned;
// multi-byte fields are typed (kinhall::le, LittleEndian.h) or written by the writer below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "ByteStream.h"
#include "FamilyDineTime.h"
#include "LittleEndian.h"
#include "protocol/FamilyOperation.h"

inline constexpr size_t kRequestRecordSize = 15210;

// Protocol numbers under which the records go out.
enum class FamilyProtocol : int {
    kItemCommit = 31,
    kFamily = 50,
    kQuestionAnswer = 52,
};

// Relay routes; every relay request goes out under FamilyProtocol::kFamily.
enum class FamilyProtocolRoute : int {
    kLeaveFamily = 14,
    kKickMember = 19,
    kSetMemberPosition = 20,
    kRenameFamily = 46,
};

// An operation code with its sub-operation byte, made from the sub-operation's type alone:
// the type names its operation (OperationOf, FamilyOperation.h).
struct FamilyRequestCode {
    template <class Type>
    constexpr FamilyRequestCode(Type type) : operation(OperationOf(type)), subOperation(static_cast<uint8_t>(type))
    {
    }

    FamilyOp operation;
    uint8_t subOperation;
};

#pragma pack(push, 1)

// A request under FamilyProtocol::kFamily: the 16-bit operation code, then either the
// sub-operation byte and the payload from offset 3, or (for the operations that have no
// sub-operation) the payload from offset 2.
struct FamilyRequest {
    kinhall::le::UInt16 operation;
    uint8_t body[kRequestRecordSize - 2];
};
static_assert(sizeof(FamilyRequest) == kRequestRecordSize);
static_assert(offsetof(FamilyRequest, body) == 2);

inline constexpr size_t kSubOperationOffset = 2;
inline constexpr size_t kPayloadOffset = 3;
inline constexpr size_t kPayloadOffsetWithoutSubOperation = 2;

// One item handed in by the banquet stuff or the material hand-in. The callers zero the
// entry and fill these fields.
struct CommitItem {
    uint8_t lead;  // 0
    kinhall::le::UInt32 itemId;
    uint8_t reserved5[8];
    uint8_t bag;  // 1, the player's bag
    uint8_t reserved14;
    uint8_t cell;  // the item's cell in that bag
    uint8_t reserved16;
    kinhall::le::UInt32 count;
    uint8_t reserved21[46];
};
static_assert(sizeof(CommitItem) == 67);
static_assert(offsetof(CommitItem, itemId) == 1);
static_assert(offsetof(CommitItem, bag) == 13);
static_assert(offsetof(CommitItem, cell) == 15);
static_assert(offsetof(CommitItem, count) == 17);

inline constexpr size_t kCommitItemsOffset = 14;
// As many entries as fit in the record after the header.
inline constexpr int kMaxCommitItems = static_cast<int>((kRequestRecordSize - kCommitItemsOffset) / sizeof(CommitItem));
static_assert(kMaxCommitItems == 226);

// A hand-in request under FamilyProtocol::kItemCommit.
struct ItemCommitRequest {
    uint8_t lead;
    kinhall::le::UInt32 context;
    uint8_t channel;
    uint8_t target;
    kinhall::le::UInt32 kind;
    uint8_t reserved11[2];
    uint8_t count;
    CommitItem items[kMaxCommitItems];
    uint8_t reserved[kRequestRecordSize - kCommitItemsOffset - kMaxCommitItems * sizeof(CommitItem)];
};
static_assert(sizeof(ItemCommitRequest) == kRequestRecordSize);
static_assert(offsetof(ItemCommitRequest, context) == 1);
static_assert(offsetof(ItemCommitRequest, channel) == 5);
static_assert(offsetof(ItemCommitRequest, target) == 6);
static_assert(offsetof(ItemCommitRequest, kind) == 7);
static_assert(offsetof(ItemCommitRequest, count) == 13);
static_assert(offsetof(ItemCommitRequest, items) == kCommitItemsOffset);

// The answer to a territory question, under FamilyProtocol::kQuestionAnswer.
struct QuestionAnswerRequest {
    uint8_t lead;
    kinhall::le::UInt32 questionId;
    kinhall::le::UInt32 answer;
    uint8_t reserved[kRequestRecordSize - 9];
};
static_assert(sizeof(QuestionAnswerRequest) == kRequestRecordSize);
static_assert(offsetof(QuestionAnswerRequest, questionId) == 1);
static_assert(offsetof(QuestionAnswerRequest, answer) == 5);


#pragma pack(pop)

// The byte length of `text` when it fits a field of `fieldSize` bytes together with its
// terminator; nothing for a missing or too long text. Reads at most `fieldSize` bytes.
inline std::optional<size_t> LengthInField(const char* text, size_t fieldSize)
{
    if (text == nullptr)
        return std::nullopt;
    const size_t length = strnlen(text, fieldSize);
    if (length >= fieldSize)
        return std::nullopt;
    return length;
}

// Fills a zeroed FamilyRequest field after field. The payload is packed, so each field
// starts where the previous one ended:
//
//   FamilyRequest request {};
//   FamilyRequestWriter(request, kApplyJoin).Id(idLow, idHigh);
class FamilyRequestWriter {
public:
    // An operation without a sub-operation byte: its payload follows the code.
    FamilyRequestWriter(FamilyRequest& request, FamilyOp operation)
        : m_writer(&request, sizeof(request)), m_cursor(kPayloadOffsetWithoutSubOperation)
    {
        m_writer.U16(0, static_cast<uint16_t>(operation));
    }

    FamilyRequestWriter(FamilyRequest& request, FamilyRequestCode code)
        : m_writer(&request, sizeof(request)), m_cursor(kPayloadOffset)
    {
        m_writer.U16(0, static_cast<uint16_t>(code.operation));
        m_writer.U8(kSubOperationOffset, code.subOperation);
    }

    FamilyRequestWriter& U8(uint8_t value) { return Put(value); }
    FamilyRequestWriter& U16(uint16_t value) { return Put(value); }
    FamilyRequestWriter& U32(uint32_t value) { return Put(value); }

    // A 64-bit id given as two halves goes out as one little-endian value, low half first.
    FamilyRequestWriter& Id(uint32_t low, uint32_t high)
    {
        return Put(static_cast<uint64_t>(high) << 32 | low);
    }

    FamilyRequestWriter& Bytes(const void* bytes, size_t length)
    {
        m_writer.Bytes(m_cursor, bytes, length);
        m_cursor += length;
        return *this;
    }

    // `length` bytes of text at the start of a field of `fieldSize` bytes; the zero fill
    // terminates it. The caller has checked that it fits (LengthInField).
    FamilyRequestWriter& Text(const char* text, size_t length, size_t fieldSize)
    {
        m_writer.Bytes(m_cursor, text, length);
        m_cursor += fieldSize;
        return *this;
    }

private:
    template <class T>
    FamilyRequestWriter& Put(T value)
    {
        m_writer.Write(m_cursor, value);
        m_cursor += sizeof(T);
        return *this;
    }

    kinhall::ByteWriter m_writer;
    size_t m_cursor;
};
