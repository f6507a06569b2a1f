-- Handing the leadership over: the appointment to position 2 asks first in a box, and only
-- the accepted box sends the appointment, once.
local check = require "support.check"
local records = require "support.family_records"

local me, ann = 4242, 8589934609

host.player {id = me, name = "Me", level = 40}
host.start()
host.reply(records.reply(10, 1, records.family {
    id = 777, leader = "Me",
    members = {{id = me, name = "Me", position = 2}, {id = ann, name = "Ann", position = 4}},
}))
host.take()

local function askToHandOver()
    host.command(7007, 2, tostring(ann))
    local taken = host.take()
    check.same(#taken, 1, "one record for the hand-over command")
    local box = taken[1]
    check.same({box.kind, box.style, box.data, box.name}, {"box", 2, 99887766, "Check Message"}, "the hand-over box")
    assert(#box.text > 0 and #box.caption > 0, "the box has a text and a caption")
end

askToHandOver()
check.same(host.close_box(0), {0}, "a cancelled box is not served")
check.same(host.take(), {}, "nothing is sent for a cancelled box")

askToHandOver()
check.same(host.close_box(1), {1}, "the accepted box is served")
check.same(host.take(), {{kind = "route", route = 20, protocol = 50, bytes = records.positionRequest(ann, 2)}},
    "the accepted box hands the leadership to Ann")

-- The box was answered: closing again finds no box.
check.fails("no message box is open", host.close_box, 1)
host.shutdown()
