// The family parts of the game scene: territory activity, question rounds, scene objects.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "ByteStream.h"
#include "FamilyQueries.h"
#include "frame/CalendarTime.h"
#include "frame/Module.h"
#include "frame/ScriptBindings.h"
#include "host/Network.h"
#include "host/Scene.h"
#include "protocol/FamilyEvents.h"
#include "protocol/SceneMessages.h"
#include "scene/FakeIdPool.h"

class IActorMgr;
class IChatSystem;
class IDisplay;
class IFamily;
class IFamilyProtocolHandler;
class IGameUI;
class IImage;
class IMapData;
class IPlayer;
class IPlayerStates;
class IRemindSystem;
class ISync;
class ILuaTableHelper;
class IUIWidget;
struct WidgetDraw;
struct lua_State;

// Territory activity states; the server may send others, which are kept as they come.
inline constexpr int32_t kEventNone = 0;
// The only state in which CountDownToStart works; reaching the start time moves it to
// kEventStarted.
inline constexpr int32_t kEventScheduled = 1;
// The state in which the highlighted objects of a territory are visible.
inline constexpr int32_t kEventStarted = 2;

// One of the two territory objects: its slot among the placed actors and the scene record
// it was placed from.
struct TerritoryObjectEntry {
    // 1 after a hide, 0 otherwise. It guards against hiding or showing twice in a row.
    uint8_t hidden = 0;
    // Index of the scene record and of the matching slot in m_spawnList. It means something only
    // when record has been filled.
    int32_t index = 0;
    // A template id of 0 marks it as not filled yet.
    MapSceneRecord record {};
};

class CFamilyScene final : public kinhall::Module<CFamilyScene, IFamilyScene>,
    public IUpdateAble,
    public CSingleton<CFamilyScene>,
    public CUtility,
    public CLogHelper,
    public kinhall::ScriptBindings<CFamilyScene> {
public:
    CFamilyScene();
    ~CFamilyScene() override;

    void Reserved(int) override {}
    void GetEventTime(int* hour, int* minute) override;
    void Update(int elapsedMs) override;

private:
    using Self = CFamilyScene;

    // Script functions and the countdown's draw hook; the two statics answer while there
    // is no scene.
    int EnterFamilyTerritory(lua_State* state);
    int GetTerritoryEventTime(lua_State* state);
    static int NoEventTime(lua_State* state);
    int SetFamilySettingPair(lua_State* state);
    int AnswerTerritoryQuestion(lua_State* state);
    int GetTerritoryQuestionTexts(lua_State* state);
    int GetTerritoryQuestion(lua_State* state);
    int GetPlayerStateName(lua_State* state);
    int IsInFamilyTerritory(lua_State* state);
    static int NotInTerritory(lua_State* state);
    int RequestToAnswer(lua_State* state);
    int DrawCountdown(const WidgetDraw& draw, void* target);

    // The event handlers listed in kEventMap. Each returns 0 on every path, whether or not it
    // acted.
    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);
    int OnMapEntered(SystemEvent* event);
    int OnMapChanged(SystemEvent* event);
    int OnFamilyMessage(SystemEvent* event);
    int OnEnterTerritoryRequest(SystemEvent* event);
    int OnFamilyLeft(SystemEvent* event);

    // Map and scene objects.
    void EnterTerritoryIf(bool territory);
    void ClearScene();
    void LoadHighlightList();
    void ShowHighlights(bool show);
    void PlaceSceneActors(int mapId);
    void HideTerritoryObject(int templateId);
    void ShowTerritoryObject(int templateId);
    // A spawn record filled from the scene record under a new made-up actor id; null when
    // the host has no more ids.
    std::unique_ptr<ActorSpawnRecord> MakeSpawnRecord(const MapSceneRecord& record);
    void PlaceInSlot(size_t slot, std::unique_ptr<ActorSpawnRecord> spawn);

    // Activity.
    void OnActivityMessage(uint8_t subOperation, std::span<const uint8_t> payload);
    template <class InfoRecord>
    void TakeSchedule(kinhall::ByteReader record);
    void SetEventState(int eventState);
    void ApplyTerritoryState(int16_t state);
    void CountDownToStart();
    void PostWarning(int minutes);
    void FireCallback(int callbackId, int value);
    void ShowTip(int textId);
    IPlayer* MainPlayer() const;
    IPlayerStates* MainPlayerStates() const;
    bool MainPlayerHasState(int stateId) const;
    uint64_t MainPlayerId() const;

    // Question rounds.
    void OnQuestionRound(const uint8_t* record, size_t length);
    void OnTurnGiven(uint64_t playerId);
    void OnTurnRequested();
    void OnRoundResult(bool right);
    void ShowMyTurn();
    void ShowOtherTurn();
    void ShowRoundResult(int result);
    void PlayRightAnswerEffect(uint64_t playerId);
    void LoadCountdownImage(const char* path);
    void ReleaseCountdownImage();
    void StepCountdown(int elapsedMs);
    uint64_t TurnPlayerId() const;
    // The id of the question the round is at; a symbol name holding "nId" would show a
    // script field name the library keeps scrambled.
    int32_t CurrentQuestion() const;

