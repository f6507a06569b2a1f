-- The loyalty-lamp window, with calls made from inside its callbacks: the lamp asked for
-- again from the ranking's dialog, the reward asked for from the enemy log's refresh, the
-- host's own request delivered from the reward's dialog. Each gives the records of the
-- outer call followed by those of the nested call made alone.
local nested = require "support.nested_calls"

local function familyInfo()
    return host.pack("i16 u8 u8 u64 s32 i8 i8 u8 x1 u8 u8 x3 u8 u32 u8 x195 x4 i8 i32 i32 i32 u8", 0, 14,
        1, 77001, "Oakhall", 3, 0, 0, 20, 30, 1, 7001, 4, 5, 250, 0, 12, 0)
end

local function lamp(payload)
    return host.pack("i16 u8", 0, 26) .. payload
end

local ranking = lamp(host.pack("u8 u8 u8 u8 u64 s32 i32 x8 u64 s32 i32 x8", 7, 2, 2, 2, 5, "Elm", 59, 77001, "Oakhall",
    3725) .. string.rep("\0", 18 * 52) .. host.pack("u8 u8 u64 s32 i32 x8", 3, 1, 77001, "Oakhall", 4) ..
    string.rep("\0", 19 * 52 + 2 * 1042))
local enemyLog = lamp(host.pack("u8 u8 x8 s32 s32 i32 u8 s32 i32", 4, 1, "Raider", "Ash", 0, 1, "Tester", 12) ..
    string.rep("\0", 6 * 113))
local rewardCollected = lamp(host.pack("u8", 9))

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
