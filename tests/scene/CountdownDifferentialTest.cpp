// The territory scene works out the local calendar of the server clock once a second and
// keeps it for the frames of that second. Here random sequences of frames, clock settings
// (forward, back, to the same second, across midnight, weekends and daylight-saving
// changes), start times, activity states and queries run through the scene, next to a
// reference that works the calendar out on every frame and every query. After every step
// the host must have seen the same records, and a query the same answer.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "UICallbackNames.h"
#include "frame/CalendarTime.h"
#include "frame/ServerTime.h"
#include "platform/Platform.h"
#include "scene/SceneHost.h"
#include "support/Environment.h"
#include "texts/GbkTexts.h"

namespace kinhall::testing {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
constexpr int kMillisecondsPerSecond = 1000;

// The steps of a sequence.
struct Frame {
    int elapsedMs;
};
struct SetClock {
    int64_t seconds;
};
struct StartTime {
    int hour;
    int minute;
};
struct EventState {
    int state;
};
struct LeaveFamily {};
struct AskEventTime {};
using Step = std::variant<Frame, SetClock, StartTime, EventState, LeaveFamily, AskEventTime>;

// Days around which the calendar turns: a working week with its weekend, and the Sundays on
// which the American zone's clocks go forward and back.
struct Day {
    int year;
    int month;
    int day;
};
constexpr Day kDays[] = {{2026, 12, 14}, {2026, 12, 17}, {2026, 12, 18}, {2026, 12, 19}, {2026, 12, 20},
                         {2026, 12, 21}, {2026, 3, 8},   {2026, 11, 1},  {2026, 2, 28}};

// Frames of a game, and frames after a stall of a second, a minute, five minutes or a day.
constexpr int kFrameLengths[] = {0, 1, 16, 33, 999, 1000, 1001, 59'000, 60'000, 61'000, 300'000, 86'400'000};

// Minutes before the start at which something happens or nearly happens.
constexpr int kMinutesBefore[] = {16, 15, 14, 11, 10, 6, 5, 1, 0, -1};
constexpr int kSecondsOff[] = {-61, -1, 0, 1, 59};

class Generator {
public:
    explicit Generator(uint32_t seed) : m_random(seed) {}

    std::vector<Step> Sequence(int length)
    {
        std::vector<Step> steps;
        while (static_cast<int>(steps.size()) < length)
            steps.push_back(Next());
        return steps;
    }

private:
    int Below(int bound) { return static_cast<int>(m_random() % static_cast<uint32_t>(bound)); }

    template <class T, size_t N>
    const T& OneOf(const T (&values)[N])
    {
        return values[Below(static_cast<int>(N))];
    }

    // A time of the local calendar on one of the days, `minuteOfDay` (may run over into the
    // next day or back into the one before) and `second` into it.
    static int64_t LocalTime(const Day& day, int minuteOfDay, int second)
    {
        const DateTimeRecord record {day.year, day.month, day.day, 0, minuteOfDay, second};
        return DateTimeToTime(record);
    }

    int64_t NearStart()
    {
        const int minute = m_start.hour * kMinutesPerHour + m_start.minute - OneOf(kMinutesBefore);
        return LocalTime(OneOf(kDays), minute, OneOf(kSecondsOff));
    }

    int64_t NearMidnight() { return LocalTime(OneOf(kDays), kMinutesPerDay, OneOf(kSecondsOff)); }

    SetClock Clock()
    {
        switch (Below(6)) {
        case 0: m_clock = NearMidnight(); break;
        case 1: m_clock -= 1 + Below(2 * kMinutesPerHour * kSecondsPerMinute); break;
        case 2: break;  // the host sets the second it is already at
        case 3: m_clock = LocalTime(OneOf(kDays), Below(kMinutesPerDay), Below(kSecondsPerMinute)); break;
        default: m_clock = NearStart(); break;
        }
        return {m_clock};
    }

    // Late in the day more often, so that the start time is past midnight as often as not.
    StartTime Start()
    {
        m_start.hour = Below(3) == 0 ? Below(24) : 20 + Below(4);
        m_start.minute = Below(2) == 0 ? Below(60) : 55 + Below(5);
        if (Below(8) == 0)
            m_start = {0, Below(15)};
        return m_start;
    }

