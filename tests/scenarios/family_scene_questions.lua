-- A question round of the territory activity from the question to the result: the turn
-- callbacks, the question tables, the answer request, and the result countdown image
-- stepping one frame per 100 ms of Update until its last frame.
local check = require "support.check"
local msg = require "kinhall.messages"

local me, other = 4242, 5151

local function questionRound(state, turnPlayer, name, questionId, count, current, kind, question)
    return msg.questionRound {
        roundState = state, questionCount = count, questionNumber = current, turnPlayerId = turnPlayer,
        turnPlayerName = name, questionId = questionId, kind = kind, texts = {question, "A", "B", "C"},
    }
end
local function familyInfo(familyId)
    return msg.familyInfo {hasFamily = 1, familyId = familyId, territoryState = 2, territoryStartHour = 20}
end
local function callbacks()
    local fired = {}
    for _, record in ipairs(host.take()) do
        if record.kind == "ui" and record.id >= 220 and record.id <= 222 then
            fired[#fired + 1] = record.id .. ":" .. record.args
        end
    end
    return fired
end

host.player{id = me, name = "Me"}
host.image_frames(3)
host.widget(69, 10, 20)
host.start()
host.reply(familyInfo(77001))
host.take()
assert(lua_GetTerritoryQuestion() == nil)

-- Another player's question, then the turn given to me.
host.reply(questionRound(1, other, "Other", 31, 5, 2, 3, "Which?"))
check.same(callbacks(), {"222:0", "220:0", "222:1"}, "another player's question")
local question = lua_GetTerritoryQuestion()
check.same({question.nKind, question.nTotal, question.nPercent, question.szName, question.question,
    question.nCount, question.nSecondsLeft}, {1, 5, 50, "Other", "Which?", 15, 60}, "the question table")
local texts = lua_GetTerritoryQuestionTexts()
check.same({texts.nCount, texts.nCurrent, texts.szQuestion, texts.szAnswer1, texts.szAnswer3},
    {5, 2, "Which?", "A", "C"}, "the question texts")
host.update(29500)
check.same(lua_GetTerritoryQuestion().nSecondsLeft, 30, "30.5 seconds left")
host.update(31000)
check.same(lua_GetTerritoryQuestion().nSecondsLeft, 0, "after the deadline")

host.reply(msg.territoryQuestion())
check.same(callbacks(), {"222:0", "220:0", "222:1"}, "a turn requested")
check.same(lua_GetTerritoryQuestion().nAnswerer, 1, "a request pending")
host.reply(msg.territoryQuestion {type = 3, turnPlayerId = me})
check.same(callbacks(), {"222:0", "220:0", "220:1"}, "the turn given to me")
check.same({lua_GetTerritoryQuestion().nAnswerer, lua_GetTerritoryQuestion().szName}, {2, "Me"}, "my turn")

-- The answer request carries the question id.
lua_AnswerTerritoryQuestion(2)
local sent = host.take()[1]
check.same({sent.kind, host.hex(sent.bytes:sub(1, 9))}, {"send", host.hex(host.pack("u8 i32 u32", 3, 31, 2))}, "the answer")

-- The right answer: the result, the countdown image, an effect on me.
host.reply(questionRound(2, me, "Me", 31, 5, 2, 0, ""))
local records = host.take()
local seen = {}
for _, record in ipairs(records) do
    if record.kind == "ui" then seen[#seen + 1] = record.id .. ":" .. record.args end
    if record.kind == "scene" then seen[#seen + 1] = record.call .. ":" .. record.id end
end
check.same(seen, {"221:1", "AttachEffect:" .. me}, "the right answer")
check.same(lua_GetTerritoryQuestion().question, "Which?", "a result keeps the question's texts")
check.same({lua_GetTerritoryQuestion().nKind, lua_GetTerritoryQuestion().nPercent, lua_GetTerritoryQuestion().nResult},
    {2, 40, 1}, "the result table")

local function drawnFrame()
    host.hook(22, 69, 69)
    local drawn = host.take()
    return #drawn == 1 and drawn[1].frame or nil
end
local frames = {drawnFrame()}
for _ = 1, 4 do
    host.update(101)
    frames[#frames + 1] = drawnFrame()
end
check.same(frames, {0, 1, 2, 2, 2}, "the countdown frames")
host.hook(22, 5, 5)
check.same(host.take(), {}, "a widget without a position gets no frame")

-- A pass, then the result: no result callback and no new image.
host.reply(questionRound(1, me, "Me", 32, 5, 3, 3, "Next?"))
check.same(callbacks(), {"222:0", "220:0", "220:1"}, "my question")
lua_AnswerTerritoryQuestion(0)
host.take()
host.reply(questionRound(3, me, "Me", 32, 5, 3, 0, ""))
check.same(callbacks(), {}, "the result after a pass")

host.shutdown()
