-- On connection the library asks for the family record: operation 10, sub-operation 1.
host.start()
host.take()

host.event(2700, 3)
local records = host.take()
assert(#records == 1, "expected one record, got " .. #records)

local sent = records[1]
assert(sent.kind == "send", "expected a send, got " .. tostring(sent.kind))
assert(sent.protocol == 50, "expected protocol 50, got " .. tostring(sent.protocol))
assert(#sent.bytes == 15210, "expected the whole record, got " .. #sent.bytes .. " bytes")
assert(host.hex(sent.bytes:sub(1, 3)) == "0a 00 01", "head " .. host.hex(sent.bytes:sub(1, 3)))
assert(sent.bytes:sub(4) == string.rep("\0", #sent.bytes - 3), "bytes after the head are not all zero")
