-- The treasury messages: each one lands in its script table and opens or refreshes its
-- dialog; the wage info opens the dialog the last lua_Finance_ReqWageSetting named.
local check = require "support.check"
local finance = require "support.finance"
local records = require "support.family_records"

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

local wage = {setting = 3, wage = 2500, firstJade = 40, secondJade = 9000}

lua_Finance_ReqWageSetting(0)
host.take()
host.reply(finance.wageInfoMessage(wage))
check.same(dialogs(), {finance.dialog(325, 1)}, "the wage info opens the wage-setting dialog")
check.same(lua_Finance_GetWageSettingInfo(), {nFinanceValid = 1, strWage = "2500", nWageSetting = 3},
    "the wage-setting table")
check.same(lua_Finance_GetJadeExchangeInfo(), {nFinanceValid = 1, strFirstJade = "40", strSecondJade = "9000"},
    "the jade-exchange table from the same wage info")

lua_Finance_ReqWageSetting(1)
host.take()
host.reply(finance.wageInfoMessage(wage))
check.same(dialogs(), {finance.dialog(326, 1)}, "after mode 1 the wage info opens the jade-exchange dialog")

host.reply(finance.wageSettingMessage(7))
check.same(dialogs(), {finance.dialog(325, 2)}, "a new wage setting refreshes the wage-setting dialog")
check.same(lua_Finance_GetWageSettingInfo().nWageSetting, 7, "the new wage setting")

host.reply(finance.jadeAmountsMessage(60, 120))
check.same(dialogs(), {finance.dialog(326, 2)}, "new jade amounts refresh the jade-exchange dialog")
check.same(lua_Finance_GetJadeExchangeInfo(), {nFinanceValid = 1, strFirstJade = "60", strSecondJade = "120"},
    "the new jade amounts")
check.same(lua_Finance_GetWageSettingInfo(), {nFinanceValid = 1, strWage = "2500", nWageSetting = 7},
    "the jade amounts leave the wage setting and the wage as they were")

lua_Finance_ReqClaimableWage()
host.take()
host.reply(finance.claimableWageMessage(880))
check.same(dialogs(), {finance.dialog(327, 1)}, "the claimable wage opens the get-wage dialog")
check.same(lua_Finance_GetWageInfo(), {nFinanceValid = 1, strWage = "880", nFamilyLevel = 0},
    "the wage table, before a family record")
host.reply(records.reply(10, 1, records.family {id = 777, level = 4, members = {{id = 4242, name = "Tester"}}}))
host.take()
check.same(lua_Finance_GetWageInfo().nFamilyLevel, 4, "the family level is read when the table is asked for")

host.reply(finance.wageInfoMessage {setting = 1, wage = 10, firstJade = 1, secondJade = 2})
check.same(dialogs(), {}, "after the claimable-wage request the wage info opens no dialog")
check.same(lua_Finance_GetWageSettingInfo().strWage, "10", "but it is kept")

for _, mode in ipairs {2, -1, 99} do
    lua_Finance_ReqWageSetting(mode)
    host.take()
    host.reply(finance.wageInfoMessage(wage))
    check.same(dialogs(), {}, "mode " .. mode .. " names no dialog")
end
lua_Finance_ReqWageSetting(0.9)
host.take()
host.reply(finance.wageInfoMessage(wage))
check.same(dialogs(), {finance.dialog(325, 1)}, "the mode is truncated toward zero")

host.reply(host.pack("i16 u8 u8 u32", 0, finance.operation, 9, 77))
check.same(host.take(), {}, "a message of another type changes and shows nothing")
check.same(lua_Finance_GetWageSettingInfo(), {nFinanceValid = 1, strWage = "2500", nWageSetting = 3},
    "the other type left the wage as it was")
host.shutdown()
