-- The family-star window, with calls made from inside its dialogs and the territory's
-- callbacks: the portrait asked for as its dialog opens, the speech set as its dialog
-- opens, the speech dialog asked for from the portrait dialog, a flower given while the
-- star window still has the territory entry to take. Each gives the records of the outer
-- call followed by those of the nested call made alone.
local msg = require "kinhall.messages"
local nested = require "support.nested_calls"

local me = 4242
local territoryMap, openWorldMap = 12, 13

local function star(id)
    return {
        identity = {starMemberId = id, name = "Starling", votes = 12},
        look = {portrait = {1, 2}, lookId = 7, lookItemIds = {501, 502}, lookValues = {11, 12}},
    }
end

local function familyInfo()
    return msg.familyInfo {
        hasFamily = 1, familyId = 77001, familyName = "Oakhall", myPosition = 3, territoryStartHour = 20,
        territoryStartMinute = 30, itemLevels = {entries = {{itemId = 7001, level = 4}}}, familyLevel = 5,
        myMemberValue = 250, myWarScore = 12, star = star(me),
    }
end

-- (3500, 103) with the map-type byte at offset 13: 3 is a territory.
local function changeMap(mapType, mapId)
    host.event(3500, 103, host.pack("x13 u8", mapType), mapId)
end

-- The local player is the star, away from the territory. The host has no made-up actor
-- ids to give, so the statue is not placed and no record carries an id of its making.
local function theStar()
    host.reply(familyInfo())
    changeMap(1, openWorldMap)
end

host.player {id = me, name = "Me", level = 35, camp = 1}
host.file("map\\fw00000012.fstar", "2 5 6")
host.fake_actor_ids(0)
host.start()

nested.checkAll {
    {what = "the portrait asked for as its dialog opens", state = theStar,
     trigger = function() host.event(4900, 6) end, callback = "OnShowFamilyStarDrawPicDlg",
     nested = function() lua_FamilyStarDrawPic() end},
    {what = "the speech set as its dialog opens", state = theStar,
     trigger = function() host.event(4900, 7) end, callback = "OnShowFamilyStarSetDialogDlg",
     nested = function() lua_FamilyStarSetDialog("Well met") end},
    {what = "the speech dialog asked for from the portrait dialog", state = theStar,
     trigger = function() host.event(4900, 6) end, callback = "OnShowFamilyStarDrawPicDlg",
     nested = function() host.event(4900, 7) end},
    {what = "a flower given while the star window has the territory entry to take", state = theStar,
     trigger = function() changeMap(3, territoryMap) end, callback = "OnEnterFamilyScene",
     nested = function() lua_GiveFlower("5151") end},
}

host.shutdown()
