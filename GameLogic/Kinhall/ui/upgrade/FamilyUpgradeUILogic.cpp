#include "ui/upgrade/FamilyUpgradeUILogic.h"

#include <algorithm>

#include "ByteStream.h"
#include "ModuleNames.h"
#include "Scramble.h"
#include "frame/Entries.h"
#include "host/Entities.h"
#include "host/GameUI.h"
#include "host/Icons.h"
#include "host/Items.h"
#include "host/Remind.h"
#include "host/Tables.h"
#include "model/Family.h"
#include "protocol/FamilyProtocolHandler.h"
#include "ui/WindowPeers.h"

namespace {

constexpr int kFriendKindTable = 56;
// Passed as the column argument when hall rows and friendship rows are looked up by key.
constexpr int kRowKeyColumn = 2;
constexpr int kStartQuestion = 52300;
constexpr int kCancelQuestion = 52301;
constexpr int kButtonOk = 1;
// Has to differ from 0, because 0 is a real target: the hall.
constexpr int kNoTarget = -1;
constexpr int kHallTarget = 0;

// Entity kinds: the places of category 0 and the candidates of the upgrade list.
constexpr int kPlacedEntityKind = 7;
constexpr int kListedEntityKind = 8;
constexpr int kHallCategory = 0;
constexpr int kListCategory = 1;
// The item categories the upgrade list holds, in its order.
constexpr uint8_t kListedItemCategories[] = {2, 4};

// The icon number goes into the low 16 bits of an image number of this group.
constexpr uint32_t kIconImageGroup = 0xCA0000;
constexpr uint32_t kIconNumberMask = 0xFFFF;
constexpr int kNoModule = -1;

}  // namespace

CFamilyUpgradeUILogic::CFamilyUpgradeUILogic() = default;

int CFamilyUpgradeUILogic::OnInit(SystemEvent*)
{
    const kinhall::PartnerLookUp partners[] = {
        {UNSCRAMBLED(module_names::kGameUI), &m_gameUI},
        {UNSCRAMBLED(module_names::kLuaTableHelper), &m_tableHelper},
        {UNSCRAMBLED(module_names::kResourceMgr), &m_resources},
        {UNSCRAMBLED(module_names::kRemind), &m_tipHost},
        {UNSCRAMBLED(module_names::kConfig), &m_config},
        {UNSCRAMBLED(module_names::kEntitySystem), &m_entities},
        {UNSCRAMBLED(module_names::kItemSystem), &m_items},
        {UNSCRAMBLED(module_names::kFamily), &m_family},
        {UNSCRAMBLED(module_names::kProtocolHandler), &m_protocol},
        JoinPublishers(),
    };
    if (KernelManager() == nullptr)
        return 0;
    if (TakePartners(partners)) {
        if (m_gameUI != nullptr)
            Register();
        if (m_config != nullptr) {
            m_upgradeItemTable = m_config->GetTable(UNSCRAMBLED(table_names::kUpgradeItems));
            m_hallTable = m_config->GetTable(UNSCRAMBLED(table_names::kHallLevels));
        }
    }
    TakeFriendKinds();
    return 0;
}

