#include "scene/FamilyScene.h"

#include <cstring>

#include "ByteStream.h"
#include "ModuleNames.h"
#include "Scramble.h"
#include "UICallbackNames.h"
#include "frame/Entries.h"
#include "frame/PartnerLookUp.h"
#include "host/Actors.h"
#include "host/Chat.h"
#include "host/Display.h"
#include "host/GameUI.h"
#include "host/Map.h"
#include "host/Remind.h"
#include "host/Time.h"
#include "model/Family.h"
#include "protocol/FamilyProtocolHandler.h"
#include "scene/ObjectListFile.h"

namespace {

// Goes with the line constants below into each partner's report, so a reported partner is
// identified by its number.
constexpr char kSourceFile[] = "FamilyScene";

// The lines under which a missing partner is reported, in look-up order.
constexpr int kMapDataLine = 227;
constexpr int kActorMgrLine = 230;
constexpr int kSyncLine = 233;
constexpr int kChatLine = 236;
constexpr int kFileSystemLine = 239;
constexpr int kSceneObjectsLine = 242;
constexpr int kEffectMgrLine = 245;
constexpr int kGameUILine = 248;
constexpr int kWeatherLine = 251;
constexpr int kCameraLine = 254;
constexpr int kProtocolLine = 257;
constexpr int kRemindLine = 260;
constexpr int kTableHelperLine = 266;
constexpr int kDisplayLine = 269;
constexpr int kStateInfoLine = 272;
constexpr int kRequestContextLine = 275;
constexpr int kFamilyLine = 278;

constexpr kinhall::ReportedAt At(int line) { return {kSourceFile, line}; }

// The two territory objects; the territory state chooses which one stands.
constexpr int kFirstTerritoryObject = 49400091;
constexpr int kSecondTerritoryObject = 49400092;

// The doors of the territory, opened (0) or closed (2) by the map-changed record's flag.
constexpr int kFirstDoorObject = 1143996517;
constexpr int kSecondDoorObject = 1143996617;
constexpr int kDoorsOpen = 0;
constexpr int kDoorsClosed = 2;
constexpr uint8_t kDoorFlagOpen = 1;

// Highlighting a scene object: PlayEffect's arguments.
constexpr int kHighlightEffect = 70;

// What the library writes into a spawn record of a scene object.
constexpr uint8_t kSceneActorKind = 5;
constexpr uint16_t kSceneActorScale = 99;
constexpr uint8_t kSceneActorAlpha = 100;
constexpr uint8_t kSceneActorBrightness = 100;
constexpr int kNoMoreActorIds = -1;
constexpr int kRemoveActorNow = 1;

// The countdown's draw hook is asked for every widget and picks its own.
constexpr int kEveryWidget = 0;

}  // namespace

CFamilyScene::CFamilyScene() { ClearScene(); }

// Covers destruction without a shutdown event; after OnShutdown the pointer is already null and
// nothing is released twice.
CFamilyScene::~CFamilyScene() { ReleaseCountdownImage(); }

// Gives -1 for hour and minute while the start time is unknown. Either pointer may be null when
// the caller wants one value only.
void CFamilyScene::GetEventTime(int* hour, int* minute)
{
    if (hour != nullptr)
        *hour = m_startHour;
    if (minute != nullptr)
        *minute = m_startMinute;
}

