// (8) The main window's script function lua_GetFamilyInfo on the full family, called as
// the window's script calls it, in a real Lua state: the family's texts, its offices, the
// star, the material stock and both running upgrades (the host's configuration tables and
// entities answer every look-up, so no part of the table is left out). The baseline builds
// the same table, the same keys and values, with the bare Lua API.
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <lua.hpp>

#include "ByteStream.h"
#include "FamilyFixture.h"
#include "QuietHost.h"
#include "Registry.h"
#include "host/Tables.h"
#include "model/Family.h"
#include "ui/main/MainWindowRows.h"

namespace kinhall::bench {

namespace {

constexpr char kBareInfoTable[] = "baseline/lua_family_info_table";

// The family's level in the fixture, and the hall rows of it and the next level.
constexpr int kFamilyLevel = 3;
constexpr int16_t kHallShownValue = 120;
constexpr int32_t kHallMinutes = 2880;

// The four building materials and the agate, each with a stock.
constexpr int32_t kStockedItems[kMaterialEntries] = {20200423, 20200424, 20200425, 20200426, 20201260};
constexpr int32_t kStockAmount = 500;

struct QueuedUpgrade {
    uint16_t itemId;
    uint8_t targetLevel;
    uint8_t category;  // 1: a building, 2: a technology
    int32_t elapsedSeconds;
    int32_t minutes;
};
constexpr QueuedUpgrade kQueue[kMaxQueuedUpgrades] = {{3001, 4, 1, 1800, 720}, {3002, 2, 2, 600, 90}};

std::unique_ptr<FamilyRecord> UpgradingFamily()
{
    auto record = FullFamilyRecord(kRebuildIntake, kLocalPlayerId);
    for (int i = 0; i < kMaterialEntries; ++i) {
        record->materials[i].itemId.set(kStockedItems[i]);
        record->materials[i].amount.set(kStockAmount + i);
        record->materials[i].second.set(i);
        record->materials[i].third.set(2 * i);
    }
    record->queueCount = kMaxQueuedUpgrades;
    for (int i = 0; i < kMaxQueuedUpgrades; ++i) {
        record->queue[i].itemId.set(static_cast<int32_t>(kQueue[i].itemId));
        record->queue[i].targetLevel = kQueue[i].targetLevel;
        record->queue[i].elapsedSeconds.set(kQueue[i].elapsedSeconds);
    }
    return record;
}

template <class Row>
std::vector<uint8_t> RowBytes(const Row& row)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&row);
    return std::vector<uint8_t>(bytes, bytes + sizeof row);
}

void FillUpgradeTables(QuietConfig& config)
{
    for (int level : {kFamilyLevel, kFamilyLevel + 1}) {
        HallLevelRow hall {};
        StoreField(hall.shownValue, static_cast<int16_t>(kHallShownValue + level));
        StoreField(hall.durationMinutes, kHallMinutes);
        config.tables[table_names::kHallLevels].Add(level, RowBytes(hall));
    }
    for (const QueuedUpgrade& upgrade : kQueue) {
        UpgradeItemRow step {};
        StoreField(step.level, static_cast<int16_t>(upgrade.targetLevel - 1));
        StoreField(step.itemId, upgrade.itemId);
        step.category = upgrade.category;
        StoreField(step.durationMinutes, upgrade.minutes);
        config.tables[table_names::kUpgradeItems].Add(upgrade.itemId, RowBytes(step));
    }
}

class WindowHost {
public:
    WindowHost() : m_script(luaL_newstate())
    {
        FillUpgradeTables(host.config);
        auto* family = dynamic_cast<IFamily*>(host.Module(module_names::kFamily));
        if (family != nullptr)
            family->SetFamilyRecord(UpgradingFamily().get());
        familyInfo = host.ui.Function("lua_GetFamilyInfo");
    }
    ~WindowHost() { lua_close(m_script); }
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    lua_State* Script() const { return m_script; }

    QuietHost host;
    ScriptFunction familyInfo = nullptr;

private:
    lua_State* m_script;
};

using FieldValue = std::variant<lua_Number, std::string>;
using Field = std::pair<std::string, FieldValue>;

// The fields of the table on top of the stack; a key or value of another type ends it empty.
std::vector<Field> ReadFields(lua_State* state)
{
    std::vector<Field> fields;
    lua_pushnil(state);
    while (lua_next(state, -2) != 0) {
        if (lua_type(state, -2) != LUA_TSTRING)
            return {};
        const std::string key = lua_tostring(state, -2);
        if (lua_type(state, -1) == LUA_TNUMBER)
            fields.emplace_back(key, lua_tonumber(state, -1));
        else if (lua_type(state, -1) == LUA_TSTRING)
            fields.emplace_back(key, std::string(lua_tostring(state, -1)));
        else
            return {};
        lua_pop(state, 1);
    }
    return fields;
}

bool HasText(const std::vector<Field>& fields, const std::string& key)
{
    for (const auto& [name, value] : fields)
        if (name == key)
            return std::holds_alternative<std::string>(value) && !std::get<std::string>(value).empty();
    return false;
}

bool HasNumber(const std::vector<Field>& fields, const std::string& key)
{
    for (const auto& [name, value] : fields)
        if (name == key)
            return std::holds_alternative<lua_Number>(value);
    return false;
}

// The table one call gives, when it is the full family's: texts, offices, star, stock and
// both upgrades; empty otherwise.
std::vector<Field> FullInfoTable(const WindowHost& window)
{
    if (window.familyInfo == nullptr)
        return {};
    lua_settop(window.Script(), 0);
    window.familyInfo(window.Script());
    std::vector<Field> fields = ReadFields(window.Script());
    lua_settop(window.Script(), 0);
    const bool full = HasText(fields, "szFamilyName") && HasText(fields, "szSubFamilyLeader1")
        && HasNumber(fields, "VoteSum") && HasNumber(fields, "nAgateAmount") && HasNumber(fields, "nHallRowValue")
        && HasText(fields, "szUpgrade1") && HasText(fields, "szUpgrade2");
    return full ? fields : std::vector<Field> {};
}

void GetFamilyInfo(benchmark::State& state)
{
    WindowHost window;
    const std::vector<Field> fields = FullInfoTable(window);
    if (fields.empty()) {
        state.SkipWithError("lua_GetFamilyInfo did not fill the full family's table");
        return;
    }
    lua_State* script = window.Script();
    for (auto _ : state) {
        window.familyInfo(script);
        lua_settop(script, 0);
    }
    state.counters["fields"] = static_cast<double>(fields.size());
}

void PushValue(lua_State* state, const FieldValue& value)
{
    if (const auto* number = std::get_if<lua_Number>(&value))
        lua_pushnumber(state, *number);
    else
        lua_pushstring(state, std::get<std::string>(value).c_str());
}

void BareInfoTable(benchmark::State& state)
{
    std::vector<Field> fields;
    {
        WindowHost window;
        fields = FullInfoTable(window);
    }
    if (fields.empty()) {
        state.SkipWithError("no table to build");
        return;
    }
    lua_State* script = luaL_newstate();
    for (auto _ : state) {
        lua_newtable(script);
        for (const auto& [key, value] : fields) {
            lua_pushstring(script, key.c_str());
            PushValue(script, value);
            lua_settable(script, -3);
        }
        lua_settop(script, 0);
    }
    lua_close(script);
    state.counters["fields"] = static_cast<double>(fields.size());
}

}  // namespace

void RegisterFamilyInfo()
{
    Register(kBareInfoTable, BareInfoTable);
    Register("main_window/family_info", GetFamilyInfo, kBareInfoTable);
}

}  // namespace kinhall::bench
