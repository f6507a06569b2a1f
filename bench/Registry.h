// Every benchmark of the library is registered together with the baseline it is read
// against, a plain operation of comparable size measured in the same run:
//
//   kinhall::bench::Register("member_sort", SortMembers, kinhall::bench::kSortIntegers)->DenseRange(1, 20);
//
// A benchmark read against more than one plain operation names them all; the table then
// has a row for each:
//
//   kinhall::bench::Register("family_list/page", TakeListPage, {kPageCallbacks, kMemcpyListPage});
//
// The program's reporter prints, after Google Benchmark's own lines, one table of every
// benchmark with each of its baselines and the ratio of the two.
#pragma once

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace kinhall::bench {

// The baselines, by their benchmark names.
inline constexpr char kMemcpyRecord[] = "baseline/memcpy_family_record";
inline constexpr char kSortIntegers[] = "baseline/sort_300_integers";
inline constexpr char kMapLookup[] = "baseline/unordered_map_lookup";
inline constexpr char kEightVirtualCalls[] = "baseline/virtual_calls/8";
inline constexpr char kTwoVirtualCalls[] = "baseline/virtual_calls/2";
// Registered with record_intake, whose fixture it shares.
inline constexpr char kMergeCallbacks[] = "baseline/callbacks_of_one_merge";

using Function = void (*)(benchmark::State&);

// `baseline` names the baseline's full benchmark name; null for a baseline itself.
benchmark::internal::Benchmark* Register(const char* name, Function function, const char* baseline = nullptr);
// The baselines by their full benchmark names, in the order of their rows in the table.
benchmark::internal::Benchmark* Register(const char* name, Function function,
                                         std::initializer_list<const char*> baselines);

// The baselines registered for a benchmark family; none for a baseline itself.
std::vector<std::string> BaselinesOf(const std::string& family);

// The registrations of each file, called by main in the order of the table.
void RegisterBaselines();
void RegisterRecordIntake();
void RegisterSmallReply();
void RegisterRoad();
void RegisterRequests();
void RegisterMemberSort();
void RegisterUnscramble();
void RegisterFrameUpdate();
void RegisterFamilyList();
void RegisterFamilyInfo();
void RegisterMemberRows();
void RegisterRunningFrame();
void RegisterUpgradeMessage();

}  // namespace kinhall::bench
