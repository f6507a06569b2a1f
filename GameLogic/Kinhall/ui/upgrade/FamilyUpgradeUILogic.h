// The family upgrade window: hall, buildings and technologies, their levels, the two
// running upgrades, the upkeep and the friendship values.
//
// The class spreads over several files by concern: FamilyUpgradeUILogic.cpp (partners,
// registration, shutdown, the confirmation answers, icon modules, the own interface),
// _Messages.cpp (the upgrade block and the upgrade view), _Scripts.cpp (the script
// functions), _Texts.cpp (texts, requirements, upkeep and the cell hooks).
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "FamilyQueries.h"
#include "protocol/FamilyRecords.h"
#include "frame/ScriptTable.h"
#include "protocol/UpgradeMessages.h"
#include "ui/UILogic.h"
#include "ui/upgrade/UpgradeTables.h"

class IConfigSystem;
class IDataTable;
class IEntitySystem;
class IFamily;
class IFamilyProtocolHandler;
class IGameUI;
class IIconModule;
class IItem;
class IItemSystem;
class ILuaTableHelper;
class IRemindSystem;
class IResourceMgr;
struct CellDraw;
struct CellFlagsQuery;
struct TooltipQuery;
struct lua_State;

// A friendship kind of host table 56 and the family's value of it.
struct FriendKindValue {
    int32_t kind;
    int32_t value;
};

class CFamilyUpgradeUILogic final : public kinhall::UILogic<CFamilyUpgradeUILogic, IFamilyUpgradeUILogic> {
public:
    CFamilyUpgradeUILogic();

    int GetUpgradeItem(int category, int index) override;
    int GetItemLevel(int itemId) override;
    int GetValidItemLevel(int itemId) override;
    int GetFamilyLevel() override;

    // The item system the upgrade logic found; null without it.
    IItemSystem* ItemSystem() const { return m_items; }
    // Takes the item-level list of a family-info record.
    void StoreItemLevels(const ItemLevelList* levels);
    // The upgrade state as the server last described it.
    const FamilyUpgradeBlock& UpgradeBlock() const { return m_block; }

    // The family's upgrade and friendship messages
    void OnFamilyUpgradeMessage(const FamilyUpgradeMessage* message) override;
    void OnFamilyUpgradeFailed(const FamilyUpgradeMessage* message) override;
    void OnFamilyFriendValues(const FriendValuesMessage* message) override;
    void OnFamilyFriendValuesFailed(const FriendValuesMessage* message) override;

    // Texts and requirements
    static const char* FormatDuration(uint32_t seconds);
    static const char* FormatRemainingTime(int32_t seconds);
    const char* FormatQueueEntryName(int viewIndex);
    const char* GetEntityName(int itemId);
    static const char* GetCategoryName(const UpgradeItemRow& row);
    enum class RequirementMode { HallLevel = 0, Friendship = 2 };
    const char* FormatRequirement(RequirementMode mode, const UpgradeItemRow& row, bool* met);
    struct FriendStageResult {
        const char* name;
        int remaining;
        int threshold;
        int mark;  // 1 in the first stage, else 2
    };
    static FriendStageResult GetFriendStage(int value, const FriendKindRow& row);
    int GetFriendValue(int kind) const;
    bool HasItemsAtLevel(int count, int level);
    int FindHallLevelFor(int itemLevel);
    std::map<int32_t, int32_t> BuildUpkeepTotals();
    bool IsInUpgradeQueue(int category, int index);

private:
    using Self = CFamilyUpgradeUILogic;

    // The window's cell lists the hooks are registered for: the upgrade cells, the
    // friendship icons, and three lists the hooks leave unanswered (answer 0).
    static constexpr int kUpgradeCellControl = 1216;
    static constexpr int kFriendIconControl = 1401;
    static constexpr int kUnansweredControlA = 1217;
    static constexpr int kUnansweredControlB = 1218;
    static constexpr int kUnansweredControlC = 1219;

