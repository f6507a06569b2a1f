#include <algorithm>
#include <cstring>
#include <string>

#include "ByteStream.h"
#include "CharStr.h"
#include "FieldText.h"
#include "FormatTextSafe.h"
#include "Scramble.h"
#include "TimeUnits.h"
#include "host/Entities.h"
#include "host/GameUI.h"
#include "host/Icons.h"
#include "host/Tables.h"
#include "texts/GbkTexts.h"
#include "ui/upgrade/FamilyUpgradeUILogic.h"

namespace {

constexpr uint32_t kLongestSecondsText = 100;

constexpr int kQueueNameSize = 32;
constexpr int kDurationSize = 128;
constexpr int kRemainingSize = 64;
constexpr int kRequirementSize = 260;

constexpr int32_t kHallQueueId = 1;
constexpr int kFirstStageMark = 1;
constexpr int kLaterStageMark = 2;
// The stage index never goes past this, so values beyond all thresholds stay in the last stage.
constexpr int kLastStage = kFriendStages - 1;
constexpr int kHighestHallLevel = 6;
constexpr int kNoHallLevel = -1;
constexpr int kPlacedEntityKind = 7;
constexpr int kListedEntityKind = 8;
constexpr uint8_t kBuildingCategory = 2;

constexpr uint8_t kCellShown = 1;
constexpr int kServed = 1;
constexpr int kNotServed = 0;
// The tooltip area keeps its last byte for the terminator.
constexpr int kTooltipTextLimit = sizeof(TooltipQuery::text) - 1;

// Formats into a buffer of its own, cleared first, cut at its size.
template <size_t N, class... Arguments>
const char* FormatInto(char (&buffer)[N], const char* format, Arguments... arguments)
{
    // The buffer is cleared before formatting, so no argument may point into it. A function
    // passing its own earlier result back in would format an empty text.
    std::memset(buffer, 0, N);
    kinhall::FormatTextSafe(buffer, static_cast<int>(N), true, format, arguments...);
    return buffer;
}

int32_t Threshold(const FriendKindRow& row, int stage)
{
    return kinhall::LoadField<int32_t>(row.stages[stage].threshold);
}

// Adds one row's upkeep to the running totals: 5 from one row and 7 from another give 12 for the
// same item. The sums are 32-bit, so many 16-bit amounts can be added. Unused pairs, with item or
// amount 0, are skipped, so they create no entry and no empty line in the upkeep list.
void AddUpkeep(std::map<int32_t, int32_t>& totals, const MaterialAmount (&upkeep)[kMaterialAmounts])
{
    for (const MaterialAmount& pair : upkeep) {
        const int32_t item = kinhall::LoadField<int32_t>(pair.itemId);
        const int16_t amount = kinhall::LoadField<int16_t>(pair.amount);
        if (item != 0 && amount != 0)
            totals[item] += amount;
    }
}

// Copies the tooltip into the record's text area without splitting a double-byte character.
void AnswerTooltip(TooltipQuery& record, const std::string& text)
{
    kinhall::CopyTruncated(record.text, kTooltipTextLimit, text.c_str(), false);
    record.text[kTooltipTextLimit] = '\0';
}

}  // namespace

const char* CFamilyUpgradeUILogic::FormatDuration(uint32_t seconds)
{
    static char buffer[kDurationSize];
    // In 64 bits, so that rounding up never wraps.
    const uint64_t s = seconds;
    if (s >= kinhall::kSecondsPerDay)
        return FormatInto(buffer, UNSCRAMBLED(gbk::kDaysFormat),
                          static_cast<int>((s + kinhall::kSecondsPerDay - 1) / kinhall::kSecondsPerDay));
    if (s >= kinhall::kSecondsPerHour)
        return FormatInto(buffer, UNSCRAMBLED(gbk::kHoursFormat),
                          static_cast<int>((s + kinhall::kSecondsPerHour - 1) / kinhall::kSecondsPerHour));
    if (s <= kLongestSecondsText)
        return FormatInto(buffer, UNSCRAMBLED(gbk::kSecondsFormat), static_cast<int>(s));
    return FormatInto(buffer, UNSCRAMBLED(gbk::kMinutesFormat),
                      static_cast<int>((s + kinhall::kSecondsPerMinute - 1) / kinhall::kSecondsPerMinute));
}

