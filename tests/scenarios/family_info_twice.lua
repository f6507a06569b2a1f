-- The family-info record comes on every entry into the game and on many changes: taken in
-- twice, it leaves the family with one member for the local player, not two.
local check = require "support.check"
local records = require "support.family_records"

local me = 4242
local steward = 5

local function familyInfo()
    return host.pack("i16 u8 u8 u64 s32 i8 x9 x200 x4 i8 i32 i32 i32 u8 x150",
        0, 14, 1, 777, "Kin", steward, 1, 0, 0, 0, 0)
end

host.player {id = me, name = "Me", level = 40}
host.start()
host.reply(familyInfo())
host.reply(familyInfo())
host.take()

-- Opening one more steward's office sends the office list again: the local player's
-- member holds one steward's office.
host.reply(host.pack("i16 u8 u8 u16 i8", 0, 31, 2, 1, steward))
local held = records.only(host.take(), "ui", function(r)
    return r.id == 561 and string.find(r.args, "^%d+, %d+, %d+, 1, ") ~= nil
end)
check.same(#held, 1, "offices held after two family-info records")
host.shutdown()
