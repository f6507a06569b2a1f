-- The upgrade window's server messages and host table rows: require "support.upgrade_records".
local upgrade = {}

local stockEntries, levelEntries, queueEntries, amounts = 5, 40, 2, 5

local function amountList(list)
    local parts = {}
    for i = 1, amounts do
        local pair = list and list[i] or {0, 0}
        parts[i] = host.pack("i32 i16", pair[1], pair[2])
    end
    return table.concat(parts)
end

-- The 335-byte upgrade block: hall state and elapsed seconds, days unmaintained, stock
-- {{item, amount}}, levels {{item, level}}, queue {{id, target, elapsed}}; counts may be
-- given apart to exceed the lists.
function upgrade.block(b)
    local stock, levels, queue = {}, {}, {}
    for i = 1, stockEntries do
        local entry = b.stock and b.stock[i] or {0, 0}
        stock[i] = host.pack("i32 i32 x8", entry[1], entry[2])
    end
    for i = 1, levelEntries do
        local entry = b.levels and b.levels[i] or {0, 0}
        levels[i] = host.pack("i32 u8", entry[1], entry[2])
    end
    for i = 1, queueEntries do
        local entry = b.queue and b.queue[i] or {0, 0, 0}
        queue[i] = host.pack("i32 u8 x4 i32", entry[1], entry[2], entry[3])
    end
    local bytes = host.pack("u8 i32 i32 x8 u8 x8 u8", b.hall or 0, b.hallElapsed or 0, b.figure or 0, b.days or 0,
        b.stockCount or #(b.stock or {})) .. table.concat(stock) ..
        host.pack("u8", b.levelCount or #(b.levels or {})) .. table.concat(levels) ..
        host.pack("u8", b.queueCount or #(b.queue or {})) .. table.concat(queue)
    assert(#bytes == 335, "upgrade block of " .. #bytes .. " bytes")
    return bytes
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

-- An upgrade reply (operation 22) and a friendship-value reply (operation 24).
function upgrade.message(subOperation, payload)
    return host.pack("i16 u8 u8", 0, 22, subOperation) .. (payload or "")
end

function upgrade.friendValues(values)
    local entries = {}
    for i, entry in ipairs(values) do
        entries[i] = host.pack("u8 i32", entry[1], entry[2])
    end
    return host.pack("i16 u8 u8 u8", 0, 24, 1, #values) .. table.concat(entries)
end

return upgrade
