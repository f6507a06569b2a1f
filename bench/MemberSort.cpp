// (4) The member list of a full family sorted by each of its 20 columns, from the same
// shuffled order every time.
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "FamilyFixture.h"
#include "QuietHost.h"
#include "Registry.h"
#include "model/FamilyMember.h"
#include "model/MemberOrdering.h"

namespace kinhall::bench {

namespace {

void SortByColumn(benchmark::State& state)
{
    // The column comes from the DenseRange argument set in RegisterMemberSort.
    const int column = static_cast<int>(state.range(0));
    const auto record = FullFamilyRecord(kRebuildIntake, kLocalPlayerId);
    // Owns the members, while the other two vectors hold bare pointers into it, so it must outlive
    // the loop.
    std::vector<std::unique_ptr<CFamilyMember>> owned;
    std::vector<IFamilyMember*> shuffled;
    for (const FamilyMemberRecord& memberRecord : record->members) {
        owned.push_back(std::make_unique<CFamilyMember>());
        owned.back()->Init(memberRecord);
        shuffled.push_back(owned.back().get());
    }
    // The fixed seed gives every column the same starting order, which keeps their times
    // comparable.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(kMaxMembers));

    std::vector<IFamilyMember*> members(shuffled.size());
    for (auto _ : state) {
        // Without this copy, every iteration after the first would sort a list already in order.
        // The copy is timed too, but the vector was sized beforehand, so it allocates nothing.
        std::copy(shuffled.begin(), shuffled.end(), members.begin());
        SortMemberList(members, column, false, kLocalPlayerId);
        benchmark::DoNotOptimize(members.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

void RegisterMemberSort()
{
    // One run per column, both ends included, all read against the same baseline.
    Register("member_sort", SortByColumn, kSortIntegers)->DenseRange(kFirstSortColumn, kLastSortColumn);
}

}  // namespace kinhall::bench
