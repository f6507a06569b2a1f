-- The create-family window, with calls made from inside the windows the creation opens: a
-- connection that asks for the record, another founding and the new record delivered.
-- Each gives the records of the outer call followed by those of the nested call made
-- alone.
local msg = require "kinhall.messages"
local nested = require "support.nested_calls"

local me = 4242
local created = msg.familyCreated()

local function withoutFamily()
    host.reply(msg.familyRecord {intakeMode = 1, familyLevel = 1})
end

host.player {id = me, name = "Me", level = 45}
host.start()

nested.checkAll {
    {what = "a connection from the created window", state = withoutFamily,
     trigger = function() host.reply(created) end, callback = "OnShowWindow",
     nested = function() host.event(2700, 3) end},
    {what = "a second founding from the created window", state = withoutFamily,
     trigger = function() host.reply(created) end, callback = "OnShowWindow",
     nested = function() host.command(7001, 2, "Oakheart") end},
    {what = "the new family's record delivered from the created window", state = withoutFamily,
     trigger = function() host.reply(created) end, callback = "OnShowWindow",
     nested = function()
         host.reply(msg.familyRecord {
             intakeMode = 1, familyId = 777, familyName = "Oakheart", leaderName = "Me", familyLevel = 1,
             members = {{memberId = me, name = "Me", position = 2, online = 1}},
         })
     end},
}

host.shutdown()
