#include "ui/star/FamilyStarUILogic.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <lua.hpp>

#include "ByteStream.h"
#include "ModuleNames.h"
#include "Scramble.h"
#include "UICallbackNames.h"
#include "frame/Entries.h"
#include "frame/MessageBoxNames.h"
#include "host/Actors.h"
#include "host/GameUI.h"
#include "host/Info.h"
#include "host/Items.h"
#include "host/Remind.h"
#include "host/Scene.h"
#include "model/Family.h"
#include "protocol/FamilyProtocolHandler.h"
#include "protocol/StarMessages.h"
#include "scene/ObjectListFile.h"
#include "texts/GbkTexts.h"
#include "ui/WindowPeers.h"

namespace {

// The dialog requests are this module's alone: no other module needs to see them.
constexpr int kEventHandled = 1;

constexpr char kSourceFile[] = "FamilyStarUILogic";
constexpr int kGameUILine = 48;
constexpr int kActorMgrLine = 50;
constexpr int kInfoLine = 52;
constexpr int kRemindLine = 54;
constexpr int kItemLogicLine = 56;
constexpr int kFileSystemLine = 58;
constexpr int kSceneObjectsLine = 60;
constexpr int kProtocolHandlerLine = 64;
constexpr int kProtocolEventsLine = 68;
constexpr int kUIEventsLine = 72;
constexpr int kMainLogicLine = 75;

// The map id fills eight digits with leading zeros, so map 123 gives map\fw00000123.fstar.
constexpr char kStarListPattern[] = "map\\fw%08d.fstar";
// The effect played on a star object as it is shown.
constexpr int kShowObjectEffect = 70;

constexpr int kActorReadyStage = 2;
constexpr int kRemoveReserved = 1;
// The flags the host wants set on the statue's actor once it stands, in this order; what
// they do is the host's.
constexpr int kStatueActorFlags[] = {1, 2};
constexpr int kFlagSet = 1;

constexpr int kDecimal = 10;

// Update compares with "not above", so the bubble comes on the first update after the sum has
// passed this value.
constexpr int kBubbleIntervalMs = 10000;
constexpr int kStatueBubbleKind = 5;
constexpr int kSpeechSize = 160;

constexpr int kPortraitTip = 22275;
constexpr int kSpeechTip = 22277;
constexpr int kDialogShown = 1;
constexpr int kStarBoxStyle = 4;

// The statue's fixed place and look.
constexpr int32_t kStatueX = 1050;
constexpr int32_t kStatueY = 2384;
constexpr uint8_t kStatueActorType = 35;
constexpr uint8_t kStatueKind = 100;
constexpr int32_t kStatueFullValue = 100;
// Two marks the host wants in a statue's spawn record, which the scene's own actors leave
// 0: the word after the portrait and a byte past the look. What they mean is the host's.
constexpr uint16_t kStatueWordMark = 1;
constexpr uint8_t kStatueByteMark = 1;
constexpr int kSpecialLookItemKind = 14;

// Cuts the text to the field and ends it with a zero: "abcde" in a field of 4 becomes "abc". Null
// becomes an empty text.
template <size_t N>
void CopyText(char (&field)[N], const char* text)
{
    std::snprintf(field, N, "%s", text != nullptr ? text : "");
}

// First script argument as text, or an empty text when it is neither a string nor a number. The
// characters belong to Lua and last only while the value stays on its stack, so they must not be
// stored.
const char* ReadText(lua_State* state)
{
    const char* text = lua_tolstring(state, 1, nullptr);
    return text != nullptr ? text : "";
}

// Two catalog texts on two lines, kept until the next call for the same pair.
const char* TwoLines(char (&buffer)[kSpeechSize], const char* first, const char* second)
{
    std::snprintf(buffer, sizeof buffer, "%s\n%s", first, second);
    return buffer;
}

}  // namespace

CFamilyStarUILogic::CFamilyStarUILogic() = default;

CFamilyStarUILogic::~CFamilyStarUILogic() = default;

int32_t CFamilyStarUILogic::GetStarVoteCount() { return m_star.identity.votes.get(); }

