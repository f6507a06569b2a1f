// The weekly loyalty-lamp contest: the titles over actors and the names on the honour
// objects that the host asks for, the rankings, the enemy log, the recent family logs and
// the reward dialog.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "FamilyQueries.h"
#include "protocol/LampMessages.h"
#include "ui/UILogic.h"

class IActorMgr;
class IDisplay;
class IFamily;
class IFamilyMainUILogicEx;
class IFamilyProtocolHandler;
class IGameUI;
class IInfoSystem;
class IMapData;
class IRemindSystem;
class IResourceMgr;
class ISync;
struct CellDraw;
struct WidgetDraw;
struct lua_State;

// Lamp request kinds 0 to 19, each throttled on its own.
inline constexpr int kLampRequestKinds = 20;

class CFamilyLampUILogic final : public kinhall::UILogic<CFamilyLampUILogic, IFamilyLampUILogic> {
public:
    CFamilyLampUILogic();

    // IFamilyLampUILogic
    const char* GetActorLampTitle(int actorId, bool* isOwnFamily) override;
    // The caller provides `buf` and its size, so the name has to fit into `bufSize` bytes together
    // with its terminator.
    bool GetHonourObjectName(int templateId, char* buf, int bufSize) override;
    bool IsHonourObject(uint32_t templateId) override;
    bool IsLampObject(uint32_t templateId) override;

    void OnFamilyLampMessage(const FamilyLampMessage* message) override;

private:
    using Self = CFamilyLampUILogic;

    // Script functions
    int ReqFamilyLampInfo(lua_State* state);
    int GetFamilyLampLog(lua_State* state);
    int GetFamilyEnemyLog(lua_State* state);
    int SetLampRankType(lua_State* state);
    int FamilyLampRequestBonus(lua_State* state);

    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);
    int OnMapEntered(SystemEvent* event);
    int OnMapChanged(SystemEvent* event);
    int OnBonusAsked(SystemEvent* event);
    int OnRankingAsked(SystemEvent* event);

    void Register();
    IFamily* Family() const;
    uint64_t LocalFamilyId() const;

    // Titles and honour names
    void TakeTitles(const LampTitlesMessage& message);
    void TakeTitle(const LampTitleMessage& message);
    void RefreshActor(int actorId);
    void TakeHonourRanking(const RankingBlock& ranking);
    void NameHonourObject(int templateId, const RankGroup& group, int entry);

    // Rankings, logs and the reward
    void TakeEnemyLog(const EnemyLogBlock& block);
    void TakeRecentLogs(const FamilyLogBlock& block);
    void TakeRanking(const RankingBlock& ranking);
    void ShowBonus(const LampBonusMessage& message);
    void ShowBonusCollected();
    void RequestLampInfo(int kind);
    void RequestLamp(uint8_t subOperation);
    void SelectRanking(int kind);
    // The result points to const, so a caller can read the group but not alter the ranking through
    // it.
    const RankGroup* SelectedGroup() const;
    int PushRecentLog(lua_State* state, int index);
    int PushEnemyLine(lua_State* state, int index);
    const char* EnemyLine(const EnemyLogEntry& entry);
    int DrawCell(const CellDraw& cell);
    void DrawRankingRow(const CellDraw& cell);
    void DrawEnemyRow(const CellDraw& cell);
    int DrawOwnPlace(const WidgetDraw& widget, void* target);
    void DrawText(int x, int y, int width, int height, const char* text, int align);

    IGameUI* m_gameUI = nullptr;
    IActorMgr* m_actorMgr = nullptr;
    IInfoSystem* m_info = nullptr;
    IRemindSystem* m_tipHost = nullptr;
    IDisplay* m_display = nullptr;
    IResourceMgr* m_resources = nullptr;
    ISync* m_sync = nullptr;
    IMapData* m_mapData = nullptr;
    IFamilyProtocolHandler* m_protocol = nullptr;
    IFamilyMainUILogicEx* m_mainLogic = nullptr;

    std::unordered_map<int, LampTitle> m_titles;
    std::unordered_map<int, std::string> m_honourNames;
    // The braces value-initialise the log and ranking blocks, so reading one before a message has
    // arrived gives defined content, not leftover memory.
    EnemyLogBlock m_enemyLog {};
    FamilyLogBlock m_recentLogs {};
    RankingBlock m_honourRanking {};
    RankingBlock m_ranking {};
    int m_selectedKind = 0;  // 0: no group selected
    // Starts at -1 because 0 would be a valid array index.
    int m_selectedGroup = -1;
    // Counting from 1 keeps 0 free for "not listed": the first entry of the group is place 1.
    int m_ownPlace = 0;  // 1-based in the selected group; 0: not listed
    // One slot for each request kind, indexed by the kind itself. A kind has to be checked against
    // kLampRequestKinds first, since 20 would already lie past the end.
    int32_t m_lastRequest[kLampRequestKinds] {};  // server seconds

public:
    static constexpr EventMapEntry<CFamilyLampUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyLampUILogic::OnModulesReady},
        {host_events::kShutdown, &CFamilyLampUILogic::OnShutdown},
        {host_events::kMapEntered, &CFamilyLampUILogic::OnMapEntered},
        {host_events::kMapChanged, &CFamilyLampUILogic::OnMapChanged},
        {host_events::kRequestLampBonus, &CFamilyLampUILogic::OnBonusAsked},
        {host_events::kRequestLampRanking, &CFamilyLampUILogic::OnRankingAsked},
        {},
    };
};
