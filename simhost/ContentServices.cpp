#include "ContentServices.h"

#include <algorithm>

#include "host/Scene.h"

namespace simhost {

const char* MapDataHost::GetMapName(int mapId)
{
    const auto found = m_names.find(mapId);
    return found != m_names.end() ? found->second.c_str() : "";
}

void MapDataHost::SetSceneRecords(int mapId, const std::vector<std::string>& records)
{
    // Refilling a map drops its former list, so record pointers handed out for that map earlier
    // must no longer be used.
    std::vector<std::vector<unsigned char>>& stored = m_sceneRecords[mapId];
    stored.clear();
    for (const std::string& bytes : records) {
        // A short record gets zeros up to the structure's size, so reading a MapSceneRecord stays
        // inside the buffer; a longer one keeps all its bytes.
        std::vector<unsigned char> record(std::max(bytes.size(), sizeof(MapSceneRecord)), 0);
        std::copy(bytes.begin(), bytes.end(), record.begin());
        stored.push_back(std::move(record));
    }
}

int MapDataHost::GetSceneRecordCount(int mapId, int)
{
    const auto found = m_sceneRecords.find(mapId);
    return found != m_sceneRecords.end() ? static_cast<int>(found->second.size()) : 0;
}

const void* MapDataHost::GetSceneRecord(int mapId, int index, int)
{
    const auto found = m_sceneRecords.find(mapId);
    // The negative test must come before the cast, which would turn -1 into a huge unsigned index.
    if (found == m_sceneRecords.end() || index < 0 || static_cast<size_t>(index) >= found->second.size())
        return nullptr;
    return found->second[static_cast<size_t>(index)].data();
}

const void* SimTable::FindRow(int key, int)
{
    // The search runs in the order of adding, so a second row with the same key is reached only
    // through GetRowAt.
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
    // Indexing inserts a null pointer for a new number. Since the table is held by pointer in a
    // map, the returned reference stays good while further tables are added.
    std::unique_ptr<SimTable>& table = m_tables[tableId];
    if (table == nullptr)
        table = std::make_unique<SimTable>();
    return *table;
}

const void* ResourceHost::GetRecord(int id)
{
    const auto found = m_records.find(id);
    return found != m_records.end() ? found->second.data() : nullptr;
}

void ResourceHost::SetRecord(int id, std::string bytes)
{
    if (bytes.size() < kRowFloor)
        bytes.resize(kRowFloor, '\0');
    m_records[id] = std::move(bytes);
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
    // The null test comes first because building a std::string from a null pointer is undefined.
    return tableName != nullptr ? &Table(tableName) : nullptr;
}

void SimTable::AddRow(TableRow row)
{
    // A 10-byte row grows to 1024 bytes, while a 2000-byte row is kept whole.
    if (row.bytes.size() < kRowFloor)
        row.bytes.resize(kRowFloor, '\0');
    m_rows.push_back(std::move(row));
}

SimEntity::SimEntity(EntityInfo info, RecordLog& records) : m_info(std::move(info)), m_records(records)
{
    // The loop reads m_info because the parameter has already been moved from.
    for (const auto& [level, text] : m_info.levelTexts) {
        std::string record(kLevelInfoSize, '\0');
        // The text starts at byte 247 of a zeroed record, so a zero ends it: a 5-byte text fills
        // bytes 247 to 251 and byte 252 stays 0.
        record.replace(kLevelTextOffset, std::min(text.size(), kLevelInfoSize - kLevelTextOffset - 1), text);
        m_levelRecords[level] = std::move(record);
    }
    m_infoRecord.assign(kEntityInfoSize, '\0');
    m_infoRecord[kInfoKindOffset] = static_cast<char>(m_info.infoKind);
}

const void* SimEntity::GetLevelInfo(int level)
{
    const auto found = m_levelRecords.find(level);
    return found != m_levelRecords.end() ? found->second.data() : nullptr;
}

void SimEntity::Draw(const void*, int, int, int, int, int, int, int)
{
    m_records.Add(Record {"draw", {}}.Number("entity", m_info.id));
}

void EntityHost::AddEntity(EntityInfo info)
{
    // The id is copied first because info is moved into the new entity below.
    const int id = info.id;
    // This destroys the former template of that id, so pointers to it from GetEntity end here. The
    // replacement goes to the back, which can change the indexes within its kind.
    std::erase_if(m_entities, [id](const std::unique_ptr<SimEntity>& entity) { return entity->Info().id == id; });
    m_entities.push_back(std::make_unique<SimEntity>(std::move(info), m_records));
}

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
    // The list is rebuilt at each call, in the order of adding, so an index holds only until the
    // next AddEntity.
    const std::vector<SimEntity*> entities = OfKind(kind);
    if (index < 0 || index >= static_cast<int>(entities.size()))
        return 0;
    return entities[static_cast<size_t>(index)]->Info().id;
}

const char* ItemLogicHost::GetItemName(int itemId)
{
    const auto found = m_templates.find(itemId);
    return found != m_templates.end() ? found->second.name.c_str() : "";
}

int ItemLogicHost::GetItemKind(int itemId)
{
    const auto found = m_templates.find(itemId);
    return found != m_templates.end() ? found->second.kind : 0;
}

void TerritoryHost::SetFamilyFlag(int flag) { m_records.Add(Record {"territory", {}}.Number("flag", flag)); }

}  // namespace simhost

namespace simhost {

void IconModule::SetImage(int image)
{
    m_image = image;
    m_records.Add(Record {"icon", {}}.Text("call", "image").Number("id", GetId()).Number("image", image));
}

void IconModule::Draw(const void*, int, int, int)
{
    // The image is the one last given to SetImage, or 0 if there was none.
    m_records.Add(Record {"icon", {}}.Text("call", "draw").Number("id", GetId()).Number("image", m_image));
}

}  // namespace simhost
