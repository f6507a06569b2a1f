-- Money texts at the edges of their groups: up to 10^4 the number alone, then groups of
-- 10^4 (万) and from 10^8 on groups of 10^8 (亿), each group written without padding.
local check = require "support.check"
local finance = require "support.finance"
local msg = require "kinhall.messages"

local yi, wan = finance.yi, finance.wan

local cases = {
    {0, "0"},
    {10000, "10000"},
    {10001, "1" .. wan .. "1"},
    {99999999, "9999" .. wan .. "9999"},
    {100000000, "1" .. yi .. "0" .. wan .. "0"},
    {123456789, "1" .. yi .. "2345" .. wan .. "6789"},
    {4294967295, "42" .. yi .. "9496" .. wan .. "7295"},
}

host.player {id = 4242, name = "Tester", level = 35}
host.start()

for _, case in ipairs(cases) do
    local amount, text = case[1], case[2]
    host.reply(msg.wageInfo {wage = {wageSetting = 0, wageAmount = amount, firstJadeAmount = amount,
        secondJadeAmount = amount}})
    host.reply(msg.claimableWage {claimableWage = amount})
    check.same(lua_Finance_GetWageSettingInfo().strWage, text, "wage " .. amount)
    local jade = lua_Finance_GetJadeExchangeInfo()
    check.same({jade.strFirstJade, jade.strSecondJade}, {text, text}, "jade amounts " .. amount)
    check.same(lua_Finance_GetWageInfo().strWage, text, "claimable wage " .. amount)
end
host.shutdown()
