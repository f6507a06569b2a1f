-- Assertions shared by the scenario tests: require "support.check".
local check = {}

-- Texts longer than this, or with bytes that are not printable, are shown as hex.
local longestShownText = 64

local function show(value)
    if type(value) == "string" then
        if #value <= longestShownText and not string.find(value, "[^\32-\126]") then
            return string.format("%q", value)
        end
        local significant = string.gsub(value, "%z+$", "")
        local shown = host.hex(string.sub(significant, 1, longestShownText))
        return "<" .. #value .. " bytes: " .. shown .. (#significant > longestShownText and " ..." or "") ..
            (#significant < #value and " then zeros" or "") .. ">"
    end
    if type(value) ~= "table" then
        return tostring(value)
    end
    local keys = {}
    for key in pairs(value) do
        keys[#keys + 1] = key
    end
    table.sort(keys, function(a, b) return tostring(a) < tostring(b) end)
    local parts = {}
    for _, key in ipairs(keys) do
        parts[#parts + 1] = tostring(key) .. "=" .. show(value[key])
    end
    return "{" .. table.concat(parts, ", ") .. "}"
end
check.show = show

local function equal(a, b)
    if type(a) ~= "table" or type(b) ~= "table" then
        return a == b
    end
    for key, value in pairs(a) do
        if not equal(value, b[key]) then
            return false
        end
    end
    for key in pairs(b) do
        if a[key] == nil then
            return false
        end
    end
    return true
end
check.equal = equal

-- Fails with both values shown when `actual` and `expected` differ (tables deeply).
function check.same(actual, expected, what)
    if not equal(actual, expected) then
        error((what or "values differ") .. "\n  got:      " .. show(actual) .. "\n  expected: " .. show(expected), 2)
    end
end

-- Fails unless calling `f` raises an error whose message contains `fragment`.
function check.fails(fragment, f, ...)
    local ok, message = pcall(f, ...)
    if ok then
        error("expected an error containing '" .. fragment .. "'", 2)
    end
    if not string.find(tostring(message), fragment, 1, true) then
        error("expected an error containing '" .. fragment .. "', got: " .. tostring(message), 2)
    end
end

-- The names in a list of reached modules, as host.start() and host.event() return it.
function check.names(reached)
    local names = {}
    for i, module in ipairs(reached) do
        names[i] = module.name
    end
    return names
end

-- The records of one kind from a host.take() list; `keep` may narrow them further.
function check.only(list, kind, keep)
    local picked = {}
    for _, record in ipairs(list) do
        if record.kind == kind and (keep == nil or keep(record)) then
            picked[#picked + 1] = record
        end
    end
    return picked
end

-- The kinds of a list of records, as host.take() returns it.
function check.kinds(records)
    local kinds = {}
    for i, record in ipairs(records) do
        kinds[i] = record.kind
    end
    return kinds
end

return check
