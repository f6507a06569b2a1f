-- The treasury messages and requests of the scenario tests: require "support.finance".
local records = require "support.family_records"

local finance = {}

finance.operation = 21
finance.requestSize = 15210
finance.window = "Kinhall.FamilyFinanceUILogic"

function finance.wageSettingMessage(setting)
    return records.reply(finance.operation, 1, host.pack("u8", setting))
end

function finance.wageInfoMessage(w)
    local block = host.pack("u8 u32 u32 u32", w.setting, w.wage, w.firstJade, w.secondJade)
    return records.reply(finance.operation, 2, block)
end

function finance.claimableWageMessage(amount)
    return records.reply(finance.operation, 3, host.pack("u32", amount))
end

-- Bytes 1-4 of the message are not read: they carry a marker that must not show.
function finance.jadeAmountsMessage(first, second)
    return records.reply(finance.operation, 4, host.pack("u32 u32 u32", 0xDEADBEEF, first, second))
end

-- A request of operation 21 or 31 as the network sees it: the code, the sub-operation byte,
-- the payload, zeros to the request's size.
function finance.request(operation, subOperation, format, ...)
    local head = host.pack("u16 u8", operation, subOperation) .. (format and host.pack(format, ...) or "")
    return {kind = "send", protocol = 50, bytes = head .. string.rep("\0", finance.requestSize - #head)}
end

function finance.exchangeRequest(amount)
    return finance.request(finance.operation, 4, "u32", amount)
end

function finance.memberPlacesRequest(places)
    return finance.request(31, 1, "u16", places)
end

-- The dialog callback record: 325 wage setting, 326 jade exchange, 327 get wage.
function finance.dialog(id, stage)
    local names = {[325] = "OnOpenFamilyWageSettingDlg", [326] = "OnOpenFamilyJadeExchangeDlg",
        [327] = "OnOpenFamilyGetWageDlg"}
    return {kind = "ui", id = id, name = names[id], args = tostring(stage)}
end

-- What the treasury window answered to a host.answer.
function finance.answered(reached)
    for _, module in ipairs(reached) do
        if module.name == finance.window then
            return module.result
        end
    end
    error("the treasury window did not hear the answer")
end

-- Money texts in GBK: 亿 groups 10^8, 万 groups 10^4.
finance.yi = "\210\218"
finance.wan = "\205\242"

return finance