public:
    // Ties each host event to its handler. The empty entry closes the table, so new rows go before
    // it.
    static constexpr EventMapEntry<CFamilyScene> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyScene::OnModulesReady},
        {host_events::kShutdown, &CFamilyScene::OnShutdown},
        {host_events::kMapEntered, &CFamilyScene::OnMapEntered},
        {host_events::kMapChanged, &CFamilyScene::OnMapChanged},
        {host_events::kProtocolMessage, &CFamilyScene::OnFamilyMessage},
        {host_events::kEnterFamilyTerritory, &CFamilyScene::OnEnterTerritoryRequest},
        {host_events::kLeftFamily, &CFamilyScene::OnFamilyLeft},
        {},
    };

private:
    IEffectMgr* m_effects = nullptr;
    IRequestContext* m_requestContext = nullptr;
    IFamily* m_family = nullptr;
    IMapData* m_mapData = nullptr;
    IFileSystem* m_files = nullptr;
    ISync* m_sync = nullptr;
    IChatSystem* m_chat = nullptr;
    ISceneObjects* m_sceneObjects = nullptr;
    CFakeIdPool m_placedActors;
    // Keyed by template id; filled on entering a territory and empty on other maps.
    std::map<int, TerritoryObjectEntry> m_territoryObjects;
    uint8_t m_inTerritory = 0;
    int32_t m_eventState = kEventNone;
    // One bit for each warning already posted, so a warning is not repeated on every update within
    // its minute.
    int32_t m_warningBits = 0;
    std::vector<int32_t> m_highlightIds;
    int32_t m_mapId = 0;
    ILuaTableHelper* m_tableHelper = nullptr;
    // Describes the latest round. Result rounds replace only its head, so the texts of the
    // question asked before remain.
    TerritoryQuestion m_question {};
    // The question last given to the main player. A result for another question is not shown as
    // the player's own.
    int32_t m_myQuestionId = 0;
    // -1 means that no frame is drawn. It may reach the frame count, after which the last frame
    // stays.
    int32_t m_countdownFrame = 0;
    // Milliseconds left before the next frame.
    int32_t m_frameTime = 0;
    // Owned here and given back with Release, not delete.
    IImage* m_countdownImage = nullptr;
    IDisplay* m_display = nullptr;
    int32_t m_myTurnState = 0;
    IStateInfo* m_stateInfo = nullptr;
    int32_t m_answerer = 0;
    int32_t m_result = 0;
    // Tick count at which the answer time ends. It can wrap, so it is compared by unsigned
    // subtraction.
    uint32_t m_deadline = 0;

    IFamilyProtocolHandler* m_protocol = nullptr;
    IGameUI* m_gameUI = nullptr;
    IRemindSystem* m_tips = nullptr;
    IActorMgr* m_actorMgr = nullptr;
    IModule* m_weather = nullptr;
    IModule* m_camera = nullptr;
    uint64_t m_familyId = 0;
    int32_t m_startHour = -1;
    int32_t m_startMinute = -1;
    kinhall::CalendarOfSecond m_calendar;
};
