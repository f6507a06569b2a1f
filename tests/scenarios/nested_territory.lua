-- The territory scene, with calls made from inside its callbacks: a map event delivered
-- while the modules still take the one before, the territory entered as the activity
-- starts, the turn asked for, a question answered and the settings sent. Each gives the
-- records of the outer call followed by those of the nested call made alone.
local msg = require "kinhall.messages"
local nested = require "support.nested_calls"

local me, other = 4242, 5151
local territoryMap, openWorldMap = 12, 13

local function familyInfo()
    return msg.familyInfo {hasFamily = 1, familyId = 77001, territoryState = 1, territoryStartHour = 20}
end

local function eventState(state)
    return msg.territoryEventState {operation = 18, state = state}
end

local function questionRound(state, turnPlayer, name, kind, question)
    return msg.questionRound {
        roundState = state, questionCount = 5, questionNumber = 2, turnPlayerId = turnPlayer, turnPlayerName = name,
        questionId = 31, kind = kind, texts = {question, "A", "B", "C"},
    }
end

-- (3500, 103) with the map-type byte at offset 13: 3 is a territory.
local function changeMap(mapType, mapId)
    host.event(3500, 103, host.pack("x13 u8", mapType), mapId)
end

local function inOpenWorld()
    host.reply(familyInfo())
    changeMap(1, openWorldMap)
end

local function onTerritory()
    host.reply(familyInfo())
    changeMap(3, territoryMap)
    host.reply(eventState(2))
end

local function myTurn()
    onTerritory()
    host.reply(questionRound(1, me, "Me", 3, "Which?"))
end

host.player {id = me, name = "Me", level = 40}
host.file("map\\fw00000012.fscene", "2 7 8")
host.start()

nested.checkAll {
    {what = "the territory entered again while the modules take the first entry", state = inOpenWorld,
     trigger = function() changeMap(3, territoryMap) end, callback = "OnEnterFamilyScene",
     nested = function() changeMap(3, territoryMap) end},
    {what = "the territory left while the modules take its entry", state = inOpenWorld,
     trigger = function() changeMap(3, territoryMap) end, callback = "OnFamilySceneTip",
     nested = function() changeMap(1, openWorldMap) end},
    {what = "the territory entered as the activity starts", state = inOpenWorld,
     trigger = function() host.reply(eventState(2)) end, callback = "OnEnterFamilyScene",
     nested = function() lua_EnterFamilyTerritory() end},
    {what = "the turn asked for from another player's question", state = onTerritory,
     trigger = function() host.reply(questionRound(1, other, "Other", 3, "Which?")) end,
     callback = "OnFamilyQuizProgress", nested = function() lua_RequestToAnswer() end},
    {what = "the question answered as the turn comes", state = onTerritory,
     trigger = function() host.reply(questionRound(1, me, "Me", 3, "Which?")) end, callback = "OnFamilyQuizForMe",
     nested = function() lua_AnswerTerritoryQuestion(2) end},
    {what = "the settings sent from the result", state = myTurn,
     trigger = function() host.reply(questionRound(2, me, "Me", 0, "")) end, callback = "OnFamilyQuizShowResult",
     nested = function() lua_SetFamilySettingPair(1, 2) end},
}

host.shutdown()
