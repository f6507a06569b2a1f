-- Calls a UI script makes from inside a UI callback: require "support.nested_calls".
--
-- A row names how to reach a state (`state`), a call of the client that fires UI callbacks
-- from it (`trigger`), the callback (`callback`) and what the script calls from inside it
-- (`nested`). From the state the row is run twice: first the trigger alone and the nested
-- call alone right after it, then the trigger with the nested call made from the first
-- firing of the callback. The library carries a nested change out when the outer call
-- ends, so both runs give exactly the same records, and the same `observe()` afterwards
-- where the row names what to look at beyond the records. The helper defines the callback
-- as a global for the second run and removes it after.
local check = require "support.check"

local nested = {}

local function append(list, more)
    for _, record in ipairs(more) do
        list[#list + 1] = record
    end
end

local function describe(record)
    return record and host.describe(record) or "(none)"
end

-- The first record that differs, with both lines shown; nil when none does.
local function firstDifference(actual, expected)
    for i = 1, math.max(#actual, #expected) do
        if not check.equal(actual[i], expected[i]) then
            return string.format("record %d of %d (expected %d) differs\n  got:      %s\n  expected: %s", i, #actual,
                #expected, describe(actual[i]), describe(expected[i]))
        end
    end
end

local function fromState(row)
    row.state()
    host.take()
end

local function observed(row)
    return row.observe and row.observe() or nil
end

-- The trigger, then the nested call on its own: what the nesting must give.
local function oneAfterTheOther(row)
    fromState(row)
    row.trigger()
    local records = host.take()
    row.nested()
    local alone = host.take()
    assert(#alone > 0, "the nested call alone leaves no record, so the row shows nothing")
    append(records, alone)
    return records, observed(row)
end

-- The trigger with the nested call made from the first firing of the callback.
local function nestedInCallback(row)
    fromState(row)
    local fired = false
    _G[row.callback] = function()
        if not fired then
            fired = true
            row.nested()
        end
    end
    local ok, message = pcall(row.trigger)
    _G[row.callback] = nil
    assert(ok, message)
    assert(fired, row.callback .. " did not fire")
    return host.take(), observed(row)
end

local function failure(row)
    local expected, expectedState = oneAfterTheOther(row)
    local actual, actualState = nestedInCallback(row)
    local difference = firstDifference(actual, expected)
    if difference then
        return difference
    end
    if not check.equal(actualState, expectedState) then
        return "the state afterwards differs\n  got:      " .. check.show(actualState) .. "\n  expected: " ..
            check.show(expectedState)
    end
end

-- Checks every row and fails naming each row that failed.
function nested.checkAll(rows)
    local failures = {}
    for _, row in ipairs(rows) do
        local ok, message = pcall(failure, row)
        if not ok or message then
            failures[#failures + 1] = row.what .. ": " .. tostring(message)
        end
    end
    if #failures > 0 then
        error(#failures .. " of " .. #rows .. " rows failed\n" .. table.concat(failures, "\n"), 2)
    end
end

return nested
