// (10) The per-frame update of the modules that have one, on a frame with work to do: the
// family stands in its territory with the activity scheduled later that day (the scene
// counts down to its start on every frame), the result of the local player's question
// round showing (the scene steps its countdown image), and the star's statue standing
// (the star counts towards its next speech bubble, and shows it every ten seconds). Each
// is set going by the replies and map event that start it in the game.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FamilyFixture.h"
#include "FamilyQueries.h"
#include "QuietHost.h"
#include "Registry.h"
#include "Replies.h"
#include "host/Scene.h"
#include "model/Family.h"
#include "protocol/FamilyInfoRecords.h"
#include "protocol/SceneMessages.h"

namespace kinhall::bench {

namespace {

constexpr int kFrameMs = 16;
constexpr int kTerritoryMapId = 12;

// Late enough that, whatever the local time zone, the start is still ahead on the server's
// day, and no warning falls due while the benchmark runs.
constexpr uint8_t kStartHour = 23;
constexpr uint8_t kStartMinute = 59;
constexpr int8_t kActivityScheduled = 1;

constexpr uint8_t kQuestionAsked = 1;
constexpr uint8_t kAnsweredRight = 2;
constexpr uint8_t kHandledQuestionKind = 3;
constexpr int32_t kQuestionId = 7;
constexpr uint8_t kQuestionRoundType = 9;

constexpr int32_t kStarLookId = 9;
constexpr uint8_t kStarLookCount = 3;
constexpr int32_t kFirstLookItem = 501;
constexpr int32_t kStarVotes = 33;

constexpr int kCountdownWidget = 69;

#pragma pack(push, 1)
struct QuestionRoundMessage {
    uint8_t type;
    TerritoryQuestion round;
};
#pragma pack(pop)
static_assert(offsetof(QuestionRoundMessage, round) + family_reply::kSubOperationOffset
              == family_reply::kPayloadOffset);

class FixedWidget : public testing::Neutral<IUIWidget> {};

// The family's info: the star with a statue look, and the activity's schedule.
std::string FamilyInfoReply(const FamilyRecord& family)
{
    FamilyInfoRecord info {};
    info.hasFamily = 1;
    info.familyId = family.familyId;
    std::memcpy(info.familyName, family.familyName, sizeof info.familyName);
    info.territoryState = kActivityScheduled;
    info.territoryStartHour = kStartHour;
    info.territoryStartMinute = kStartMinute;
    FamilyStarRecord& star = info.star;
    star.identity.starMemberId.set(kLocalPlayerId);
    std::memcpy(star.identity.name, family.leaderName, sizeof star.identity.name);
    star.identity.votes.set(kStarVotes);
    star.look.lookId.set(kStarLookId);
    star.look.lookCount = kStarLookCount;
    for (int i = 0; i < kStarLookCount; ++i)
        star.look.lookItemIds[i].set(kFirstLookItem + i);
    return SuccessReply(FamilyOp::kFamilyInfo, info);
}

std::string QuestionRoundReply(uint8_t roundState)
{
    QuestionRoundMessage message {};
    message.type = kQuestionRoundType;
    message.round.roundState = roundState;
    message.round.turnPlayerId.set(kLocalPlayerId);
    message.round.questionId.set(kQuestionId);
    message.round.kind = kHandledQuestionKind;
    return SuccessReply(FamilyOp::kFamilyNews, message);
}

void EnterTerritory(QuietHost& host)
{
    auto map = std::make_unique<EnteredMapRecord>();
    std::memset(map.get(), 0, sizeof *map);
    map->mapType = kFamilyTerritoryMapType;
    host.Deliver(host_events::kMapEntered, reinterpret_cast<intptr_t>(map.get()), kTerritoryMapId);
}

// The countdown image is drawn when its widget asks.
bool CountdownShows(QuietHost& host)
{
    FixedWidget widget;
    WidgetDraw draw {kCountdownWidget};
    const int64_t before = host.display.imageDraws;
    for (UIHookCallback drawWidget : host.ui.Hooks(HookDrawWidget, 0))
        drawWidget(&draw, static_cast<IUIWidget*>(&widget));
    return host.display.imageDraws == before + 1;
}

bool ActivityScheduled(QuietHost& host)
{
    auto* scene = dynamic_cast<IFamilyScene*>(host.Module(module_names::kFamilyScene));
    int hour = -1;
    int minute = -1;
    if (scene != nullptr)
        scene->GetEventTime(&hour, &minute);
    return hour == kStartHour && minute == kStartMinute;
}

bool StatueStands(QuietHost& host)
{
    auto* star = dynamic_cast<IFamilyStarUILogic*>(host.Module(module_names::kFamilyStarUILogic));
    return star != nullptr && star->GetStatueActorId() == QuietActors::kFakeActorId;
}

std::vector<IUpdateAble*> AnimatedModules(QuietHost& host)
{
    std::vector<IUpdateAble*> animated;
    for (IModule* module : host.modules)
        if (auto* updateAble = dynamic_cast<IUpdateAble*>(module))
            animated.push_back(updateAble);
    return animated;
}

void UpdateRunningFrame(benchmark::State& state)
{
    QuietHost host;
    const auto family = FullFamilyRecord(kRebuildIntake, kLocalPlayerId);
    if (auto* model = dynamic_cast<IFamily*>(host.Module(module_names::kFamily)))
        model->SetFamilyRecord(family.get());
    DeliverReply(host, FamilyInfoReply(*family));
    EnterTerritory(host);
    DeliverReply(host, QuestionRoundReply(kQuestionAsked));
    DeliverReply(host, QuestionRoundReply(kAnsweredRight));
    if (!ActivityScheduled(host) || !StatueStands(host) || !CountdownShows(host)) {
        state.SkipWithError("the countdowns or the statue did not start");
        return;
    }
    const std::vector<IUpdateAble*> animated = AnimatedModules(host);
    const int64_t bubblesBefore = host.info.bubbles;
    for (auto _ : state) {
        for (IUpdateAble* module : animated)
            module->Update(kFrameMs);
        benchmark::ClobberMemory();
    }
    if (!CountdownShows(host))
        state.SkipWithError("the countdown image stopped");
    state.counters["modules"] = static_cast<double>(animated.size());
    state.counters["bubbles"] =
        benchmark::Counter(static_cast<double>(host.info.bubbles - bubblesBefore), benchmark::Counter::kAvgIterations);
}

}  // namespace

void RegisterRunningFrame() { Register("frame_update/running", UpdateRunningFrame, kTwoVirtualCalls); }

}  // namespace kinhall::bench
