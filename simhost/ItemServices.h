// The simulated client's items: item templates, item objects with their views and links,
// the bags of cells they sit in, and the item system (module "ItemSystem.ItemMgr") over
// them; also the input system (the cursor) and a module that is only looked up. A
// scenario fills the bags (host.item) and reads them back (host.bag).
//
// The item system owns every item object it makes: Release only counts (and records the
// release of an item made by item id), so that a library that releases too much or too
// little shows it in the records, never crashes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ContentServices.h"
#include "HostService.h"
#include "ModuleNames.h"
#include "Records.h"
#include "host/Items.h"

namespace simhost {

class SimItem;
class ItemHost;

// The link of a proxy to a cell of the player's bag: the item there when asked.
class SimItemLink final : public IItemLink {
public:
    SimItemLink(ItemHost& items, int cell) : m_items(items), m_cell(cell) {}

    IItem* GetItem() override;
    int Cell() const { return m_cell; }

private:
    ItemHost& m_items;
    int m_cell;
};

class SimItemView final : public IItemView {
public:
    SimItemView(SimItem& item, ItemHost& items, RecordLog& records) : m_item(item), m_items(items), m_records(records) {}

    // Recorded as item_draw {id, mode, control, cell}.
    void Draw(const void* record, int mode, int, int, int, int, int, int) override;
    void GetName(char* name, int nameSize, char* colour, int colourSize) override;
    const char* GetDescription(int, int, int) override;
    void SetLink(int kind, int cell) override;
    IItemLink* GetLink() override { return m_link.get(); }
    int GetLinkCell() override { return m_link != nullptr ? m_link->Cell() : 0; }

private:
    SimItem& m_item;
    ItemHost& m_items;
    RecordLog& m_records;
    std::unique_ptr<SimItemLink> m_link;
};

class SimItem final : public IItem {
public:
    SimItem(int templateId, const ItemTemplate& facts, ItemHost& items, RecordLog& records);

    int GetTemplateId() override { return m_templateId; }
    int GetValue(int n) override;
    void SetValue(int n, int value) override { m_values[n] = value; }
    const void* GetRecord() override { return m_record.data(); }
    IItemView* GetView() override { return &m_view; }
    int GetState() override { return m_state; }
    void Release() override;

    void SetState(int state) { m_state = state; }
    // From now on each release is recorded as item {call = "release", id}.
    void RecordReleases() { m_recordsReleases = true; }
    const ItemTemplate& Facts() const { return m_facts; }
    int Releases() const { return m_releases; }

private:
    int m_templateId;
    ItemTemplate m_facts;
    std::string m_record;
    std::map<int, int> m_values;
    int m_state = 0;
    int m_releases = 0;
    bool m_recordsReleases = false;
    RecordLog& m_records;
    SimItemView m_view;
};

class SimBag final : public IBag {
public:
    static constexpr int kCells = 16;

    int GetCellCount() override { return kCells; }
    IItem* GetItem(int cell) override;
    // The item's stack value becomes the count.
    void PutItem(int cell, IItem* item, int count) override;
    void RemoveItem(int cell) override;
    void Clear() override { m_cells.clear(); }
    int FindFreeCell(int from, int to) override;

    SimItem* ItemAt(int cell) const;
    const std::map<int, SimItem*>& Cells() const { return m_cells; }

private:
    std::map<int, SimItem*> m_cells;
};

class ItemHost final : public HostService<IItemSystem>, public IBagSet {
public:
    ItemHost(int id, ItemLogicHost& logic, RecordLog& records)
        : HostService(module_names::kItemSystem, id), m_logic(logic), m_records(records)
    {
    }

    IItem* CreateItem(int kind, int itemId) override;
    IBagSet* GetBagSet() override { return this; }
    IItem* GetBagItem(int bag, int cell) override;
    // Every item id makes an item object, recorded as item {call = "make", id}.
    IItem* MakeItem(int itemId) override;
    // The item logic's name at byte kItemRecordNameOffset; null for an item without a name.
    const void* GetItemRecord(int itemId) override;
    const char* FormatItemAmount(int itemId, int amount) override;
    void GetItemName(int itemId, char* buffer, int size) override;

    IBag* GetBag(int bag, int) override { return &Bag(bag); }
    IItemView* GetCellView(int bag, int, int cell) override;

    // While set, CreateItem makes nothing (host.fail_items).
    void SetFailing(bool failing) { m_failing = failing; }
    // The item logic's template of the id.
    ItemTemplate& Template(int itemId) { return m_logic.Template(itemId); }
    SimBag& Bag(int bag);
    // A new item of the template in the cell, replacing what was there; made even while
    // CreateItem fails.
    SimItem& Put(int bag, int cell, int itemId, int count);
    const std::vector<std::unique_ptr<SimItem>>& Made() const { return m_made; }

private:
    ItemLogicHost& m_logic;
    RecordLog& m_records;
    std::map<int, SimBag> m_bags;
    std::vector<std::unique_ptr<SimItem>> m_made;
    bool m_failing = false;
    std::map<int, std::string> m_itemRecords;
    std::string m_amountText;
};

class InputHost final : public IInputSystem, public HostService<IModule> {
public:
    explicit InputHost(int id) : HostService(module_names::kInputSystem, id) {}

    void SetCursor(int x, int y)
    {
        m_x = x;
        m_y = y;
    }
    void GetCursorPos(int* x, int* y) override;

private:
    int m_x = 0;
    int m_y = 0;
};

// Found by name and never called.
class CharacterViewHost final : public HostService<IModule> {
public:
    explicit CharacterViewHost(int id) : HostService(module_names::kCharacterView, id) {}
};

}  // namespace simhost
