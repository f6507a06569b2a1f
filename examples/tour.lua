-- A tour of the Kinhall library inside the simulated game client: one game session from
-- the client's side. The client creates the library's modules, the player connects, the
-- server tells the family's basic data and later that they changed, the player leaves
-- the game and the client shuts down. After each step the tour shows what the library
-- asked of the client: requests by operation name, UI callbacks by name, tips by text
-- id, chat lines as text, events the library raised.
--
--   kinhall-host examples/tour.lua            (scripts/demo builds and runs it)
--   kinhall-host --trace examples/tour.lua    (every record also printed as it happens)

local playerId = 10001
local familyId = 77001

-- Family operation codes and the sub-operations the tour meets.
local operations = {
    [1] = "create family", [2] = "removed from family", [3] = "family info update", [4] = "leave family",
    [5] = "family settings", [6] = "bulk record", [7] = "application", [8] = "invitation",
    [9] = "member position", [10] = "family data", [11] = "family news", [12] = "member change",
    [14] = "family info", [16] = "family list", [17] = "family detail", [18] = "enter territory",
    [19] = "banquet", [21] = "treasury", [22] = "upgrade", [23] = "territory question",
    [24] = "friend values", [25] = "family star", [26] = "loyalty lamp", [27] = "guild-master election",
    [28] = "extra info", [29] = "talk room", [31] = "family limits", [32] = "rename family",
}
local subOperations = {
    [10] = {[1] = "whole record", [2] = "member list"},
    [28] = {[11] = "request"},
}

local function section(title)
    print()
    print("== " .. title)
end

local function shortName(name)
    return (string.gsub(name, "^Kinhall%.", ""))
end

local function showReached(reached)
    if #reached == 0 then
        print("  reached no module")
        return
    end
    local names = {}
    for i, module in ipairs(reached) do
        names[i] = shortName(module.name)
    end
    print("  reached " .. table.concat(names, ", "))
end

-- A request as its operation and sub-operation: "family data / whole record".
local function describeRequest(bytes)
    local low, high, sub = string.byte(bytes, 1, 3)
    local code = low + 256 * high
    local name = operations[code] or ("operation " .. code)
    local subName = subOperations[code] and subOperations[code][sub]
    return name .. " / " .. (subName or ("sub-operation " .. tostring(sub)))
end

-- The text field of a record's readable line, which shows texts in UTF-8.
local function readableText(record)
    return string.match(host.describe(record), 'text="(.*)"$') or ""
end

local describers = {
    send = function(r) return "request " .. describeRequest(r.bytes) .. " (protocol " .. r.protocol .. ")" end,
    route = function(r) return "request " .. describeRequest(r.bytes) .. " along route " .. r.route end,
    ui = function(r) return "UI callback " .. (r.name or r.id) .. "(" .. r.args .. ")" end,
    tip = function(r) return "tip " .. r.text .. (r.args and (" with " .. r.args) or "") end,
    confirm = function(r) return "confirmation box " .. r.text end,
    chat = function(r) return "chat line [" .. r.channel .. "]: " .. readableText(r) end,
    event = function(r) return "event (" .. r.category .. ", " .. r.id .. ") for the client's other modules" end,
    box = function(r) return "message box " .. host.describe(r) end,
}

local function showRecords()
    local records = host.take()
    if #records == 0 then
        print("  the library asked nothing of the client")
    end
    for _, record in ipairs(records) do
        local describe = describers[record.kind]
        print("  " .. (describe and describe(record) or host.describe(record)))
    end
end

local function describeEvents(events)
    if #events == 0 then
        return "(acts only when called)"
    end
    local list = {}
    for i, event in ipairs(events) do
        list[i] = "(" .. event.category .. ", " .. event.id .. ")"
    end
    return table.concat(list, " ")
end

-- The family-info reply (operation 14): the player's family, the player's position 3,
-- one building at level 4, family level 5, and `days` days without upkeep.
local function familyInfoReply(days)
    return host.pack("i16 u8", 0, 14) ..
        host.pack("u8 u64 s32 i8 i8 u8 x1 u8 u8 x3 u8 u32 u8 x195 x4 i8 i32 i32 i32 u8 x150",
            1, familyId, "Oakhall", 3, 0, 0, 20, 30, 1, 7001, 4, 5, 250, 0, 12, days)
end

-- The family-info update (operation 3): the building has reached level 5.
local function familyInfoUpdateReply()
    return host.pack("i16 u8", 0, 3) ..
        host.pack("u64 s32 x1 i8 u8 x1 u8 u8 x3 u8 u32 u8 x195 x13 u8 x150",
            familyId, "Oakhall", 0, 0, 20, 30, 1, 7001, 5, 0)
end

host.player {id = playerId, name = "Wanderer", level = 35, camp = 1}
host.time(os.time())

section("The library's modules and the host events each one subscribed")
local created = host.start()
for _, module in ipairs(host.modules()) do
    print(string.format("  %2d  %-42s %s", module.id, shortName(module.name), describeEvents(module.events)))
end

section("All modules created (2, 1)")
showReached(created)
showRecords()

section("The player connects to the game server (2700, 3)")
showReached(host.event(2700, 3))
showRecords()

section("The server tells the family's basic data: Oakhall, level 5, upkeep unpaid for 3 days")
showReached(host.reply(familyInfoReply(3)))
showRecords()

section("The family's basic data changed: a building was upgraded")
showReached(host.reply(familyInfoUpdateReply()))
showRecords()

section("The upkeep is paid: the next family info brings no warning")
host.reply(familyInfoReply(0))
showRecords()

section("One frame of 16 ms")
host.update(16)
showRecords()

section("The player leaves the game (2700, 4)")
showReached(host.event(2700, 4))
showRecords()

section("Shutdown (2, 4), then every module is released")
showReached(host.shutdown())
showRecords()
print(string.format("  %d modules remain", #host.modules()))