int CFamilyScene::OnModulesReady(SystemEvent*)
{
    IModuleManager* manager = KernelManager();
    // Every name but the family module's is kept scrambled.
    const kinhall::PartnerLookUp partners[] = {
        {UNSCRAMBLED(module_names::kMapData), &m_mapData, At(kMapDataLine)},
        {UNSCRAMBLED(module_names::kActorMgr), &m_actorMgr, At(kActorMgrLine)},
        {UNSCRAMBLED(module_names::kSync), &m_sync, At(kSyncLine)},
        {UNSCRAMBLED(module_names::kChat), &m_chat, At(kChatLine)},
        {UNSCRAMBLED(module_names::kFileSystem), &m_files, At(kFileSystemLine)},
        {UNSCRAMBLED(module_names::kSceneObjects), &m_sceneObjects, At(kSceneObjectsLine)},
        {UNSCRAMBLED(module_names::kEffectMgr), &m_effects, At(kEffectMgrLine)},
        {UNSCRAMBLED(module_names::kGameUI), &m_gameUI, At(kGameUILine)},
        {UNSCRAMBLED(module_names::kSceneWeather), &m_weather, At(kWeatherLine)},
        {UNSCRAMBLED(module_names::kSceneCamera), &m_camera, At(kCameraLine)},
        {UNSCRAMBLED(module_names::kProtocolHandler), &m_protocol, At(kProtocolLine)},
        {UNSCRAMBLED(module_names::kRemind), &m_tips, At(kRemindLine)},
        {UNSCRAMBLED(module_names::kLuaTableHelper), &m_tableHelper, At(kTableHelperLine)},
        {UNSCRAMBLED(module_names::kDisplay), &m_display, At(kDisplayLine)},
        {UNSCRAMBLED(module_names::kStateInfo), &m_stateInfo, At(kStateInfoLine)},
        {UNSCRAMBLED(module_names::kRequestContext), &m_requestContext, At(kRequestContextLine)},
        {module_names::kFamily, &m_family, At(kFamilyLine)},
    };
    kinhall::TakePartners(Kernel(), manager, partners);
    if (m_gameUI == nullptr)
        return 0;
    // Plain names: the host's own scripts spell them plainly.
    const kinhall::ScriptRow scripts[] = {
        Change<&Self::EnterFamilyTerritory>("lua_EnterFamilyTerritory"),
        Query<&Self::GetTerritoryEventTime, &Self::NoEventTime>("lua_GetTerritoryEventTime"),
        Change<&Self::SetFamilySettingPair>("lua_SetFamilySettingPair"),
        Change<&Self::AnswerTerritoryQuestion>("lua_AnswerTerritoryQuestion"),
        Query<&Self::GetTerritoryQuestionTexts, kinhall::WithoutLogic::Nil>("lua_GetTerritoryQuestionTexts"),
        Query<&Self::GetTerritoryQuestion, kinhall::WithoutLogic::Nil>("lua_GetTerritoryQuestion"),
        Query<&Self::GetPlayerStateName, kinhall::WithoutLogic::Nil>("lua_GetPlayerStateName"),
        Query<&Self::IsInFamilyTerritory, &Self::NotInTerritory>("lua_IsInFamilyTerritory"),
        Change<&Self::RequestToAnswer>("lua_RequestToAnswer"),
    };
    RegisterScripts(m_gameUI, scripts);
    const kinhall::HookRow hooks[] = {Draw<HookDrawWidget, &Self::DrawCountdown>(kEveryWidget)};
    RegisterHooks(m_gameUI, hooks);
    return 0;
}

int CFamilyScene::OnShutdown(SystemEvent*)
{
    if (m_gameUI != nullptr)
        m_gameUI->UnregisterAll(GetId());
    ClearScene();
    ReleaseCountdownImage();
    return 0;
}

// A null record is no territory map.
int CFamilyScene::OnMapEntered(SystemEvent* event)
{
    ClearScene();
    // Must be set before EnterTerritoryIf, which uses m_mapId for the highlight file name and for
    // the scene records.
    m_mapId = static_cast<int32_t>(event->param2);
    EnterTerritoryIf(IsFamilyTerritory<EnteredMapRecord>(event->param1));
    return 0;
}

int CFamilyScene::OnMapChanged(SystemEvent* event)
{
    const auto* record = reinterpret_cast<const ChangedMapRecord*>(event->param1);
    ClearScene();
    m_mapId = static_cast<int32_t>(event->param2);
    // The doors are set on every map change that brings a record, before it is known whether the
    // map is a territory. A flag of 1 gives state 0; any other flag gives 2.
    if (record != nullptr && m_sceneObjects != nullptr)
        m_sceneObjects->SetObjectsState(kFirstDoorObject, kSecondDoorObject,
                                        record->doorFlag == kDoorFlagOpen ? kDoorsOpen : kDoorsClosed);
    EnterTerritoryIf(IsFamilyTerritory<ChangedMapRecord>(event->param1));
    return 0;
}

// Expects ClearScene to have run and m_mapId to hold the new map. The flag is written for both
// outcomes, so leaving a territory resets it even though ClearScene does not touch it.
void CFamilyScene::EnterTerritoryIf(bool territory)
{
    m_inTerritory = territory ? 1 : 0;
    if (!territory)
        return;
    FireCallback(ui_callback::kEnterFamilyScene, 0);
    FireCallback(ui_callback::kFamilySceneTip, 1);
    LoadHighlightList();
    // The list has to be loaded first, since ShowHighlights walks it. Entering during a running
    // activity shows the objects at once; in other states they are hidden.
    ShowHighlights(m_eventState == kEventStarted);
    PlaceSceneActors(m_mapId);
}

void CFamilyScene::ClearScene()
{
    m_answerer = 0;
    m_placedActors.Clear();
    m_highlightIds.clear();
    m_territoryObjects.clear();
}

void CFamilyScene::LoadHighlightList()
{
    // The name carries the map id padded to eight digits: map 123 gives fw00000123.fscene.
    m_highlightIds = kinhall::ReadObjectList(m_files, UNSCRAMBLED("map\\fw%08d.fscene"), m_mapId);
}

