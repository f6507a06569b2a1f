-- The server's family messages, built field by field: require "support.family_records".
local records = {}

local memberRecordSize = 142
local maxMembers = 300
records.familyRecordSize = 51759

-- One member record: id, position, online, then the name at byte 35.
function records.member(m)
    return host.pack("u64 i8 u8 u8 x24 s32 x75", m.id, m.position or 0, m.online or 0, 0, m.name or "")
end

-- The whole family record of reply 10/1 with the given members (rebuilt, not merged).
function records.family(f)
    local members = {}
    for i, m in ipairs(f.members) do
        members[i] = records.member(m)
    end
    local head = host.pack("x4 u8 i16", 1, #f.members) .. table.concat(members) ..
        string.rep("\0", (maxMembers - #f.members) * memberRecordSize)
    local body = host.pack("u64 u8 s32 s32 x361 x361 x20 i32 x8315 u32 x2 i16 x9 i8",
        f.id, 0, f.name or "", f.leader or "", f.level or 1, f.talkRoom or 0, f.memberLimit or 0,
        f.territoryFlag or 0)
    local record = head .. body
    assert(#record == records.familyRecordSize, "family record of " .. #record .. " bytes")
    return record
end

-- A successful reply: operation, sub-operation, payload.
function records.reply(operation, subOperation, payload)
    return host.pack("i16 u8 u8", 0, operation, subOperation) .. (payload or "")
end

-- The records of one kind from a host.take() list; `keep` may narrow them further.
function records.only(list, kind, keep)
    local picked = {}
    for _, record in ipairs(list) do
        if record.kind == kind and (keep == nil or keep(record)) then
            picked[#picked + 1] = record
        end
    end
    return picked
end

-- The request that sets a member's position (0: dismiss), as the relay carries it.
function records.positionRequest(id, position)
    return host.pack("u16 u64 u8 x15199", 9, id, position)
end

return records
