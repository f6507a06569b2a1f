-- What the treasury window asks of the server: the wage info, the claimable wage and a new
-- wage setting, which travels as the low byte of the script's number.
local check = require "support.check"
local finance = require "support.finance"

host.player {id = 4242, name = "Tester", level = 35}
host.start()
host.take()

local wageInfo = finance.request(finance.operation, 2)

local cases = {
    {"lua_Finance_ReqWageSetting", {0}, wageInfo},
    {"lua_Finance_ReqWageSetting", {7}, wageInfo},
    {"lua_Finance_ReqClaimableWage", {}, finance.request(finance.operation, 3)},
    {"lua_Finance_SetWage", {5}, finance.request(finance.operation, 1, "u8", 5)},
    {"lua_Finance_SetWage", {300}, finance.request(finance.operation, 1, "u8", 44)},
    {"lua_Finance_SetWage", {-1}, finance.request(finance.operation, 1, "u8", 255)},
    {"lua_Finance_SetWage", {2.7}, finance.request(finance.operation, 1, "u8", 2)},
}

for _, case in ipairs(cases) do
    local name, arguments, expected = case[1], case[2], case[3]
    check.same({n = select("#", _G[name](unpack(arguments)))}, {n = 0}, name .. " returns nothing")
    check.same(host.take(), {expected}, name .. "(" .. table.concat(arguments, ", ") .. ")")
end
host.shutdown()
