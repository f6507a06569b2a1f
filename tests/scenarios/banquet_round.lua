-- A whole banquet round: the time set, a dish chosen, a guess round opened, hurried,
-- answered on time-out and closed; the talk room and the member-place questions.
local check = require "support.check"
local msg = require "kinhall.messages"

local playerId = 5001
local requestSize = 15210

-- A banquet request: operation 19, its sub-operation and payload, zero to full size.
local function dineRequest(subOperation, payload)
    local head = host.pack("u16 u8", 19, subOperation) .. (payload or "")
    return head .. string.rep("\0", requestSize - #head)
end

local function sends(list)
    local bytes = {}
    for _, record in ipairs(check.only(list, "send")) do
        bytes[#bytes + 1] = record.bytes
    end
    return bytes
end

local function callbacks(list)
    local names = {}
    for _, record in ipairs(check.only(list, "ui")) do
        names[#names + 1] = record.name
    end
    return names
end

local function draws(list)
    local drawn = {}
    for _, record in ipairs(check.only(list, "draw")) do
        drawn[#drawn + 1] = {string.match(record.image, "digit(%d)"), record.x}
    end
    return drawn
end

host.player {id = playerId, name = "Host", level = 40}
host.start()
host.widget(72, 100, 50)
host.reply(msg.familyRecord {
    intakeMode = 1, familyId = 77, familyName = "Kin", leaderName = "Host", familyLevel = 1,
    members = {{memberId = playerId, position = 2, name = "Host"}, {memberId = 6002, position = 1, name = "Guest"}},
})
host.take()

-- The time: sent as low bytes; the server's message stores it.
lua_Dinner_SetDinnerTime(20 + 256, 30)
check.same(sends(host.take()), {dineRequest(1, host.pack("u8 u8 u8", 0, 20, 30))}, "the time request")
host.reply(msg.dineTime {time = {hour = 20, minute = 30}})
check.same(callbacks(host.take()), {"OnUpdateFamilyDineTime"}, "the time shown")
check.same(lua_Dinner_GetDinnerTime().szHour, "20", "the stored hour")

-- A failed time setting shows the stored time again.
host.reply(msg.reply {result = 5, operation = 19, subOperation = 1})
check.same(callbacks(host.take()), {"OnUpdateFamilyDineTime"}, "the stored time again")

-- The banquet days and the dish choice of the leader, by right-click on control 1209.
lua_Dinner_SetDinnerDays(1, 0, 1, 0, 0, 0, 1)
lua_Dinner_SetDinnerDays(1, 0)
check.same(sends(host.take()), {dineRequest(4, host.pack("u8 u32 u32 u32", 3, 0, 2, 6))}, "the days chosen")
check.same(host.hook(15, 1209, 1209, 4), 1, "the right-click is served")
check.same(sends(host.take()), {dineRequest(4, host.pack("u8 u32", 1, 4))}, "the dish of cell 4")

-- A guess round: opened, hurried 5 s later (the deadline moves to 15 s ahead).
host.reply(msg.guessRound {round = {roundKey = 9, mine = {firstCount = 4, firstHits = 3}}})
check.same(callbacks(host.take()), {"OnUpdateFamilyGuessUI", "OnShowWindow"}, "the round opens")
check.same(lua_Dinner_GetGuessCounts().nState, 1, "running")
check.same(lua_Dinner_GetGuessResult().szMyFirstRate, "75", "first hits 3 of 4")
host.update(5000)
host.hook(22, 72, 72)
check.same(draws(host.take()), {{"2", 100}, {"5", 122}}, "25 s left")
host.reply(msg.guessHurried())
check.same(callbacks(host.take()), {"OnUpdateFamilyGuessUI"}, "hurried")
check.same(lua_Dinner_GetGuessCounts(), {nResult = 0, nGuessAnswer = 0, nValue = 100, nState = 2}, "hurried state")
host.update(5000)
host.hook(22, 72, 72)
check.same(draws(host.take()), {{"1", 100}, {"0", 122}}, "10 s left")

-- The time runs out: one answer (key 9, 0), then none.
host.update(10000)
host.hook(22, 72, 72)
local timedOut = host.take()
check.same(draws(timedOut), {{"0", 122}}, "0 shown")
check.same(sends(timedOut), {dineRequest(7, host.pack("u8 u8", 9, 0))}, "the answer at time-out")
host.hook(22, 72, 72)
check.same(sends(host.take()), {}, "answered once")

-- The result closes the round with its tip; the digits freeze.
host.reply(msg.guessResult {result = 1, answer = 2, value = 3})
local closed = host.take()
check.same(check.only(closed, "tip")[1].text, 22223, "the win tip")
check.same(lua_Dinner_GetGuessCounts(), {nResult = 1, nGuessAnswer = 2, nValue = 3, nState = 4}, "closed")
host.update(60000)
host.hook(22, 72, 72)
check.same(sends(host.take()), {}, "no answer in state 4")
lua_Dinner_SendGuessAnswer(5)
check.same(sends(host.take()), {dineRequest(7, host.pack("u8 u8", 9, 5))}, "an answer in any state")

-- The talk room and the member-place questions.
lua_ZellTalk_EnterFamilyTalkRoom(7)
local raised = check.only(host.take(), "event")
check.same({raised[1].category, raised[1].id, raised[1].p1, raised[1].p2}, {5700, 5701, 7, 1}, "the talk room")
lua_AgateAddUpperLimit(2)
lua_AgateAddUpperLimit(0)
lua_AgateAddUpperLimit(10)
check.same(check.only(host.take(), "tip"), {{kind = "tip", text = 55155}}, "only 10 asks")
host.shutdown()
