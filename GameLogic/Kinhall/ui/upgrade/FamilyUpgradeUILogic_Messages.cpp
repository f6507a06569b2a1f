#include <algorithm>
#include <cstring>
#include <span>

#include "FormatTextSafe.h"
#include "Scramble.h"
#include "UICallbackNames.h"
#include "host/GameUI.h"
#include "host/Items.h"
#include "host/Remind.h"
#include "model/Family.h"
#include "texts/GbkTexts.h"
#include "ui/WindowPeers.h"
#include "ui/upgrade/FamilyUpgradeUILogic.h"

namespace {

constexpr int kStartTip = 52302;
constexpr int kStartTipSize = 256;
constexpr int kUpgradeDataPart = 1;
constexpr int kUpgradeChangedPart = 2;
constexpr int kFriendWindowPart = 1;
// Only this hall state puts the hall into the view; finishing or cancelling the hall upgrade sets
// the ended state instead.
constexpr uint8_t kHallRunning = 3;
constexpr uint8_t kHallEnded = 2;
// The queue's id of the hall upgrade; a cancellation names the hall with 0.
constexpr int32_t kHallQueueId = 1;
constexpr int32_t kHallCancelId = 0;
// m_pendingStart is copied from the confirmed target, so these two values must stay equal to the
// hall and no-target values used there.
constexpr int32_t kHallPending = 0;
constexpr int32_t kNothingPending = -1;

}  // namespace

void CFamilyUpgradeUILogic::OnFamilyUpgradeMessage(const FamilyUpgradeMessage* message)
{
    if (message == nullptr)
        return;
    switch (message->type) {
    case UpgradeMessageType::kStartItem:
        ReplaceBlock(message->block);
        RefreshUpgradeWindow(kUpgradeChangedPart);
        ShowStartTip();
        return;
    case UpgradeMessageType::kUpgradeData:
        // The days come before the view, whose callback 179 lets the main window read them.
        m_block = message->block.block;
        if (IFamily* family = kinhall::peers::MainFamily())
            family->SetDaysUnmaintained(m_block.daysUnmaintained);
        RefreshUpgradeView();
        for (int i = 0; i < std::min<int>(m_block.stockCount, kMaterialEntries); ++i)
            CacheItemObject(m_block.stock[i].itemId.get());
        RefreshUpgradeWindow(kUpgradeDataPart);
        return;
    case UpgradeMessageType::kStartHall:
        ReplaceBlock(message->block);
        RefreshUpgradeWindow(kUpgradeChangedPart);
        return;
    case UpgradeMessageType::kLevelsChanged: return ChangeLevels(message->levelsChanged);
    case UpgradeMessageType::kFamilyLevelDown: return ChangeFamilyLevel(-1);
    case UpgradeMessageType::kHallFinished: return ChangeFamilyLevel(+1);
    case UpgradeMessageType::kCancel: return EndUpgrade(message->cancelled);
    case UpgradeMessageType::kMaterialSum: return TakeMaterialSum(message->materialSum);
    case UpgradeMessageType::kExchangeMaterial:
    default: return;
    }
}

// The server refused the start: no later block may report it as started.
void CFamilyUpgradeUILogic::OnFamilyUpgradeFailed(const FamilyUpgradeMessage*)
{
    // Clearing the pending start makes ShowStartTip return early when the next start message
    // arrives.
    m_pendingStart = kNothingPending;
    m_confirmTarget = kNothingPending;
}

void CFamilyUpgradeUILogic::OnFamilyFriendValuesFailed(const FriendValuesMessage*) { m_friendRequestPending = false; }

void CFamilyUpgradeUILogic::ReplaceBlock(const UpgradeBlockMessage& message)
{
    m_block = message.block;
    RefreshUpgradeView();
}

void CFamilyUpgradeUILogic::RefreshUpgradeWindow(int part)
{
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kOpenFamilyUpgradeDlg, m_partFormat.Get(), part);
}

