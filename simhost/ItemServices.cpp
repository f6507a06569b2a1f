#include "ItemServices.h"

#include <algorithm>
#include <cstring>

#include "host/GameUI.h"

namespace simhost {

namespace {

// The key under which PutItem stores a cell's count among the item's values.
constexpr int kStackValue = 2;
constexpr int kPlayerBag = 1;

// The terminated text cut to the buffer; nothing for a buffer without room.
void CopyInto(char* buffer, int size, const std::string& text)
{
    if (buffer == nullptr || size <= 0)
        return;
    // One byte is held back for the terminator: a size of 8 takes at most 7 bytes of text, and a
    // size of 1 gives an empty text.
    const size_t length = std::min(text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

std::string ItemRecord(int templateId, const ItemTemplate& facts)
{
    // Zero-filled first, so the bytes between the three fields read as 0.
    std::string record(item_record::kSize, '\0');
    const uint32_t id = static_cast<uint32_t>(templateId);
    const uint16_t kind = static_cast<uint16_t>(facts.kind);
    // Only the low 16 bits survive: an award key of 65537 is stored as 1.
    const int16_t awardKey = static_cast<int16_t>(facts.awardKey);
    std::memcpy(&record[item_record::kItemIdOffset], &id, sizeof id);
    std::memcpy(&record[item_record::kKindOffset], &kind, sizeof kind);
    std::memcpy(&record[item_record::kAwardKeyOffset], &awardKey, sizeof awardKey);
    return record;
}

}  // namespace

// Looked up on each call, so the answer follows what the cell holds now, and is null once it is
// empty.
IItem* SimItemLink::GetItem() { return m_items.Bag(kPlayerBag).ItemAt(m_cell); }

void SimItemView::Draw(const void* record, int mode, int, int, int, int, int, int)
{
    // A null record is still logged, with control and cell 0.
    CellDraw cell {};
    if (record != nullptr)
        std::memcpy(&cell, record, sizeof cell);
    m_records.Add(Record {"item_draw", {}}
                      .Number("id", m_item.GetTemplateId())
                      .Number("mode", mode)
                      .Number("control", cell.controlId)
                      .Number("cell", cell.index));
}

void SimItemView::GetName(char* name, int nameSize, char* colour, int colourSize)
{
    CopyInto(name, nameSize, m_item.Facts().name);
    // Without a colour in the template the caller's colour buffer is left untouched, not emptied.
    if (!m_item.Facts().colour.empty())
        CopyInto(colour, colourSize, m_item.Facts().colour);
}

const char* SimItemView::GetDescription(int, int, int)
{
    return m_item.Facts().description.empty() ? nullptr : m_item.Facts().description.c_str();
}

// The earlier link is destroyed here, so a pointer taken from GetLink before this call must not be
// used after it.
void SimItemView::SetLink(int, int cell) { m_link = std::make_unique<SimItemLink>(m_items, cell); }

// The view gets *this while the item is still being built; that works because it only stores the
// reference.
SimItem::SimItem(int templateId, const ItemTemplate& facts, ItemHost& items, RecordLog& records)
    : m_templateId(templateId),
      m_facts(facts),
      m_record(ItemRecord(templateId, facts)),
      m_records(records),
      m_view(*this, items, records)
{
}

void SimItem::Release()
{
    ++m_releases;
    if (m_recordsReleases)
        m_records.Add(Record {"item", {}}.Text("call", "release").Number("id", m_templateId));
}

int SimItem::GetValue(int n)
{
    // Uses find so that reading an unset value gives 0 without adding an entry.
    const auto found = m_values.find(n);
    return found != m_values.end() ? found->second : 0;
}

IItem* SimBag::GetItem(int cell) { return ItemAt(cell); }

SimItem* SimBag::ItemAt(int cell) const
{
    const auto found = m_cells.find(cell);
    return found != m_cells.end() ? found->second : nullptr;
}

void SimBag::PutItem(int cell, IItem* item, int count)
{
    auto* simItem = dynamic_cast<SimItem*>(item);
    // A null item, an item of another class or a cell outside 0 to 15 leaves the bag unchanged.
    if (simItem == nullptr || cell < 0 || cell >= kCells)
        return;
    // The count lives in the item, not the cell: one item put in two cells shows the last count in
    // both.
    simItem->SetValue(kStackValue, count);
    m_cells[cell] = simItem;
}

void SimBag::RemoveItem(int cell) { m_cells.erase(cell); }

int SimBag::FindFreeCell(int from, int to)
{
    // A negative or too large end means the last cell: from 3 to -1 searches cells 3 to 15. A
    // start beyond the end finds nothing and gives -1.
    const int last = to < 0 || to >= kCells ? kCells - 1 : to;
    for (int cell = std::max(from, 0); cell <= last; ++cell)
        if (m_cells.find(cell) == m_cells.end())
            return cell;
    return -1;
}

IItem* ItemHost::CreateItem(int, int itemId)
{
    if (m_failing)
        return nullptr;
    m_made.push_back(std::make_unique<SimItem>(itemId, Template(itemId), *this, m_records));
    return m_made.back().get();
}

IItem* ItemHost::MakeItem(int itemId)
{
    m_records.Add(Record {"item", {}}.Text("call", "make").Number("id", itemId));
    m_made.push_back(std::make_unique<SimItem>(itemId, Template(itemId), *this, m_records));
    m_made.back()->RecordReleases();
    return m_made.back().get();
}

const void* ItemHost::GetItemRecord(int itemId)
{
    const std::string name = m_logic.GetItemName(itemId);
    if (name.empty())
        return nullptr;
    std::string& record = m_itemRecords[itemId];
    record.assign(kItemRecordNameOffset, '\0');
    record += name;
    return record.c_str();
}

void ItemHost::GetItemName(int itemId, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return;
    const std::string name = m_logic.GetItemName(itemId);
    const size_t length = std::min(name.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
}

const char* ItemHost::FormatItemAmount(int itemId, int amount)
{
    const std::string name = m_logic.GetItemName(itemId);
    m_amountText = (name.empty() ? "#" + std::to_string(itemId) : name) + " x" + std::to_string(amount);
    return m_amountText.c_str();
}

IItem* ItemHost::GetBagItem(int bag, int cell) { return Bag(bag).ItemAt(cell); }

IItemView* ItemHost::GetCellView(int bag, int, int cell)
{
    SimItem* item = Bag(bag).ItemAt(cell);
    return item != nullptr ? item->GetView() : nullptr;
}

// A bag comes into being, empty, when its number is first used; map references stay valid as more
// are added.
SimBag& ItemHost::Bag(int bag) { return m_bags[bag]; }

SimItem& ItemHost::Put(int bag, int cell, int itemId, int count)
{
    m_made.push_back(std::make_unique<SimItem>(itemId, Template(itemId), *this, m_records));
    SimItem& item = *m_made.back();
    Bag(bag).PutItem(cell, &item, count);
    return item;
}

void InputHost::GetCursorPos(int* x, int* y)
{
    if (x != nullptr)
        *x = m_x;
    if (y != nullptr)
        *y = m_y;
}

}  // namespace simhost
