-- The family-star window, with calls made from inside its dialogs and the territory's
-- callbacks: the portrait asked for as its dialog opens, the speech set as its dialog
-- opens, the speech dialog asked for from the portrait dialog, a flower given while the
-- star window still has the territory entry to take. Each gives the records of the outer
-- call followed by those of the nested call made alone.
local nested = require "support.nested_calls"

local me = 4242
local territoryMap, openWorldMap = 12, 13

local function star(id)
    return host.pack("x4 u64 s32 i32 u8 u8 x1 i32 u8 i32 i32 x28 u8 u8 x7 s49", id, "Starling", 12, 1, 2, 7, 2, 501,
        502, 11, 12, "")
end

local function familyInfo()
    return host.pack("i16 u8 u8 u64 s32 i8 i8 u8 x1 u8 u8 x3 u8 u32 u8 x195 x4 i8 i32 i32 i32 u8", 0, 14,
        1, 77001, "Oakhall", 3, 0, 0, 20, 30, 1, 7001, 4, 5, 250, 0, 12, 0) .. star(me)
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
