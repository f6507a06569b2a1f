-- kinhall.messages: the server's family messages that the library's windows and scene
-- read, built field by field, for host.reply:
--
--   local msg = require "kinhall.messages"
--   host.reply(msg.familyInfo {hasFamily = 1, familyId = 77001, familyName = "Oakhall"})
--
-- One builder per message, its fields named as in the library's protocol headers
-- (GameLogic/Kinhall/protocol/*Messages.h, FamilyRecords.h, FamilyInfoRecords.h,
-- MemberEventRecords.h, FamilyReply.h). A message comes whole, at the size of its layout:
-- a field not given is zero, a reserved or unused byte always is. A count defaults to the
-- number of entries given for its list. An integer field of n bytes takes any integer that
-- n bytes hold, signed or not (-1 in one byte is 255); a text field takes at most its
-- width of bytes. A field the message does not have, or a value that does not fit, is an
-- error that names the builder and the field.
--
-- kinhall-host embeds this file; docs/scenarios.md lists every builder with its fields,
-- as messages.catalog() gives them.
local pack = host.pack

local messages = {}

-- A problem with the given values, raised again at the builder's caller.
local function fail(path, message)
    error({problem = (path ~= "" and path .. ": " or "") .. message}, 0)
end

local function zeros(size)
    return string.rep("\0", size)
end

local function child(path, name)
    return path == "" and name or path .. "." .. name
end

-- The kinds of field: an integer, a text, a record of fields, a list of entries.

-- A field of `size` bytes that holds one Lua value of `luaType` (a `noun` to the user), or
-- zeros when not given; `encode` checks the value and gives its bytes.
local function Value(size, shown, luaType, noun, encode)
    return {
        size = size,
        describe = function() return "(" .. shown .. ")" end,
        build = function(value, path)
            if value == nil then
                return zeros(size)
            end
            if type(value) ~= luaType then
                fail(path, noun .. " is needed, got " .. type(value))
            end
            return encode(value, path)
        end,
    }
end

local function Int(size)
    local bits = size * 8
    local lowest, beyond = -2 ^ (bits - 1), 2 ^ bits
    return Value(size, tostring(size), "number", "a number", function(value, path)
        if value % 1 ~= 0 then
            fail(path, "an integer is needed")
        end
        if value < lowest or value >= beyond then
            fail(path, string.format("%.0f is out of range: %.0f to %.0f", value, lowest, beyond - 1))
        end
        return pack((value < 0 and "i" or "u") .. bits, value)
    end)
end

local function Text(size)
    return Value(size, "s" .. size, "string", "a text", function(value, path)
        if #value > size then
            fail(path, #value .. " bytes do not fit its " .. size)
        end
        return pack("s" .. size, value)
    end)
end

-- Bytes of a record that are no field: reserved, unused, or the message's own type.
local function Gap(size)
    return {gap = size}
end

local function Fixed(byte)
    return {fixed = byte}
end

-- A record's items are fields {name, kind, counts = list name, default = value}, gaps,
-- fixed bytes, and lists of items spliced in. `size` is the layout's size in the header,
-- which the items must make.
local function Record(items, size)
    local fields, order, known = {}, {}, {}
    local function add(item)
        if item.gap or item.fixed then
            order[#order + 1] = item
        elseif type(item[1]) == "table" then
            for _, spliced in ipairs(item) do
                add(spliced)
            end
        else
            local field = {name = item[1], kind = item[2], counts = item.counts, default = item.default}
            fields[#fields + 1] = field
            order[#order + 1] = field
            known[field.name] = true
        end
    end
    for _, item in ipairs(items) do
        add(item)
    end
    local built = 0
    for _, item in ipairs(order) do
        built = built + (item.gap or (item.fixed and 1) or item.kind.size)
    end
    assert(built == size, "a layout of " .. built .. " bytes, not " .. size)

    local names = {}
    for i, field in ipairs(fields) do
        names[i] = field.name
    end
    -- `items` lets a message splice the record's fields in where the header has no
    -- struct of its own around them.
    local record = {size = built, items = items}

    function record.describe()
        local parts = {}
        for i, field in ipairs(fields) do
            local text = field.name .. " " .. field.kind.describe()
            if field.counts then
                text = text .. " = #" .. field.counts
            elseif field.default then
                text = text .. " = " .. field.default
            end
            parts[i] = text
        end
        return "{" .. table.concat(parts, ", ") .. "}"
    end

    function record.build(value, path)
        value = value == nil and {} or value
        if type(value) ~= "table" then
            fail(path, "a table of fields is needed, got " .. type(value))
        end
        for key in pairs(value) do
            if not known[key] then
                fail(path, "unknown field " .. (type(key) == "string" and "'" .. key .. "'" or "[" .. tostring(key) ..
                    "]") .. " (the fields: " .. table.concat(names, ", ") .. ")")
            end
        end
        local parts = {}
        for i, item in ipairs(order) do
            if item.gap then
                parts[i] = zeros(item.gap)
            elseif item.fixed then
                parts[i] = string.char(item.fixed)
            else
                local given = value[item.name]
                if given == nil and item.counts then
                    local list = value[item.counts]
                    given = type(list) == "table" and #list or 0
                elseif given == nil then
                    given = item.default
                end
                parts[i] = item.kind.build(given, child(path, item.name))
            end
        end
        return table.concat(parts)
    end

    return record
end

local function List(kind, count)
    return {
        size = kind.size * count,
        describe = function() return "[" .. count .. "] " .. kind.describe() end,
        build = function(value, path)
            if value == nil then
                return zeros(kind.size * count)
            end
            if type(value) ~= "table" then
                fail(path, "a list of entries is needed, got " .. type(value))
            end
            for key in pairs(value) do
                if type(key) ~= "number" or key % 1 ~= 0 or key < 1 or key > #value then
                    fail(path, "the entries are given as a list, from 1 on")
                end
            end
            if #value > count then
                fail(path, #value .. " entries, at most " .. count)
            end
            local parts = {}
            for i, entry in ipairs(value) do
                parts[i] = kind.build(entry, path .. "[" .. i .. "]")
            end
            return table.concat(parts) .. zeros((count - #value) * kind.size)
        end,
    }
end

-- The records the messages share.

local FamilyMemberRecord = Record({
    {"memberId", Int(8)}, {"position", Int(1)}, {"online", Int(1)}, {"status", Int(1)}, {"titleMarkCount", Int(2)},
    {"mapId", Int(4)}, {"column7", Int(4)}, {"column8", Int(4)}, Gap(2), {"column14", Int(4)}, Gap(4),
    {"name", Text(32)}, {"column15Time", Int(4)}, {"level", Int(2)}, {"job", Int(1)}, {"gender", Int(1)}, Gap(4),
    {"warScore", Int(4)}, {"lastOnline", Int(4)}, Gap(8), {"column9", Int(4)}, {"column11", Int(2)},
    {"column10", Int(2)}, {"column12", Int(4)}, {"column13", Int(2)}, {"column17", Int(2)}, Gap(19),
    {"column19", Int(1)}, {"column18", Int(1)}, {"territoryContribution", Int(4)}, Gap(6),
}, 142)

local FamilyLogBlock = Record({
    {"count", Int(1), counts = "entries"},
    {"entries", List(Record({
        {"time", Int(4)}, {"wEvent", Int(2)}, {"name", Text(32)}, {"param1", Int(4)}, {"param2", Int(4)},
    }, 46), 20)},
}, 921)

local FamilyApplicant = Record({
    {"playerId", Int(8)}, Gap(5), {"name", Text(32)}, Gap(4), {"level", Int(2)}, {"job", Int(1)}, {"gender", Int(1)},
    Gap(144), {"text", Text(45)},
}, 242)

local MaterialStockEntry = Record({{"itemId", Int(4)}, {"amount", Int(4)}, {"second", Int(4)}, {"third", Int(4)}}, 16)

local UpgradeQueueEntry = Record({{"itemId", Int(4)}, {"targetLevel", Int(1)}, Gap(4), {"elapsedSeconds", Int(4)}}, 13)

local ItemLevelEntry = Record({{"itemId", Int(4)}, {"level", Int(1)}}, 5)

local ItemLevelList = Record({{"count", Int(1), counts = "entries"}, {"entries", List(ItemLevelEntry, 40)}}, 201)

local FamilyDineTime = Record({{"lead", Int(1)}, {"hour", Int(1)}, {"minute", Int(1)}}, 3)

local FamilyStarIdentity = Record({{"starMemberId", Int(8)}, {"name", Text(32)}, {"votes", Int(4)}}, 44)

local FamilyStarLook = Record({
    {"portrait", List(Int(1), 2)}, Gap(1), {"lookId", Int(4)}, {"lookCount", Int(1), counts = "lookItemIds"},
    {"lookItemIds", List(Int(4), 9)}, {"lookValues", List(Int(1), 9)},
}, 53)

local FamilyStarRecord = Record({
    Gap(4), {"identity", FamilyStarIdentity}, {"look", FamilyStarLook}, {"speech", Text(49)},
}, 150)

local memberListFields = {
    {"head", Int(4)}, {"intakeMode", Int(1)}, {"memberCount", Int(2), counts = "members"},
    {"members", List(FamilyMemberRecord, 300)},
}

local FamilyListRow = Record({
    {"familyId", Int(8)}, {"familyName", Text(32)}, {"leaderName", Text(32)}, {"joinMode", Int(1)},
    {"valueA", Int(2)}, {"valueB", Int(2)}, Gap(1), {"smallValue1", Int(1)}, {"smallValue2", Int(1)},
    {"weekday", Int(1)}, {"hour", Int(1)}, {"minute", Int(1)},
}, 83)

local GuessScore = Record({
    {"firstCount", Int(2)}, {"firstHits", Int(2)}, {"secondCount", Int(1)}, {"secondHits", Int(1)},
}, 6)

local LampTitle = Record({{"actorId", Int(4)}, {"familyId", Int(8)}, {"title", Text(32)}}, 44)

-- The messages: the reply's result (0: success) and operation, then the message itself.

local catalog = {}

-- The operation and sub-operation a message's layout starts with, as "10/1", "14" or "any".
local function replyOf(layout)
    local function byte(item)
        return item and (item.fixed or item.default)
    end
    local operation, subOperation = byte(layout[2]), byte(layout[3])
    if not operation then
        return "any"
    end
    return subOperation and operation .. "/" .. subOperation or tostring(operation)
end

local function builder(name, layout, size)
    local record = Record(layout, size)
    local fields = string.sub(record.describe(), 2, -2)
    catalog[#catalog + 1] = {name = name, reply = replyOf(layout), fields = fields ~= "" and fields or "none"}
    messages[name] = function(values)
        local ok, bytes = pcall(record.build, values, "")
        if not ok then
            error(type(bytes) == "table" and "kinhall.messages." .. name .. ": " .. bytes.problem or bytes, 2)
        end
        return bytes
    end
end

-- A successful reply of the operation the items start with.
local function define(name, items, size)
    builder(name, {Gap(2), unpack(items)}, size)
end

-- Operations whose messages the territory activity shares (11 the family news, 18 the way in).
local function territoryOperation()
    return {"operation", Int(1), default = 11}
end

-- The type byte of a message that serves several types.
local function typeOf(default)
    return {"type", Int(1), default = default}
end

-- Any reply: the frame alone, for a failure or a payload of the caller's.
builder("reply", {{"result", Int(2)}, {"operation", Int(1)}, {"subOperation", Int(1)}}, 4)

-- The family's records and the main window.
define("familyInfo", {
    Fixed(14), {"hasFamily", Int(1)}, {"familyId", Int(8)}, {"familyName", Text(32)}, {"myPosition", Int(1)},
    {"territoryState", Int(1)}, {"dineState", Int(1)}, Gap(1), {"territoryStartHour", Int(1)},
    {"territoryStartMinute", Int(1)}, {"dineTime", FamilyDineTime}, {"itemLevels", ItemLevelList}, Gap(4),
    {"familyLevel", Int(1)}, {"myMemberValue", Int(4)}, {"infoValue7", Int(4)}, {"myWarScore", Int(4)},
    {"daysUnmaintained", Int(1)}, {"star", FamilyStarRecord},
}, 3 + 419)
define("familyInfoUpdate", {
    Fixed(3), {"familyId", Int(8)}, {"familyName", Text(32)}, Gap(1), {"territoryState", Int(1)},
    {"dineState", Int(1)}, Gap(1), {"territoryStartHour", Int(1)}, {"territoryStartMinute", Int(1)},
    {"dineTime", FamilyDineTime}, {"itemLevels", ItemLevelList}, Gap(13), {"daysUnmaintained", Int(1)},
    {"star", FamilyStarRecord},
}, 3 + 414)
define("familyRecord", {
    Fixed(10), Fixed(1), memberListFields, {"familyId", Int(8)}, {"upgradeState", Int(1)},
    {"familyName", Text(32)}, {"leaderName", Text(32)}, {"notice", Text(361)}, {"declaration", Text(361)},
    {"infoValue1", Int(4)}, {"infoValue2", Int(4)}, {"infoValue3", Int(4)}, {"infoValue4", Int(4)},
    {"infoValue5", Int(4)}, {"familyLevel", Int(4)}, Gap(4), {"applySetting", Int(1)},
    {"applicantCount", Int(1), counts = "applicants"}, {"applicants", List(FamilyApplicant, 30)},
    {"infoValue6", Int(4)}, {"infoValue7", Int(4)}, Gap(9), {"materials", List(MaterialStockEntry, 5)},
    {"logs", FamilyLogBlock}, {"queueCount", Int(1), counts = "queue"}, {"queue", List(UpgradeQueueEntry, 2)},
    {"hallElapsedSeconds", Int(4)}, {"talkRoomId", Int(4)}, {"territoryState", Int(2)}, {"memberLimit", Int(2)},
    {"officePairCount", Int(1), counts = "officePairs"},
    {"officePairs", List(Record({{"position", Int(1)}, {"slots", Int(1)}}, 2), 4)}, {"territoryFlag", Int(1)},
}, 4 + 51759)
define("memberList", {Fixed(10), Fixed(2), memberListFields}, 4 + 42607)
define("memberPosition", {Fixed(9), {"memberId", Int(8)}, {"position", Int(1)}}, 3 + 9)
define("memberJoined", {Fixed(12), Fixed(1), Gap(1), FamilyMemberRecord.items}, 5 + 142)
define("memberLeft", {Fixed(12), Fixed(2), {"reason", Int(1)}, {"member", FamilyMemberRecord}}, 3 + 144)
define("memberUpdated", {Fixed(12), Fixed(3), Gap(1), FamilyMemberRecord.items}, 5 + 142)
define("memberState", {Fixed(11), Fixed(1), {"memberId", Int(8)}, {"online", Int(1)}, {"state", Int(1)}}, 4 + 10)
define("notice", {Fixed(11), Fixed(3), {"notice", Text(361)}}, 4 + 361)
define("declaration", {Fixed(11), Fixed(4), {"declaration", Text(361)}}, 4 + 361)
define("upgradeState", {Fixed(11), Fixed(5), {"value", Int(4)}}, 4 + 4)
define("applicantFlag", {Fixed(11), Fixed(6), {"flag", Int(1)}}, 4 + 1)
define("memberNotice", {Fixed(11), Fixed(10), {"kind", Int(1)}, {"nameA", Text(32)}, {"nameB", Text(32)}}, 4 + 65)
define("infoValue", {Fixed(11), Fixed(11), {"value", Int(4)}}, 4 + 4)
define("applicantAdded", {Fixed(7), Fixed(4), {"applicant", FamilyApplicant}}, 3 + 243)
define("applicantRemoved", {Fixed(7), Fixed(5), {"applicantId", Int(8)}}, 3 + 9)
define("invitation", {
    Fixed(8), Fixed(2), {"invitationId", Int(8)}, {"echoedWords", List(Int(4), 2)}, {"name", Text(32)},
}, 4 + 48)
define("invitationAnswer", {Fixed(8), Fixed(4), {"invitationId", Int(8)}, {"answer", Int(1)}}, 3 + 10)
define("talkRoom", {Fixed(29), typeOf(1), {"roomId", Int(4)}}, 3 + 5)
define("memberLimit", {Fixed(31), Fixed(1), {"limit", Int(2)}}, 3 + 3)
define("officeSlots", {Fixed(31), Fixed(2), {"slotCount", Int(2)}, {"position", Int(1)}}, 3 + 4)
define("election", {
    Fixed(27), typeOf(2), Gap(8), {"candidateName", Text(36)}, {"value1", Int(2)}, {"value2", Int(2)},
    {"value3", Int(1)},
}, 53)
define("territoryOpened", {Fixed(33), Fixed(1)}, 4)
define("removedFromFamily", {Fixed(2), Gap(1)}, 4)

-- The create and list windows.
define("familyCreated", {Fixed(1), Gap(1)}, 4)
define("familyList", {
    Fixed(16), {"firstPage", Int(1)}, Gap(1), {"rowCount", Int(4), counts = "rows"},
    {"rows", List(FamilyListRow, 500)}, {"appliedCount", Int(1), counts = "applied"}, Gap(4),
    {"applied", List(Record({{"familyId", Int(8)}, Gap(4)}, 12), 5)},
}, 3 + 41571)
define("familyDetail", {Fixed(17), {"familyId", Int(8)}, {"detail", Text(361)}}, 3 + 369)
define("applyResult", {Fixed(7), typeOf(1)}, 3 + 1)
define("applyAnswer", {Fixed(7), Fixed(6), {"familyId", Int(8)}, Gap(72), {"answer", Int(1)}}, 3 + 82)

-- The banquet window.
define("dineTime", {Fixed(19), Fixed(1), {"time", FamilyDineTime}}, 3 + 4)
define("dineInfo", {
    Fixed(19), typeOf(2),
    {"info", Record({
        {"stuffCount", Int(1), counts = "stuff"}, {"stuff", List(Record({{"itemId", Int(4)}, {"count", Int(2)}}, 6), 45)},
        {"menuCount", Int(1)}, Gap(75), {"kitchenValues", List(Record({{"value", Int(4)}, Gap(1)}, 5), 7)},
    }, 382)},
    {"stuffAwardCount", Int(1)},
}, 3 + 384)
define("dineState", {Fixed(19), Fixed(5), {"state", Int(1)}, {"time", FamilyDineTime}}, 3 + 5)
define("guessRound", {
    Fixed(19), Fixed(6),
    {"round", Record({
        {"roundKey", Int(1)}, {"mine", GuessScore}, {"otherPlayerId", Int(8)}, {"other", GuessScore},
    }, 21)},
}, 3 + 22)
define("guessAnswer", {Fixed(19), Fixed(7), {"answer", Int(1)}}, 3 + 2)
define("guessResult", {Fixed(19), Fixed(8), {"result", Int(1)}, {"answer", Int(1)}, {"value", Int(1)}}, 3 + 4)
define("guessHurried", {Fixed(19), Fixed(9)}, 3 + 1)

-- The treasury window.
define("wageSetting", {Fixed(21), Fixed(1), {"wageSetting", Int(1)}}, 3 + 2)
define("wageInfo", {
    Fixed(21), Fixed(2),
    {"wage", Record({
        {"wageSetting", Int(1)}, {"wageAmount", Int(4)}, {"firstJadeAmount", Int(4)}, {"secondJadeAmount", Int(4)},
    }, 13)},
}, 3 + 14)
define("claimableWage", {Fixed(21), Fixed(3), {"claimableWage", Int(4)}}, 3 + 5)
define("jadeExchange", {
    Fixed(21), Fixed(4), Gap(4), {"firstJadeAmount", Int(4)}, {"secondJadeAmount", Int(4)},
}, 3 + 13)

-- The upgrade window.
define("upgradeBlock", {
    Fixed(22), typeOf(2),
    {"block", Record({
        {"hallState", Int(1)}, {"hallElapsedSeconds", Int(4)}, {"hallFigure", Int(4)}, Gap(8),
        {"daysUnmaintained", Int(1)}, Gap(8), {"stockCount", Int(1), counts = "stock"},
        {"stock", List(MaterialStockEntry, 5)}, {"itemLevels", ItemLevelList}, {"queueCount", Int(1), counts = "queue"},
        {"queue", List(UpgradeQueueEntry, 2)},
    }, 335)},
}, 3 + 336)
define("levelsChanged", {
    Fixed(22), Fixed(4), {"count", Int(1), counts = "levels"}, {"levels", List(ItemLevelEntry, 255)},
}, 3 + 1277)
define("familyLevelDown", {Fixed(22), Fixed(5)}, 3 + 1)
define("hallFinished", {Fixed(22), Fixed(6)}, 3 + 1)
define("upgradeCancelled", {Fixed(22), Fixed(7), {"itemId", Int(4)}}, 3 + 5)
define("materialSum", {
    Fixed(22), Fixed(9), {"materials", Record({Gap(9), {"stock", List(MaterialStockEntry, 5)}}, 89)},
    {"materialPoints", Int(2)},
}, 3 + 92)
define("friendValues", {
    Fixed(24), Fixed(1), {"count", Int(1), counts = "entries"},
    {"entries", List(Record({{"kind", Int(1)}, {"value", Int(4)}}, 5), 255)},
}, 3 + 1277)

-- The family star.
define("flowerGiven", {Fixed(25), Fixed(1)}, 3 + 1)
define("starPortrait", {Fixed(25), Fixed(3), {"look", FamilyStarLook}}, 3 + 54)
define("starSpeech", {Fixed(25), typeOf(5), {"speech", Text(49)}}, 3 + 50)
define("newStar", {Fixed(25), Fixed(7), {"star", FamilyStarIdentity}}, 3 + 45)

-- The loyalty lamp.
define("lampTitles", {
    Fixed(26), Fixed(1), {"count", Int(1), counts = "titles"}, {"titles", List(LampTitle, 30)},
}, 3 + 1322)
define("lampTitle", {Fixed(26), Fixed(2), {"title", LampTitle}}, 3 + 45)
define("lampNotice", {Fixed(26), Fixed(3), {"notice", Int(1)}}, 3 + 2)
define("enemyLog", {
    Fixed(26), Fixed(4),
    {"enemyLog", Record({
        {"count", Int(1), counts = "entries"},
        {"entries", List(Record({
            Gap(8), {"attackerName", Text(32)}, {"attackerFamilyName", Text(32)}, {"time", Int(4)}, {"kind", Int(1)},
            {"killedMemberName", Text(32)}, {"mapId", Int(4)},
        }, 113), 7)},
    }, 792)},
}, 3 + 793)
define("recentLogs", {Fixed(26), Fixed(5), {"logs", FamilyLogBlock}}, 3 + 922)
define("ranking", {
    Fixed(26), typeOf(7),
    {"ranking", Record({
        {"groupCount", Int(1), counts = "groups"},
        {"groups", List(Record({
            {"kind", Int(1)}, {"entryCount", Int(1), counts = "entries"},
            {"entries", List(Record({
                {"familyId", Int(8)}, {"familyName", Text(32)}, {"value", Int(4)}, Gap(8),
            }, 52), 20)},
        }, 1042), 4)},
    }, 4169)},
}, 3 + 4170)
define("lampBonus", {
    Fixed(26), Fixed(8), {"result", Int(1)}, {"count", Int(1), counts = "entries"},
    {"entries", List(Record({
        {"kind", Int(1)}, {"seconds", Int(4)}, {"titleIndex", Int(4)}, {"amountA", Int(4)}, {"amountB", Int(4)},
    }, 17), 5)},
}, 3 + 88)
define("lampBonusCollected", {Fixed(26), Fixed(9)}, 3 + 1)

-- The territory activity of the family scene.
define("territoryStartTime", {territoryOperation(), Fixed(7), Gap(1), {"hour", Int(1)}, {"minute", Int(1)}}, 7)
define("territoryEventState", {territoryOperation(), Fixed(8), {"state", Int(1)}}, 5)
define("questionRound", {
    territoryOperation(), Fixed(9), {"roundState", Int(1)}, {"questionCount", Int(1)}, {"questionNumber", Int(1)},
    {"turnPlayerId", Int(8)}, {"turnPlayerName", Text(32)}, {"questionId", Int(4)}, {"carried", Int(8)},
    {"kind", Int(1)}, {"texts", List(Text(512), 5)},
}, 4 + 2616)
define("territoryQuestion", {Fixed(23), typeOf(1), {"turnPlayerId", Int(8)}}, 12)
define("territoryState", {Fixed(30), {"state", Int(2)}}, 5)

-- Every builder as {name, reply, fields}, in the order of docs/scenarios.md.
function messages.catalog()
    local copy = {}
    for i, entry in ipairs(catalog) do
        copy[i] = {name = entry.name, reply = entry.reply, fields = entry.fields}
    end
    return copy
end

return messages
