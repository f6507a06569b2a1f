// The family upgrade window: hall, buildings and technologies.
#pragma once

#include <cstdint>

#include "protocol/FamilyRecords.h"
#include "ui/UILogic.h"

class IFamilyUpgradeUILogic : public IModule {
public:
    // The level stored for a building or technology; 0 when none is stored.
    virtual int GetItemLevel(int itemId) = 0;
    // The stored level as far as the family hall allows it.
    virtual int GetValidItemLevel(int itemId) = 0;
    virtual ~IFamilyUpgradeUILogic() = default;
};

class CFamilyUpgradeUILogic final : public kinhall::UILogic<CFamilyUpgradeUILogic, IFamilyUpgradeUILogic> {
public:
    int GetItemLevel(int itemId) override;
    int GetValidItemLevel(int itemId) override;

    // Takes the item-level list of a family-info record.
    void StoreItemLevels(const ItemLevelList* levels);

private:
    int OnInit(SystemEvent* event);
    int OnRelease(SystemEvent* event);
    int OnMessageBoxResult(SystemEvent* event);

    ItemLevelList m_itemLevels {};

public:
    static constexpr EventMapEntry<CFamilyUpgradeUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyUpgradeUILogic::OnInit},
        {host_events::kShutdown, &CFamilyUpgradeUILogic::OnRelease},
        {host_events::kMessageBoxAnswered, &CFamilyUpgradeUILogic::OnMessageBoxResult},
        {},
    };
};
