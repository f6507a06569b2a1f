-- The upgrade window's host table rows: require "support.upgrade_records". Its server
-- messages come from kinhall.messages.
local upgrade = {}

local amounts = 5

local function amountList(list)
    local parts = {}
    for i = 1, amounts do
        local pair = list and list[i] or {0, 0}
        parts[i] = host.pack("i32 i16", pair[1], pair[2])
    end
    return table.concat(parts)
end

-- A row of the upgrade item table: level, item, category, requirements {{kind, value}},
-- cost and upkeep {{item, amount}}, duration in minutes.
function upgrade.itemRow(r)
    local requirements = {}
    for i = 1, 3 do
        local slot = r.requirements and r.requirements[i] or {0, 0}
        requirements[i] = host.pack("u8 i32", slot[1], slot[2])
    end
    return host.pack("i16 u16 x2 u8 x1", r.level, r.item, r.category or 2) .. table.concat(requirements) ..
        amountList(r.cost) .. host.pack("i32", r.minutes or 0) .. amountList(r.upkeep)
end

-- A row of the hall table.
function upgrade.hallRow(r)
    return host.pack("i16 s128 i16 x16 i16 x2", r.level, r.description or "", r.figure or 0, r.highest or 0) ..
        amountList(r.cost) .. host.pack("x4 i16 i16 x4 i32 x4", r.needCount or 0, r.needLevel or 0, r.minutes or 0) ..
        amountList(r.upkeep) .. host.pack("x15 i16", r.infoFigure or 0)
end

-- A row of friendship kinds (resource table 56) with five stages {{name, threshold}}.
function upgrade.friendRow(r)
    local stages = {}
    for i = 1, 5 do
        local stage = r.stages and r.stages[i] or {"", 0}
        stages[i] = host.pack("s64 i32", stage[1], stage[2])
    end
    return host.pack("i16 s64 i32 x2 i32 i32 i32 x260 s256", r.kind, r.name or "", r.icon or 0, r.record or 0,
        r.items and r.items[1] or 0, r.items and r.items[2] or 0, r.text or "") .. table.concat(stages)
end

return upgrade
