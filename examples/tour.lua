-- A tour of the Kinhall library inside the simulated game client: one game session from
-- the client's side. The client creates the library's modules, the player connects, the
-- server tells the family's basic data and sends the family record with its members, the
-- leader appoints one member and dismisses another, hands the leadership over through a
-- message box, changes the notice, the window's scripts ask for the family's data, an
-- invitation from another family arrives and is accepted. Then each family window has its
-- turn: the main window shows its info table, draws a member row, accepts an applicant,
-- shows a log page and votes in the guild-master election; the treasurer reads and sets
-- the wage and exchanges jade; the upgrade window starts a building's upgrade that
-- progresses and finishes; the loyalty-lamp ranking arrives and is drawn and the lamp
-- titles name their carrier; a family star is elected and her statue raised on the family
-- territory, where it speaks; a banquet is held (the time set, a dish chosen, a guessing
-- round answered, materials handed in); the player, removed from the family, browses the
-- family list, searches it, applies to a family that refuses, and founds a family of his
-- own; a territory evening brings the start warning, the way in, a question round and an
-- answer. At last the player leaves the game and the client shuts down. After each step
-- the tour shows which of the library's modules the step reached and what the library
-- asked of the client: requests by operation name, UI callbacks by name, tips by text id,
-- chat lines as text, events the library raised.
--
--   kinhall-host examples/tour.lua            (scripts/demo builds and runs it)
--   kinhall-host --trace examples/tour.lua    (every record also printed as it happens)
--
-- The server's messages come from kinhall.messages, the builders kinhall-host carries
-- (docs/scenarios.md lists them with their fields).

local msg = require "kinhall.messages"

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
    [7] = {[1] = "apply", [2] = "apply with a text", [3] = "cancel", [6] = "answer an applicant"},
    [8] = {[1] = "invite", [3] = "answer"},
    [9] = {},
    [10] = {[1] = "whole record", [2] = "member list"},
    [21] = {[1] = "wage setting", [2] = "wage info", [3] = "claimable wage", [4] = "jade exchange"},
    [22] = {[1] = "start item upgrade", [2] = "upgrade data", [3] = "start hall upgrade", [7] = "cancel upgrade"},
    [24] = {[1] = "values"},
    [19] = {[1] = "set time", [2] = "information", [3] = "choice", [4] = "dishes", [7] = "guess answer"},
    [28] = {[11] = "request"},
    [27] = {[1] = "ask for the state", [2] = "vote"},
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

-- The territory question's answer goes under a protocol of its own: a lead byte, the
-- question id, the answer.
local questionAnswerProtocol = 52
-- A tip's argument text, in UTF-8 where it holds Chinese text.
local function readableArgs(record)
    if not string.find(record.args, "[\128-\255]") then
        return record.args
    end
    return string.match(host.describe(record), 'args="(.*)"$') or record.args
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
        if r.protocol == questionAnswerProtocol then
            return string.format("answer %d to question %d (protocol %d)", readInteger(r.bytes, 6, 4),
                readInteger(r.bytes, 2, 4), r.protocol)
        end
        return "request " .. describeRequest(r.bytes) .. " (protocol " .. r.protocol .. ")"
    end,
    route = function(r) return "request " .. describeRequest(r.bytes) .. " along route " .. r.route end,
    ui = function(r) return "UI callback " .. (r.name or r.id) .. "(" .. r.args .. ")" end,
    tip = function(r) return "tip " .. r.text .. (r.args and (" with " .. readableArgs(r)) or "") end,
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
        local value = values[key]
        parts[i] = key .. "=" .. (type(value) == "string" and host.utf8(value) or tostring(value))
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
-- the territory activity at 20:30, one building at level 4, family level 5, and `days`
-- days without upkeep.
local function familyInfoReply(days)
    return msg.familyInfo {
        hasFamily = 1, familyId = familyId, familyName = "Oakhall", myPosition = 3, territoryStartHour = 20,
        territoryStartMinute = 30, itemLevels = {entries = {{itemId = 7001, level = 4}}}, familyLevel = 5,
        myMemberValue = 250, myWarScore = 12, daysUnmaintained = days,
    }
