-- The treasury's requests, dialogs and texts for the scenario tests: require
-- "support.finance". Its messages come from kinhall.messages.
local msg = require "kinhall.messages"
local requests = require "support.requests"

local finance = {}

finance.operation = 21
finance.window = "Kinhall.FamilyFinanceUILogic"

-- The jade-exchange amounts (21/4) with a marker in the bytes before them, which the
-- window does not read and must not show.
function finance.markedJadeExchange(first, second)
    local bytes = msg.jadeExchange {firstJadeAmount = first, secondJadeAmount = second}
    return bytes:sub(1, 4) .. host.pack("u32", 0xDEADBEEF) .. bytes:sub(9)
end

-- A request of operation 21 or 31 as the network sees it: the code, the sub-operation byte,
-- the payload, zeros to the request's size.
function finance.request(operation, subOperation, format, ...)
    local head = host.pack("u16 u8", operation, subOperation) .. (format and host.pack(format, ...) or "")
    return {kind = "send", protocol = 50, bytes = requests.bytes(head)}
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