    Step Next()
    {
        switch (Below(16)) {
        case 0: return Start();
        case 1:
        case 2: return Clock();
        case 3: return EventState {Below(5) == 0 ? Below(4) : 1};
        case 4:
            if (Below(4) == 0)
                return LeaveFamily {};
            return AskEventTime {};
        case 5: return AskEventTime {};
        default: {
            const int length = OneOf(kFrameLengths);
            m_clock += length / kMillisecondsPerSecond;
            return Frame {length};
        }
        }
    }

    std::mt19937 m_random;
    StartTime m_start {20, 0};
    // Where the generator thinks the clock is, to aim the next setting near it.
    int64_t m_clock = 0;
};

// What the host had seen after one step: its records, and the answer of a query.
using Seen = std::vector<std::string>;

std::string Describe(const Seen& seen)
{
    std::string text;
    for (const std::string& line : seen)
        text += "  " + line + "\n";
    return text;
}

Seen Described(std::vector<simhost::Record> records)
{
    Seen seen;
    for (const simhost::Record& record : records)
        seen.push_back(simhost::DescribeRecord(record));
    return seen;
}

// The host's server clock: unknown, and read as 0, until it is set; whole seconds of the
// milliseconds it has run.
class PlainClock {
public:
    void Set(int64_t seconds) { m_milliseconds = seconds * kMillisecondsPerSecond; }
    void Advance(int milliseconds)
    {
        if (m_milliseconds)
            *m_milliseconds += milliseconds;
    }
    int Seconds() const { return m_milliseconds ? static_cast<int>(*m_milliseconds / kMillisecondsPerSecond) : 0; }

private:
    std::optional<int64_t> m_milliseconds;
};

std::string JoinedNumbers(const std::vector<int>& values)
{
    std::string text;
    for (const int value : values)
        text += (text.empty() ? "" : " ") + std::to_string(value);
    return text;
}

// The activity's countdown with the calendar worked out from the clock wherever it is
// read; its callbacks and chat lines go to a host of its own, which runs no library.
class ReferenceScene {
public:
    void Apply(const Step& step)
    {
        std::visit([this](const auto& s) { Do(s); }, step);
    }

    Seen Take()
    {
        Seen seen = Described(m_host.Take());
        if (m_answer)
            seen.push_back("answer " + *std::exchange(m_answer, std::nullopt));
        return seen;
    }

private:
    static constexpr int kScheduled = 1;
    static constexpr int kStarted = 2;
    static constexpr int kUnknown = -1;
    static constexpr int kActivityMinutes = 18;
    static constexpr int kWarningChannel = 46;
    static constexpr int kWarningKind = 16;

    void Do(const Frame& step)
    {
        m_clock.Advance(step.elapsedMs);
        CountDown();
    }

    void Do(const SetClock& step) { m_clock.Set(step.seconds); }

    void Do(const StartTime& step)
    {
        m_startHour = step.hour;
        m_startMinute = step.minute;
    }

    // Outside the territory a started activity invites the player in.
    void Do(const EventState& step)
    {
        m_eventState = step.state;
        m_warnedAt.clear();
        if (step.state == kStarted)
            m_host.UI().FireUIEvent(ui_callback::kEnterFamilyScene, "%d", 1);
    }

    void Do(const LeaveFamily&)
    {
        m_startHour = kUnknown;
        m_startMinute = kUnknown;
    }

    void Do(const AskEventTime&)
    {
        std::vector<int> values = {0, 0, 0, 0, 0};
        if (m_startHour != kUnknown && m_startMinute != kUnknown) {
            const int end = m_startHour * kMinutesPerHour + m_startMinute + kActivityMinutes;
            values = {m_startHour, m_startMinute, end / kMinutesPerHour % 24, end % kMinutesPerHour, 0};
        }
        platform::LocalDateTime today {};
        if (platform::ToLocalDateTime(m_clock.Seconds(), today)
            && IsWorkingDay(WeekdayOf(today.year, today.month, today.day)))
            values.back() = m_eventState;
        m_answer = JoinedNumbers(values);
    }

