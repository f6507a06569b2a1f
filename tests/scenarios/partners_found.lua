-- With a full simulated client every module finds every partner it looks up: each name
-- it asks the module manager for is there, and no look-up is logged as missing. The
-- services are found through dynamic_cast across the library boundary, so this also
-- shows that the library and the client agree on the interfaces' type identity.
local check = require "support.check"
local msg = require "kinhall.messages"

host.player {id = 4242, name = "Tester", level = 35, camp = 1}
host.start()
check.same(host.take(), {}, "no missing-partner line while the modules wire up")

local lookups = host.lookups()
assert(#lookups > 0, "the modules look their partners up")
local notFound = {}
for _, lookup in ipairs(lookups) do
    if not lookup.found then
        notFound[#notFound + 1] = lookup.name
    end
end
check.same(notFound, {}, "partners not found")

-- One road per kind of partner the cast found: a request through the network, a failed
-- reply shown by the tip host, a command reaching the relay.
host.event(2700, 3)
check.same(check.kinds(host.take()), {"send"}, "the protocol module found the network")
host.reply(msg.reply {result = 22053, operation = 10, subOperation = 1})
check.same(check.kinds(host.take()), {"tip"}, "the reply publisher found the tip host")
host.shutdown()
