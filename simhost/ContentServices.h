// The simulated client's game content: map names, configuration tables, entity
// templates of buildings and technologies, item names and kinds, and the territory
// module. A test or scenario fills in what it needs; what is not filled in is absent
// (an empty name, no row, no entity).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HostService.h"
#include "ModuleNames.h"
#include "Records.h"
#include "host/Entities.h"
#include "host/Items.h"
#include "host/Map.h"
#include "host/Tables.h"
#include "host/Territory.h"

namespace simhost {

class MapDataHost final : public HostService<IMapData> {
public:
    explicit MapDataHost(int id) : HostService(module_names::kMapData, id) {}

    void SetMapName(int mapId, std::string name) { m_names[mapId] = std::move(name); }

    const char* GetMapName(int mapId) override;
    // No map of the simulated client holds scene records.
    int GetSceneRecordCount(int, int) override { return 0; }
    const void* GetSceneRecord(int, int, int) override { return nullptr; }

private:
    std::map<int, std::string> m_names;
};

// A row is a packed host record, found by its key.
struct TableRow {
    int key;
    std::string bytes;
};

// A row shorter than kMinimumRowSize is zero-filled to it, as the host's records are
// never shorter than the fields a reader knows.
class SimTable final : public IDataTable {
public:
    static constexpr size_t kMinimumRowSize = 1024;

    void AddRow(TableRow row);
    void Clear() { m_rows.clear(); }

    // The first row of that key; which column the key is in is the table's own affair.
    const void* FindRow(int key, int column) override;
    const void* GetRowAt(int index) override;
    int GetRowCount() override { return static_cast<int>(m_rows.size()); }

private:
    std::vector<TableRow> m_rows;
};

// The resource manager's numbered tables, found by key.
class ResourceHost final : public HostService<IResourceMgr> {
public:
    explicit ResourceHost(int id) : HostService(module_names::kResourceMgr, id) {}

    // The table of that number, made empty on first use.
    SimTable& Table(int tableId);

    IDataTable* GetTable(int tableId) override { return &Table(tableId); }
    const void* FindRow(int tableId, int key, int column) override { return Table(tableId).FindRow(key, column); }
    // The simulated client keeps no records by id.
    const void* GetRecord(int) override { return nullptr; }

private:
    std::map<int, std::unique_ptr<SimTable>> m_tables;
};

class ConfigHost final : public HostService<IConfigSystem> {
public:
    explicit ConfigHost(int id) : HostService(module_names::kConfig, id) {}

    // The table of that name, made empty on first use.
    SimTable& Table(const std::string& name);

    // Every table the library asks for exists, empty unless filled in.
    IDataTable* GetTable(const char* tableName) override;

private:
    std::map<std::string, std::unique_ptr<SimTable>> m_tables;
};

struct EntityInfo {
    int id = 0;
    int kind = 0;
    std::string name;
    int maxLevel = 0;
};

class SimEntity final : public IUpgradeEntity {
public:
    SimEntity(EntityInfo info, RecordLog& records) : m_info(std::move(info)), m_records(records) {}

    const EntityInfo& Info() const { return m_info; }

    const char* GetName() override { return m_info.name.c_str(); }
    // The simulated templates describe no level in detail.
    const void* GetLevelInfo(int) override { return nullptr; }
    void Draw(const void*, int, int, int, int, int, int, int) override;
    int GetMaxLevel() override { return m_info.maxLevel; }
    const void* GetInfo() override { return nullptr; }

private:
    EntityInfo m_info;
    RecordLog& m_records;
};

class EntityHost final : public HostService<IEntitySystem> {
public:
    EntityHost(int id, RecordLog& records) : HostService(module_names::kEntitySystem, id), m_records(records) {}

    void AddEntity(EntityInfo info);

    IUpgradeEntity* GetEntity(int entityId, int, int) override;
    int GetEntityCount(int kind) override;
    // 0 past the entities of that kind.
    int GetEntityIdAt(int kind, int index) override;
    int GetLevelValue(int, int) override { return 0; }

private:
    std::vector<SimEntity*> OfKind(int kind) const;

    RecordLog& m_records;
    std::vector<std::unique_ptr<SimEntity>> m_entities;
};

struct ItemInfo {
    std::string name;
    int kind = 0;
};

class ItemLogicHost final : public HostService<IItemLogic> {
public:
    explicit ItemLogicHost(int id) : HostService(module_names::kItemLogic, id) {}

    void AddItem(int itemId, ItemInfo item) { m_items[itemId] = std::move(item); }

    const char* GetItemName(int itemId) override;
    int GetItemKind(int itemId) override;

private:
    std::map<int, ItemInfo> m_items;
};

class TerritoryHost final : public HostService<ITerritorySystem> {
public:
    TerritoryHost(int id, RecordLog& records) : HostService(module_names::kTerritory, id), m_records(records) {}

    void SetFamilyFlag(int flag) override;

private:
    RecordLog& m_records;
};

}  // namespace simhost
