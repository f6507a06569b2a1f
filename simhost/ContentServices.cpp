#include "ContentServices.h"

#include <algorithm>

namespace simhost {

const char* MapDataHost::GetMapName(int mapId)
{
    const auto found = m_names.find(mapId);
    return found != m_names.end() ? found->second.c_str() : "";
}

void SimTable::AddRow(TableRow row)
{
    if (row.bytes.size() < kMinimumRowSize)
        row.bytes.resize(kMinimumRowSize, '\0');
    m_rows.push_back(std::move(row));
}

const void* SimTable::FindRow(int key, int)
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const TableRow& row) { return row.key == key; });
    return found != m_rows.end() ? found->bytes.data() : nullptr;
}

const void* SimTable::GetRowAt(int index)
{
    if (index < 0 || index >= GetRowCount())
        return nullptr;
    return m_rows[static_cast<size_t>(index)].bytes.data();
}

SimTable& ResourceHost::Table(int tableId)
{
    std::unique_ptr<SimTable>& table = m_tables[tableId];
    if (table == nullptr)
        table = std::make_unique<SimTable>();
    return *table;
}

SimTable& ConfigHost::Table(const std::string& name)
{
    std::unique_ptr<SimTable>& table = m_tables[name];
    if (table == nullptr)
        table = std::make_unique<SimTable>();
    return *table;
}

IDataTable* ConfigHost::GetTable(const char* tableName)
{
    return tableName != nullptr ? &Table(tableName) : nullptr;
}

void SimEntity::Draw(const void*, int, int, int, int, int, int, int)
{
    m_records.Add(Record {"draw", {}}.Number("entity", m_info.id));
}

void EntityHost::AddEntity(EntityInfo info) { m_entities.push_back(std::make_unique<SimEntity>(std::move(info), m_records)); }

IUpgradeEntity* EntityHost::GetEntity(int entityId, int, int)
{
    for (const auto& entity : m_entities)
        if (entity->Info().id == entityId)
            return entity.get();
    return nullptr;
}

std::vector<SimEntity*> EntityHost::OfKind(int kind) const
{
    std::vector<SimEntity*> entities;
    for (const auto& entity : m_entities)
        if (entity->Info().kind == kind)
            entities.push_back(entity.get());
    return entities;
}

int EntityHost::GetEntityCount(int kind) { return static_cast<int>(OfKind(kind).size()); }

int EntityHost::GetEntityIdAt(int kind, int index)
{
    const std::vector<SimEntity*> entities = OfKind(kind);
    if (index < 0 || index >= static_cast<int>(entities.size()))
        return 0;
    return entities[static_cast<size_t>(index)]->Info().id;
}

const char* ItemLogicHost::GetItemName(int itemId)
{
    const auto found = m_items.find(itemId);
    return found != m_items.end() ? found->second.name.c_str() : "";
}

int ItemLogicHost::GetItemKind(int itemId)
{
    const auto found = m_items.find(itemId);
    return found != m_items.end() ? found->second.kind : 0;
}

void TerritoryHost::SetFamilyFlag(int flag) { m_records.Add(Record {"territory", {}}.Number("flag", flag)); }

}  // namespace simhost
