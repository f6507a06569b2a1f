-- A failed create-family reply shows the server's reason as a tip: result 22053,
-- operation 1, nothing else (the bytes 25 56 01).
host.start()
host.take()

host.reply(host.pack("i16 u8", 22053, 1))

local tips = {}
for _, record in ipairs(host.take()) do
    if record.kind == "tip" then
        tips[#tips + 1] = record
    end
end
assert(#tips == 1, "expected one tip, got " .. #tips)
assert(tips[1].text == 22053, "expected tip 22053, got " .. tostring(tips[1].text))
