// The family main window: the family's own data, members, offices, applicants and logs.
// Its partners are also the way the family data module reaches the host.
//
// The class spreads over several files by concern: FamilyMainUILogic.cpp (partners,
// registration, shutdown, dates), _Info.cpp (family-info intake), _Members.cpp (member
// actions from UI commands), _Replies.cpp (reactions to the server's family replies),
// _Tables.cpp (the window's script tables), _MemberList.cpp (the member list view and the
// recall), _Applicants.cpp (applicants, logs and small script functions), _Election.cpp
// (the election, the rename, the notice line and the member values), _LogTexts.cpp (the
// family log lines).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "FamilyQueries.h"
#include "ui/UILogic.h"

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
class ITerritorySystem;
class ITimer;
struct ElectionAnswer;
struct FamilyLogEntry;
struct FamilyRecord;
struct MessageBoxClosed;
struct lua_State;

// The main logic's whole interface as the library's windows use it: the operations the
// host asks (FamilyQueries.h), then the log text, in the slot after them.
class IFamilyMainUILogicEx : public IFamilyMainUILogic {
public:
    // One family log entry as the line the window shows; the text lives until the next call.
    virtual const char* FormatFamilyLog(const FamilyLogEntry* entry) = 0;
    virtual ~IFamilyMainUILogicEx() = default;
};

// A calendar time of the local time zone.
struct DateTimeRecord {
    int32_t year;  // full, e.g. 2009
    int32_t month;  // 1..12
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
};

// Each is false, with `out` untouched, when the time has no local calendar time;
// GetServerDateTime also without the server clock.
bool GetServerDateTime(DateTimeRecord* out);
bool TimeToDateTime(int32_t time, DateTimeRecord* out);
// A decimal-packed yyMMddHHmm value; false, `out` untouched, for a month, day, hour or
// minute out of its range.
bool PackedToDateTime(uint32_t packed, DateTimeRecord* out);
int64_t DateTimeToTime(const DateTimeRecord& record);

// Texts of the window, each valid until its next call where it is a pointer.
// A number of minutes as days, hours and minutes; "0" minutes for 0.
const char* FormatMinutes(uint32_t minutes);
// How long an upgrade has run, of how long it takes.
std::string UpgradeTimeText(uint32_t elapsedMinutes, uint32_t totalMinutes);
// A member's date (list column 15); empty for a time without calendar date.
std::string MemberDateText(int32_t time);
// The date and time in front of a log line; empty for a time without calendar date.
std::string LogDateText(int32_t time);
// The four building materials' names; the empty text for any other item.
const char* GetMaterialName(int32_t itemId);
const char* GetUpgradeItemName(int32_t itemId);
// The resource-table key of a territory building of log code 39.
std::optional<int> TerritoryBuildingKey(int32_t building);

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
    // Fills the script tables of the window's queries; null until found.
    ILuaTableHelper* TableHelper() const { return m_tableHelper; }

    // The days the family's upkeep went unpaid, as the upgrade data last reported them.
    int DaysUnmaintained() const { return m_daysUnmaintained; }
    void SetDaysUnmaintained(int days) { m_daysUnmaintained = days; }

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
    // The UI hook (kind 33) that answers the leader hand-over box.
    static int AppointConfirmationHook(void* data, void* target);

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

    // Script functions, each on the stack of the calling script.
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

private:
    void PostNotice();
    // One log entry's parts as its sentence takes them.
    struct LogLine {
        uint16_t code;
        const char* date;
        const char* actor;
        int32_t p1;
        int32_t p2;
    };

    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);
    int OnNothingToDo(SystemEvent* event);
    int OnLeftGame(SystemEvent* event);
    int OnProtocolMessage(SystemEvent* event);

    void ResetSelection();

    // Main window script tables
    void SetFamilyStar(lua_State* state);
    void SetFamilyTexts(lua_State* state);
    void SetOffices(lua_State* state);
    void SetMaterials(lua_State* state);
    void SetUpgradeProgress(lua_State* state);
    void ClearUpgradeFields(lua_State* state);
    void SetHallProgress(lua_State* state, const FamilyRecord& record, int level);
    void SetQueueProgress(lua_State* state, const FamilyRecord& record);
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
    bool ComposeLogLine(const LogLine& line, char* out, size_t size) const;
    // The upgraded building's name: `hallName` for 0; null when it cannot be named.
    const char* UpgradeTargetName(int32_t entityId, const char* hallName) const;
    const char* LampName(int32_t itemId) const;

    // Module frame and family-info intake
    void RegisterHooks();
    void RegisterScriptFunctions();
    void MakeRowImages();
    void ReleaseRowImages();
    void TakeUpgradeTables();
    // UI callback 179 for one part of the window; nothing without the UI host.
    void RefreshFamilyInfoUI();
    void RefreshMemberListUI();
    // The draw hook of a member list row (kind 17, control 1101).
    static int DrawMemberRowHook(void* data, void* target);
    int DrawMemberRow(const void* record);
    void TakeFamilyInfo(const FamilyInfoRecord& record);
    // Keeps a non-zero day count and warns in the family chat channel.
    void WarnAboutUpkeep(int days);
    // A line of the family chat channel; nothing without the chat host.
    void AddFamilyChannelLine(const char* line);

    // Member actions and reply reactions
    // The leader hand-over box's answer; 1 when it was this module's box, accepted.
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
    IGameUI* m_gameUI = nullptr;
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
    int m_daysUnmaintained = 0;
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
