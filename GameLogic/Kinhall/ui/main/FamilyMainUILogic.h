// The family main window: the family's own data, members, offices, applicants and logs.
// Its partners are also the way the family data module reaches the host.
//
// The class spreads over several files by concern: FamilyMainUILogic.cpp (partners,
// registration, shutdown), _Info.cpp (family-info intake), _Members.cpp (member
// actions from UI commands), _Replies.cpp (reactions to the server's family replies),
// _Tables.cpp (the window's script tables), _MemberList.cpp (the member list view and the
// recall), _Applicants.cpp (applicants, logs and small script functions), _Election.cpp
// (the election, the rename, the notice line and the member values), _LogTexts.cpp (the
// family log lines). Its interface is FamilyMainUILogicEx.h; the texts that need none of
// its state are MainWindowTexts.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/UILogic.h"
#include "ui/main/FamilyMainUILogicEx.h"

class IActorMgr;
class IChatSystem;
class IConfigSystem;
class IDataTable;
class IDisplay;
class IEntitySystem;
class IFamily;
class IFamilyMember;
class IFamilyProtocolHandler;
class IFamilyStarUILogic;
class IGameUI;
class IImage;
class IItemLogic;
class ILuaTableHelper;
class IMapData;
class INetClient;
class IPlayer;
class IRemindSystem;
class IResourceMgr;
class ISync;
class ITerritorySystem;
class ITimer;
struct CellDraw;
struct ElectionAnswer;
struct FamilyLogEntry;
struct FamilyRecord;
struct MessageBoxClosed;
struct lua_State;
namespace kinhall {
class ScriptTable;
struct LogParts;
}  // namespace kinhall

class CFamilyMainUILogic final : public kinhall::UILogic<CFamilyMainUILogic, IFamilyMainUILogicEx> {
public:
    CFamilyMainUILogic();
    ~CFamilyMainUILogic() override;

    // IFamilyMainUILogicEx
    IFamily* GetFamily() override { return m_family; }
    void PostNoticeToChat() override;
    int GetMyMemberValue() override;
    int GetMyTerritoryContribution() override;
    const char* FormatFamilyLog(const FamilyLogEntry* entry) override;

    // The partners the family data module borrows to reach the host; null until found.
    IGameUI* GameUI() const { return m_gameUI; }
    IActorMgr* ActorMgr() const { return m_actorMgr; }
    IRemindSystem* TipHost() const { return m_tipHost; }
    IChatSystem* ChatHost() const { return m_chatHost; }

    // The local player's 64-bit role id; 0 without actor manager or main player.
    uint64_t GetMainPlayerId() const;

    // Family-info intake
    void OnFamilyInfo(FamilyInfoRecord record) override;
    void OnFamilyCreated() override;
    void OnFamilyInfoUpdate(FamilyInfoUpdateRecord record) override;

    // Member actions from UI commands
    bool IsInFamily();
    bool IsLeader();
    bool IsSubLeader();
    int GetMyPosition();

    void OnRefreshFamily() override;
    void OnFamilyUINotify() override;
    void OnSelectMemberList(int which) override;
    void OnSortMembers(int column) override;
    void OnLeaveFamily() override;
    void OnKickMember(uint32_t idLo, uint32_t idHi) override;
    void OnAppointMember(uint32_t idLo, uint32_t idHi, int position) override;
    void OnInvitePlayer(uint32_t idLo, uint32_t idHi) override;
    void OnAcceptInvitation() override;
    void OnRefuseInvitation() override;
    void OnSetNotice(const char* text) override;
    void OnSetDeclaration(const char* text) override;
    void OnSelectExtraColumn(int column) override;

