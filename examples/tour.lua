-- A tour of the Kinhall library inside the simulated game client: one game session from
-- the client's side. The client creates the library's modules, the player connects, the
-- server tells the family's basic data and sends the family record with its members, the
-- leader appoints one member and dismisses another, hands the leadership over through a
-- message box, changes the notice, the window's scripts ask for the family's data, an
-- invitation from another family arrives and is accepted, a banquet is held (the time
-- set, a dish chosen, a guessing round answered, materials handed in), the player leaves the game and
-- the client shuts down. After each step the tour shows which of the library's modules the
-- step reached and what the library asked of the client: requests by operation name, UI
-- callbacks by name, tips by text id, chat lines as text, events the library raised.
--
--   kinhall-host examples/tour.lua            (scripts/demo builds and runs it)
--   kinhall-host --trace examples/tour.lua    (every record also printed as it happens)

local playerId = 10001
local familyId = 77001
local ann, bob, cid = 8589934609, 12884901921, 17179869233  -- three members' 64-bit ids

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
    [5] = {[2] = "notice", [3] = "declaration"},
    [8] = {[1] = "invite", [3] = "answer"},
    [9] = {},
    [10] = {[1] = "whole record", [2] = "member list"},
    [19] = {[1] = "set time", [2] = "information", [3] = "choice", [4] = "dishes", [7] = "guess answer"},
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
    local line = "  reached " .. table.concat(names, ", ")
    if #reached == 1 and names[1] == "FamilyUIEventPublisher" then
        line = line .. ", which hands the command to the window logics"
    end
    print(line)
end

-- A request as its operation and sub-operation: "family data / whole record". Operations
-- without a sub-operation byte show their name only.
local withoutSubOperation = {[1] = true, [4] = true, [9] = true, [16] = true, [17] = true, [18] = true, [32] = true}
local memberNames = {}
local memberPositionOperation = 9
local positionNames = {[0] = "out of the family", [2] = "leader", [3] = "sub-leader", [4] = "elder", [5] = "officer"}

-- Reads the little-endian integer of `size` bytes at the 1-based position `at`.
local function readInteger(bytes, at, size)
    local value = 0
    for i = size, 1, -1 do
        value = value * 256 + string.byte(bytes, at + i - 1)
    end
    return value
end

-- A member-position request carries the member's 64-bit id at byte 2 and the position at
-- byte 10; position 0 dismisses the member.
local function describePositionRequest(bytes)
    local id, position = readInteger(bytes, 3, 8), string.byte(bytes, 11)
    local name = memberNames[id] or tostring(id)
    if position == 0 then
        return "dismiss " .. name
    end
    return "appoint " .. name .. " to position " .. position .. " (" .. (positionNames[position] or "member") .. ")"
end

local function describeRequest(bytes)
    local low, high, sub = string.byte(bytes, 1, 3)
    local code = low + 256 * high
    local name = operations[code] or ("operation " .. code)
    if code == memberPositionOperation then
        return name .. ": " .. describePositionRequest(bytes)
    end
    if withoutSubOperation[code] then
        return name
    end
    local subName = subOperations[code] and subOperations[code][sub]
    return name .. " / " .. (subName or ("sub-operation " .. tostring(sub)))
end

-- The text field of a record's readable line, which shows texts in UTF-8.
local function readableText(record)
    return string.match(host.describe(record), 'text="(.*)"$') or ""
end

-- A hand-in request: its entry count at byte 13, then 67-byte entries (item id at 1,
-- source cell at 15, count at 17).
local handInProtocol = 31
local handInCountAt = 14

local describers = {
    send = function(r)
        if r.protocol == handInProtocol then
            return "hand-in request (protocol 31): " .. string.byte(r.bytes, handInCountAt) .. " item(s), the first " ..
                readInteger(r.bytes, handInCountAt + 2, 4) .. " x" .. readInteger(r.bytes, handInCountAt + 18, 4) ..
                " from bag cell " .. string.byte(r.bytes, handInCountAt + 16)
        end
        return "request " .. describeRequest(r.bytes) .. " (protocol " .. r.protocol .. ")"
    end,
    route = function(r) return "request " .. describeRequest(r.bytes) .. " along route " .. r.route end,
    ui = function(r) return "UI callback " .. (r.name or r.id) .. "(" .. r.args .. ")" end,
    tip = function(r) return "tip " .. r.text .. (r.args and (" with " .. r.args) or "") end,
    confirm = function(r) return "confirmation box " .. r.text end,
    chat = function(r) return "chat line [" .. r.channel .. "]: " .. readableText(r) end,
    event = function(r) return "event (" .. r.category .. ", " .. r.id .. ") for the client's other modules" end,
    box = function(r) return "message box: " .. string.gsub(host.describe(r), "^box ", "") end,
}

