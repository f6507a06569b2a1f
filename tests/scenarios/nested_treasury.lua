-- The treasury window, with calls made from inside its dialogs' callbacks: the wage set,
-- an exchange asked for and answered, the claimable wage requested. Each gives the records
-- of the outer call followed by those of the nested call made alone.
local finance = require "support.finance"
local msg = require "kinhall.messages"
local nested = require "support.nested_calls"

local wage = {wageSetting = 3, wageAmount = 2500, firstJadeAmount = 40, secondJadeAmount = 9000}

local function wageSettingAsked()
    lua_Finance_ReqWageSetting(0)
end

local function exchangeAsked()
    lua_Finance_ConfirmJadeExchange(40)
end

host.player {id = 4242, name = "Tester", level = 35}
host.start()

nested.checkAll {
    {what = "the wage set from the wage-setting dialog", state = wageSettingAsked,
     trigger = function() host.reply(msg.wageInfo {wage = wage}) end, callback = "OnOpenFamilyWageSettingDlg",
     nested = function() lua_Finance_SetWage(5) end},
    {what = "an exchange asked for from the jade-exchange dialog", state = function() end,
     trigger = function() host.reply(finance.markedJadeExchange(60, 120)) end,
     callback = "OnOpenFamilyJadeExchangeDlg", nested = function() lua_Finance_ConfirmJadeExchange(60) end},
    {what = "the exchange answered from the get-wage dialog", state = exchangeAsked,
     trigger = function() host.reply(msg.claimableWage {claimableWage = 700}) end, callback = "OnOpenFamilyGetWageDlg",
     nested = function() host.answer(22247, 1, 40) end},
    {what = "the claimable wage requested from the wage setting's refresh", state = function() end,
     trigger = function() host.reply(msg.wageSetting {wageSetting = 7}) end, callback = "OnOpenFamilyWageSettingDlg",
     nested = function() lua_Finance_ReqClaimableWage() end},
}

host.shutdown()
