-- Founding a family (UI command 7001 with kind and name): the checks in their order, the
-- request, and the server's answers.
local check = require "support.check"
local msg = require "kinhall.messages"
local requests = require "support.requests"

local function createRequest(name, kind)
    return requests.bytes(host.pack("u16 s32 u8", 1, name, kind))
end

host.player {id = 4242, name = "Me", level = 45}
host.start()
host.take()

-- {level, kind, name, what shows}
local cases = {
    {29, 1, "Oakheart", {{kind = "tip", text = 22053}}, "level 29 is too low"},
    {29, 0, "Oakheart", {}, "kind 0 is checked before the level"},
    {29, 4, "Oakheart", {}, "kind 4 is checked before the level"},
    {30, 1, "", {}, "an empty name"},
    {30, 1, nil, {}, "no name"},
    {30, 1, string.rep("n", 32), {}, "a name too long for the request"},
    {45, 2, "Oakheart10", {{kind = "send", protocol = 50, bytes = createRequest("Oakheart10", 2)}}, "founded"},
}
for _, case in ipairs(cases) do
    host.player {id = 4242, name = "Me", level = case[1]}
    host.command(7001, case[2], case[3])
    check.same(host.take(), case[4], case[5])
end

host.player(nil)
host.command(7001, 1, "Oakheart")
check.same(host.take(), {}, "no local player: nothing")
host.player {id = 4242, name = "Me", level = 30}

-- The server's answers: a refusal is its result's tip, a success opens the window.
host.reply(msg.reply {result = 22060, operation = 1})
check.same(check.only(host.take(), "tip"), {{kind = "tip", text = 22060}}, "the server's refusal")
host.reply(msg.familyCreated())
check.same(check.only(host.take(), "ui", function(r) return r.args == "'FamilyCreate', 0" end),
    {{kind = "ui", id = 86, name = "OnShowWindow", args = "'FamilyCreate', 0"}}, "the creation is shown once")

-- Already in a family (read from the family data at the time of the command).
host.reply(msg.familyRecord {intakeMode = 1, familyId = 777, leaderName = "Me", familyLevel = 1,
    members = {{memberId = 4242, name = "Me"}}})
host.take()
host.command(7001, 1, "Second")
check.same(host.take(), {{kind = "tip", text = 22052}}, "a member of a family founds none")
host.shutdown()