end

-- The family-info update (operation 3): the building has reached level 5.
local function familyInfoUpdateReply()
    return msg.familyInfoUpdate {
        familyId = familyId, familyName = "Oakhall", territoryStartHour = 20, territoryStartMinute = 30,
        itemLevels = {entries = {{itemId = 7001, level = 5}}},
    }
end

-- A member of the family record (reply 10/1).
local function member(id, name, position, online)
    return {memberId = id, name = name, position = position, online = online}
end

memberNames = {[playerId] = "Wanderer", [ann] = "Ann", [bob] = "Bob", [cid] = "Cid"}

-- A log entry: time, event code, actor name, two parameters.
local function logEntry(time, code, name, p1, p2)
    return {time = time, wEvent = code, name = name, param1 = p1, param2 = p2}
end

-- The family record: the members rebuilt from it (intake mode 1), then the family's own
-- fields.
local function familyRecordReply(notice, logs)
    return msg.familyRecord {
        intakeMode = 1,
        members = {
            member(playerId, "Wanderer", 2, 1),
            member(ann, "Ann", 0, 1),
            member(bob, "Bob", 0, 0),
            member(cid, "Cid", 4, 1),
        },
        familyId = familyId, familyName = "Oakhall", leaderName = "Wanderer", notice = notice, familyLevel = 5,
        logs = {entries = logs}, memberLimit = 120,
    }
end

-- An invitation from another family (reply 8/2): the invitation's id and the two words its
-- answer echoes, then the inviter's name.
local function invitationReply()
    return msg.invitation {invitationId = 55001, echoedWords = {66001, 0}, name = "Riverhold"}
end

-- A row of the family list (reply 16): id, name, leader, join mode (1: apply directly),
-- value A, value B, the two small values and the weekly time (weekday, hour, minute).
local function familyListRow(id, name, leader, a, b, weekday, hour)
    return {
        familyId = id, familyName = name, leaderName = leader, joinMode = 1, valueA = a,
        valueB = b, smallValue1 = 3, smallValue2 = 2, weekday = weekday, hour = hour, minute = 30,
    }
end

local function familyListReply()
    return msg.familyList {firstPage = 1, rows = {
        familyListRow(88001, "Stonebrook", "Tamsin", 140, 40, 5, 20),
        familyListRow(88002, "Willowmere", "Oswin", 95, 15, 2, 19),
        familyListRow(88003, "Greystone", "Hild", 60, 30, 6, 21),
    }}
end

-- The family list control, and a row as the client draws it: origin (10, 200), row 0.
local familyListControl = 1102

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
showStep(host.reply(msg.memberPosition {memberId = ann, position = 4}))

section("The leader dismisses Bob (UI command 7006)")
showStep(host.command(7006, 0, tostring(bob)))

section("The server says Bob has left (reply 12/2)")
showStep(host.reply(msg.memberLeft {reason = 3, member = member(bob, "Bob", 0, 0)}))

section("The leader hands the leadership to Cid (UI command 7007, position 2): a box asks first")
showStep(host.command(7007, 2, tostring(cid)))

section("The player clicks OK in the box: the client calls the library's box hook (UI hook 33)")
local handOverBox = 99887766  -- the value the library opened its box with
local boxClosed, okButton = 2, 1
print("  the hook answers " .. host.hook(33, 0, boxClosed, okButton, handOverBox) .. " (1: its box)")
showRecords()

-- The fields of a script table named in `keys`, texts shown in UTF-8 (GBK from the library).
local function pick(values, keys)
    local picked = {}
    for _, key in ipairs(keys) do
        picked[key] = values[key]
    end
    return picked
end

section("The window's scripts read the family data (script functions lua_GetFamilyInfo, lua_GetExtraColumn)")
print("  lua_GetFamilyInfo() gives " .. describeTable(pick(lua_GetFamilyInfo(), {
    "nInfoValid", "nHasFamily", "szFamilyName", "szLeaderName", "nFamilyLevel", "nMemberCount", "nOnlineCount",
    "nIsLeader", "nMyPosition", "szNotice", "nAgateAmount", "szSubFamilyLeader0", "szLeder0", "nUnmaintained",
})))
print("  lua_GetExtraColumn() gives " .. lua_GetExtraColumn())
showRecords()

