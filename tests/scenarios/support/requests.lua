-- The requests the library sends, as the network sees them: require "support.requests".
local requests = {}

-- Every request fills the network's send buffer of 15,210 bytes.
requests.size = 15210

-- A request's leading bytes, zeros to the full size.
function requests.bytes(head)
    return head .. string.rep("\0", requests.size - #head)
end

-- The request that sets a member's position (0: dismiss), as the relay carries it.
function requests.memberPosition(id, position)
    return requests.bytes(host.pack("u16 u64 u8", 9, id, position))
end

return requests
