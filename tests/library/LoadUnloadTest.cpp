// The shipped library loaded, used and unloaded again and again in one process, as a game
// client does when it reloads its modules: every load builds the load-time services
// afresh and every unload ends them, and the process still exits cleanly.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HostEvents.h"
#include "SharedLibrary.h"
#include "SimHost.h"

namespace simhost {
namespace {

constexpr int kRounds = 20;
// A failed create-family reply: result 22053, operation 1.
constexpr char kFailedCreateReply[] = "\x25\x56\x01";

std::vector<std::string> KindsOf(const std::vector<Record>& records)
{
    std::vector<std::string> kinds;
    for (const Record& record : records)
        kinds.push_back(record.kind);
    return kinds;
}

TEST(LibraryLoad, StartsAndEndsItsModulesInEveryLoadOfOneProcess)
{
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const SharedLibrary library(KINHALL_LIBRARY_PATH);
        ASSERT_TRUE(library.Loaded()) << library.Error();
        std::string missing;
        const std::optional<FactoryTable> factories = ResolveFactories(library, missing);
        ASSERT_TRUE(factories) << "missing " << missing;

        // Ends before the library is unloaded: the modules' code lives there.
        SimHost host(*factories);
        host.SetPlayer(PlayerInfo {.id = 7, .name = "Ada", .level = 30, .camp = 1});
        host.Start();
        EXPECT_EQ(host.Modules().size(), kLibraryModules.size());
        host.Deliver(host_events::kConnected);
        host.Reply(std::string_view(kFailedCreateReply, sizeof kFailedCreateReply - 1));
        const std::vector<std::string> kinds = KindsOf(host.Take());
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), "send"), kinds.end());
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), "tip"), kinds.end());
        host.Shutdown();
    }
}

}  // namespace
}  // namespace simhost