void CFamilyScene::ShowHighlights(bool show)
{
    if (m_sceneObjects == nullptr)
        return;
    for (const int32_t id : m_highlightIds) {
        if (show) {
            m_sceneObjects->PlayEffect(id, 0, 1, kHighlightEffect, 0);
            m_sceneObjects->SetVisible(id, 1);
        } else {
            m_sceneObjects->SetVisible(id, 0);
        }
    }
}

// The caller must have checked m_actorMgr. The id is taken before anything is allocated, so
// running out of ids leaves nothing to undo.
std::unique_ptr<ActorSpawnRecord> CFamilyScene::MakeSpawnRecord(const MapSceneRecord& record)
{
    const int actorId = m_actorMgr->AllocFakeActorId();
    if (actorId == kNoMoreActorIds)
        return nullptr;
    auto spawn = std::make_unique<ActorSpawnRecord>();
    // Fields not filled below reach the host as zero.
    std::memset(spawn.get(), 0, sizeof *spawn);
    kinhall::StoreField(spawn->actorId, static_cast<int32_t>(actorId));
    std::memcpy(spawn->x, record.x, sizeof spawn->x);
    std::memcpy(spawn->y, record.y, sizeof spawn->y);
    spawn->actorType = record.actorType;
    spawn->kind = kSceneActorKind;
    std::memcpy(spawn->templateId, record.templateId, sizeof spawn->templateId);
    kinhall::StoreField(spawn->scale, kSceneActorScale);
    spawn->alpha = kSceneActorAlpha;
    spawn->brightness = kSceneActorBrightness;
    return spawn;
}

void CFamilyScene::PlaceInSlot(size_t slot, std::unique_ptr<ActorSpawnRecord> spawn)
{
    const ActorSpawnRecord* placed = m_placedActors.Put(slot, std::move(spawn));
    Raise(host_events::kPlaceSceneActor, 0, reinterpret_cast<intptr_t>(placed));
}

void CFamilyScene::PlaceSceneActors(int mapId)
{
    m_territoryObjects.try_emplace(kFirstTerritoryObject);
    m_territoryObjects.try_emplace(kSecondTerritoryObject);
    if (m_mapData == nullptr || m_actorMgr == nullptr)
        return;
    const int count = m_mapData->GetSceneRecordCount(mapId, 0);
    if (count <= 0)
        return;
    m_placedActors.Resize(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) {
        const auto* record = static_cast<const MapSceneRecord*>(m_mapData->GetSceneRecord(mapId, index, 0));
        if (record == nullptr)
            continue;
        std::unique_ptr<ActorSpawnRecord> spawn = MakeSpawnRecord(*record);
        if (spawn == nullptr)
            return;
        const auto entry = m_territoryObjects.find(kinhall::LoadField<int32_t>(record->templateId));
        if (entry != m_territoryObjects.end() && kinhall::LoadField<int32_t>(entry->second.record.templateId) == 0) {
            entry->second.hidden = 0;
            entry->second.index = index;
            entry->second.record = *record;
        }
        PlaceInSlot(static_cast<size_t>(index), std::move(spawn));
    }
}

void CFamilyScene::HideTerritoryObject(int templateId)
{
    const auto entry = m_territoryObjects.find(templateId);
    if (entry == m_territoryObjects.end() || entry->second.hidden != 0)
        return;
    entry->second.hidden = 1;
    const std::unique_ptr<ActorSpawnRecord> placed = m_placedActors.TakeOut(templateId);
    if (placed != nullptr && m_actorMgr != nullptr)
        m_actorMgr->RemoveActor(kinhall::LoadField<int32_t>(placed->actorId), kRemoveActorNow);
}

void CFamilyScene::ShowTerritoryObject(int templateId)
{
    const auto entry = m_territoryObjects.find(templateId);
    if (entry == m_territoryObjects.end() || entry->second.hidden == 0)
        return;
    entry->second.hidden = 0;
    const TerritoryObjectEntry& object = entry->second;
    const bool holdsRecord = kinhall::LoadField<int32_t>(object.record.templateId) != 0;
    const bool slotInList = object.index >= 0 && static_cast<size_t>(object.index) < m_placedActors.Size();
    if (!holdsRecord || m_actorMgr == nullptr || !slotInList)
        return;
    const auto slot = static_cast<size_t>(object.index);
    m_placedActors.Empty(slot);
    if (std::unique_ptr<ActorSpawnRecord> spawn = MakeSpawnRecord(object.record))
        PlaceInSlot(slot, std::move(spawn));
}