void CFamilyUpgradeUILogic::Register()
{
    // Scrambled names: texts the library would rather not show in its binary.
    const kinhall::ScriptRow scripts[] = {
        Query<&Self::GetHallInfo>(UNSCRAMBLED("lua_GetHallInfo")),
        Query<&Self::GetItemDetail>(UNSCRAMBLED("lua_GetItemDetail")),
        Query<&Self::GetUpgradeProgress>(UNSCRAMBLED("lua_GetUpgradeProgress")),
        Change<&Self::SelectUpgradeItem>(UNSCRAMBLED("lua_SelectUpgradeItem")),
        Change<&Self::ConfirmUpgrade>(UNSCRAMBLED("lua_ConfirmUpgrade")),
        Change<&Self::RefreshUpgradeData>(UNSCRAMBLED("lua_RefreshUpgradeData")),
        Query<&Self::GetUpkeepList>(UNSCRAMBLED("lua_GetUpkeepList")),
        Change<&Self::RequestFriendValues>(UNSCRAMBLED("lua_RequestFriendValues")),
        Query<&Self::GetFriendCount>(UNSCRAMBLED("lua_GetFriendCount")),
        Query<&Self::GetFriendInfo>(UNSCRAMBLED("lua_GetFriendInfo")),
        Change<&Self::ConfirmCancelUpgrade>(UNSCRAMBLED("lua_ConfirmCancelUpgrade")),
        Change<&Self::ShowOfficialInfo>(UNSCRAMBLED("lua_ShowOfficialInfo")),
        Change<&Self::AddOfficialSlot>(UNSCRAMBLED("lua_AddOfficialSlot")),
    };
    RegisterScripts(m_gameUI, scripts);
    const kinhall::HookRow hooks[] = {
        Draw<HookQueryCellFlags, &Self::QueryCellFlags>(kUpgradeCellControl),
        Draw<HookQueryCellFlags, &Self::QueryCellFlags>(kUnansweredControlA),
        Draw<HookQueryCellFlags, &Self::QueryCellFlags>(kUnansweredControlC),
        Draw<HookQueryCellFlags, &Self::QueryCellFlags>(kUnansweredControlB),
        Draw<HookTooltipText, &Self::GetCellTooltip>(kUpgradeCellControl),
        Draw<HookTooltipText, &Self::GetCellTooltip>(kUnansweredControlA),
        Draw<HookTooltipText, &Self::GetCellTooltip>(kUnansweredControlC),
        Draw<HookTooltipText, &Self::GetCellTooltip>(kUnansweredControlB),
        Draw<HookDrawCell, &Self::DrawCell>(kUpgradeCellControl),
        Draw<HookDrawCell, &Self::DrawCell>(kUnansweredControlC),
        Draw<HookDrawCell, &Self::DrawCell>(kUnansweredControlB),
        Draw<HookDrawCell, &Self::DrawCell>(kFriendIconControl),
    };
    RegisterHooks(m_gameUI, hooks);
}

// Builds one entry for each non-null table row, with value 0 until a friendship message fills it.
// That message only updates kinds already listed here, so a kind absent from the table is never
// stored.
void CFamilyUpgradeUILogic::TakeFriendKinds()
{
    IDataTable* table = m_resources != nullptr ? m_resources->GetTable(kFriendKindTable) : nullptr;
    if (table == nullptr)
        return;
    // Clearing comes after the table check: a missing table keeps the old list, and a repeated
    // call does not double the entries.
    m_friendValues.clear();
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const auto* row = static_cast<const FriendKindRow*>(table->GetRowAt(i));
        if (row != nullptr)
            m_friendValues.push_back({kinhall::LoadField<int16_t>(row->kind), 0});
    }
}

int CFamilyUpgradeUILogic::OnRelease(SystemEvent*)
{
    if (m_gameUI != nullptr)
        m_gameUI->UnregisterAll(GetId());
    for (const ItemObject& object : m_itemObjects)
        object.item->Release();
    m_itemObjects.clear();
    if (GetOwner() != nullptr) {
        for (const auto& [kind, moduleId] : m_iconModules)
            GetOwner()->ReleaseModuleById(moduleId);
    }
    // A released id must never be handed out again as this kind's icon.
    m_iconModules.clear();
    return 0;
}

// An answer counts only if its text id matches a question that still has a target. Declining sends
// nothing but clears the targets just as accepting does; an answer to some other question leaves
// them untouched.
int CFamilyUpgradeUILogic::OnMessageBoxResult(SystemEvent* event)
{
    if (event == nullptr || m_protocol == nullptr)
        return 0;
    const auto textId = static_cast<int>(event->param1);
    const bool accepted = static_cast<int>(event->param2) == kButtonOk;
    if (textId == kStartQuestion && m_confirmTarget != kNoTarget) {
        if (accepted)
            StartConfirmedUpgrade();
    } else if (textId == kCancelQuestion && m_cancelTarget != kNoTarget) {
        if (accepted)
            m_protocol->CancelUpgrade(static_cast<uint32_t>(m_cancelTarget));
    } else
        return 0;
    // One answer closes the window's question; a later answer must not act on it again.
    m_confirmTarget = kNoTarget;
    m_cancelTarget = kNoTarget;
    return 0;
}