int CFamilyStarUILogic::OnModulesReady(SystemEvent*)
{
    const kinhall::PartnerLookUp partners[] = {
        {module_names::kGameUI, &m_gameUI, kinhall::ReportedAt {kSourceFile, kGameUILine}},
        {module_names::kActorMgr, &m_actorMgr, kinhall::ReportedAt {kSourceFile, kActorMgrLine}},
        {module_names::kInfo, &m_info, kinhall::ReportedAt {kSourceFile, kInfoLine}},
        {module_names::kRemind, &m_tipHost, kinhall::ReportedAt {kSourceFile, kRemindLine}},
        {module_names::kItemLogic, &m_itemLogic, kinhall::ReportedAt {kSourceFile, kItemLogicLine}},
        {UNSCRAMBLED(module_names::kFileSystem), &m_files, kinhall::ReportedAt {kSourceFile, kFileSystemLine}},
        {UNSCRAMBLED(module_names::kSceneObjects), &m_sceneObjects,
         kinhall::ReportedAt {kSourceFile, kSceneObjectsLine}},
        {UNSCRAMBLED(module_names::kProtocolHandler), &m_protocol,
         kinhall::ReportedAt {kSourceFile, kProtocolHandlerLine}},
        JoinProtocolEvents({kSourceFile, kProtocolEventsLine}),
        JoinUIEvents({kSourceFile, kUIEventsLine}),
        {UNSCRAMBLED(module_names::kFamilyMainUILogic), &m_mainLogic,
         kinhall::ReportedAt {kSourceFile, kMainLogicLine}},
    };
    if (!TakePartners(partners) || m_gameUI == nullptr)
        return 0;
    // Plain names: the host's own scripts spell them plainly.
    const kinhall::ScriptRow scripts[] = {
        Change<&Self::GiveFlower>("lua_GiveFlower"),
        Change<&Self::FamilyStarDrawPic>("lua_FamilyStarDrawPic"),
        Change<&Self::FamilyStarSetDialog>("lua_FamilyStarSetDialog"),
    };
    RegisterScripts(m_gameUI, scripts);
    return 0;
}

int CFamilyStarUILogic::OnShutdown(SystemEvent*)
{
    if (m_gameUI != nullptr)
        m_gameUI->UnregisterAll(GetId());
    m_statueRecord.reset();
    return 0;
}

// The two map events carry different records in param1, so each handler names its own type for the
// territory test. Both give the map id in param2, and EnterMap does the rest.
int CFamilyStarUILogic::OnMapEntered(SystemEvent* event)
{
    EnterMap(*event, IsFamilyTerritory<EnteredMapRecord>(event->param1));
    return 0;
}

int CFamilyStarUILogic::OnMapChanged(SystemEvent* event)
{
    EnterMap(*event, IsFamilyTerritory<ChangedMapRecord>(event->param1));
    return 0;
}

void CFamilyStarUILogic::EnterMap(const SystemEvent& event, bool territory)
{
    m_mapId = static_cast<int32_t>(event.param2);
    m_statueOn = territory;
    if (m_statueOn) {
        // Read before SpawnStatue, because that call shows or hides exactly the objects in this
        // list.
        m_starObjects = kinhall::ReadObjectList(m_files, UNSCRAMBLED(kStarListPattern), m_mapId);
        SpawnStatue();
    } else {
        RemoveStatue();
    }
    // Starts the wait again, so time gathered on the previous map does not bring the first bubble
    // early.
    m_bubbleTime = 0;
}

int CFamilyStarUILogic::OnOpenPortraitDialog(SystemEvent*)
{
    if (IsLocalPlayerStar()) {
        if (m_gameUI != nullptr)
            m_gameUI->FireUIEvent(ui_callback::kShowFamilyStarDrawPicDlg, UNSCRAMBLED("%d"), kDialogShown);
    } else if (m_tipHost != nullptr) {
        m_tipHost->ShowTip(kPortraitTip, kTipReserved);
    }
    return kEventHandled;
}

int CFamilyStarUILogic::OnOpenSpeechDialog(SystemEvent*)
{
    if (IsLocalPlayerStar()) {
        // The second number is 1 while the star has no speech of its own and 0 once one is set.
        if (m_gameUI != nullptr)
            m_gameUI->FireUIEvent(ui_callback::kShowFamilyStarSetDialogDlg, "%d, %d", kDialogShown,
                                  m_star.speech[0] == '\0' ? 1 : 0);
    } else if (m_tipHost != nullptr) {
        m_tipHost->ShowTip(kSpeechTip, kTipReserved);
    }
    return kEventHandled;
}

