#include "ui/upgrade/FamilyUpgradeUILogic.h"

#include <algorithm>

#include "ByteStream.h"

int CFamilyUpgradeUILogic::GetItemLevel(int itemId)
{
    for (int i = 0; i < m_itemLevels.count; ++i) {
        const ItemLevelEntry& entry = m_itemLevels.entries[i];
        if (kinhall::LoadField<int32_t>(entry.itemId) == itemId)
            return entry.level;
    }
    return 0;
}

// The cap comes from the upgrade rows of the entity system and the upgrade item table,
// which this module does not look up yet; without them there is no effective level.
int CFamilyUpgradeUILogic::GetValidItemLevel(int) { return 0; }

void CFamilyUpgradeUILogic::StoreItemLevels(const ItemLevelList* levels)
{
    if (levels == nullptr)
        return;
    m_itemLevels = *levels;
    // The server's count is kept to the list it describes.
    m_itemLevels.count = std::min<uint8_t>(levels->count, kMaxItemLevels);
}

int CFamilyUpgradeUILogic::OnInit(SystemEvent*)
{
    const kinhall::PartnerLookUp partners[] = {JoinPublishers()};
    TakePartners(partners);
    return 0;
}

int CFamilyUpgradeUILogic::OnRelease(SystemEvent*) { return 0; }

int CFamilyUpgradeUILogic::OnMessageBoxResult(SystemEvent*) { return 0; }
