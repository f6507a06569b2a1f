-- What the scenario calls refuse, and what they say: a number out of its range says so
-- and gives the range, an unknown field is named, a number where a text goes (or a text
-- where a number goes) is refused rather than converted, and host.event refuses a text
-- longer than the record its word points to, as host.hook does.
local check = require "support.check"

local outOf32Bits = 2 ^ 31

local cases = {
    -- numbers out of range
    {"host.item: count 2147483648 is out of range: -2147483648 to 2147483647", host.item,
        {cell = 0, count = outOf32Bits}},
    {"host.item: cell 16 is out of range: 0 to 15", host.item, {cell = 16}},
    {"host.item: values[3] 2147483648 is out of range: -2147483648 to 2147483647", host.item,
        {cell = 0, values = {[3] = outOf32Bits}}},
    {"host.item: count must be an integer", host.item, {cell = 0, count = 1.5}},
    {"host.item: a key of values must be an integer", host.item, {cell = 0, values = {[2.5] = 1}}},
    {"host.player: camp 256 is out of range: 0 to 255", host.player, {camp = 256}},
    {"host.player: states[2] 2147483648 is out of range: -2147483648 to 2147483647", host.player,
        {states = {7, outOf32Bits}}},
    {"host.entity: info_kind -1 is out of range: 0 to 255", host.entity, {id = 1, info_kind = -1}},
    {"host.state_info: check 2147483648 is out of range: -2147483648 to 2147483647", host.state_info,
        {[7] = {check = outOf32Bits}}},
    {"host.state_info: a state id 2147483648 is out of range: -2147483648 to 2147483647", host.state_info,
        {[outOf32Bits] = {}}},
    {"host.state_info: a state id must be an integer", host.state_info, {[7.5] = {}}},
    {"host.entity: a level of level_text must be an integer", host.entity, {id = 1, level_text = {[1.5] = "x"}}},
    {"(2147483648 is out of range: 0 to 2147483647)", host.update, outOf32Bits},
    {"(-1 is out of range: 0 to 4294967295)", host.request_value, -1},
    {"(2147483648 is out of range: -2147483648 to 2147483647)", host.time, outOf32Bits},
    {"(16 is out of range: 0 to 15)", host.item_value, 1, 16, 3},
    -- unknown fields
    {"host.item: unknown field 'cont' (the fields: bag, cell, id, kind, count, values, state, award_key, name, " ..
        "colour, description)", host.item, {cell = 0, cont = 2}},
    {"host.player: unknown field 'lvl'", host.player, {id = 1, lvl = 30}},
    {"host.player: unknown field [1]", host.player, {7}},
    {"host.player: unknown field [2.5]", host.player, {[2.5] = 7}},
    {"host.entity: unknown field 'maxlevel'", host.entity, {id = 1, maxlevel = 3}},
    {"host.state_info: unknown field 'nmae'", host.state_info, {[7] = {nmae = "x"}}},
    -- a number where a text goes, a text where a number goes
    {"(a text is needed, got number)", host.reply, 12345},
    {"(a text is needed, got number)", host.missing, 5},
    {"(a text is needed, got number)", host.command, 7024, 0, 5},
    {"(a text is needed, got number)", host.map, 1, 2},
    {"(a text is needed, got number)", host.file, "map\\fw00000012.fstar", 2},
    {"(a text is needed, got number)", host.record, 1, 2},
    {"(a text is needed, got number)", host.table, 92, 3, 4},
    {"(a text is needed, got number)", host.hex, 255},
    {"(a text is needed, got number)", host.pack, 8, 1},
    {"(a text is needed, got number)", host.ask, "FamilyScene", 1},
    {"host.item: name must be a text, got number", host.item, {cell = 0, name = 5}},
    {"(number expected, got string)", host.update, "16"},
    {"(number expected, got string)", host.answer, "22247", 1},
    {"host.item: count must be a number, got string", host.item, {cell = 0, count = "2"}},
    {"host.player: states[1] must be a number, got string", host.player, {states = {"7"}}},
    {"(boolean expected, got number)", host.window, "UI.gameui.dlgFamily", 1},
    {"(boolean expected, got number)", host.fail_items, 0},
    -- records longer than their size
    {"host.event(3500, 103): 60 bytes do not fit the 59-byte record of parameter 1", host.event, 3500, 103,
        string.rep("\0", 60), 12},
    {"host.event(3500, 101): 84302 bytes do not fit the 84301-byte record of parameter 1", host.event, 3500, 101,
        string.rep("\0", 84302), 12},
    {"host.event(4900, 2): 9 bytes do not fit the 8-byte record of parameter 1", host.event, 4900, 2,
        string.rep("\0", 9)},
}
for _, case in ipairs(cases) do
    check.fails(case[1], case[2], unpack(case, 3, table.maxn(case)))
end

-- A record of exactly its size, and a text of any length where no record is read, are taken.
host.start()
check.same(#host.event(3500, 103, string.rep("\0", 59), 12), 4, "a whole map record")
check.same(#host.event(2600, 1301, 7016, 0, string.rep("a", 5000)), 1, "a long command text")
host.shutdown()
