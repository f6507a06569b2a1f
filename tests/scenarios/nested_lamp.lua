-- The loyalty-lamp window, with calls made from inside its callbacks: the lamp asked for
-- again from the ranking's dialog, the reward asked for from the enemy log's refresh, the
-- host's own request delivered from the reward's dialog. Each gives the records of the
-- outer call followed by those of the nested call made alone.
local msg = require "kinhall.messages"
local nested = require "support.nested_calls"

local function familyInfo()
    return msg.familyInfo {
        hasFamily = 1, familyId = 77001, familyName = "Oakhall", myPosition = 3, territoryStartHour = 20,
        territoryStartMinute = 30, itemLevels = {entries = {{itemId = 7001, level = 4}}}, familyLevel = 5,
        myMemberValue = 250, myWarScore = 12,
    }
end

local ranking = msg.ranking {ranking = {groups = {
    {kind = 2, entries = {{familyId = 5, familyName = "Elm", value = 59}, {familyId = 77001, familyName = "Oakhall",
        value = 3725}}},
    {kind = 3, entries = {{familyId = 77001, familyName = "Oakhall", value = 4}}},
}}}
local enemyLog = msg.enemyLog {enemyLog = {entries = {
    {attackerName = "Raider", attackerFamilyName = "Ash", kind = 1, killedMemberName = "Tester", mapId = 12},
}}}
local rewardCollected = msg.lampBonusCollected()

-- The requests of a kind wait 15 server seconds: each run starts a minute later.
local serverTime = 1000
local function inFamily()
    serverTime = serverTime + 60
    host.time(serverTime)
    host.reply(familyInfo())
end

host.player {id = 4242, name = "Tester", level = 35, camp = 1}
host.map(12, "Oak Vale")
host.start()

nested.checkAll {
    {what = "the lamp asked for from the ranking's dialog", state = inFamily,
     trigger = function() host.reply(ranking) end, callback = "OnShowFamilyLampRankDialog",
     nested = function() lua_ReqFamilyLampInfo(3) end},
    {what = "the reward asked for from the enemy log's refresh", state = inFamily,
     trigger = function() host.reply(enemyLog) end, callback = "OnUpdateFamilyMainUI",
     nested = function() lua_FamilyLampRequestBonus() end},
    {what = "the host's lamp request delivered from the reward's dialog", state = inFamily,
     trigger = function() host.reply(rewardCollected) end, callback = "OnShowFamilyLampBonusDialog",
     nested = function() host.event(4900, 9) end},
}

host.shutdown()
