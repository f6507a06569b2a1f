-- The main window's road: the family record asked on connection fills the family and
-- redraws the window; then the leader dismisses and appoints members, and what the
-- checks refuse ends in a tip with nothing sent.
local check = require "support.check"
local msg = require "kinhall.messages"
local requests = require "support.requests"

local me, ann, bob = 4242, 8589934609, 12884901921  -- Ann 0x200000011, Bob 0x300000021

host.player {id = me, name = "Me", level = 40}
host.start()
host.take()

host.event(2700, 3)
check.same(host.take(), {{kind = "send", protocol = 50, bytes = host.pack("u16 u8 x15207", 10, 1)}},
    "the family record is asked for on connection")

host.reply(msg.familyRecord {
    intakeMode = 1, familyId = 777, familyName = "Kin", leaderName = "Me", familyLevel = 1, memberLimit = 120,
    members = {
        {memberId = me, name = "Me", position = 2, online = 1},
        {memberId = ann, name = "Ann", position = 0},
        {memberId = bob, name = "Bob", position = 3},
    },
})
local taken = host.take()
local ui = check.only(taken, "ui")
-- The family module sends its office list while it takes the record in; the window
-- is redrawn after it, in this order.
local last = {}
for i = #ui - 2, #ui do
    last[#last + 1] = {id = ui[i].id, name = ui[i].name, args = ui[i].args}
end
check.same(last, {
    {id = 179, name = "OnUpdateFamilyMainUI", args = "1"},
    {id = 310, name = "OnUpdateHandleApply", args = ""},
    {id = 524, name = "OnUpdateGuildUpperLimit", args = "120"},
}, "the window after the family record")
local officers = {}
for _, record in ipairs(check.only(ui, "ui", function(r) return r.id == 561 end)) do
    if string.find(record.args, "'%a+'$") then
        officers[#officers + 1] = string.match(record.args, "'(%a+)'$")
    end
end
check.same(officers, {"Me", "Bob"}, "the family module holds the record's officers")

-- Dismissing: the sub-leader keeps the office; a plain member goes.
host.command(7006, 0, tostring(bob))
check.same(host.take(), {{kind = "tip", text = 22132}}, "the sub-leader cannot be dismissed")
host.command(7006, 0, tostring(ann))
check.same(host.take(), {{kind = "route", route = 19, protocol = 50, bytes = requests.memberPosition(ann, 0)}},
    "a member is dismissed")

-- Appointing: oneself is refused; Ann becomes elder; position 0 for an officer is a
-- dismissal and refused like one.
host.command(7007, 4, tostring(me))
check.same(host.take(), {{kind = "tip", text = 22254}}, "the leader cannot appoint himself")
host.command(7007, 4, tostring(ann))
check.same(host.take(), {{kind = "route", route = 20, protocol = 50, bytes = requests.memberPosition(ann, 4)}},
    "Ann is appointed elder")
host.command(7007, 0, tostring(bob))
check.same(host.take(), {{kind = "tip", text = 22132}}, "appointing the sub-leader to 0 is refused")

-- The server's answer: Ann is elder now, and the window shows it.
host.reply(msg.memberPosition {memberId = ann, position = 4})
check.same(check.only(host.take(), "ui", function(r) return r.id == 179 end), {
    {kind = "ui", id = 179, name = "OnUpdateFamilyMainUI", args = "1"},
    {kind = "ui", id = 179, name = "OnUpdateFamilyMainUI", args = "2"},
}, "both parts redrawn after the position change")
host.command(7007, 4, tostring(ann))
check.same(host.take(), {}, "Ann is elder already")

-- The leadership changes hands on the server: the player, now a plain member, may
-- neither dismiss nor appoint.
host.reply(msg.memberPosition {memberId = me, position = 0})
host.reply(msg.memberPosition {memberId = bob, position = 2})
host.take()
host.command(7006, 0, tostring(ann))
check.same(host.take(), {{kind = "tip", text = 22175}}, "a member cannot dismiss")
host.command(7007, 5, tostring(ann))
check.same(host.take(), {{kind = "tip", text = 22174}}, "a member cannot appoint")

host.shutdown()