const char* CFamilyUpgradeUILogic::FormatRemainingTime(int32_t seconds)
{
    static char buffer[kRemainingSize];
    const int32_t s = std::max(seconds, 0);
    const int days = s / kinhall::kSecondsPerDay;
    const int rest = s % kinhall::kSecondsPerDay;
    const int hours = rest / kinhall::kSecondsPerHour;
    const int minutes = rest % kinhall::kSecondsPerHour / kinhall::kSecondsPerMinute;
    const int secs = rest % kinhall::kSecondsPerMinute;
    if (days == 0)
        return FormatInto(buffer, UNSCRAMBLED(gbk::kRemainingFormat), hours, minutes, secs);
    return FormatInto(buffer, UNSCRAMBLED(gbk::kRemainingDaysFormat), days, hours, minutes, secs);
}

const char* CFamilyUpgradeUILogic::FormatQueueEntryName(int viewIndex)
{
    static char hallName[kQueueNameSize];
    static char itemName[kQueueNameSize];
    if (viewIndex < 0 || viewIndex >= kMaxQueuedUpgrades)
        return nullptr;
    const UpgradeQueueEntry& entry = m_view[viewIndex];
    const int32_t id = entry.itemId.get();
    if (id == 0)
        return nullptr;
    if (id == kHallQueueId)
        return FormatInto(hallName, UNSCRAMBLED(gbk::kHallLevelFormat), static_cast<int>(entry.targetLevel));
    IUpgradeEntity* entity = m_entities != nullptr ? m_entities->GetEntity(id, 1, 0) : nullptr;
    if (entity == nullptr)
        return nullptr;
    return FormatInto(itemName, UNSCRAMBLED(gbk::kUpgradeLevelNameFormat), static_cast<int>(entry.targetLevel),
                      entity->GetName());
}

// Returns an empty text, never null, so callers can format or append the result directly.
const char* CFamilyUpgradeUILogic::GetEntityName(int itemId)
{
    IUpgradeEntity* entity = m_entities != nullptr ? m_entities->GetEntity(itemId, 1, 0) : nullptr;
    const char* name = entity != nullptr ? entity->GetName() : nullptr;
    return name != nullptr ? name : "";
}

const char* CFamilyUpgradeUILogic::GetCategoryName(const UpgradeItemRow& row)
{
    switch (row.category) {
    case 1: return UNSCRAMBLED(gbk::kCategory1Name);
    case 2: return UNSCRAMBLED(gbk::kCategory2Name);
    case 3: return UNSCRAMBLED(gbk::kCategory3Name);
    case 4: return UNSCRAMBLED(gbk::kCategory4Name);
    default: return "";
    }
}

const char* CFamilyUpgradeUILogic::FormatRequirement(RequirementMode mode, const UpgradeItemRow& row, bool* met)
{
    static char buffer[kRequirementSize];
    std::memset(buffer, 0, sizeof buffer);
    for (const RequirementSlot& slot : row.requirements) {
        const int32_t value = kinhall::LoadField<int32_t>(slot.value);
        if (mode == RequirementMode::HallLevel && slot.kind == kHallLevelRequirement) {
            *met = GetFamilyLevel() >= value;
            return FormatInto(buffer, UNSCRAMBLED(gbk::kHallLevelFormat), value);
        }
        if (mode == RequirementMode::Friendship && slot.kind != kHallLevelRequirement && slot.kind != kNoRequirement) {
            const FriendKindRow* kindRow = FindFriendKind(slot.kind);
            if (kindRow == nullptr)
                return buffer;
            const FriendStageResult stage = GetFriendStage(value, *kindRow);
            const std::string name = kinhall::FullWidthFieldText(kindRow->name);
            *met = GetFriendValue(slot.kind) >= value;
            return FormatInto(buffer, UNSCRAMBLED(gbk::kFriendRequirementFormat), name.c_str(), stage.name,
                              stage.remaining);
        }
    }
    *met = true;
    return FormatInto(buffer, "%s", UNSCRAMBLED(gbk::kNoRequirementText));
}

