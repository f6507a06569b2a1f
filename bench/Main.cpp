// kinhall_bench: Google Benchmark's usual output, then the table of every benchmark next
// to its baseline. Any Google Benchmark flag works (--benchmark_filter=member_sort ...).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Registry.h"

namespace kinhall::bench {

namespace {

// One measured benchmark. The name is the full run name with its arguments, such as
// "member_sort/10"; the family is the name given to Register, here "member_sort". Baselines and
// the table's order go by family.
struct Measured {
    std::string name;
    std::string family;
    double nanoseconds;
};

std::map<std::string, std::vector<std::string>>& Baselines()
{
    static std::map<std::string, std::vector<std::string>> baselines;
    return baselines;
}

// The benchmark families in the order they were registered: the table's order, whatever
// order the runs came in (repetitions may be shuffled together).
std::vector<std::string>& Families()
{
    static std::vector<std::string> families;
    return families;
}

// Searches from the front, so a name registered twice keeps its first place, and an unknown one
// gets the size of the list and sorts last.
size_t FamilyPlace(const std::string& family)
{
    const std::vector<std::string>& families = Families();
    return static_cast<size_t>(std::find(families.begin(), families.end(), family) - families.begin());
}

// "member_sort/2" before "member_sort/10": runs of digits compare as numbers.
bool NaturallyBefore(const std::string& a, const std::string& b)
{
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t iEnd = i;
            size_t jEnd = j;
            while (iEnd < a.size() && std::isdigit(static_cast<unsigned char>(a[iEnd])))
                ++iEnd;
            while (jEnd < b.size() && std::isdigit(static_cast<unsigned char>(b[jEnd])))
                ++jEnd;
            // With 2 against 10 the numbers decide, where plain text would put '1' first. A run of
            // digits too large for unsigned long long makes stoull throw.
            const unsigned long long x = std::stoull(a.substr(i, iEnd - i));
            const unsigned long long y = std::stoull(b.substr(j, jEnd - j));
            if (x != y)
                return x < y;
            // Equal numbers are stepped over whole, even when their lengths differ: after "07" and
            // "7" the text that follows decides.
            i = iEnd;
            j = jEnd;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // At least one name is used up here, and the one with nothing left comes first. Two used-up
    // names give 0 < 0, which is false, as the sort requires of equal elements.
    return a.size() - i < b.size() - j;
}

// Picks the unit by size: 999 gives "999.0 ns", 1500 gives "1.50 us" and 2000000 gives "2.00 ms".
std::string Readable(double nanoseconds)
{
    char text[32];
    if (nanoseconds >= 1e6)
        std::snprintf(text, sizeof text, "%.2f ms", nanoseconds / 1e6);
    else if (nanoseconds >= 1e3)
        std::snprintf(text, sizeof text, "%.2f us", nanoseconds / 1e3);
    else
        std::snprintf(text, sizeof text, "%.1f ns", nanoseconds);
    return text;
}

// Keeps each benchmark's time per iteration (the median when repetitions are asked for)
// and prints the table once every benchmark has run.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The base class prints the usual console lines; without this call only the table would
        // appear.
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A run ended by SkipWithError has no time worth keeping. If it was a baseline, the
            // rows that refer to it show dashes.
            if (run.error_occurred)
                continue;
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median")
                continue;
            // CPU time: the paths run on one thread, and on a busy machine the time the
            // program waits for a processor says nothing about them.
            const double nanoseconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            // The adjusted time is per iteration in the run's own unit, so dividing by the unit's
            // multiplier gives seconds: 2.5 us / 1e6 * 1e9 = 2500 ns. The run name carries no
            // "_median" ending, which lets Keep match a median to its single runs.
            Keep({run.run_name.str(), run.run_name.function_name, nanoseconds}, aggregate);
        }
    }

    void Finalize() override
    {
        benchmark::ConsoleReporter::Finalize();
        std::map<std::string, double> byName;
        for (const Measured& measured : m_measured)
            byName[measured.name] = measured.nanoseconds;
        std::stable_sort(m_measured.begin(), m_measured.end(), [](const Measured& a, const Measured& b) {
            if (a.family != b.family)
                return FamilyPlace(a.family) < FamilyPlace(b.family);
            return NaturallyBefore(a.name, b.name);
        });

        std::FILE* out = stdout;
        std::fprintf(out, "\n%-34s %12s   %-48s %12s %9s\n", "benchmark", "cpu time", "baseline", "cpu time", "ratio");
        std::fprintf(out, "%s\n", std::string(120, '-').c_str());
        for (const Measured& measured : m_measured)
            for (const std::string& baseline : BaselinesOf(measured.family))
                PrintRow(out, measured, baseline, byName);
    }

private:
    static void PrintRow(std::FILE* out, const Measured& measured, const std::string& baseline,
                         const std::map<std::string, double>& byName)
    {
        const auto found = byName.find(baseline);
        if (found == byName.end()) {
            std::fprintf(out, "%-34s %12s   %-48s %12s %9s\n", measured.name.c_str(),
                         Readable(measured.nanoseconds).c_str(), baseline.c_str(), "-", "-");
            return;
        }
        std::fprintf(out, "%-34s %12s   %-48s %12s %9.1f\n", measured.name.c_str(),
                     Readable(measured.nanoseconds).c_str(), baseline.c_str(), Readable(found->second).c_str(),
                     measured.nanoseconds / found->second);
    }

    // With repetitions the median replaces the single runs reported before it.
    void Keep(Measured measured, bool aggregate)
    {
        // Without a median the first run under a name stays and later ones are dropped, so each
        // name has one row at most.
        for (Measured& kept : m_measured) {
            if (kept.name == measured.name) {
                if (aggregate)
                    kept = measured;
                return;
            }
        }
        m_measured.push_back(std::move(measured));
    }

    std::vector<Measured> m_measured;
};

}  // namespace

benchmark::internal::Benchmark* Register(const char* name, Function function, const char* baseline)
{
    if (baseline == nullptr)
        return Register(name, function, std::initializer_list<const char*> {});
    return Register(name, function, {baseline});
}

benchmark::internal::Benchmark* Register(const char* name, Function function,
                                         std::initializer_list<const char*> baselines)
{
    Baselines()[name].assign(baselines.begin(), baselines.end());
    Families().push_back(name);
    return benchmark::RegisterBenchmark(name, function);
}

std::vector<std::string> BaselinesOf(const std::string& family)
{
    const auto found = Baselines().find(family);
    return found == Baselines().end() ? std::vector<std::string>() : found->second;
}

}  // namespace kinhall::bench

int main(int argc, char** argv)
{
    using namespace kinhall::bench;
    // The order of these calls is the order of the table. They must come before
    // RunSpecifiedBenchmarks, which runs only what is registered by then.
    RegisterBaselines();
    RegisterRecordIntake();
    RegisterRoad();
    RegisterSmallReply();
    RegisterRequests();
    RegisterMemberSort();
    RegisterUnscramble();
    RegisterFrameUpdate();
    RegisterFamilyList();
    RegisterFamilyInfo();
    RegisterMemberRows();
    RegisterRunningFrame();
    RegisterUpgradeMessage();

    // Initialize removes the flags it knows from argv; whatever remains is reported as
    // unrecognized and ends the program with 1 before anything runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TableReporter reporter;
    // Passing the reporter puts it in place of the library's default one; its Finalize prints the
    // table after the last run.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