// Shows the tip only for a start this client confirmed; a start message without a pending target
// changes the block but stays silent.
void CFamilyUpgradeUILogic::ShowStartTip()
{
    if (m_tipHost == nullptr || m_pendingStart == kNothingPending)
        return;
    char text[kStartTipSize] = {};
    // The tip names the level being worked towards, one above the current one: an item stored at
    // level 3 is announced with 4. The hall takes its number from the family level, as it has no
    // entry in the item list.
    if (m_pendingStart == kHallPending)
        kinhall::FormatTextSafe(text, sizeof text, true, UNSCRAMBLED(gbk::kUpgradeLevelNameFormat),
                                GetFamilyLevel() + 1, UNSCRAMBLED(gbk::kFamilyHallName));
    else
        kinhall::FormatTextSafe(text, sizeof text, true, UNSCRAMBLED(gbk::kUpgradeLevelNameFormat),
                                GetItemLevel(m_pendingStart) + 1, GetEntityName(m_pendingStart));
    m_tipHost->ShowTipFormatted(kTipReserved, kStartTip, UNSCRAMBLED("%s"), text);
    // Reset after use, so a further start message does not repeat the tip.
    m_pendingStart = kNothingPending;
}

void CFamilyUpgradeUILogic::ChangeLevels(const LevelsChangedMessage& message)
{
    for (int change = 0; change < message.count; ++change) {
        const ItemLevelEntry& changed = message.levels[change];
        for (int i = 0; i < LevelCount(); ++i) {
            ItemLevelEntry& entry = m_block.itemLevels.entries[i];
            if (entry.itemId.get() == changed.itemId.get())
                entry.level = changed.level;
        }
    }
    const std::span<const UpgradeQueueEntry> current = QueuedUpgrades();
    std::vector<UpgradeQueueEntry> queue(current.begin(), current.end());
    for (int change = 0; change < message.count; ++change) {
        const int32_t id = message.levels[change].itemId.get();
        const auto finished = std::find_if(queue.begin(), queue.end(), [id](const UpgradeQueueEntry& entry) {
            return entry.itemId.get() == id;
        });
        if (finished != queue.end())
            queue.erase(finished);
    }
    KeepQueue(queue);
    RefreshUpgradeView();
    RefreshUpgradeWindow(kUpgradeChangedPart);
}

void CFamilyUpgradeUILogic::ChangeFamilyLevel(int step)
{
    IFamily* family = kinhall::peers::MainFamily();
    if (family == nullptr)
        return;
    family->SetFamilyLevel(family->GetFamilyLevel() + step);
    if (step > 0) {
        m_block.hallState = kHallEnded;
        m_block.hallElapsedSeconds.set(0);
        RefreshUpgradeView();
    }
    RefreshUpgradeWindow(kUpgradeChangedPart);
}

void CFamilyUpgradeUILogic::EndUpgrade(const UpgradeCancelledMessage& message)
{
    const int32_t id = message.itemId.get();
    if (id == kHallCancelId)
        m_block.hallState = kHallEnded;
    else {
        const std::span<const UpgradeQueueEntry> current = QueuedUpgrades();
        std::vector<UpgradeQueueEntry> queue(current.begin(), current.end());
        std::erase_if(queue, [id](const UpgradeQueueEntry& entry) {
            const int32_t queued = entry.itemId.get();
            return queued == 0 || queued == id;
        });
        KeepQueue(queue);
    }
    RefreshUpgradeView();
    RefreshUpgradeWindow(kUpgradeChangedPart);
}

void CFamilyUpgradeUILogic::TakeMaterialSum(const MaterialSumMessage& message)
{
    if (m_family == nullptr)
        return;
    FamilyRecord* record = m_family->GetFamilyRecord();
    if (record == nullptr)
        return;
    // The copy takes its length from the message, so the record's field must be at least that
    // large. It precedes the event, whose listeners are told that the numbers changed.
    std::memcpy(record->materialReserved, &message.materials, sizeof message.materials);
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kUpdateMaterialNum, "");
}

