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
#include "host/Icons.h"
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
    // The map's scene records, each zero-filled to the host's record size.
    void SetSceneRecords(int mapId, const std::vector<std::string>& records);
    int GetSceneRecordCount(int mapId, int) override;
    const void* GetSceneRecord(int mapId, int index, int) override;

private:
    std::map<int, std::string> m_names;
    std::map<int, std::vector<std::vector<unsigned char>>> m_sceneRecords;
};

// A row is a packed host record, found by its key.
struct TableRow {
    int key;
    std::string bytes;
};

// Every row is handed over at least this long, zero-padded, so that a scenario's short
// row reads as a host row whose later fields are 0.
inline constexpr size_t kRowFloor = 1024;

class SimTable final : public IDataTable {
public:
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
    // A record a scenario gave, handed over at least kRowFloor bytes long; null otherwise.
    const void* GetRecord(int id) override;
    void SetRecord(int id, std::string bytes);

private:
    std::map<int, std::unique_ptr<SimTable>> m_tables;
    std::map<int, std::string> m_records;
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
    int infoKind = 0;  // 0: the template has no information record
    std::map<int, std::string> levelTexts;  // the levels described in detail
};

// The byte of a level's information record where its text starts, and the record's size.
inline constexpr size_t kLevelTextOffset = 247;
inline constexpr size_t kLevelInfoSize = kLevelTextOffset + 256;
inline constexpr size_t kInfoKindOffset = 44;
inline constexpr size_t kEntityInfoSize = 64;

class SimEntity final : public IUpgradeEntity {
public:
    SimEntity(EntityInfo info, RecordLog& records);

    const EntityInfo& Info() const { return m_info; }

    const char* GetName() override { return m_info.name.c_str(); }
    // Null for a level without a text.
    const void* GetLevelInfo(int level) override;
    void Draw(const void*, int, int, int, int, int, int, int) override;
    int GetMaxLevel() override { return m_info.maxLevel; }
    const void* GetInfo() override { return m_info.infoKind != 0 ? m_infoRecord.data() : nullptr; }

private:
    EntityInfo m_info;
    RecordLog& m_records;
    std::map<int, std::string> m_levelRecords;
    std::string m_infoRecord;
};

class EntityHost final : public HostService<IEntitySystem> {
public:
    EntityHost(int id, RecordLog& records) : HostService(module_names::kEntitySystem, id), m_records(records) {}

    // A template of an id already known replaces it.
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

// What the client knows of an item template, and so of every item made of it.
struct ItemTemplate {
    int kind = 0;
    int awardKey = 0;
    std::string name;
    std::string colour;
    std::string description;
};

// The item logic is where the client keeps its item templates: it answers an item id's
// name and kind from them, and the item system makes its items of them.
class ItemLogicHost final : public HostService<IItemLogic> {
public:
    explicit ItemLogicHost(int id) : HostService(module_names::kItemLogic, id) {}

    ItemTemplate& Template(int itemId) { return m_templates[itemId]; }

    // The empty name and kind 0 for an id without a template.
    const char* GetItemName(int itemId) override;
    int GetItemKind(int itemId) override;

private:
    std::map<int, ItemTemplate> m_templates;
};

// An icon module as the module manager makes it by class name; it records its image and
// each draw.
class IconModule final : public IIconModule, public HostService<IModule> {
public:
    explicit IconModule(RecordLog& records) : HostService(kIconModuleClass, 0), m_records(records) {}

    void Destroy() override { delete this; }
    void SetImage(int image) override;
    void Draw(const void*, int, int, int) override;

private:
    RecordLog& m_records;
    int m_image = 0;
};

class TerritoryHost final : public HostService<ITerritorySystem> {
public:
    TerritoryHost(int id, RecordLog& records) : HostService(module_names::kTerritory, id), m_records(records) {}

    void SetFamilyFlag(int flag) override;

private:
    RecordLog& m_records;
};

}  // namespace simhost