    // Script functions
    int GetHallInfo(lua_State* state);
    int GetItemDetail(lua_State* state);
    int GetUpgradeProgress(lua_State* state);
    int SelectUpgradeItem(lua_State* state);
    int ConfirmUpgrade(lua_State* state);
    int RefreshUpgradeData(lua_State* state);
    int GetUpkeepList(lua_State* state);
    int RequestFriendValues(lua_State* state);
    int GetFriendCount(lua_State* state);
    int GetFriendInfo(lua_State* state);
    int ConfirmCancelUpgrade(lua_State* state);
    int ShowOfficialInfo(lua_State* state);
    int AddOfficialSlot(lua_State* state);

    // The window's cell hooks
    int QueryCellFlags(CellFlagsQuery& record);
    int GetCellTooltip(TooltipQuery& record);
    int DrawCell(const CellDraw& record);

    int OnInit(SystemEvent* event);
    int OnRelease(SystemEvent* event);
    int OnMessageBoxResult(SystemEvent* event);

    void Register();
    void TakeFriendKinds();
    void BuildUpgradeList();
    void StartConfirmedUpgrade();
    const UpgradeItemRow* FindItemRow(int level, int itemId) const;
    const HallLevelRow* FindHallRow(int level) const;
    const FriendKindRow* FindFriendKind(int kind) const;
    IIconModule* GetIconModule(int kind);
    IIconModule* IconModuleById(int moduleId) const;
    int CreateIconModule(int icon);

    // The upgrade block and the view
    void ReplaceBlock(const UpgradeBlockMessage& message);
    void ShowStartTip();
    void ChangeLevels(const LevelsChangedMessage& message);
    void ChangeFamilyLevel(int step);
    void EndUpgrade(const UpgradeCancelledMessage& message);
    void TakeMaterialSum(const MaterialSumMessage& message);
    void KeepQueue(const std::vector<UpgradeQueueEntry>& kept);
    std::span<const UpgradeQueueEntry> QueuedUpgrades() const;
    void RefreshUpgradeView();
    void CopyQueueToRecord();
    void RefreshUpgradeWindow(int part);
    IItem* CacheItemObject(int itemId);
    int StockAmount(int32_t itemId) const;
    int LevelCount() const;
    bool IsPlace(int category, int index) const;

    void FillHallDetail(kinhall::ScriptTable& table, const char* validity);
    void FillUpgradeItemDetail(kinhall::ScriptTable& table, const char* validity, int item);
    int GetHallTooltip(TooltipQuery& record);

    IGameUI* m_gameUI = nullptr;
    ILuaTableHelper* m_tableHelper = nullptr;
    IResourceMgr* m_resources = nullptr;
    IRemindSystem* m_tipHost = nullptr;
    IConfigSystem* m_config = nullptr;
    IEntitySystem* m_entities = nullptr;
    IItemSystem* m_items = nullptr;
    IFamily* m_family = nullptr;
    FamilyUpgradeBlock m_block {};
    IDataTable* m_upgradeItemTable = nullptr;
    IDataTable* m_hallTable = nullptr;
    int32_t m_selectedCategory = -1;
    int32_t m_selectedIndex = -1;
    UpgradeQueueEntry m_view[kMaxQueuedUpgrades] {};
    // An item object keeps the template it was made of, so the stock of every upgrade
    // message finds its objects by the kept template, without asking each object.
    struct ItemObject {
        int32_t templateId;
        IItem* item;
    };
    std::vector<ItemObject> m_itemObjects;
    kinhall::KeptText m_partFormat {SCRAMBLED("%d")};
    bool m_friendRequestPending = false;
    std::vector<FriendKindValue> m_friendValues;
    std::unordered_map<int32_t, int32_t> m_iconModules;
    int32_t m_cancelTarget = -1;
    // What the open start question asks about: 0 the hall, else the item; -1 none.
    int32_t m_confirmTarget = -1;
    int32_t m_pendingStart = -1;
    std::vector<int32_t> m_upgradeList;
    IFamilyProtocolHandler* m_protocol = nullptr;

public:
    static constexpr EventMapEntry<CFamilyUpgradeUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyUpgradeUILogic::OnInit},
        {host_events::kShutdown, &CFamilyUpgradeUILogic::OnRelease},
        {host_events::kMessageBoxAnswered, &CFamilyUpgradeUILogic::OnMessageBoxResult},
        {},
    };
};
