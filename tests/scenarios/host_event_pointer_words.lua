-- host.event where an event word carries a pointer: a number there is a scenario error
-- that names the call to use, never a pointer the library would follow; a text is passed
-- in a zero-filled record at least as long as the library reads.
local check = require "support.check"

host.player {id = 4242, name = "Tester", level = 35}
host.start()
host.take()

local cases = {
    {{2700, 50, 0, 12345, 3}, "parameter 2 carries a pointer; use host.reply(bytes)"},
    {{2700, 50, 0, "\0\0\10\1", 4}, "parameter 2 carries a pointer; use host.reply(bytes)"},
    {{2700, 50, 0, nil, 100}, "parameter 3 carries a pointer; use host.reply(bytes)"},
    {{2600, 1301, 7002, 0, 4096}, "parameter 3 carries a pointer; use host.command(type, number, text)"},
    {{3500, 101, 8, 12}, "parameter 1 carries a pointer; give a text or nil"},
    {{3500, 103, -1, 12}, "parameter 1 carries a pointer; give a text or nil"},
    {{4900, 2, 777}, "parameter 1 carries a pointer; give a text or nil"},
}
for _, case in ipairs(cases) do
    check.fails(case[2], host.event, unpack(case[1], 1, 5))
end
check.same(host.take(), {}, "a refused event reaches no module")

-- Null pointers and texts are passed on.
check.same(check.names(host.event(3500, 101, 0, 12)), {"Kinhall.FamilyScene", "Kinhall.FamilyDineUILogic",
    "Kinhall.FamilyStarUILogic", "Kinhall.FamilyLampUILogic"}, "a map entered with no record")
check.same(#host.event(3500, 103, "\3", 12), 4, "a map record given as bytes")
check.same(check.names(host.event(4900, 2, host.pack("u64", 777), 5)), {"Kinhall.FamilyScene"}, "a family id")
check.same(check.names(host.event(2600, 1301, 7002, 0, "")), {"Kinhall.FamilyUIEventPublisher"},
    "a command text through host.event")
host.shutdown()
