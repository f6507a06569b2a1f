// (5) UnscrambleText of a literal that is already in the cache: what most functions of
// the library pay at their start.
#include "ModuleNames.h"
#include "QuietHost.h"
#include "Registry.h"
#include "Scramble.h"

namespace kinhall::bench {

namespace {

void UnscrambleCached(benchmark::State& state)
{
    // The library running fills the cache with the texts it uses.
    QuietHost host;
    const char* scrambled = SCRAMBLED(module_names::kChat);
    UnscrambleText(scrambled);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scrambled);
        benchmark::DoNotOptimize(UnscrambleText(scrambled));
    }
}

}  // namespace

void RegisterUnscramble() { Register("unscramble/cached", UnscrambleCached, kMapLookup); }

}  // namespace kinhall::bench
