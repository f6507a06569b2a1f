-- The treasury messages: each one lands in its script table and opens or refreshes its
-- dialog; the wage info opens the dialog the last lua_Finance_ReqWageSetting named.
local check = require "support.check"
local finance = require "support.finance"
local msg = require "kinhall.messages"

host.player {id = 4242, name = "Tester", level = 35}
host.start()
host.take()

local function dialogs()
    local shown = {}
    for _, record in ipairs(host.take()) do
        if record.kind == "ui" then
            shown[#shown + 1] = record
        end
    end
    return shown
end

-- Before any message the tables hold zeros.
check.same(lua_Finance_GetWageSettingInfo(), {nFinanceValid = 1, strWage = "0", nWageSetting = 0}, "no wage yet")
check.same(lua_Finance_GetJadeExchangeInfo(), {nFinanceValid = 1, strFirstJade = "0", strSecondJade = "0"},
    "no jade amounts yet")

local wage = {wageSetting = 3, wageAmount = 2500, firstJadeAmount = 40, secondJadeAmount = 9000}

lua_Finance_ReqWageSetting(0)
host.take()
host.reply(msg.wageInfo {wage = wage})
check.same(dialogs(), {finance.dialog(325, 1)}, "the wage info opens the wage-setting dialog")
check.same(lua_Finance_GetWageSettingInfo(), {nFinanceValid = 1, strWage = "2500", nWageSetting = 3},
    "the wage-setting table")
check.same(lua_Finance_GetJadeExchangeInfo(), {nFinanceValid = 1, strFirstJade = "40", strSecondJade = "9000"},
    "the jade-exchange table from the same wage info")

lua_Finance_ReqWageSetting(1)
host.take()
host.reply(msg.wageInfo {wage = wage})
check.same(dialogs(), {finance.dialog(326, 1)}, "after mode 1 the wage info opens the jade-exchange dialog")

host.reply(msg.wageSetting {wageSetting = 7})
check.same(dialogs(), {finance.dialog(325, 2)}, "a new wage setting refreshes the wage-setting dialog")
check.same(lua_Finance_GetWageSettingInfo().nWageSetting, 7, "the new wage setting")

host.reply(finance.markedJadeExchange(60, 120))
check.same(dialogs(), {finance.dialog(326, 2)}, "new jade amounts refresh the jade-exchange dialog")
check.same(lua_Finance_GetJadeExchangeInfo(), {nFinanceValid = 1, strFirstJade = "60", strSecondJade = "120"},
    "the new jade amounts")
check.same(lua_Finance_GetWageSettingInfo(), {nFinanceValid = 1, strWage = "2500", nWageSetting = 7},
    "the jade amounts leave the wage setting and the wage as they were")

lua_Finance_ReqClaimableWage()
host.take()
host.reply(msg.claimableWage {claimableWage = 880})
check.same(dialogs(), {finance.dialog(327, 1)}, "the claimable wage opens the get-wage dialog")
check.same(lua_Finance_GetWageInfo(), {nFinanceValid = 1, strWage = "880", nFamilyLevel = 0},
    "the wage table, before a family record")
host.reply(msg.familyRecord {intakeMode = 1, familyId = 777, familyLevel = 4,
    members = {{memberId = 4242, name = "Tester"}}})
host.take()
check.same(lua_Finance_GetWageInfo().nFamilyLevel, 4, "the family level is read when the table is asked for")

host.reply(msg.wageInfo {wage = {wageSetting = 1, wageAmount = 10, firstJadeAmount = 1, secondJadeAmount = 2}})
check.same(dialogs(), {}, "after the claimable-wage request the wage info opens no dialog")
check.same(lua_Finance_GetWageSettingInfo().strWage, "10", "but it is kept")

for _, mode in ipairs {2, -1, 99} do
    lua_Finance_ReqWageSetting(mode)
    host.take()
    host.reply(msg.wageInfo {wage = wage})
    check.same(dialogs(), {}, "mode " .. mode .. " names no dialog")
end
lua_Finance_ReqWageSetting(0.9)
host.take()
host.reply(msg.wageInfo {wage = wage})
check.same(dialogs(), {finance.dialog(325, 1)}, "the mode is truncated toward zero")

host.reply(msg.reply {operation = finance.operation, subOperation = 9} .. host.pack("u32", 77))
check.same(host.take(), {}, "a message of another type changes and shows nothing")
check.same(lua_Finance_GetWageSettingInfo(), {nFinanceValid = 1, strWage = "2500", nWageSetting = 3},
    "the other type left the wage as it was")
host.shutdown()
