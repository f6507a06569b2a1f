-- The family-info record comes on every entry into the game and on many changes: taken in
-- twice, it leaves the family with one member for the local player, not two.
local check = require "support.check"
local msg = require "kinhall.messages"

local me = 4242
local steward = 5

local function familyInfo()
    return msg.familyInfo {hasFamily = 1, familyId = 777, familyName = "Kin", myPosition = steward, familyLevel = 1}
end

host.player {id = me, name = "Me", level = 40}
host.start()
host.reply(familyInfo())
host.reply(familyInfo())
host.take()

-- Opening one more steward's office sends the office list again: the local player's
-- member holds one steward's office.
host.reply(msg.officeSlots {slotCount = 1, position = steward})
local held = check.only(host.take(), "ui", function(r)
    return r.id == 561 and string.find(r.args, "^%d+, %d+, %d+, 1, ") ~= nil
end)
check.same(#held, 1, "offices held after two family-info records")
host.shutdown()