// The target was captured when the question was asked: a selection changed since then
// must not start another upgrade than the one the player agreed to.
void CFamilyUpgradeUILogic::StartConfirmedUpgrade()
{
    if (m_confirmTarget == kHallTarget)
        m_protocol->StartHallUpgrade();
    else
        m_protocol->StartItemUpgrade(static_cast<uint32_t>(m_confirmTarget));
    // The caller resets m_confirmTarget right after this, so the target is copied here for
    // ShowStartTip to name once the server reports the start.
    m_pendingStart = m_confirmTarget;
}

bool CFamilyUpgradeUILogic::IsPlace(int category, int index) const
{
    return m_selectedCategory == category && m_selectedIndex == index;
}

// The two categories count differently. List places start at 0, while hall places start at 1: hall
// index 3 asks the host for entity 2, and hall index 0 gives 0 for none.
int CFamilyUpgradeUILogic::GetUpgradeItem(int category, int index)
{
    if (m_entities == nullptr)
        return 0;
    if (category == kListCategory) {
        // The list is built on first use, because it needs both the entities and the item table.
        // An empty result is not remembered, so the next call tries again.
        if (m_upgradeList.empty()) {
            if (m_upgradeItemTable == nullptr)
                return 0;
            BuildUpgradeList();
        }
        if (index < 0 || static_cast<size_t>(index) >= m_upgradeList.size())
            return 0;
        return m_upgradeList[static_cast<size_t>(index)];
    }
    // A cell before the first entity is none; the host is never asked past its list.
    if (category == kHallCategory)
        return index >= 1 ? m_entities->GetEntityIdAt(kPlacedEntityKind, index - 1) : 0;
    return 0;
}

// Appends to m_upgradeList, so it must start empty, and m_entities must be set. The category loop
// is the outer one, which groups the result: entities of categories 4, 2, 2 come out as second,
// third, first.
void CFamilyUpgradeUILogic::BuildUpgradeList()
{
    constexpr int kFirstLevel = 1;
    for (uint8_t category : kListedItemCategories) {
        for (int i = 0; i < m_entities->GetEntityCount(kListedEntityKind); ++i) {
            const int id = m_entities->GetEntityIdAt(kListedEntityKind, i);
            // The level 1 row decides the category; an entity without such a row is left out of
            // the list.
            const UpgradeItemRow* row = FindItemRow(kFirstLevel, id);
            if (row != nullptr && row->category == category)
                m_upgradeList.push_back(id);
        }
    }
}

// Limits the count from the message to the size of the entry array, so loops over the levels stay
// inside it.
int CFamilyUpgradeUILogic::LevelCount() const { return std::min<int>(m_block.itemLevels.count, kMaxItemLevels); }

int CFamilyUpgradeUILogic::GetItemLevel(int itemId)
{
    if (m_block.itemLevels.count > kMaxItemLevels)
        m_block.itemLevels.count = kMaxItemLevels;
    for (int i = 0; i < m_block.itemLevels.count; ++i) {
        const ItemLevelEntry& entry = m_block.itemLevels.entries[i];
        if (entry.itemId.get() == itemId)
            return entry.level;
    }
    return 0;
}

// Walks up from level 1 and stops at the first level whose hall requirement is not met, then caps
// the stored level there. If levels 1 and 2 are met and 3 is not, a stored 5 gives 3 and a stored
// 2 stays 2.
int CFamilyUpgradeUILogic::GetValidItemLevel(int itemId)
{
    IUpgradeEntity* entity = m_entities != nullptr ? m_entities->GetEntity(itemId, 1, 0) : nullptr;
    if (entity == nullptr)
        return 0;
    int level = 1;
    while (level <= entity->GetMaxLevel()) {
        const UpgradeItemRow* row = FindItemRow(level, itemId);
        bool met = false;
        // A level without a table row sets no requirement, so the walk passes over it.
        if (row != nullptr) {
            FormatRequirement(RequirementMode::HallLevel, *row, &met);
            if (!met)
                break;
        }
        ++level;
    }
    return std::min(level, GetItemLevel(itemId));
}