section("The leader changes the notice (UI command 7013)")
showStep(host.command(7013, 0, "Banquet at eight tonight"))

section("The server spreads the new notice (reply 11/3)")
showStep(host.reply(msg.notice {notice = "Banquet at eight tonight"}))

section("Another family invites the player (reply 8/2)")
showStep(host.reply(invitationReply()))

section("The player accepts the invitation (UI command 7009)")
showStep(host.command(7009, 0, ""))

section("One frame of 16 ms")
host.update(16)
print("  the frame goes to the modules that animate: FamilyScene, FamilyStarUILogic")
showRecords()

section("The window shows its info table (script function lua_GetFamilyInfo)")
local info = lua_GetFamilyInfo()
print("  " .. describeTable(pick(info, {"szFamilyName", "szLeaderName", "nFamilyLevel", "nMemberCount",
    "nOnlineCount", "nIsLeader", "nMyPosition", "szNotice", "nAgateAmount", "nUpgradePercent1", "nUpgradePercent2"})))
print("  the offices: " .. describeTable(pick(info, {"szSubFamilyLeader0", "szLeder0", "szLeder1", "szHaller0"})))
showRecords()

section("The member list draws its first row (UI hook 17, control 1101): name, gender image, level, job, map")
host.map(0, "Oakhall Valley")
print("  the hook answers " .. host.hook(17, 1101, 20, 200, 0, 0, 1101, 0))
showRecords()

section("A player asks to join (reply 7/4) and the leader accepts (script function lua_HandleApplicant)")
showStep(host.reply(msg.applicantAdded {applicant = {playerId = 20002, name = "Dora", level = 28, job = 2, gender = 2,
    text = "Let me in"}}))
local applicant = lua_GetApplicantInfo(0)
print("  lua_GetApplicantInfo(0) gives " .. describeTable(pick(applicant,
    {"nApplicantValid", "szApplicantName", "szApplicantId", "nApplicantLevel", "szApplicantText"})))
lua_HandleApplicant(1, 0)
showRecords()
print("  lua_GetApplicantCount() gives " .. lua_GetApplicantCount())

section("The family record comes again with three log entries; the window shows its event log page")
host.reply(familyRecordReply("Banquet at eight tonight", {
    logEntry(serverTime - 7200, 2, "Dora"),
    logEntry(serverTime - 3600, 18, "Ann", 12),
    logEntry(serverTime - 60, 113, "Riverhold", 1),
}))
host.take()
local page = lua_GetFamilyLogList(1)
print("  lua_GetFamilyLogList(1) gives nSize=" .. page.nSize .. " (each line starts with its local date and time)")
for i = 0, page.nSize - 1 do
    local line = string.gsub(host.utf8(page.Msg[i].szContent), "^【[^】]*】", "【date】")
    print("  Msg[" .. i .. "] " .. line)
end
showRecords()

section("The server tells the election state (reply 27/2), and the player votes for the candidate")
showStep(host.reply(msg.election {candidateName = "Cid", value1 = 3, value2 = 1}))
lua_GuildMasterElect(2)
showRecords()
section("The treasurer opens the wage setting (script function lua_Finance_ReqWageSetting(0))")
lua_Finance_ReqWageSetting(0)
showRecords()

section("The server sends the wage info (reply 21/2): wage setting 2, a wage of 8000, jade amounts 500 and 2000")
showStep(host.reply(msg.wageInfo {wage = {wageSetting = 2, wageAmount = 8000, firstJadeAmount = 500,
    secondJadeAmount = 2000}}))
print("  lua_Finance_GetWageSettingInfo() gives " .. describeTable(lua_Finance_GetWageSettingInfo()))

section("The leader sets the wage to 3 (script function lua_Finance_SetWage)")
lua_Finance_SetWage(3)
showRecords()

section("The server confirms the new wage setting (reply 21/1)")
showStep(host.reply(msg.wageSetting {wageSetting = 3}))
print("  lua_Finance_GetWageSettingInfo() gives " .. describeTable(lua_Finance_GetWageSettingInfo()))

