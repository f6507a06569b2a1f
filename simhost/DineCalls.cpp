#include "DineCalls.h"

#include <string>

#include <lua.hpp>

#include "ScenarioArgs.h"
#include "SimHost.h"

namespace simhost {

namespace {

int CheckCell(lua_State* state, int index)
{
    return static_cast<int>(args::Integer(state, index, 0, SimBag::kCells - 1));
}

// host.item's `values`: {[n] = value}.
void TakeItemValues(lua_State* state, const args::Fields& fields, SimItem& item)
{
    if (!fields.Has("values"))
        return;
    fields.Push("values");
    if (!lua_istable(state, -1))
        fields.Fail("values must be a table");
    lua_pushnil(state);
    while (lua_next(state, -2) != 0) {
        if (lua_type(state, -2) != LUA_TNUMBER || lua_type(state, -1) != LUA_TNUMBER)
            fields.Fail("values are numbers by number");
        const int n = fields.ElementInt(-2, "a key of values");
        item.SetValue(n, fields.ElementInt(-1, "values[" + std::to_string(n) + "]"));
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
}

// host.item{bag, cell, id, kind, count, values = {[3] =, [4] =}, state, award_key, name,
// colour, description}: a new item of the template in the bag's cell.
int Item(lua_State* state)
{
    const args::Fields fields(state, 1, "host.item",
                              {"bag", "cell", "id", "kind", "count", "values", "state", "award_key", "name", "colour",
                               "description"});
    const int bag = fields.Int("bag", 1);
    if (!fields.Has("cell"))
        fields.Fail("cell is needed");
    const int cell = static_cast<int>(*fields.Integer("cell", 0, SimBag::kCells - 1));
    const int id = fields.Int("id", 0);
    ItemTemplate& facts = args::Host(state).ItemSystem().Template(id);
    facts.kind = fields.Int("kind", facts.kind);
    facts.awardKey = fields.Int("award_key", facts.awardKey);
    facts.name = fields.Text("name").value_or(facts.name);
    facts.colour = fields.Text("colour").value_or(facts.colour);
    facts.description = fields.Text("description").value_or(facts.description);
    SimItem& item = args::Host(state).ItemSystem().Put(bag, cell, id, fields.Int("count", 1));
    item.SetState(fields.Int("state", 0));
    TakeItemValues(state, fields, item);
    return 0;
}

// host.bag(bag): {[cell] = {id, count, link}}, link the source cell of a proxy.
int Bag(lua_State* state)
{
    constexpr int kStackValue = 2;
    const SimBag& bag = args::Host(state).ItemSystem().Bag(args::Int(state, 1));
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
        lua_rawseti(state, -2, cell);
    }
    return 1;
}

// host.item_value(bag, cell, n): value n of the item in the cell, nil for an empty cell.
int ItemValue(lua_State* state)
{
    SimItem* item = args::Host(state).ItemSystem().Bag(args::Int(state, 1)).ItemAt(CheckCell(state, 2));
    if (item == nullptr)
        lua_pushnil(state);
    else
        lua_pushnumber(state, item->GetValue(args::Int(state, 3)));
    return 1;
}

// host.item_kind(id, kind): the kind of items made of the template from now on.
int ItemKind(lua_State* state)
{
    args::Host(state).ItemSystem().Template(args::Int(state, 1)).kind = args::Int(state, 2);
    return 0;
}

// host.fail_items(true): the item system makes no item objects until host.fail_items(false).
int FailItems(lua_State* state)
{
    args::Host(state).ItemSystem().SetFailing(args::Boolean(state, 1));
    return 0;
}

int Cursor(lua_State* state)
{
    args::Host(state).Input().SetCursor(args::Int(state, 1), args::Int(state, 2));
    return 0;
}

int Window(lua_State* state)
{
    const std::string path = args::Text(state, 1);
    args::Host(state).UI().Window(path).SetShown(args::Boolean(state, 2, false));
    return 0;
}

constexpr luaL_Reg kDineCalls[] = {
    {"item", Item},     {"bag", Bag},       {"item_value", ItemValue}, {"item_kind", ItemKind},
    {"cursor", Cursor}, {"window", Window}, {"fail_items", FailItems},
};

}  // namespace

std::span<const luaL_Reg> DineCalls() { return kDineCalls; }

}  // namespace simhost
