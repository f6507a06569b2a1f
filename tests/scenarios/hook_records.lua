-- host.hook hands each hook the record of its kind, as the game client makes it: what the
-- scenario gives fills its start, the rest is zero. A kind the client does not have, and
-- more bytes than the kind's record holds, are refused.
local check = require "support.check"

-- Every hook kind and the size of its record.
local recordSizes = {
    [10] = 29,    -- cell flags
    [13] = 16,    -- list row clicked
    [15] = 8,     -- item right-clicked
    [16] = 24,    -- item dropped
    [17] = 32,    -- cell drawn
    [22] = 4,     -- widget drawn
    [31] = 4124,  -- tooltip text
    [33] = 12,    -- message box closed
    [34] = 20,    -- number chosen
}

host.player {id = 4242, name = "Me", level = 40}
host.start()

for kind, size in pairs(recordSizes) do
    local what = "hook kind " .. kind
    check.same(type(host.hook(kind, 0)), "number", what .. " without bytes")
    check.same(type(host.hook(kind, 1101, string.rep("\255", size))), "number", what .. " with a full record")
    check.fails(string.format("host.hook: %d bytes do not fit the %d-byte record of hook kind %d", size + 1, size,
        kind), host.hook, kind, 0, string.rep("\0", size + 1))
end

-- Numbers are 32-bit words of the record: a closed box holds three.
check.same(host.hook(33, 0, 2, 1, 99887766), 0, "a closed box nobody waits for")
check.fails("host.hook: 16 bytes do not fit the 12-byte record of hook kind 33", host.hook, 33, 0, 2, 1, 99887766, 0)
check.fails("host.hook: 8 bytes do not fit the 4-byte record of hook kind 22", host.hook, 22, 0, 69, 0)

for _, kind in ipairs {0, 1, 11, 18, 32, 35, -17} do
    check.fails(string.format("host.hook: %d is not a hook kind", kind), host.hook, kind, 0)
    check.fails(string.format("host.hook: %d is not a hook kind", kind), host.hook, kind, 0, "\1")
end

check.same(host.take(), {}, "refused hook calls reach nothing")
host.shutdown()
