-- Handing the leadership over: the appointment to position 2 asks first in a box, and only
-- the accepted box sends the appointment, once. host.hook(33, 0, kind, button, value)
-- closes a message box.
local check = require "support.check"
local msg = require "kinhall.messages"
local requests = require "support.requests"

local me, ann = 4242, 8589934609
local handOverBox = 99887766

local function closeBox(kind, button, value)
    return host.hook(33, 0, kind, button, value)
end

host.player {id = me, name = "Me", level = 40}
host.start()
host.reply(msg.familyRecord {intakeMode = 1, familyId = 777, leaderName = "Me", familyLevel = 1,
    members = {{memberId = me, name = "Me", position = 2}, {memberId = ann, name = "Ann", position = 4}},
})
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
check.same(closeBox(2, 0, handOverBox), 0, "a cancelled box is not served")
check.same(host.take(), {}, "nothing is sent for a cancelled box")
check.same(closeBox(1, 1, handOverBox), 0, "a box of another kind is not this one")
check.same(closeBox(2, 1, 12345), 0, "a box with another value is not this one")
check.same(host.take(), {}, "nothing is sent for other boxes")

-- The cancelled hand-over is still pending: accepting now sends it.
check.same(closeBox(2, 1, handOverBox), 1, "the accepted box is served")
check.same(host.take(), {{kind = "route", route = 20, protocol = 50, bytes = requests.memberPosition(ann, 2)}},
    "the accepted box hands the leadership to Ann")

-- Sent once: the same answer again must not send the appointment of nobody.
check.same(closeBox(2, 1, handOverBox), 0, "no hand-over is pending any more")
check.same(host.take(), {}, "nothing is sent twice")

-- A new hand-over asks again.
askToHandOver()
check.same(closeBox(2, 1, handOverBox), 1, "the second hand-over is served")
check.same(host.take(), {{kind = "route", route = 20, protocol = 50, bytes = requests.memberPosition(ann, 2)}},
    "the second hand-over is sent")
host.shutdown()
