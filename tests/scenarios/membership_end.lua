-- The local player's membership ends by leaving (reply 12/2 about the player) or by removal
-- (reply 2): the family is forgotten, the window redrawn, and (4900, 5) tells the scene.
local check = require "support.check"
local records = require "support.family_records"

local me, ann = 4242, 8589934609

host.player {id = me, name = "Me", level = 40}
host.start()

local function joinFamily()
    host.reply(records.reply(10, 1, records.family {
        id = 777, leader = "Ann",
        members = {{id = me, name = "Me", position = 0}, {id = ann, name = "Ann", position = 2}},
    }))
    host.take()
end

local function memberLeft(id, name, reason)
    return host.pack("i16 u8 u8 u8", 0, 12, 2, reason) .. records.member {id = id, name = name}
end

local function windowAndEvents(list)
    return records.only(list, "ui", function(r) return r.id == 86 or r.id == 179 end),
        records.only(list, "tip"), records.only(list, "event", function(r) return r.category == 4900 end)
end

local ended = {
    {kind = "ui", id = 86, name = "OnShowWindow", args = "'FamilyMain', 0"},
    {kind = "ui", id = 179, name = "OnUpdateFamilyMainUI", args = "1"},
    {kind = "ui", id = 179, name = "OnUpdateFamilyMainUI", args = "2"},
}
local left = {{kind = "event", category = 4900, id = 5, p1 = 0, p2 = 0, p3 = 0, p4 = 0}}

-- Another member leaving is news, not the end.
joinFamily()
host.reply(memberLeft(ann, "Ann", 1))
local window, tips, events = windowAndEvents(host.take())
check.same(tips, {{kind = "tip", text = 22178, args = "Ann"}}, "another member left")
check.same(events, {}, "no event for another member")

-- Dismissed (reason 3).
joinFamily()
host.reply(memberLeft(me, "Me", 3))
window, tips, events = windowAndEvents(host.take())
check.same(window, ended, "the window after being dismissed")
check.same(tips, {{kind = "tip", text = 22153}}, "the dismissal tip")
check.same(events, left, "the scene learns that the player left")
host.command(7005)
check.same(host.take(), {}, "no family left to leave")

-- Removed (reply 2): the same end without a tip.
joinFamily()
host.reply(records.reply(2, 0))
window, tips, events = windowAndEvents(host.take())
check.same(window, ended, "the window after the removal")
check.same(tips, {}, "no tip for a removal")
check.same(events, left, "the scene learns of the removal too")
host.shutdown()