int CFamilyUpgradeUILogic::GetFamilyLevel()
{
    IFamily* family = kinhall::peers::MainFamily();
    return family != nullptr ? family->GetFamilyLevel() : 0;
}

void CFamilyUpgradeUILogic::StoreItemLevels(const ItemLevelList* levels)
{
    if (levels != nullptr)
        m_block.itemLevels = *levels;
}

// Scans all rows because the key is a pair, level and item, and returns the first match. The row
// stores the item in 16 unsigned bits, so an id above 65535 finds nothing.
const UpgradeItemRow* CFamilyUpgradeUILogic::FindItemRow(int level, int itemId) const
{
    if (m_upgradeItemTable == nullptr)
        return nullptr;
    for (int i = 0; i < m_upgradeItemTable->GetRowCount(); ++i) {
        const auto* row = static_cast<const UpgradeItemRow*>(m_upgradeItemTable->GetRowAt(i));
        if (row != nullptr && kinhall::LoadField<int16_t>(row->level) == level &&
            kinhall::LoadField<uint16_t>(row->itemId) == itemId)
            return row;
    }
    return nullptr;
}

const HallLevelRow* CFamilyUpgradeUILogic::FindHallRow(int level) const
{
    return m_hallTable != nullptr ? static_cast<const HallLevelRow*>(m_hallTable->FindRow(level, kRowKeyColumn))
                                  : nullptr;
}

const FriendKindRow* CFamilyUpgradeUILogic::FindFriendKind(int kind) const
{
    return m_resources != nullptr
               ? static_cast<const FriendKindRow*>(m_resources->FindRow(kFriendKindTable, kind, kRowKeyColumn))
               : nullptr;
}

// Resolves the id anew on each call instead of keeping a pointer, so a module that is gone gives
// null rather than a dangling pointer.
IIconModule* CFamilyUpgradeUILogic::IconModuleById(int moduleId) const
{
    IModule* module = Kernel() != nullptr ? Kernel()->GetModuleById(moduleId) : nullptr;
    return dynamic_cast<IIconModule*>(module);
}

// Creates at most one module for a kind and remembers its id. Failures are not stored, so a kind
// without an icon number or with a failed creation is tried again on the next call.
IIconModule* CFamilyUpgradeUILogic::GetIconModule(int kind)
{
    if (const auto known = m_iconModules.find(kind); known != m_iconModules.end())
        return IconModuleById(known->second);
    const FriendKindRow* row = FindFriendKind(kind);
    const int icon = row != nullptr ? kinhall::LoadField<int32_t>(row->icon) : 0;
    if (icon == 0)
        return nullptr;
    const int moduleId = CreateIconModule(icon);
    if (moduleId == kNoModule)
        return nullptr;
    m_iconModules[kind] = moduleId;
    return IconModuleById(moduleId);
}

int CFamilyUpgradeUILogic::CreateIconModule(int icon)
{
    IModuleManager* manager = KernelManager();
    IModule* module = manager != nullptr ? manager->CreateModule(UNSCRAMBLED(kIconModuleClass)) : nullptr;
    if (module == nullptr)
        return kNoModule;
    // The mask keeps a large or negative icon number from changing the group bits: icon 300 is
    // 0x12C and gives 0xCA012C, while 0x12345 is cut to 0x2345 and gives 0xCA2345.
    if (auto* iconModule = dynamic_cast<IIconModule*>(module))
        iconModule->SetImage(static_cast<int>(kIconImageGroup | (static_cast<uint32_t>(icon) & kIconNumberMask)));
    // The id is returned even when the module has no icon interface. It then enters the map and is
    // released at shutdown, while IconModuleById gives null for it.
    return module->GetId();
}
