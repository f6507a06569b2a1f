-- The list window's requests, callbacks and cells: require "support.family_list". Its
-- pages and answers come from kinhall.messages.
local requests = require "support.requests"

local list = {}

list.control = 1102

-- The requests of the window, as the network sends them.
function list.listRequest() return requests.bytes(host.pack("u16", 16)) end
function list.detailRequest(id) return requests.bytes(host.pack("u16 u64", 17, id)) end
function list.applyRequest(id) return requests.bytes(host.pack("u16 u8 u64", 7, 1, id)) end
function list.applyWithTextRequest(id, text)
    return requests.bytes(host.pack("u16 u8 u64", 7, 2, id) .. text)
end
function list.cancelRequest(id) return requests.bytes(host.pack("u16 u8 u64", 7, 3, id)) end

-- Sends of the window from a host.take() list, as {protocol, bytes}.
function list.sends(records)
    local sends = {}
    for _, record in ipairs(records) do
        if record.kind == "send" then
            sends[#sends + 1] = record.bytes
        end
    end
    return sends
end

-- The family list callback 179 with its part code (3 the list, 4 the detail).
function list.refresh(part)
    return {kind = "ui", id = 179, name = "OnUpdateFamilyMainUI", args = tostring(part)}
end

-- Draws row `index` at (x, y); returns the hook's answer and the drawn texts by cell x offset.
function list.draw(index, x, y)
    x, y = x or 0, y or 0
    local answer = host.hook(17, list.control, x, y, 0, 0, list.control, index)
    local cells = {}
    for _, record in ipairs(host.take()) do
        if record.kind == "draw" then
            cells[record.x - x] = record
        end
    end
    return answer, cells
end

-- The family names of the shown list, drawn row by row.
function list.shownNames()
    local names = {}
    local count = lua_GetFamilyListState().nShownCount
    for index = 0, count - 1 do
        local _, cells = list.draw(index)
        names[#names + 1] = cells[79].text
    end
    return names
end

function list.click(index)
    return host.hook(13, list.control, list.control, index)
end

return list