void CFamilyStarUILogic::Update(int elapsedMs)
{
    kinhall::Entries::Change(this, [this, elapsedMs] { Advance(elapsedMs); });
}

void CFamilyStarUILogic::Advance(int elapsedMs)
{
    if (!m_statueOn || LookCount() <= 0)
        return;
    if (m_bubbleTime <= kBubbleIntervalMs) {
        m_bubbleTime += elapsedMs;
        return;
    }
    if (StandingStatue() != nullptr && m_info != nullptr) {
        static char builtIn[kSpeechSize];
        const char* speech = m_star.speech[0] != '\0'
            ? m_star.speech
            : TwoLines(builtIn, UNSCRAMBLED(gbk::kStarSpeechFirst), UNSCRAMBLED(gbk::kStarSpeechSecond));
        m_info->ShowSpeechBubble(m_statueActor, kStatueBubbleKind, speech);
    }
    m_bubbleTime = 0;
}

void CFamilyStarUILogic::OnFamilyInfo(FamilyInfoRecord record) { TakeStar(record.star); }

void CFamilyStarUILogic::OnFamilyInfoUpdate(FamilyInfoUpdateRecord record) { TakeStar(record.star); }

void CFamilyStarUILogic::TakeStar(const FamilyStarRecord& star)
{
    m_star = star;
    TerminateField(m_star.identity.name);
    TerminateField(m_star.speech);
}

void CFamilyStarUILogic::OnMemberLeft(MemberLeftRecord record)
{
    const uint64_t starId = m_star.identity.starMemberId.get();
    if (starId == 0 || record.member.memberId.get() != starId)
        return;
    m_star = {};
    if (m_statueOn) {
        RemoveStatue();
        ShowStarObjects(false);
    }
}

void CFamilyStarUILogic::OnFamilyStarMessage(const FamilyStarMessage* message)
{
    if (message == nullptr)
        return;
    switch (message->type) {
    case FamilyStarType::kGiveFlower: ShowBox(UNSCRAMBLED(gbk::kFlowerGiven)); return;
    case FamilyStarType::kPortraitDrawn:
        m_star.look = message->portrait.look;
        if (m_statueOn) {
            if (StandingStatue() != nullptr) {
                RemoveStatue();
                ShowStarObjects(false);
            }
            SpawnStatue();
        }
        if (IsLocalPlayerStar()) {
            char text[kSpeechSize];
            ShowBox(TwoLines(text, UNSCRAMBLED(gbk::kPortraitDrawnFirst), UNSCRAMBLED(gbk::kPortraitDrawnSecond)));
        }
        return;
    case FamilyStarType::kSpeechSet:
    case FamilyStarType::kSpeechSetToo:
        std::memcpy(m_star.speech, message->speech.speech, sizeof m_star.speech);
        TerminateField(m_star.speech);
        if (IsLocalPlayerStar())
            ShowBox(UNSCRAMBLED(gbk::kSpeechChanged));
        return;
    case FamilyStarType::kNewStar:
        m_star = {};
        m_star.identity = message->newStar.star;
        TerminateField(m_star.identity.name);
        if (m_statueOn) {
            RemoveStatue();
            ShowStarObjects(false);
        }
        return;
    default: return;
    }
}

void CFamilyStarUILogic::ShowBox(const char* text)
{
    if (m_gameUI != nullptr)
        m_gameUI->ShowMessageBox(text, UNSCRAMBLED(gbk::kHintCaption), kStarBoxStyle, 0, 0, 0, 0, 0, kinhall::kCheckMessageBox);
}

// Without a star nobody is the star, and without a local player the local player is not.
bool CFamilyStarUILogic::IsLocalPlayerStar() const
{
    const uint64_t starId = m_star.identity.starMemberId.get();
    if (starId == 0 || m_actorMgr == nullptr)
        return false;
    IPlayer* player = m_actorMgr->GetMainPlayer();
    return player != nullptr && player->GetRoleId() == starId;
}

// Limits only the upper end, to the size of the look lists. Callers must cope with a count of 0 or
// less, as Update and FillStatue do.
int CFamilyStarUILogic::LookCount() const { return std::min<int>(m_star.look.lookCount, kMaxStarLookEntries); }

IActor* CFamilyStarUILogic::StandingStatue() const
{
    if (m_actorMgr == nullptr)
        return nullptr;
    IActor* actor = m_actorMgr->FindActor(m_statueActor);
    return actor != nullptr && actor->IsReady(kActorReadyStage) != 0 ? actor : nullptr;
}

