// Builds the server's family records for the tests: a member record from the fields a
// test cares about, a log block, and a whole family record.
//
//   auto record = FamilyRecordBuilder().Level(3).Member({.id = 11, .name = "Ann", .position = 5}).Build();
#pragma once

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "protocol/FamilyRecords.h"

namespace kinhall::testing {

// Fills a text field; a text as long as the field is left unterminated, as a careless
// server would send it.
template <size_t N>
void FillText(char (&field)[N], const char* text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(std::strlen(text), N));
}

struct MemberFields {
    uint64_t id = 0;
    const char* name = "";
    int position = 0;
    int level = 0;
    bool online = false;
    int32_t contribution = 0;
    uint16_t titleMarks = 0;
    uint32_t lastOnline = 0;
};

inline FamilyMemberRecord MakeMember(const MemberFields& fields)
{
    FamilyMemberRecord record {};
    record.memberId.set(fields.id);
    FillText(record.name, fields.name);
    record.position = static_cast<int8_t>(fields.position);
    record.level.set(static_cast<int16_t>(fields.level));
    record.online = fields.online ? 1 : 0;
    record.territoryContribution.set(fields.contribution);
    record.titleMarkCount.set(fields.titleMarks);
    record.lastOnline.set(fields.lastOnline);
    return record;
}

struct LogSpec {
    int32_t time;
    uint16_t code;
};

inline FamilyLogBlock MakeLogBlock(std::initializer_list<LogSpec> logs)
{
    FamilyLogBlock block {};
    for (const LogSpec& log : logs) {
        FamilyLogEntry& entry = block.entries[block.count++];
        entry.time.set(log.time);
        entry.wEvent.set(log.code);
    }
    return block;
}

inline constexpr uint64_t kFamilyId = 0x00000002000000A1;
inline constexpr uint8_t kRebuildMode = 1;
inline constexpr uint8_t kMergeMode = 0;

class FamilyRecordBuilder {
public:
    FamilyRecordBuilder()
    {
        m_record->familyId.set(kFamilyId);
        m_record->intakeMode = kRebuildMode;
        m_record->familyLevel.set(int32_t {1});
    }

    FamilyRecordBuilder& FamilyId(uint64_t id)
    {
        m_record->familyId.set(id);
        return *this;
    }
    FamilyRecordBuilder& Mode(uint8_t mode)
    {
        m_record->intakeMode = mode;
        return *this;
    }
    FamilyRecordBuilder& Name(const char* name)
    {
        FillText(m_record->familyName, name);
        return *this;
    }
    FamilyRecordBuilder& Level(int32_t level)
    {
        m_record->familyLevel.set(level);
        return *this;
    }
    FamilyRecordBuilder& Member(const MemberFields& fields) { return Member(MakeMember(fields)); }
    FamilyRecordBuilder& Member(const FamilyMemberRecord& member)
    {
        const int16_t count = m_record->memberCount.get();
        m_record->members[count] = member;
        m_record->memberCount.set(static_cast<int16_t>(count + 1));
        return *this;
    }
    FamilyRecordBuilder& Logs(const FamilyLogBlock& logs)
    {
        m_record->logs = logs;
        return *this;
    }
    FamilyRecordBuilder& OfficePair(uint8_t position, uint8_t slots)
    {
        m_record->officePairs[m_record->officePairCount++] = {position, slots};
        return *this;
    }
    // For fixtures the other setters do not cover (a count the server got wrong ...).
    FamilyRecord& Raw() { return *m_record; }

    std::unique_ptr<FamilyRecord> Build() const { return std::make_unique<FamilyRecord>(*m_record); }

private:
    std::unique_ptr<FamilyRecord> m_record = std::make_unique<FamilyRecord>();
};

}  // namespace kinhall::testing
