-- Without the item system no bag is touched, nothing is handed in, the award previews
-- show zeros, and the windows still refresh; its missing look-up is logged.
local check = require "support.check"

host.missing("ItemSystem.ItemMgr")
host.player {id = 5001, name = "Host", level = 40}
host.start()
check.same(host.take(), {{kind = "log", channel = "VellmoorLog", text = "Assert File:FamilyDineUILogic Line:192"}},
    "only the item system is reported")

check.same(host.hook(16, 0, 1, 0, 0, 0, 79, 0), 0, "a drop finds no bag")
check.same(host.hook(15, 0, 28, 1), 1, "a right-click on a hand-in cell is served")
check.same(check.only(host.take(), "ui")[1].name, "OnUpdateFamilyMaterialDlg", "and refreshes the window")
check.same(lua_Material_GetAwardInfo(), {nSum = 0, nPoint = 0}, "no material award")
check.same(lua_Dinner_GetStuffAwardInfo(), {nSum = 0, nPoint = 0, nExtra = 0}, "no stuff award")
lua_Dinner_CommitStuffItem()
lua_Material_CommitMaterial()
check.same(#check.only(host.take(), "send"), 0, "no hand-in")
host.shutdown()