CFamilyUpgradeUILogic::FriendStageResult CFamilyUpgradeUILogic::GetFriendStage(int value, const FriendKindRow& row)
{
    static char name[kFriendNameSize + 1];
    int remaining = value;
    int stage = 0;
    while (remaining > Threshold(row, stage) && stage < kLastStage) {
        remaining -= Threshold(row, stage);
        ++stage;
    }
    const std::string stageName = kinhall::FullWidthFieldText(row.stages[stage].name);
    std::memcpy(name, stageName.c_str(), stageName.size() + 1);
    return {name, remaining, Threshold(row, stage), stage == 0 ? kFirstStageMark : kLaterStageMark};
}

// A kind that is not in the list counts as 0, the same as no friendship yet.
int CFamilyUpgradeUILogic::GetFriendValue(int kind) const
{
    const auto found = std::find_if(m_friendValues.begin(), m_friendValues.end(),
                                    [kind](const FriendKindValue& element) { return element.kind == kind; });
    return found != m_friendValues.end() ? found->value : 0;
}

bool CFamilyUpgradeUILogic::HasItemsAtLevel(int count, int level)
{
    if (m_block.itemLevels.count < count)
        return false;
    int reached = 0;
    for (int i = 0; i < LevelCount(); ++i) {
        const ItemLevelEntry& entry = m_block.itemLevels.entries[i];
        const UpgradeItemRow* row = FindItemRow(entry.level, entry.itemId.get());
        if (row != nullptr && row->category == kBuildingCategory && entry.level >= level)
            ++reached;
    }
    return reached >= count;
}

// Searches upwards, so the lowest sufficient hall level wins. If hall level 1 allows items up to 2
// and hall level 2 up to 4, item level 3 needs hall level 2. Levels without a row are passed over.
int CFamilyUpgradeUILogic::FindHallLevelFor(int itemLevel)
{
    for (int hall = 0; hall <= kHighestHallLevel; ++hall) {
        const HallLevelRow* row = FindHallRow(hall);
        if (row != nullptr && kinhall::LoadField<int16_t>(row->highestItemLevel) >= itemLevel)
            return hall;
    }
    return kNoHallLevel;
}

// Sums the upkeep of both entity kinds at their current levels and adds the hall's. Items at level
// 0 cost nothing. Without entities the result holds the hall's share alone, and materials without
// upkeep have no entry.
std::map<int32_t, int32_t> CFamilyUpgradeUILogic::BuildUpkeepTotals()
{
    std::map<int32_t, int32_t> totals;
    if (m_entities != nullptr) {
        for (int kind : {kPlacedEntityKind, kListedEntityKind}) {
            for (int i = 0; i < m_entities->GetEntityCount(kind); ++i) {
                const int id = m_entities->GetEntityIdAt(kind, i);
                const int level = GetItemLevel(id);
                const UpgradeItemRow* row = level > 0 ? FindItemRow(level, id) : nullptr;
                if (row != nullptr)
                    AddUpkeep(totals, row->upkeep);
            }
        }
    }
    if (const HallLevelRow* hall = FindHallRow(GetFamilyLevel()))
        AddUpkeep(totals, hall->upkeep);
    return totals;
}

bool CFamilyUpgradeUILogic::IsInUpgradeQueue(int category, int index)
{
    const int32_t id = GetUpgradeItem(category, index);
    const std::span<const UpgradeQueueEntry> queue = QueuedUpgrades();
    return std::any_of(queue.begin(), queue.end(), [id](const UpgradeQueueEntry& entry) {
        return entry.itemId.get() == id;
    });
}

int CFamilyUpgradeUILogic::QueryCellFlags(CellFlagsQuery& record)
{
    if (record.controlId != kUpgradeCellControl)
        return kNotServed;
    record.flags[1] = kCellShown;
    return kServed;
}