    // Reactions to the server's family replies
    void OnModifyFamilyFailed(int result) override;
    void OnMemberPositionChanged(MemberPositionRecord record) override;
    void OnMemberJoined(FamilyMemberRecord record) override;
    void OnMemberLeft(MemberLeftRecord record) override;
    void OnMemberUpdated(FamilyMemberRecord record) override;
    void OnMemberStateChanged(MemberStateRecord record) override;
    void OnNoticeChanged(const char* notice) override;
    void OnDeclarationChanged(const char* declaration) override;
    void OnUpgradeStateChanged(int value) override;
    void OnApplicantFlagChanged(int flag) override;
    void OnMemberNotice(MemberNoticeRecord record) override;
    void OnInfoValueChanged(int value) override;
    void OnInvitationReceived(InvitationRecord record) override;
    void OnInvitationAccepted(uint32_t idLo, uint32_t idHi) override;
    void OnInvitationRefused(uint32_t idLo, uint32_t idHi) override;
    void OnRemovedFromFamily() override;
    void OnFamilyRecord(const FamilyRecord* record) override;
    void OnMemberList(const FamilyMemberList* list) override;
    void OnApplicantAdded(const ApplicantAddedMessage* message) override;
    void OnApplicantRemoved(const ApplicantRemovedMessage* message) override;
    void OnFamilyTalkRoomChanged(const TalkRoomMessage* message) override;
    void OnFamilyLimitChanged(const FamilyLimitMessage* message) override;

    // UI callback 179 for one part of the window; nothing without the UI host.
    void RefreshFamilyInfoUI();
    void RefreshMemberListUI();

private:
    using Self = CFamilyMainUILogic;

    // Script functions, each on the stack of the calling script.
    static int GetBlankText(lua_State* state);
    int GetFamilyInfo(lua_State* state);
    int GetFamilyAgateInfo(lua_State* state);
    int GetSelectedMemberIndex(lua_State* state);
    int SetSelectedMemberIndex(lua_State* state);
    int GetSelectedMemberInfo(lua_State* state);
    int GetInvitationName(lua_State* state);
    int LoadSampleFamily(lua_State* state);
    int SetFamilySetting(lua_State* state);
    int GetFamilyFlag(lua_State* state);
    int GetApplicantCount(lua_State* state);
    int GetApplicantTitle(lua_State* state);
    int GetApplicantInfo(lua_State* state);
    int HandleApplicant(lua_State* state);
    int GetClientDirectory(lua_State* state);
    int GetFamilyLog(lua_State* state);
    int GetFamilyLogList(lua_State* state);
    int GetExtraColumn(lua_State* state);
    int GuildMasterElect(lua_State* state);
    int GetMyGuildWarScore(lua_State* state);
    int IsIamFamilyLeader(lua_State* state);
    int ChangeFamilyName(lua_State* state);
    int GetRecallState(lua_State* state);
    int CallMemberBack(lua_State* state);

