// The item logic (module "ItemLogic"): item names and kinds by item id; the item system
// with its bags, item objects and item views; the input system.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernel.h"

class IItemLogic : public IModule {
public:
    virtual const char* GetItemName(int itemId) = 0;
    virtual int GetItemKind(int itemId) = 0;

protected:
    ~IItemLogic() = default;
};

class IItem;

// Where a proxy item in a hand-in bag came from.
class IItemLink {
public:
    virtual IItem* GetItem() = 0;

protected:
    ~IItemLink() = default;
};

// How an item shows itself in a cell, and the link of a proxy to its source.
class IItemView {
public:
    // `record` is the draw hook's record, read by the host.
    virtual void Draw(const void* record, int mode, int r1, int r2, int r3, int r4, int r5, int r6) = 0;
    // Writes the terminated name and colour code, each within its size.
    virtual void GetName(char* name, int nameSize, char* colour, int colourSize) = 0;
    // Null when the item has no description.
    virtual const char* GetDescription(int r1, int r2, int r3) = 0;
    virtual void SetLink(int kind, int cell) = 0;
    virtual IItemLink* GetLink() = 0;
    virtual int GetLinkCell() = 0;

protected:
    ~IItemView() = default;
};

// A host item object: its values are numbered counts (2 the stack, 3 and 4 counts that
// hold it in place); its record is the host's packed item record.
class IItem {
public:
    virtual int GetTemplateId() = 0;
    virtual int GetValue(int n) = 0;
    virtual void SetValue(int n, int value) = 0;
    virtual const void* GetRecord() = 0;
    virtual IItemView* GetView() = 0;
    virtual int GetState() = 0;
    virtual void Release() = 0;

protected:
    ~IItem() = default;
};

// The fields of the host's item record that the library reads.
namespace item_record {
inline constexpr size_t kItemIdOffset = 0;
inline constexpr size_t kKindOffset = 573;  // uint16
inline constexpr size_t kAwardKeyOffset = 601;  // int16
inline constexpr size_t kSize = 603;
}  // namespace item_record

// A bag of cells; an item put into a bag belongs to the bag until removed.
class IBag {
public:
    virtual int GetCellCount() = 0;
    virtual IItem* GetItem(int cell) = 0;
    virtual void PutItem(int cell, IItem* item, int count) = 0;
    virtual void RemoveItem(int cell) = 0;
    virtual void Clear() = 0;
    // A free cell at or after `from`, up to `to` (-1: the last); negative when none.
    virtual int FindFreeCell(int from, int to) = 0;

protected:
    ~IBag() = default;
};

class IBagSet {
public:
    virtual IBag* GetBag(int bag, int reserved) = 0;
    virtual IItemView* GetCellView(int bag, int reserved, int cell) = 0;

protected:
    ~IBagSet() = default;
};

// The item system (its name stored scrambled): item objects and the player's bags.
class IItemSystem : public IModule {
public:
    // A new item object of the template, owned by the caller until put into a bag;
    // null when it cannot be made.
    virtual IItem* CreateItem(int kind, int itemId) = 0;
    virtual IBagSet* GetBagSet() = 0;
    virtual IItem* GetBagItem(int bag, int cell) = 0;
    // Null when the item id names no item.
    virtual IItem* MakeItem(int itemId) = 0;
    virtual const void* GetItemRecord(int itemId) = 0;
    // "name x amount" in the host's wording.
    virtual const char* FormatItemAmount(int itemId, int amount) = 0;
    // Writes the item's name, terminated within `size` bytes (empty for an unknown id).
    virtual void GetItemName(int itemId, char* buffer, int size) = 0;

protected:
    ~IItemSystem() = default;
};

// The byte of an item record where its terminated name starts.
inline constexpr int kItemRecordNameOffset = 28;

// The input system; precedes IModule in the host's object.
class IInputSystem {
public:
    virtual void GetCursorPos(int* x, int* y) = 0;

protected:
    virtual ~IInputSystem() = default;
};
