-- The server's family messages, built field by field: require "support.family_records".
local records = {}

local memberRecordSize = 142
local maxMembers = 300
records.familyRecordSize = 51759

local maxApplicants = 30
local maxLogs = 20
local materialEntries = 5
local queueEntries = 2

-- One member record: id, position, online, map, two values, the name at byte 35, the
-- date of list column 15, level, job, gender, guild-war score and last time online.
function records.member(m)
    return host.pack("u64 i8 u8 u8 x2 i32 u32 i32 x2 i32 x4 s32 i32 i16 i8 i8 x4 i32 i32 x55",
        m.id, m.position or 0, m.online or 0, 0, m.map or 0, m.column7 or 0, m.column8 or 0, m.column14 or 0,
        m.name or "", m.date or 0, m.level or 0, m.job or 0, m.gender or 0, m.warScore or 0, m.lastOnline or 0)
end

-- One applicant: id, name, level, job, gender and the application text.
function records.applicant(a)
    return host.pack("u64 x5 s32 x4 i16 i8 u8 x144 s45", a.id, a.name or "", a.level or 0, a.job or 0,
        a.gender or 0, a.text or "")
end

-- One log entry: time, event code, actor name and the two parameters.
function records.log(l)
    return host.pack("i32 u16 s32 i32 i32", l.time or 0, l.code, l.name or "", l.p1 or 0, l.p2 or 0)
end

-- `count` records of `size` bytes built by `build` from `list`, zero-filled after it.
local function block(list, count, size, build)
    local built = {}
    for i, item in ipairs(list or {}) do
        built[i] = build(item)
    end
    return table.concat(built) .. string.rep("\0", (count - #built) * size)
end

-- The whole family record of reply 10/1 with the given members (rebuilt, not merged).
function records.family(f)
    local members = {}
    for i, m in ipairs(f.members) do
        members[i] = records.member(m)
    end
    local head = host.pack("x4 u8 i16", 1, #f.members) .. table.concat(members) ..
        string.rep("\0", (maxMembers - #f.members) * memberRecordSize)
    local body = host.pack("u64 u8 s32 s32 s361 s361 x20 i32 x4 u8 u8",
        f.id, f.upgradeState or 0, f.name or "", f.leader or "", f.notice or "", f.declaration or "",
        f.level or 1, f.applySetting or 0, #(f.applicants or {})) ..
        block(f.applicants, maxApplicants, 242, records.applicant) ..
        host.pack("x17") ..
        block(f.materials, materialEntries, 16, function(m)
            return host.pack("i32 i32 i32 i32", m.item, m.amount or 0, m.second or 0, m.third or 0)
        end) ..
        host.pack("u8", #(f.logs or {})) .. block(f.logs, maxLogs, 46, records.log) ..
        host.pack("u8", f.queueCount or #(f.queue or {})) ..
        block(f.queue, queueEntries, 13, function(q)
            return host.pack("i32 u8 x4 i32", q.item, q.level, q.elapsed or 0)
        end) ..
        host.pack("u32 u32 x2 i16 x9 i8", f.hallElapsed or 0, f.talkRoom or 0, f.memberLimit or 0,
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
