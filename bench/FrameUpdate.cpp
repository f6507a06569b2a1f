// (6) The per-frame update of the modules that have one, on a frame with nothing to do.
#include <vector>

#include "QuietHost.h"
#include "Registry.h"

namespace kinhall::bench {

namespace {

constexpr int kFrameMs = 16;

void UpdateIdleFrame(benchmark::State& state)
{
    QuietHost host;
    // The host finds the modules that animate something once, as the game client does.
    std::vector<IUpdateAble*> animated;
    for (IModule* module : host.modules)
        if (auto* updateAble = dynamic_cast<IUpdateAble*>(module))
            animated.push_back(updateAble);
    for (auto _ : state) {
        for (IUpdateAble* module : animated)
            module->Update(kFrameMs);
        benchmark::ClobberMemory();
    }
    state.counters["modules"] = static_cast<double>(animated.size());
}

}  // namespace

void RegisterFrameUpdate() { Register("frame_update/idle", UpdateIdleFrame, kTwoVirtualCalls); }

}  // namespace kinhall::bench