int CFamilyUpgradeUILogic::GetCellTooltip(TooltipQuery& record)
{
    if (record.controlId != kUpgradeCellControl || m_entities == nullptr)
        return kNotServed;
    const int index = record.cellIndex;
    if (m_selectedCategory == 0 && index == 0)
        return GetHallTooltip(record);
    const int item = GetUpgradeItem(m_selectedCategory, index);
    const int level = GetItemLevel(item);
    const int value = m_entities->GetLevelValue(level, item);
    const int need = FindHallLevelFor(level + 1);
    const int family = GetFamilyLevel();
    IUpgradeEntity* entity = m_entities->GetEntity(item, 1, 0);
    const void* info = entity != nullptr ? entity->GetLevelInfo(level) : nullptr;
    if (info == nullptr)
        return kServed;
    const std::string close = UNSCRAMBLED(gbk::kTooltipMarkClose);
    std::string text = close + GetEntityName(item) + "\n";
    text += std::string(UNSCRAMBLED(gbk::kTooltipLevelLabel)) + std::to_string(level) + "\n";
    text += std::string(UNSCRAMBLED(gbk::kTooltipValueLabel)) + std::to_string(value) + "\n";
    if (need == kNoHallLevel)
        text += UNSCRAMBLED(gbk::kTooltipNoHallLevel);
    else {
        text += UNSCRAMBLED(gbk::kTooltipHallLabel);
        if (need > family)
            text += std::string(UNSCRAMBLED(gbk::kTooltipMarkWarn)) + std::to_string(need) + close;
        else
            text += std::to_string(need);
    }
    text += "\n";
    text += UNSCRAMBLED(gbk::kTooltipQueueLabel);
    text += IsInUpgradeQueue(m_selectedCategory, index) ? UNSCRAMBLED(gbk::kTooltipQueued)
                                                        : UNSCRAMBLED(gbk::kTooltipNotQueued);
    text += "\n\n";
    text += std::string(UNSCRAMBLED(gbk::kTooltipMarkInfo)) + (static_cast<const char*>(info) + kLevelInfoTextOffset) +
            close;
    AnswerTooltip(record, text);
    return kServed;
}

int CFamilyUpgradeUILogic::GetHallTooltip(TooltipQuery& record)
{
    const int level = GetFamilyLevel();
    const HallLevelRow* row = FindHallRow(level);
    if (row == nullptr)
        return kServed;
    const std::string close = UNSCRAMBLED(gbk::kTooltipMarkClose);
    std::string text = std::string(UNSCRAMBLED(gbk::kFamilyHallName)) + "\n";
    text += std::string(UNSCRAMBLED(gbk::kTooltipLevelLabel)) + std::to_string(level) + "\n";
    text += std::string(UNSCRAMBLED(gbk::kTooltipHighestLabel)) +
            std::to_string(kinhall::LoadField<int16_t>(row->highestItemLevel)) + "\n\n";
    text += std::string(UNSCRAMBLED(gbk::kTooltipMarkInfo)) + kinhall::FullWidthFieldText(row->description) +
            close;
    AnswerTooltip(record, text);
    return kServed;
}

int CFamilyUpgradeUILogic::DrawCell(const CellDraw& record)
{
    if (m_items == nullptr)
        return kNotServed;
    if (record.controlId == kUpgradeCellControl) {
        if (m_selectedCategory != -1 && m_entities != nullptr && !(m_selectedCategory == 0 && record.index == 0)) {
            if (IUpgradeEntity* entity = m_entities->GetEntity(GetUpgradeItem(m_selectedCategory, record.index), 1, 0))
                entity->Draw(&record, 0, 0, 0, 0, 0, 0, 0);
        }
        return kServed;
    }
    if (record.controlId == kFriendIconControl) {
        const int row = record.index;
        if (row >= 0 && static_cast<size_t>(row) < m_friendValues.size()) {
            const int kind = m_friendValues[static_cast<size_t>(row)].kind;
            IIconModule* icon = FindFriendKind(kind) != nullptr ? GetIconModule(kind) : nullptr;
            if (icon != nullptr) {
                icon->Draw(&record, 1, 0, -1);
                return kNotServed;
            }
        }
        return kServed;
    }
    return kNotServed;
}