    void PostNotice();

    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);
    int OnNothingToDo(SystemEvent* event);
    int OnLeftGame(SystemEvent* event);
    int OnProtocolMessage(SystemEvent* event);

    void ResetSelection();

    // Main window script tables
    void SetFamilyStar(kinhall::ScriptTable& table);
    void SetFamilyTexts(kinhall::ScriptTable& table);
    void SetOffices(kinhall::ScriptTable& table);
    void SetMaterials(kinhall::ScriptTable& table);
    void SetUpgradeProgress(kinhall::ScriptTable& table);
    void SetHallProgress(kinhall::ScriptTable& table, const FamilyRecord& record, int level);
    void SetQueueProgress(kinhall::ScriptTable& table, const FamilyRecord& record);
    // The upgrade-item row of the step to `targetLevel`; null when there is none.
    const void* FindUpgradeStep(int targetLevel, int itemId) const;

    // Member list view
    // The member at a row of the list shown; null for a row past the members.
    IFamilyMember* ShownMemberAt(int index) const;
    // The text of the extra column; none for a column without one.
    std::optional<std::string> ExtraColumnText(const IFamilyMember& member) const;
    bool LoadRecallSettings();

    // Election and rename
    void ShowElection(const ElectionAnswer& answer);
    const IFamilyMember* MyMember();

    // Log texts
    bool ComposeLogLine(const kinhall::LogParts& parts, char* out, size_t size) const;
    // The upgraded building's name: `hallName` for 0; null when it cannot be named.
    const char* UpgradeTargetName(int32_t entityId, const char* hallName) const;
    const char* LampName(int32_t itemId) const;

    // Module frame and family-info intake
    void Register();
    void MakeRowImages();
    void ReleaseRowImages();
    void TakeUpgradeTables();
    // The draw hook of a member list row (control 1101).
    int DrawMemberRow(const CellDraw& record);
    void TakeFamilyInfo(const FamilyInfoRecord& record);
    // Hands a non-zero day count to the family data and warns in the family chat channel.
    void WarnAboutUpkeep(int days);
    // A line of the family chat channel; nothing without the chat host.
    void AddFamilyChannelLine(const char* line);

    // Member actions and reply reactions
    // The hook of closed boxes: 1 when it was the leader hand-over box, accepted.
    int OnAppointConfirmed(const MessageBoxClosed& record);
    IPlayer* LocalPlayer() const;
    // False without a local player, so that no id from the server passes for the player's.
    bool IsLocalPlayer(uint64_t id) const;
    // The member of that id in the family data; null without either.
    IFamilyMember* FindMember(uint64_t id) const;
    // The kick checks, with their tips; an appointment to position 0 must pass them too.
    bool HasRightToDismiss();
    bool MayBeDismissed(const IFamilyMember& target);
    void AskToHandOverLeadership(const IFamilyMember& target);
    void RefuseInvitation(const InvitationRecord& invitation);
    void RefreshBothParts();
    void ShowInvitationWindow();
    void ShowLeaveWindow();
    // The local player is no longer in the family: the data and the selection go.
    void ForgetFamily();
    void RaiseFamilyLeft();
    void ShowTip(int textId);
    void ShowNameTip(int textId, const char* name);
    void ShowTwoNameTip(int textId, const char* first, const char* second);

    ITimer* m_clock = nullptr;
    ISync* m_serverClock = nullptr;
    IGameUI* m_gameUI = nullptr;
    // The refreshes of both parts fire with every upgrade view and member change.
    kinhall::KeptText m_partFormat {SCRAMBLED("%d")};
    ILuaTableHelper* m_tableHelper = nullptr;
    IDisplay* m_display = nullptr;
    IResourceMgr* m_resources = nullptr;
    IActorMgr* m_actorMgr = nullptr;
    IRemindSystem* m_tipHost = nullptr;
    IChatSystem* m_chatHost = nullptr;
    IMapData* m_mapData = nullptr;
    IConfigSystem* m_config = nullptr;
    IEntitySystem* m_entities = nullptr;
    IItemLogic* m_itemLogic = nullptr;
    INetClient* m_netClient = nullptr;
    IDataTable* m_upgradeItemTable = nullptr;
    IDataTable* m_hallTable = nullptr;

    // An appointment waiting for the leader's confirmation.
    uint32_t m_pendingIdLo = 0;
    uint32_t m_pendingIdHi = 0;
    uint8_t m_pendingPosition = 0;
    InvitationRecord m_invitation {};

    int m_memberListKind = 1;  // 0: online members, else all
    int m_extraColumn = 6;
    IImage* m_gender1RowImage = nullptr;
    IImage* m_otherGenderRowImage = nullptr;
    IImage* m_rowMarkImage = nullptr;
    bool m_noticeSetByMe = false;
    bool m_declarationSetByMe = false;
    int m_selectedIndex = -1;
    uint64_t m_selectedId = 0;
    int32_t m_talkRoomId = 0;
    int32_t m_territoryFlag = 0;
    int32_t m_memberLimit = 0;

    IFamilyStarUILogic* m_starLogic = nullptr;
    IFamily* m_family = nullptr;
    IFamilyProtocolHandler* m_protocol = nullptr;
    ITerritorySystem* m_territory = nullptr;

public:
    static constexpr EventMapEntry<CFamilyMainUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyMainUILogic::OnModulesReady},
        {host_events::kShutdown, &CFamilyMainUILogic::OnShutdown},
        {host_events::kLifeCycleStep, &CFamilyMainUILogic::OnNothingToDo},
        {host_events::kConnected, &CFamilyMainUILogic::OnNothingToDo},
        {host_events::kLeftGame, &CFamilyMainUILogic::OnLeftGame},
        {host_events::kProtocolMessage, &CFamilyMainUILogic::OnProtocolMessage},
        {},
    };
};