local officeRowCallback = 561
local function isOfficeRow(record)
    return record.kind == "ui" and record.id == officeRowCallback
end

local function showRecords()
    local records = host.take()
    if #records == 0 then
        print("  the library asked nothing of the client")
    end
    local officeRowsIntroduced = false
    for _, record in ipairs(records) do
        if isOfficeRow(record) and not officeRowsIntroduced then
            print("  the office list, one row each: family level, position index, slot, state " ..
                "(1 held, 2 vacant, 3 next to open, 4 locked), holder")
            officeRowsIntroduced = true
        end
        local describe = describers[record.kind]
        print("  " .. (describe and describe(record) or host.describe(record)))
    end
end

-- A step that reaches modules: which ones, then what they asked of the client.
local function showStep(reached)
    showReached(reached)
    showRecords()
end

-- A script table as "key=value" pairs in key order.
local function describeTable(values)
    local keys = {}
    for key in pairs(values) do
        keys[#keys + 1] = tostring(key)
    end
    table.sort(keys)
    local parts = {}
    for i, key in ipairs(keys) do
        parts[i] = key .. "=" .. tostring(values[key])
    end
    return "{" .. table.concat(parts, ", ") .. "}"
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

-- The family record (reply 10/1): the members, then the family's own fields.
local function member(id, name, position, online)
    return host.pack("u64 i8 u8 u8 x24 s32 x75", id, position, online, 0, name)
end

memberNames = {[playerId] = "Wanderer", [ann] = "Ann", [bob] = "Bob", [cid] = "Cid"}

local function familyRecordReply(notice)
    local members = {
        member(playerId, "Wanderer", 2, 1),
        member(ann, "Ann", 0, 1),
        member(bob, "Bob", 0, 0),
        member(cid, "Cid", 4, 1),
    }
    local head = host.pack("x4 u8 i16", 1, #members) .. table.concat(members) ..
        string.rep("\0", (300 - #members) * 142)
    local body = host.pack("u64 u8 s32 s32 s361 x361 x20 i32 x8315 u32 x2 i16 x9 i8",
        familyId, 0, "Oakhall", "Wanderer", notice, 5, 0, 120, 0)
    return host.pack("i16 u8 u8", 0, 10, 1) .. head .. body
end

-- An invitation from another family (reply 8/2): who invites, then the inviter's name.
local function invitationReply()
    return host.pack("i16 u8 u8 u32 u32 u32 u32 s32", 0, 8, 2, 55001, 0, 66001, 0, "Riverhold")
end

-- A fixed server time keeps every run's output the same (examples/tour.transcript holds it).
local serverTime = 1767225600  -- 2026-01-01 00:00 UTC

host.player {id = playerId, name = "Wanderer", level = 35, camp = 1}
host.time(serverTime)

section("The library's modules and the host events each one subscribed")
local created = host.start()
for _, module in ipairs(host.modules()) do
    print(string.format("  %2d  %-42s %s", module.id, shortName(module.name), describeEvents(module.events)))
end

section("All modules created (2, 1)")
showStep(created)

section("The player connects to the game server (2700, 3)")
showStep(host.event(2700, 3))

section("The server tells the family's basic data: Oakhall, level 5, upkeep unpaid for 3 days")
showStep(host.reply(familyInfoReply(3)))

section("The family's basic data changed: a building was upgraded")
showStep(host.reply(familyInfoUpdateReply()))

section("The upkeep is paid: the next family info brings no warning")
showStep(host.reply(familyInfoReply(0)))

section("The server sends the family record: Oakhall with four members, the player leads")
showStep(host.reply(familyRecordReply("Welcome to Oakhall")))

section("The leader appoints Ann elder (UI command 7007, position 4)")
showStep(host.command(7007, 4, tostring(ann)))

section("The server confirms Ann's new position (reply 9)")
showStep(host.reply(host.pack("i16 u8 u64 i8", 0, 9, ann, 4)))

section("The leader dismisses Bob (UI command 7006)")
showStep(host.command(7006, 0, tostring(bob)))

section("The server says Bob has left (reply 12/2)")
showStep(host.reply(host.pack("i16 u8 u8 u8", 0, 12, 2, 3) .. member(bob, "Bob", 0, 0)))

section("The leader hands the leadership to Cid (UI command 7007, position 2): a box asks first")
showStep(host.command(7007, 2, tostring(cid)))

section("The player clicks OK in the box: the client calls the library's box hook (UI hook 33)")
local handOverBox = 99887766  -- the value the library opened its box with
local boxClosed, okButton = 2, 1
print("  the hook answers " .. host.hook(33, 0, boxClosed, okButton, handOverBox) .. " (1: its box)")
showRecords()

section("The window's scripts read the family data (script functions lua_GetFamilyInfo, lua_GetExtraColumn)")
print("  lua_GetFamilyInfo() gives " .. describeTable(lua_GetFamilyInfo()))
print("  lua_GetExtraColumn() gives " .. lua_GetExtraColumn())
showRecords()

section("The leader changes the notice (UI command 7013)")
showStep(host.command(7013, 0, "Banquet at eight tonight"))

section("The server spreads the new notice (reply 11/3)")
showStep(host.reply(host.pack("i16 u8 u8 s361", 0, 11, 3, "Banquet at eight tonight")))

section("Another family invites the player (reply 8/2)")
showStep(host.reply(invitationReply()))

section("The player accepts the invitation (UI command 7009)")
showStep(host.command(7009, 0, ""))

section("One frame of 16 ms")
host.update(16)
print("  the frame goes to the modules that animate: FamilyScene, FamilyStarUILogic")
showRecords()

section("The banquet: the leader sets the time to 20:30 (script function lua_Dinner_SetDinnerTime)")
lua_Dinner_SetDinnerTime(20, 30)
showRecords()

section("The server confirms the banquet time (reply 19/1)")
showStep(host.reply(host.pack("i16 u8 u8 u8 u8 u8", 0, 19, 1, 0, 20, 30)))
print("  lua_Dinner_GetDinnerTime() gives " .. describeTable(lua_Dinner_GetDinnerTime()))

section("The leader chooses dish 2 (script function lua_Dinner_SetDinnerDays)")
lua_Dinner_SetDinnerDays(2)
showRecords()

section("A guessing round opens (reply 19/6): round 9, the player has hit 3 of 4")
showStep(host.reply(host.pack("i16 u8 u8 u8 u16 u16 u8 u8 x12", 0, 19, 6, 9, 4, 3, 2, 1)))

section("Twelve seconds later the countdown widget 72 is painted (UI hook 22)")
host.widget(72, 400, 120)
host.update(12000)
host.hook(22, 72, 72)
showRecords()

section("The player answers 2 (script function lua_Dinner_SendGuessAnswer)")
lua_Dinner_SendGuessAnswer(2)
showRecords()

section("The server takes the answer (reply 19/7) and closes the round: the player won (reply 19/8)")
showStep(host.reply(host.pack("i16 u8 u8 i8", 0, 19, 7, 2)))
showStep(host.reply(host.pack("i16 u8 u8 i8 i8 i8", 0, 19, 8, 1, 2, 0)))
print("  lua_Dinner_GetGuessCounts() gives " .. describeTable(lua_Dinner_GetGuessCounts()))
local result = lua_Dinner_GetGuessResult()
print("  lua_Dinner_GetGuessResult() gives the player " .. result.szMyName .. " the rates " .. result.szMyFirstRate ..
    " and " .. result.szMySecondRate)

section("The player drops 1 wood from bag cell 3 onto cell 0 of the material bag 28 (UI hook 16)")
host.item {bag = 1, cell = 3, id = 20200423, kind = 188, count = 1}
print("  the hook answers " .. host.hook(16, 0, 1, 3, 0, 0, 28, 0))
showRecords()

section("The player hands the materials in (script function lua_Material_CommitMaterial)")
lua_Material_CommitMaterial()
showRecords()

section("The player leaves the game (2700, 4)")
showStep(host.event(2700, 4))

section("Shutdown (2, 4), then every module is released")
showStep(host.shutdown())
print(string.format("  %d modules remain", #host.modules()))
