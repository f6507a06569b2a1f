-- The local player's membership ends by leaving (reply 12/2 about the player) or by removal
-- (reply 2): the family is forgotten, the window redrawn, and (4900, 5) tells the scene.
local check = require "support.check"
local msg = require "kinhall.messages"

local me, ann = 4242, 8589934609

host.player {id = me, name = "Me", level = 40}
host.start()

local function joinFamily()
    host.reply(msg.familyRecord {intakeMode = 1, familyId = 777, leaderName = "Ann", familyLevel = 1,
        members = {{memberId = me, name = "Me", position = 0}, {memberId = ann, name = "Ann", position = 2}},
    })
    host.take()
end

local function memberLeft(id, name, reason)
    return msg.memberLeft {reason = reason, member = {memberId = id, name = name}}
end

local function windowAndEvents(list)
    return check.only(list, "ui", function(r) return r.id == 86 or r.id == 179 end),
        check.only(list, "tip"), check.only(list, "event", function(r) return r.category == 4900 end)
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
host.reply(msg.removedFromFamily())
window, tips, events = windowAndEvents(host.take())
check.same(window, ended, "the window after the removal")
check.same(tips, {}, "no tip for a removal")
check.same(events, left, "the scene learns of the removal too")
host.shutdown()
