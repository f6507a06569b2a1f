// The item logic (module "ItemLogic"): item names and kinds by item id.
#pragma once

#include "kernel.h"

class IItemLogic : public IModule {
public:
    virtual const char* GetItemName(int itemId) = 0;
    virtual int GetItemKind(int itemId) = 0;

protected:
    ~IItemLogic() = default;
};

// One item object of the item system, made for an item id and released by its maker.
class IItem {
public:
    virtual int GetTemplateId() = 0;
    virtual void Release() = 0;

protected:
    ~IItem() = default;
};

// The item system: item objects, item records (the name at byte 28) and amount texts.
class IItemSystem : public IModule {
public:
    // Null when the item id names no item.
    virtual IItem* MakeItem(int itemId) = 0;
    virtual const void* GetItemRecord(int itemId) = 0;
    // "name x amount" in the host's wording.
    virtual const char* FormatItemAmount(int itemId, int amount) = 0;

protected:
    ~IItemSystem() = default;
};

// The byte of an item record where its terminated name starts.
inline constexpr int kItemRecordNameOffset = 28;