section("The player asks to exchange 500 jade (script function lua_Finance_ConfirmJadeExchange)")
lua_Finance_ConfirmJadeExchange(500)
showRecords()

section("The player clicks OK on question 22247 (3900, 2)")
showStep(host.answer(22247, okButton, 500))

section("The same answer again spends nothing: the question was answered")
showStep(host.answer(22247, okButton, 500))

section("The server sends the new jade amounts (reply 21/4)")
showStep(host.reply(msg.jadeExchange {firstJadeAmount = 1500, secondJadeAmount = 2000}))
print("  lua_Finance_GetJadeExchangeInfo() gives " .. describeTable(lua_Finance_GetJadeExchangeInfo()))
-- The upgrade window's host data: the smithy, a building of two levels, and the hall of
-- level 5, each upgrade taking an hour; then the upgrade block the server sends.
local smithy = 3101

local function upgradeItemRow(level, minutes)
    return host.pack("i16 u16 x2 u8 x1 x15 x30 i32 i32 i16 x24", level, smithy, 2, minutes, 20200423, 6)
end

local function hallRow(level, minutes)
    return host.pack("i16 s128 x18 i16 x2 x30 x4 x4 x4 i32 x4 x30 x17", level, "The hall", 9, minutes)
end

-- The upgrade block of replies 22/1 to 22/3: the hall, the item levels {item, level} and
-- the running upgrades {item, target level, elapsed seconds}.
local function upgradeReply(type, hallState, hallElapsed, levels, queue)
    local block = {hallState = hallState, hallElapsedSeconds = hallElapsed, itemLevels = {entries = {}}, queue = {}}
    for i, entry in ipairs(levels) do
        block.itemLevels.entries[i] = {itemId = entry[1], level = entry[2]}
    end
    for i, entry in ipairs(queue) do
        block.queue[i] = {itemId = entry[1], targetLevel = entry[2], elapsedSeconds = entry[3]}
    end
    return msg.upgradeBlock {type = type, block = block}
end

local function showProgress()
    local progress = lua_GetUpgradeProgress()
    print(string.format("  lua_GetUpgradeProgress(): building state %d at %d%%, technology state %d at %d%%",
        progress.nBuildingState, progress.nBuildingPercent, progress.nTechnologyState, progress.nTechnologyPercent))
end

section("The upgrade window opens: its scripts ask for the upgrade data (lua_RefreshUpgradeData)")
host.entity {id = smithy, kind = 8, name = "Smithy", max_level = 2, info_kind = 24, level_text = {[1] = "Tools"}}
host.table("FamilyUpgradeItem", 1, upgradeItemRow(1, 60))
host.table("FamilyUpgradeItem", 2, upgradeItemRow(2, 60))
host.table("FamilyHallLevel", 5, hallRow(5, 60))
lua_RefreshUpgradeData()
showRecords()

section("The server sends the upgrade data (reply 22/2): the smithy is at level 1, nothing runs")
showStep(host.reply(upgradeReply(2, 2, 0, {{smithy, 1}}, {})))
showProgress()

section("The leader starts the smithy's upgrade (lua_SelectUpgradeItem(1, 0), lua_ConfirmUpgrade)")
lua_SelectUpgradeItem(1, 0)
lua_ConfirmUpgrade()
showRecords()

section("The leader answers OK (3900, 2): the start is sent")
showStep(host.answer(52300, 1, 0))

section("The server starts it (reply 22/1): the smithy runs towards level 2")
showStep(host.reply(upgradeReply(1, 2, 0, {{smithy, 1}}, {{smithy, 2, 0}})))
showProgress()

section("Half an hour later the server reports the progress (reply 22/3)")
showStep(host.reply(upgradeReply(3, 2, 0, {{smithy, 1}}, {{smithy, 2, 1800}})))
showProgress()

section("The smithy is finished (reply 22/4): it reaches level 2 and leaves the queue")
showStep(host.reply(msg.levelsChanged {levels = {{itemId = smithy, level = 2}}}))
showProgress()

