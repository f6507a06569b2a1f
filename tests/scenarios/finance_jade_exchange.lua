-- The jade exchange: lua_Finance_ConfirmJadeExchange asks host text 22247, and only the
-- first OK to that question, for the amount asked, sends the exchange. The handler answers
-- 1 for 22247 whatever happens.
local check = require "support.check"
local finance = require "support.finance"

local jadeQuestion = 22247
local ok, cancel = 1, 0

host.player {id = 4242, name = "Tester", level = 35}
host.start()
host.take()

local function ask(amount)
    lua_Finance_ConfirmJadeExchange(amount)
    return host.take()
end

local function answer(button, value)
    local result = finance.answered(host.answer(jadeQuestion, button, value))
    return result, host.take()
end

check.same(ask(50), {{kind = "confirm", text = jadeQuestion, param = 50, args = "50,50"}}, "the question")
check.same({answer(ok, 50)}, {1, {finance.exchangeRequest(50)}}, "an exchange confirmed")
check.same({answer(ok, 50)}, {1, {}}, "the same answer again spends nothing")

ask(30)
check.same({answer(cancel, 30)}, {1, {}}, "an exchange refused")
check.same({answer(ok, 30)}, {1, {}}, "the refusal closed the question")

ask(30)
check.same({answer(ok, 31)}, {1, {}}, "an OK for another amount spends nothing")
check.same({answer(ok, 30)}, {1, {}}, "and closed the question")

ask(30)
ask(80)
check.same({answer(ok, 30)}, {1, {}}, "asking again replaced the first amount")
ask(80)
check.same({answer(ok, 80)}, {1, {finance.exchangeRequest(80)}}, "the amount asked last is exchanged")

check.same({answer(ok, 70)}, {1, {}}, "an answer to a question never asked spends nothing")

for _, amount in ipairs {0, -3} do
    check.same(ask(amount), {}, "an amount of " .. amount .. " asks nothing")
    check.same({answer(ok, amount)}, {1, {}}, "and its answer spends nothing")
end

ask(2.9)
check.same({answer(ok, 2)}, {1, {finance.exchangeRequest(2)}}, "the amount is truncated toward zero")

-- The banquet window's member-place questions: an answer the library did not ask for
-- buys nothing, and the treasury leaves it to others (0).
for _, text in ipairs {55153, 55154, 55155} do
    check.same(finance.answered(host.answer(text, ok, 0)), 0, "answer to " .. text)
    check.same(host.take(), {}, "an unasked member-place answer buys nothing")
end
check.same(finance.answered(host.answer(12345, ok, 50)), 0, "another text is not the treasury's")
host.shutdown()
