// The family star, elected every two weeks with flowers: the star's record, the flower,
// portrait and speech requests, the star's own dialogs, and on the territory map the
// star's scene objects and a statue that speaks every ten seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "FamilyQueries.h"
#include "protocol/FamilyInfoRecords.h"
#include "ui/UILogic.h"

class IActor;
class IActorMgr;
class IFamily;
class IFamilyMainUILogic;
class IFamilyProtocolHandler;
class IFileSystem;
class IGameUI;
class IInfoSystem;
class IItemLogic;
class IRemindSystem;
class ISceneObjects;
struct ActorSpawnRecord;
struct lua_State;

class CFamilyStarUILogic final : public kinhall::UILogic<CFamilyStarUILogic, IFamilyStarUILogic>,
    public IUpdateAble {
public:
    CFamilyStarUILogic();
    ~CFamilyStarUILogic() override;

    // IFamilyStarUILogic
    const char* GetStarName() override { return m_star.identity.name; }
    int32_t GetStarVoteCount() override;
    int32_t GetStatueActorId() override { return m_statueActor; }

    void Update(int elapsedMs) override;

    void OnFamilyInfo(FamilyInfoRecord record) override;
    void OnFamilyInfoUpdate(FamilyInfoUpdateRecord record) override;
    void OnMemberLeft(MemberLeftRecord record) override;
    void OnFamilyStarMessage(const FamilyStarMessage* message) override;

private:
    using Self = CFamilyStarUILogic;

    // Script functions
    int GiveFlower(lua_State* state);
    int FamilyStarDrawPic(lua_State* state);
    int FamilyStarSetDialog(lua_State* state);

    // One frame of the statue's speech bubble.
    void Advance(int elapsedMs);
    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);
    int OnMapEntered(SystemEvent* event);
    int OnMapChanged(SystemEvent* event);
    int OnOpenPortraitDialog(SystemEvent* event);
    int OnOpenSpeechDialog(SystemEvent* event);

    void TakeStar(const FamilyStarRecord& star);
    void EnterMap(const SystemEvent& event, bool territory);
    bool IsLocalPlayerStar() const;
    int LookCount() const;
    // The statue actor when it is found and ready; null otherwise.
    IActor* StandingStatue() const;
    void RemoveStatue();
    void ShowStarObjects(bool show);
    void SpawnStatue();
    void FillStatue(ActorSpawnRecord& record) const;
    void ShowBox(const char* text);

    IGameUI* m_gameUI = nullptr;
    IActorMgr* m_actorMgr = nullptr;
    IInfoSystem* m_info = nullptr;
    IRemindSystem* m_tipHost = nullptr;
    IItemLogic* m_itemLogic = nullptr;
    IFileSystem* m_files = nullptr;
    ISceneObjects* m_sceneObjects = nullptr;
    FamilyStarRecord m_star {};
    bool m_statueOn = false;
    std::unique_ptr<ActorSpawnRecord> m_statueRecord;
    int32_t m_bubbleTime = 0;  // milliseconds since the last speech bubble
    std::vector<int32_t> m_starObjects;
    int32_t m_mapId = 0;
    IFamilyProtocolHandler* m_protocol = nullptr;
    IFamilyMainUILogic* m_mainLogic = nullptr;
    int32_t m_statueActor = 0;

public:
    static constexpr EventMapEntry<CFamilyStarUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyStarUILogic::OnModulesReady},
        {host_events::kShutdown, &CFamilyStarUILogic::OnShutdown},
        {host_events::kMapEntered, &CFamilyStarUILogic::OnMapEntered},
        {host_events::kMapChanged, &CFamilyStarUILogic::OnMapChanged},
        {host_events::kOpenStarPortraitDialog, &CFamilyStarUILogic::OnOpenPortraitDialog},
        {host_events::kOpenStarSpeechDialog, &CFamilyStarUILogic::OnOpenSpeechDialog},
        {},
    };
};
