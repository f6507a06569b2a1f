-- The treasury window without the host's table helper and tip host: the tables stay
-- empty, the jade exchange asks nothing and so an OK to it spends nothing; the requests
-- still go out.
local check = require "support.check"
local finance = require "support.finance"
local msg = require "kinhall.messages"

host.missing("GameUI.LuaTableHelper")
host.missing("RemindSystem")
host.player {id = 4242, name = "Tester", level = 35}
host.start()
host.take()

host.reply(msg.wageInfo {wage = {wageSetting = 3, wageAmount = 2500, firstJadeAmount = 40, secondJadeAmount = 9000}})
host.take()
local queries = {"lua_Finance_GetWageSettingInfo", "lua_Finance_GetJadeExchangeInfo", "lua_Finance_GetWageInfo"}
for _, name in ipairs(queries) do
    check.same({_G[name]()}, {{}}, name .. " without the table helper")
end

lua_Finance_ConfirmJadeExchange(50)
check.same(host.take(), {}, "no question without the tip host")
check.same(finance.answered(host.answer(22247, 1, 50)), 1, "the answer is still the treasury's")
check.same(host.take(), {}, "but an exchange never asked spends nothing")

lua_Finance_SetWage(4)
check.same(host.take(), {finance.request(finance.operation, 1, "u8", 4)}, "the wage setting is sent")
host.shutdown()
