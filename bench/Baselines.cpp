// The plain operations the library's paths are read against.
#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "Registry.h"
#include "protocol/FamilyRecords.h"

namespace kinhall::bench {

// The compiler must not see through the calls: for a class of the unnamed namespace it
// knows every derived class and calls QuietListener::Hear directly, and a body it may
// inline it puts in place of the call behind a check of the table's entry. Either way the
// baseline would make no call at all.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void Hear(int value) = 0;
};

class QuietListener : public Listener {
public:
    [[gnu::noinline]] void Hear(int value) override { benchmark::DoNotOptimize(value); }
};

namespace {

// What taking in a family record can never beat: copying it once.
void MemcpyRecord(benchmark::State& state)
{
    std::vector<uint8_t> from(sizeof(FamilyRecord), 0x5A);
    std::vector<uint8_t> to(sizeof(FamilyRecord));
    for (auto _ : state) {
        benchmark::DoNotOptimize(from.data());
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::ClobberMemory();
    }
}

// Sorting as many plain integers as a family has members, from the same shuffled start
// every time.
void SortIntegers(benchmark::State& state)
{
    std::vector<int> shuffled(kMaxMembers);
    std::iota(shuffled.begin(), shuffled.end(), 0);
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(kMaxMembers));
    std::vector<int> values(shuffled.size());
    for (auto _ : state) {
        std::copy(shuffled.begin(), shuffled.end(), values.begin());
        std::sort(values.begin(), values.end());
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
}

// One look-up of a text key as long as a typical scrambled module name, in a table of a
// few hundred such keys: the cost that a cache of texts cannot go below.
void MapLookup(benchmark::State& state)
{
    constexpr int kKeys = 256;
    constexpr size_t kKeyLength = 36;
    std::unordered_map<std::string, std::string> table;
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) {
        const std::string number = std::to_string(i);
        const std::string key = std::string(kKeyLength - number.size(), 'q') + number;
        table.emplace(key, "plain");
        keys.push_back(key);
    }
    const std::string& wanted = keys[kKeys / 2];
    for (auto _ : state) {
        const auto found = table.find(wanted);
        benchmark::DoNotOptimize(found->second.c_str());
    }
}

// Calling the same number of objects through an interface and nothing else: what a
// dispatch to listeners or modules that do nothing can never beat.
void VirtualCalls(benchmark::State& state)
{
    std::vector<QuietListener> objects(static_cast<size_t>(state.range(0)));
    std::vector<Listener*> listeners;
    for (QuietListener& object : objects)
        listeners.push_back(&object);
    for (auto _ : state) {
        for (Listener* listener : listeners) {
            benchmark::DoNotOptimize(listener);
            listener->Hear(1);
        }
    }
}

}  // namespace

void RegisterBaselines()
{
    Register(kMemcpyRecord, MemcpyRecord);
    Register(kSortIntegers, SortIntegers);
    Register(kMapLookup, MapLookup);
    Register("baseline/virtual_calls", VirtualCalls)->Arg(8)->Arg(2);
}

}  // namespace kinhall::bench