section("The loyalty-lamp ranking arrives (reply 26/7): Oakhall leads the lamp-lighting time")
showStep(host.reply(msg.ranking {ranking = {groups = {
    {kind = 2, entries = {{familyId = familyId, familyName = "Oakhall", value = 3725}}},
}}}))

section("The lamp window selects the ranking by time (lua_SetLampRankType(2)) and draws its first row (UI hook 17)")
lua_SetLampRankType(2)
print("  the hook answers " .. host.hook(17, 96, 40, 60, 0, 0, 96, 0) .. " (1: its row)")
showRecords()

section("The lamp titles arrive (reply 26/1): Ann carries the lamp for Oakhall")
local annActor = 4711
showStep(host.reply(msg.lampTitles {titles = {{actorId = annActor, familyId = familyId, title = "Lamp keeper"}}}))
local title, own = host.ask("FamilyLampUILogic", "GetActorLampTitle", annActor)
print("  the name plate asks the lamp for actor " .. annActor .. "'s title: " .. title ..
    (own and " (of the player's own family)" or ""))

section("Ann is elected family star (reply 25/7) and has her portrait drawn (reply 25/3)")
showStep(host.reply(msg.newStar {star = {starMemberId = ann, name = "Ann", votes = 12}}))
showStep(host.reply(msg.starPortrait {look = {portrait = {1, 2}, lookId = 7, lookItemIds = {501}, lookValues = {11}}}))

section("The player enters the family territory (3500, 103): the star's objects shine and her statue is raised")
host.file("map\\fw00000012.fstar", "2 5 6")
local statue = 16777216  -- the first fake actor id the client gives
host.actor(statue)
showStep(host.event(3500, 103, host.pack("x13 u8", 3), 12))

section("Ten seconds on the territory: the statue speaks")
host.update(10001)
host.update(16)
showRecords()

section("The player goes on to map 13 (3500, 103): off the territory the statue goes")
showStep(host.event(3500, 103, host.pack("x13 u8", 1), 13))
section("The banquet: the leader sets the time to 20:30 (script function lua_Dinner_SetDinnerTime)")
lua_Dinner_SetDinnerTime(20, 30)
showRecords()

section("The server confirms the banquet time (reply 19/1)")
showStep(host.reply(msg.dineTime {time = {hour = 20, minute = 30}}))
print("  lua_Dinner_GetDinnerTime() gives " .. describeTable(lua_Dinner_GetDinnerTime()))

section("The leader chooses dish 2 (script function lua_Dinner_SetDinnerDays)")
lua_Dinner_SetDinnerDays(2)
showRecords()

section("A guessing round opens (reply 19/6): round 9, the player has hit 3 of 4")
showStep(host.reply(msg.guessRound {round = {roundKey = 9, mine = {firstCount = 4, firstHits = 3, secondCount = 2,
    secondHits = 1}}}))

section("Twelve seconds later the countdown widget 72 is painted (UI hook 22)")
host.widget(72, 400, 120)
host.update(12000)
host.hook(22, 72, 72)
showRecords()

section("The player answers 2 (script function lua_Dinner_SendGuessAnswer)")
lua_Dinner_SendGuessAnswer(2)
showRecords()

section("The server takes the answer (reply 19/7) and closes the round: the player won (reply 19/8)")
showStep(host.reply(msg.guessAnswer {answer = 2}))
showStep(host.reply(msg.guessResult {result = 1, answer = 2}))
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

section("The server removes the player from Oakhall (reply 2): now without a family")
showStep(host.reply(msg.removedFromFamily()))

section("The player opens the family list (UI command 7021)")
host.update(1000)
showStep(host.command(7021, 1))

section("The server sends a page of three families (reply 16)")
showStep(host.reply(familyListReply()))

section("The client draws the list's first row (UI hook 17 on control 1102): one text per cell")
print("  the hook answers " .. host.hook(17, familyListControl, 10, 200, 0, 0, familyListControl, 0))
showRecords()

section("The player opens the list again within a minute: no new request")
showStep(host.command(7021, 1))

