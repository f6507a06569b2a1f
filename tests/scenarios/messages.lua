-- The message builders of kinhall.messages as a scenario uses them: counts follow the
-- entries given unless given themselves, defaults give way to a value, integers take
-- either sign, texts fill their fields, and what does not fit is refused by name.
local check = require "support.check"
local msg = require "kinhall.messages"

-- A message's `count` bytes at `offset`, as its header counts them: from the reply's
-- sub-operation byte (byte 3) on.
local messageAt = 3
local function body(message, offset, count)
    local first = messageAt + offset + 1
    return string.sub(message, first, first + count - 1)
end

-- Counts: the entries given, or the count given (past the list, to see it bounded).
check.same(body(msg.friendValues {entries = {{kind = 3}, {kind = 9}}}, 1, 1), "\2", "the count of entries given")
check.same(body(msg.friendValues {count = 7, entries = {{kind = 3}}}, 1, 1), "\7", "a count given wins")
check.same(body(msg.familyList {rowCount = 501}, 2, 4), host.pack("i32", 501), "a count past the list's 500 rows")
check.same(body(msg.familyList {rows = {{}, {}, {}}}, 2, 4), host.pack("i32", 3), "three rows given")

-- Defaults: the type of a message that serves several, the operation of the territory's.
check.same(string.byte(msg.upgradeBlock {}, 4), 2, "the upgrade data by default")
check.same(string.byte(msg.upgradeBlock {type = 1}, 4), 1, "the start of an item's upgrade")
check.same({string.byte(msg.territoryEventState {state = 2}, 3, 5)}, {11, 8, 2}, "the family news carries it")
check.same({string.byte(msg.territoryEventState {operation = 18, state = 2}, 3, 5)}, {18, 8, 2},
    "and the way into the territory")

-- Integers of either sign, texts up to their width.
check.same(body(msg.territoryState {state = -2}, 0, 2), host.pack("i16", -2), "a negative state")
check.same(body(msg.talkRoom {roomId = 4294967295}, 1, 4), "\255\255\255\255", "the largest room id")
check.same(body(msg.familyDetail {detail = string.rep("D", 361)}, 8, 361), string.rep("D", 361),
    "a text of its field's width fills it, unterminated")
check.same(#msg.familyDetail {detail = "short"}, #msg.familyDetail {}, "a text short of its field, zero-padded")

-- The values given stay as they were: one table may build several messages.
local wage = {wageSetting = 3, wageAmount = 2500}
check.same(msg.wageInfo {wage = wage}, msg.wageInfo {wage = wage}, "built twice alike")
check.same(wage, {wageSetting = 3, wageAmount = 2500}, "the table given is unchanged")

-- What does not fit is refused, naming the builder and the field.
local refusals = {
    {"kinhall.messages.familyList: unknown field 'rowz' (the fields: firstPage, rowCount, rows, appliedCount, applied)",
        msg.familyList, {rowz = {}}},
    {"kinhall.messages.familyList: rows[2]: unknown field 'jionMode'", msg.familyList, {rows = {{}, {jionMode = 1}}}},
    {"kinhall.messages.familyList: rows[2].joinMode: 256 is out of range: -128 to 255", msg.familyList,
        {rows = {{}, {joinMode = 256}}}},
    {"kinhall.messages.memberLimit: limit: -32769 is out of range: -32768 to 65535", msg.memberLimit, {limit = -32769}},
    {"kinhall.messages.memberPosition: position: an integer is needed", msg.memberPosition, {position = 1.5}},
    {"kinhall.messages.memberPosition: memberId: a number is needed, got string", msg.memberPosition,
        {memberId = "7"}},
    {"kinhall.messages.notice: notice: 362 bytes do not fit its 361", msg.notice, {notice = string.rep("n", 362)}},
    {"kinhall.messages.notice: notice: a text is needed, got number", msg.notice, {notice = 5}},
    {"kinhall.messages.applyAnswer: a table of fields is needed, got number", msg.applyAnswer, 77},
    {"kinhall.messages.dineTime: time: a table of fields is needed, got number", msg.dineTime, {time = 2030}},
    {"kinhall.messages.lampBonus: entries: 6 entries, at most 5", msg.lampBonus, {entries = {{}, {}, {}, {}, {}, {}}}},
    {"kinhall.messages.lampBonus: entries: the entries are given as a list, from 1 on", msg.lampBonus,
        {entries = {[2] = {}}}},
    {"kinhall.messages.ranking: ranking.groups[1].entries[1].familyName: 33 bytes do not fit its 32", msg.ranking,
        {ranking = {groups = {{entries = {{familyName = string.rep("x", 33)}}}}}}},
}
for _, case in ipairs(refusals) do
    check.fails(case[1], case[2], case[3])
end

-- The error names the caller's line (a tail call leaves none to name).
local ok, message = pcall(function()
    local notice = msg.notice {notice = 5}
    return notice
end)
check.same({ok, string.match(message, "^[^:]*messages%.lua:%d+: ") ~= nil}, {false, true},
    "the error names the scenario's line: " .. tostring(message))
