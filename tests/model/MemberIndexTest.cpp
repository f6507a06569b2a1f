// The id index against a plain map, through growth, shared ids and removals that leave
// holes in runs of ids with the same home slot.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "model/MemberIndex.h"

namespace kinhall::testing {
namespace {

// Stand-ins for members: only their addresses are compared.
IFamilyMember* MemberNumber(size_t number) { return reinterpret_cast<IFamilyMember*>(0x1000 + 16 * number); }

// What the index must say of an id: its member, or null when several share it.
using Expected = std::map<uint64_t, IFamilyMember*>;

TEST(MemberIndex, FindsWhatAPlainMapFinds)
{
    // Ids that differ only in their high bits share home slots in a small table; the
    // low ones spread.
    std::vector<uint64_t> ids;
    for (uint64_t i = 0; i < 40; ++i)
        ids.push_back(i << 58);
    for (uint64_t i = 0; i < 40; ++i)
        ids.push_back(0x0001000200000000 + i);
    ids.push_back(0);

    for (uint32_t seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        MemberIndex index;
        Expected expected;
        for (int step = 0; step < 2000; ++step) {
            const uint64_t id = ids[random() % ids.size()];
            if (random() % 3 != 0) {
                IFamilyMember* member = MemberNumber(random() % 64);
                index.Add(id, member);
                const auto [entry, added] = expected.try_emplace(id, member);
                if (!added)
                    entry->second = nullptr;
            } else {
                const auto entry = expected.find(id);
                IFamilyMember* member = entry != expected.end() && random() % 4 != 0 ? entry->second : MemberNumber(99);
                index.Remove(id, member);
                if (entry != expected.end() && entry->second == member && member != nullptr)
                    expected.erase(entry);
            }
            for (uint64_t probe : ids) {
                const auto entry = expected.find(probe);
                const MemberIndex::Found found = index.Find(probe);
                ASSERT_EQ(found.present, entry != expected.end()) << "seed " << seed << " step " << step;
                if (found.present) {
                    ASSERT_EQ(found.member, entry->second) << "seed " << seed << " step " << step;
                }
            }
        }
    }
}

TEST(MemberIndex, EmptyAndClearedFindNothing)
{
    MemberIndex index;
    EXPECT_FALSE(index.Find(7).present);
    index.Remove(7, MemberNumber(1));
    index.Reserve(300);
    index.Add(7, MemberNumber(1));
    ASSERT_TRUE(index.Find(7).present);
    index.Clear();
    EXPECT_FALSE(index.Find(7).present);
}

}  // namespace
}  // namespace kinhall::testing
