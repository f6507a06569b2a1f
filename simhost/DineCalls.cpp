/*
 * Lets a Lua scenario put items into bags, read them back, and set the cursor, the windows and the
 * item system's failure switch. Each function checks its arguments, reaches the simulated host
 * through its closure and passes the values on to one of the host's services. Bad input raises a
 * Lua error, which leaves the function at once. Item does the most: it updates the template shared
 * by items of an id, then makes one item and sets its own state and values.
 */
#include "DineCalls.h"

#include <climits>
#include <cmath>

#include <lua.hpp>

#include "SimHost.h"

namespace simhost {

namespace {

// Upvalue 1 is the host pointer that InstallDineCalls binds to each function; the result is
// dereferenced untested, so a function registered without it can't use this.
SimHost& Host(lua_State* state) { return *static_cast<SimHost*>(lua_touserdata(state, lua_upvalueindex(1))); }

int CheckWhole(lua_State* state, int index, double lowest, double highest)
{
    const double value = luaL_checknumber(state, index);
    // Truncation turns 3.5 into 3, so the comparison refuses fractions, and NaN as well because it
    // never equals itself. Infinity fails the bounds. The test must precede the cast, which is
    // undefined for a double outside the range of int.
    if (std::trunc(value) != value || value < lowest || value > highest)
        luaL_argerror(state, index, "an integer in range is needed");
    return static_cast<int>(value);
}

int CheckInt(lua_State* state, int index) { return CheckWhole(state, index, INT_MIN, INT_MAX); }

// Cells count from 0, so the highest accepted number is one less than kCells.
int CheckCell(lua_State* state, int index) { return CheckWhole(state, index, 0, SimBag::kCells - 1); }

// A field of the table at index 1: an integer, `fallback` when absent.
int IntField(lua_State* state, const char* call, const char* key, int fallback)
{
    lua_getfield(state, 1, key);
    if (lua_isnil(state, -1)) {
        lua_pop(state, 1);
        return fallback;
    }
    const double value = lua_tonumber(state, -1);
    // The type is tested too, because lua_tonumber gives 0 for a table and would convert the text
    // "5" to 5; both are refused here.
    if (lua_type(state, -1) != LUA_TNUMBER || std::trunc(value) != value || value < INT_MIN || value > INT_MAX)
        luaL_error(state, "%s: %s must be an integer", call, key);
    lua_pop(state, 1);
    return static_cast<int>(value);
}

std::string TextField(lua_State* state, const char* call, const char* key)
{
    lua_getfield(state, 1, key);
    if (lua_isnil(state, -1)) {
        lua_pop(state, 1);
        return {};
    }
    // Without this test lua_tolstring would accept a number and turn it into text.
    if (lua_type(state, -1) != LUA_TSTRING)
        luaL_error(state, "%s: %s must be a text", call, key);
    size_t length = 0;
    const char* text = lua_tolstring(state, -1, &length);
    // The bytes are copied before the pop, since Lua owns them and may free them once the value is
    // off the stack. The explicit length keeps zero bytes inside the text.
    std::string value(text, length);
    lua_pop(state, 1);
    return value;
}

// host.item{bag, cell, id, kind, count, values = {[3] =, [4] =}, state, award_key, name,
// colour, description}: a new item of the template in the bag's cell.
int Item(lua_State* state)
{
    constexpr char kCall[] = "host.item";
    luaL_checktype(state, 1, LUA_TTABLE);
    const int bag = IntField(state, kCall, "bag", 1);
    // The fallback of -1 makes a missing cell fail the range test below.
    const int cell = IntField(state, kCall, "cell", -1);
    if (cell < 0 || cell >= SimBag::kCells)
        return luaL_error(state, "host.item: cell must be from 0 to %d", SimBag::kCells - 1);
    const int id = IntField(state, kCall, "id", 0);
    ItemTemplate& facts = Host(state).ItemSystem().Template(id);
    // The present value is the fallback, so a call that leaves out a field keeps what an earlier
    // call for the same id set.
    facts.kind = IntField(state, kCall, "kind", facts.kind);
    facts.awardKey = IntField(state, kCall, "award_key", facts.awardKey);
    const struct {
        const char* key;
        std::string& text;
    } texts[] = {{"name", facts.name}, {"colour", facts.colour}, {"description", facts.description}};
    for (const auto& field : texts) {
        lua_getfield(state, 1, field.key);
        // TextField returns an empty text for an absent field, so presence is tested separately;
        // otherwise leaving out the name would erase the template's name.
        const bool given = !lua_isnil(state, -1);
        lua_pop(state, 1);
        if (given)
            field.text = TextField(state, kCall, field.key);
    }
    // The item is made only after the template is filled in, because a template's kind counts for
    // items made from then on.
    SimItem& item = Host(state).ItemSystem().Put(bag, cell, id, IntField(state, kCall, "count", 1));
    item.SetState(IntField(state, kCall, "state", 0));
    lua_getfield(state, 1, "values");
    if (!lua_isnil(state, -1)) {
        if (!lua_istable(state, -1))
            return luaL_error(state, "host.item: values must be a table");
        lua_pushnil(state);
        while (lua_next(state, -2) != 0) {
            if (lua_type(state, -2) != LUA_TNUMBER || lua_type(state, -1) != LUA_TNUMBER)
                return luaL_error(state, "host.item: values are numbers by number");
            item.SetValue(static_cast<int>(lua_tonumber(state, -2)), static_cast<int>(lua_tonumber(state, -1)));
            // Only the value is popped, as lua_next needs the key to find the next pair. With
            // values = {[3] = 7} the loop calls SetValue(3, 7) once.
            lua_pop(state, 1);
        }
    }
    lua_pop(state, 1);
    return 0;
}

// host.bag(bag): {[cell] = {id, count, link}}, link the source cell of a proxy.
int Bag(lua_State* state)
{
    // The number of the item value that the script sees as count.
    constexpr int kStackValue = 2;
    const SimBag& bag = Host(state).ItemSystem().Bag(CheckInt(state, 1));
    lua_createtable(state, 0, 0);
    for (const auto& [cell, item] : bag.Cells()) {
        lua_createtable(state, 0, 3);
        lua_pushnumber(state, item->GetTemplateId());
        lua_setfield(state, -2, "id");
        lua_pushnumber(state, item->GetValue(kStackValue));
        lua_setfield(state, -2, "count");
        if (item->GetView()->GetLink() != nullptr) {
            lua_pushnumber(state, item->GetView()->GetLinkCell());
            lua_setfield(state, -2, "link");
        }
        // This stores the item's table under its cell number and pops it. Cells start at 0, so a
        // script should walk the result with pairs; ipairs would miss cell 0.
        lua_rawseti(state, -2, cell);
    }
    return 1;
}

// host.item_value(bag, cell, n): value n of the item in the cell, nil for an empty cell.
int ItemValue(lua_State* state)
{
    SimItem* item = Host(state).ItemSystem().Bag(CheckInt(state, 1)).ItemAt(CheckCell(state, 2));
    if (item == nullptr)
        lua_pushnil(state);
    else
        lua_pushnumber(state, item->GetValue(CheckInt(state, 3)));
    return 1;
}

// host.item_kind(id, kind): the kind of items made of the template from now on.
int ItemKind(lua_State* state)
{
    Host(state).ItemSystem().Template(CheckInt(state, 1)).kind = CheckInt(state, 2);
    return 0;
}

// host.fail_items(true): the item system makes no item objects until host.fail_items(false).
int FailItems(lua_State* state)
{
    // A real boolean is required because Lua counts 0 as true, so fail_items(0) would otherwise
    // turn failing on.
    luaL_checktype(state, 1, LUA_TBOOLEAN);
    Host(state).ItemSystem().SetFailing(lua_toboolean(state, 1) != 0);
    return 0;
}

int Cursor(lua_State* state)
{
    Host(state).Input().SetCursor(CheckInt(state, 1), CheckInt(state, 2));
    return 0;
}

int Window(lua_State* state)
{
    const char* path = luaL_checkstring(state, 1);
    // Lua's own truth rule applies here: a missing second argument or nil hides the window, and
    // any number, even 0, shows it.
    Host(state).UI().Window(path).SetShown(lua_toboolean(state, 2) != 0);
    return 0;
}

}  // namespace

void InstallDineCalls(SimHost& host)
{
    static constexpr luaL_Reg kFunctions[] = {
        {"item", Item},     {"bag", Bag},       {"item_value", ItemValue}, {"item_kind", ItemKind},
        {"cursor", Cursor}, {"window", Window}, {"fail_items", FailItems},
    };
    lua_State* state = host.Lua();
    for (const luaL_Reg& function : kFunctions) {
        // Only the bare address is stored and Lua doesn't own the host, so the host must outlive
        // every call of these functions.
        lua_pushlightuserdata(state, &host);
        lua_pushcclosure(state, function.func, 1);
        lua_setfield(state, -2, function.name);
    }
}

}  // namespace simhost