    void CountDown()
    {
        if (m_eventState != kScheduled || m_startHour == kUnknown || m_startMinute == kUnknown)
            return;
        platform::LocalDateTime local {};
        if (!platform::ToLocalDateTime(m_clock.Seconds(), local))
            return;
        const int weekday = WeekdayOf(local.year, local.month, local.day);
        int start = m_startHour * kMinutesPerHour + m_startMinute;
        const int now = local.hour * kMinutesPerHour + local.minute;
        if (start < now) {
            if (weekday == kSaturday) {
                m_warnedAt.clear();
                return;
            }
            if (weekday <= kThursday)
                start += kMinutesPerDay;
        } else if (!IsWorkingDay(weekday)) {
            m_warnedAt.clear();
            return;
        }
        for (const int minutes : {15, 10, 5}) {
            if (start - now == minutes && !Warned(minutes)) {
                m_warnedAt.push_back(minutes);
                Warn(minutes);
            }
        }
        if (start == now) {
            m_eventState = kStarted;
            m_warnedAt.clear();
        }
    }

    bool Warned(int minutes) const
    {
        for (const int warned : m_warnedAt)
            if (warned == minutes)
                return true;
        return false;
    }

    void Warn(int minutes)
    {
        char text[260];
        std::snprintf(text, sizeof text, gbk::kTerritoryWarningFormat, minutes);
        m_host.Chat().AddChannelLine(kWarningChannel, kWarningKind, text, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }

    simhost::SimHost m_host {simhost::testing::kLinkedFactories};
    PlainClock m_clock;
    int m_eventState = 0;
    int m_startHour = kUnknown;
    int m_startMinute = kUnknown;
    std::vector<int> m_warnedAt;
    std::optional<std::string> m_answer;
};

// The library's scene in the simulated client, outside the territory.
class RealScene {
public:
    RealScene() { m_scene.Start(); }

    void Apply(const Step& step)
    {
        std::visit([this](const auto& s) { Do(s); }, step);
    }

    Seen Take()
    {
        Seen seen = Described(m_scene.host.Take());
        if (m_answer)
            seen.push_back("answer " + *std::exchange(m_answer, std::nullopt));
        return seen;
    }

private:
    void Do(const Frame& step) { m_scene.host.Update(step.elapsedMs); }
    void Do(const SetClock& step) { m_scene.host.SetServerTime(step.seconds); }
    void Do(const StartTime& step)
    {
        m_scene.host.Reply(std::string {0, 0, 11, 7, 0, static_cast<char>(step.hour), static_cast<char>(step.minute)});
    }
    void Do(const EventState& step) { m_scene.host.Reply(std::string {0, 0, 18, 8, static_cast<char>(step.state)}); }
    void Do(const LeaveFamily&) { m_scene.host.Deliver(host_events::kLeftFamily); }
    void Do(const AskEventTime&) { m_answer = m_scene.Lua("table.concat({lua_GetTerritoryEventTime()}, ' ')"); }

    SceneHost m_scene;
    std::optional<std::string> m_answer;
};

// Each scene in a host of its own, one after the other: the host's tick function is the
// last host's.
template <class Scene>
std::vector<Seen> RunAll(const std::vector<Step>& steps)
{
    Scene scene;
    std::vector<Seen> seen;
    for (const Step& step : steps) {
        scene.Apply(step);
        seen.push_back(scene.Take());
    }
    return seen;
}

TEST(CountdownDifferential, EveryStepShowsWhatACalendarWorkedOutEveryFrameShows)
{
    // Zones a whole number of hours off, a fraction of an hour off, and one with summer time.
    const char* zones[] = {"UTC0", "CST-8", "NPT-5:45", "EST5EDT,M3.2.0,M11.1.0"};
    constexpr uint32_t kSequencesPerZone = 60;
    constexpr int kSteps = 120;
    uint32_t seed = 0;
    for (const char* zone : zones) {
        const ScopedTimeZone local(zone);
        for (uint32_t sequence = 0; sequence < kSequencesPerZone; ++sequence) {
            ++seed;
            const std::vector<Step> steps = Generator(seed).Sequence(kSteps);
            const std::vector<Seen> expected = RunAll<ReferenceScene>(steps);
            const std::vector<Seen> seen = RunAll<RealScene>(steps);
            for (size_t i = 0; i < steps.size(); ++i) {
                if (seen[i] == expected[i])
                    continue;
                ADD_FAILURE() << "zone " << zone << ", sequence " << seed << ", step " << i << " (kind "
                              << steps[i].index() << ")\nexpected:\n"
                              << Describe(expected[i]) << "seen:\n"
                              << Describe(seen[i]);
                return;
            }
        }
    }
}

}  // namespace
}  // namespace kinhall::testing
