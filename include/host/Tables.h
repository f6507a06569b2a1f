// The host's data tables: the resource manager (module "ResourceMgr") and the
// configuration system. A row is a packed host record; callers read the fields they know.
#pragma once

#include "kernel.h"

class IDataTable {
public:
    virtual const void* FindRow(int key, int n) = 0;
    virtual const void* GetRowAt(int index) = 0;
    virtual int GetRowCount() = 0;

protected:
    ~IDataTable() = default;
};

class IResourceMgr : public IModule {
public:
    virtual IDataTable* GetTable(int tableId) = 0;
    virtual const void* FindRow(int tableId, int key, int n) = 0;
    virtual const void* GetRecord(int id) = 0;

protected:
    ~IResourceMgr() = default;
};

class IConfigSystem : public IModule {
public:
    virtual IDataTable* GetTable(const char* tableName) = 0;

protected:
    ~IConfigSystem() = default;
};

// Configuration tables the family logics ask for by name (IConfigSystem::GetTable).
namespace table_names {
inline constexpr char kUpgradeItems[] = "FamilyUpgradeItem";
inline constexpr char kHallLevels[] = "FamilyHallLevel";
inline constexpr char kDineRecipes[] = "FamilyDineRecipe";
inline constexpr char kItems[] = "Item";
inline constexpr char kDineStuffAwards[] = "FamilyDineStuffAward";
}  // namespace table_names

// Resource-manager tables the family logics ask for by number (IResourceMgr::GetTable).
namespace resource_tables {
inline constexpr int kMaterialAwards = 42;
inline constexpr int kLevelFactors = 43;
}  // namespace resource_tables