std::span<const UpgradeQueueEntry> CFamilyUpgradeUILogic::QueuedUpgrades() const
{
    const auto count = static_cast<size_t>(std::min<int>(m_block.queueCount, kMaxQueuedUpgrades));
    return {m_block.queue, count};
}

// Expects at most kMaxQueuedUpgrades entries, which holds for a shortened copy from QueueEntries.
// Zeroing first removes leftovers: keeping one of two entries leaves the second slot empty.
void CFamilyUpgradeUILogic::KeepQueue(const std::vector<UpgradeQueueEntry>& kept)
{
    std::memset(m_block.queue, 0, sizeof m_block.queue);
    m_block.queueCount = static_cast<uint8_t>(kept.size());
    std::copy(kept.begin(), kept.end(), m_block.queue);
}

void CFamilyUpgradeUILogic::RefreshUpgradeView()
{
    std::memset(m_view, 0, sizeof m_view);
    const std::span<const UpgradeQueueEntry> queue = QueuedUpgrades();
    std::copy(queue.begin(), queue.end(), m_view);
    const size_t next = queue.size();
    if (next < kMaxQueuedUpgrades && m_block.hallState == kHallRunning) {
        UpgradeQueueEntry& hall = m_view[next];
        hall.itemId.set(kHallQueueId);
        hall.targetLevel = static_cast<uint8_t>(GetFamilyLevel() + 1);
        hall.elapsedSeconds = m_block.hallElapsedSeconds;
    }
    const int32_t firstElapsed = m_view[0].elapsedSeconds.get();
    const int32_t secondElapsed = m_view[1].elapsedSeconds.get();
    // The upgrade nearer its start shows first; an empty second entry never moves up.
    if (secondElapsed != 0 && secondElapsed < firstElapsed)
        std::swap(m_view[0], m_view[1]);
    CopyQueueToRecord();
}

void CFamilyUpgradeUILogic::CopyQueueToRecord()
{
    FamilyRecord* record = m_family != nullptr ? m_family->GetFamilyRecord() : nullptr;
    if (record == nullptr)
        return;
    const std::span<const UpgradeQueueEntry> queue = QueuedUpgrades();
    record->queueCount = static_cast<uint8_t>(queue.size());
    std::copy(queue.begin(), queue.end(), record->queue);
    record->hallElapsedSeconds = m_block.hallElapsedSeconds;
    kinhall::peers::RefreshFamilyInfo();
}

void CFamilyUpgradeUILogic::OnFamilyFriendValues(const FriendValuesMessage* message)
{
    if (message == nullptr || message->type != FriendValuesType::kValues)
        return;
    for (FriendKindValue& element : m_friendValues)
        element.value = 0;
    for (int i = 0; i < message->count; ++i) {
        const FriendValueEntry& entry = message->entries[i];
        for (FriendKindValue& element : m_friendValues) {
            if (element.kind == entry.kind)
                element.value = entry.value.get();
        }
    }
    if (m_gameUI != nullptr && m_friendRequestPending) {
        m_gameUI->FireUIEvent(ui_callback::kOpenFamilyFriendDlg, m_partFormat.Get(), kFriendWindowPart);
        m_friendRequestPending = false;
    }
}

IItem* CFamilyUpgradeUILogic::CacheItemObject(int itemId)
{
    if (itemId == 0)
        return nullptr;
    // The first object of the template, as the objects were made.
    const auto known = std::find_if(m_itemObjects.begin(), m_itemObjects.end(),
                                    [itemId](const ItemObject& object) { return object.templateId == itemId; });
    if (known != m_itemObjects.end())
        return known->item;
    IItem* made = m_items != nullptr ? m_items->MakeItem(itemId) : nullptr;
    // The host may hand out an object of another template than asked for; it is found by its own.
    if (made != nullptr)
        m_itemObjects.push_back({made->GetTemplateId(), made});
    return made;
}

int CFamilyUpgradeUILogic::StockAmount(int32_t itemId) const
{
    for (const MaterialStockEntry& entry : m_block.stock) {
        if (entry.itemId.get() == itemId)
            return entry.amount.get();
    }
    return 0;
}
