// The family that the benchmarks take in: full to the brim, as the largest family the
// server can describe. 300 members (the local player among them, offices held, half of
// them online), 30 applicants, 20 log entries, four opened office pairs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/FamilyRecords.h"

namespace kinhall::bench {

// The local player of every benchmark host; one of the family's members.
inline constexpr uint64_t kLocalPlayerId = 0x0000000100000096;

inline constexpr uint8_t kRebuildIntake = 1;
inline constexpr uint8_t kMergeIntake = 0;

// The record with the given intake mode; `localId` is the id of one of its members.
std::unique_ptr<FamilyRecord> FullFamilyRecord(uint8_t intakeMode, uint64_t localId);

// The reply that carries it, (10, 1) with result 0, as the server sends it.
std::string FamilyRecordReply(const FamilyRecord& record);

// A small reply: (11, 5) "upgrade state changed", with result 0.
std::string UpgradeStateReply();

}  // namespace kinhall::bench