void CFamilyStarUILogic::RemoveStatue()
{
    // A non-null result also proves that m_actorMgr is set, so it needs no test of its own.
    if (StandingStatue() != nullptr)
        m_actorMgr->RemoveActor(m_statueActor, kRemoveReserved);
}

void CFamilyStarUILogic::ShowStarObjects(bool show)
{
    if (m_sceneObjects == nullptr)
        return;
    for (int32_t id : m_starObjects) {
        if (show)
            m_sceneObjects->PlayEffect(id, 0, 1, kShowObjectEffect, 0);
        m_sceneObjects->SetVisible(id, show ? 1 : 0);
    }
}

// A statue already standing goes first, so that repeated map events never double it.
void CFamilyStarUILogic::SpawnStatue()
{
    if (m_star.identity.starMemberId.get() == 0 || m_star.look.lookId.get() == 0) {
        ShowStarObjects(false);
        return;
    }
    RemoveStatue();
    m_statueRecord.reset();
    ShowStarObjects(true);
    if (m_actorMgr == nullptr)
        return;
    const int actorId = m_actorMgr->AllocFakeActorId();
    if (actorId == -1) {
        m_statueActor = 0;
        return;
    }
    m_statueActor = actorId;
    m_statueRecord = std::make_unique<ActorSpawnRecord>();
    FillStatue(*m_statueRecord);
    Raise(host_events::kPlaceSceneActor, 0, reinterpret_cast<intptr_t>(m_statueRecord.get()));
    if (IActor* actor = m_actorMgr->FindActor(m_statueActor); actor != nullptr)
        for (const int flag : kStatueActorFlags)
            actor->SetFlag(flag, kFlagSet);
}

void CFamilyStarUILogic::FillStatue(ActorSpawnRecord& record) const
{
    using kinhall::StoreField;
    StoreField(record.actorId, m_statueActor);
    StoreField(record.x, kStatueX);
    StoreField(record.y, kStatueY);
    record.actorType = kStatueActorType;
    record.kind = kStatueKind;
    CopyText(record.name, m_star.identity.name);
    std::memcpy(record.portrait, m_star.look.portrait, sizeof record.portrait);
    StoreField(record.word56, kStatueWordMark);
    for (auto& word : record.words58)
        StoreField(word, kStatueFullValue);
    int listed = LookCount();
    if (listed > 0 && m_itemLogic != nullptr &&
        m_itemLogic->GetItemKind(m_star.look.lookItemIds[listed - 1].get()) == kSpecialLookItemKind) {
        --listed;
        StoreField(record.specialItemId, m_star.look.lookItemIds[listed].get());
        record.flags |= kActorFlagSpecialItem;
    }
    record.lookCount = static_cast<int8_t>(listed);
    for (int i = 0; i < listed; ++i) {
        StoreField(record.look[i].itemId, m_star.look.lookItemIds[i].get());
        record.look[i].value = m_star.look.lookValues[i];
    }
    record.byte786 = kStatueByteMark;
    IFamily* family = kinhall::peers::FamilyOf(m_mainLogic);
    if (family != nullptr)
        CopyText(record.familyName, family->GetFamilyName());
    IPlayer* player = m_actorMgr->GetMainPlayer();
    record.camp = player != nullptr ? player->GetCamp() : 0;
    StoreField(record.lookId, m_star.look.lookId.get());
}

int CFamilyStarUILogic::GiveFlower(lua_State* state)
{
    if (m_protocol == nullptr)
        return 0;
    // Read as "%lld" reads it; a text without a number gives 0.
    const long long id = std::strtoll(ReadText(state), nullptr, kDecimal);
    const auto bits = static_cast<uint64_t>(id);
    m_protocol->GiveFlower(static_cast<uint32_t>(bits), static_cast<uint32_t>(bits >> 32));
    return 0;
}

int CFamilyStarUILogic::FamilyStarDrawPic(lua_State*)
{
    if (m_protocol != nullptr)
        m_protocol->DrawStarPortrait();
    return 0;
}

int CFamilyStarUILogic::FamilyStarSetDialog(lua_State* state)
{
    if (m_protocol != nullptr)
        m_protocol->SetStarSpeech(ReadText(state));
    return 0;
}