section("The player searches the list for \"STONE\" (UI command 7024)")
showStep(host.command(7024, 0, "STONE"))
print("  lua_GetFamilyListState() gives " .. describeTable(lua_GetFamilyListState()))

section("The player clicks the second shown row (UI hook 13): its detail is asked for")
print("  the hook answers " .. host.hook(13, familyListControl, familyListControl, 1))
showRecords()

section("The server sends Greystone's detail (reply 17)")
showStep(host.reply(msg.familyDetail {familyId = 88003, detail = "Miners and masons, all welcome"}))
local selected = lua_GetSelectedFamilyInfo()
-- The weekly time starts with a day name in GBK; its time of day is shown here.
local weeklyTime = selected.szWeeklyTime
selected.szWeeklyTime = nil
print("  lua_GetSelectedFamilyInfo() gives " .. describeTable(selected))
print("  and szWeeklyTime, the day name (Saturday) then " .. string.sub(weeklyTime, -5))

section("The player applies to Greystone (UI command 7022)")
showStep(host.command(7022))

section("Greystone refuses (reply 7/6, answer 2)")
showStep(host.reply(msg.applyAnswer {familyId = 88003, answer = 2}))

section("The player founds a family of his own, Emberfield (UI command 7001, kind 1)")
showStep(host.command(7001, 1, "Emberfield"))

section("The server creates it (reply 1)")
showStep(host.reply(msg.familyCreated()))

section("The server announces the territory activity for 20:00 (replies 11/7 and 11/8)")
showStep(host.reply(msg.territoryStartTime {hour = 20, minute = 0}))
showStep(host.reply(msg.territoryEventState {state = 1}))

section("19:45 the same day: the first frame gives the 15-minute warning")
host.time(serverTime + 19 * 3600 + 45 * 60)
host.update(16)
showRecords()

section("The player enters the territory map 777 (3500, 101): its scene objects become actors")
local territoryObject = 49400091
host.file("map\\fw00000777.fscene", "2 5 7")
host.scene_records(777, {
    host.pack("x8 i32 i32 x8 i32 x260 u8 x3", 1050, 2384, territoryObject, 35),
    host.pack("x8 i32 i32 x8 i32 x260 u8 x3", 1100, 2400, 12345, 36),
})
showStep(host.event(3500, 101, string.rep("\0", 84300) .. "\3", 777))
print("  lua_IsInFamilyTerritory() gives " .. lua_IsInFamilyTerritory())

section("20:00: the server starts the activity (reply 18/8): the highlighted objects light up")
host.time(serverTime + 20 * 3600)
showStep(host.reply(msg.territoryEventState {operation = 18, state = 2}))
print("  lua_GetTerritoryEventTime() gives " .. table.concat({lua_GetTerritoryEventTime()}, ", "))

section("A question round: the first of five questions, the player's turn (reply 11/9)")
showStep(host.reply(msg.questionRound {roundState = 1, questionCount = 5, turnPlayerId = playerId,
    turnPlayerName = "Wanderer", questionId = 501, kind = 3,
    texts = {"Which hall holds the banquet?", "East", "West", "North"}}))
host.update(20000)
local question = lua_GetTerritoryQuestion()
print(string.format("  lua_GetTerritoryQuestion(): question %q, %d%% done, %d seconds left",
    question.question, question.nPercent, question.nSecondsLeft))

section("The player answers 2 (script function lua_AnswerTerritoryQuestion)")
lua_AnswerTerritoryQuestion(2)
showRecords()

section("The answer was right (reply 11/9, state 2): the result, an effect, a countdown")
host.image_frames(3)
host.widget(69, 400, 300)
showStep(host.reply(msg.questionRound {roundState = 2, questionCount = 5, turnPlayerId = playerId,
    turnPlayerName = "Wanderer", questionId = 501}))
for _ = 1, 3 do
    host.hook(22, 69, 69)
    host.update(101)
end
print("  the countdown widget (UI hook 22) drew its frames as the frames went by:")
showRecords()

section("The player leaves the game (2700, 4)")
showStep(host.event(2700, 4))

section("Shutdown (2, 4), then every module is released")
showStep(host.shutdown())
print(string.format("  %d modules remain", #host.modules()))
