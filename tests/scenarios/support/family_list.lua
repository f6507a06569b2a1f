-- Pages of the family list and the other replies and requests of the list window:
-- require "support.family_list".
local list = {}

list.control = 1102
list.rowSize = 83
list.maxRows = 500

-- A name field: a text shorter than 32 bytes is zero-padded, one of 32 bytes fills it.
local function nameField(text)
    if #text == 32 then
        return text
    end
    return host.pack("s32", text)
end

-- One row of the list: {id=, name=, leader=, join=, a=, b=, small1=, small2=, day=, hour=, minute=}.
function list.row(r)
    return host.pack("u64", r.id or 0) .. nameField(r.name or "") .. nameField(r.leader or "") ..
        host.pack("u8 i16 i16 x1 u8 u8 u8 u8 u8", r.join or 1, r.a or 0, r.b or 0, r.small1 or 0, r.small2 or 0,
            r.day or 0, r.hour or 0, r.minute or 0)
end

-- A list page (reply 16): {first=, rows={...}, count= (default #rows), applied={ids}}. The
-- page ends after its rows unless it names applied families.
function list.page(p)
    local rows = {}
    for i, r in ipairs(p.rows or {}) do
        rows[i] = list.row(r)
    end
    local body = table.concat(rows)
    local bytes = host.pack("i16 u8 u8 u8 i32", 0, 16, p.first and 1 or 0, 0, p.count or #rows) .. body
    if p.applied then
        bytes = bytes .. string.rep("\0", (list.maxRows * list.rowSize) - #body) .. host.pack("u8 x4", #p.applied)
        for _, id in ipairs(p.applied) do
            bytes = bytes .. host.pack("u64 x4", id)
        end
    end
    return bytes
end

-- The detail answer (reply 17) for a family: its id and text.
function list.detail(id, text)
    return host.pack("i16 u8 u64", 0, 17, id) .. text
end

-- The family's answer to an application (7/6); answer 2 refuses.
function list.applyAnswer(id, answer)
    return host.pack("i16 u8 u8 u64 x72 u8", 0, 7, 6, id, answer)
end

-- The requests of the window, as the network sends them (15,210 bytes each).
local requestSize = 15210
local function request(head)
    return head .. string.rep("\0", requestSize - #head)
end
function list.listRequest() return request(host.pack("u16", 16)) end
function list.detailRequest(id) return request(host.pack("u16 u64", 17, id)) end
function list.applyRequest(id) return request(host.pack("u16 u8 u64", 7, 1, id)) end
function list.applyWithTextRequest(id, text)
    return request(host.pack("u16 u8 u64", 7, 2, id) .. text)
end
function list.cancelRequest(id) return request(host.pack("u16 u8 u64", 7, 3, id)) end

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
