-- The family list window without the display, the clock and the table filler: no row is
-- drawn, opening the list asks nothing, and the script tables stay empty.
local check = require "support.check"
local list = require "support.family_list"
local msg = require "kinhall.messages"

host.missing("Display")
host.missing("TimeSystem.Timer")
host.missing("GameUI.LuaTableHelper")
host.start()
host.take()

host.reply(msg.familyList {firstPage = 1, rows = {{familyId = 5, familyName = "Moonwell", joinMode = 1}}})
check.same(host.take(), {list.refresh(3)}, "the page is still taken")
check.same(host.hook(17, list.control, 0, 0, 0, 0, list.control, 0), 0, "the row hook answers 0")
check.same(host.take(), {}, "without the display nothing is drawn")
host.command(7021, 1)
check.same(host.take(), {}, "without the clock the list is not asked for")
check.same({lua_GetFamilyListState(), lua_GetSelectedFamilyInfo()}, {{}, {}}, "empty tables without the filler")
list.click(0)
check.same(list.sends(host.take()), {list.detailRequest(5)}, "a click still asks for the detail")
host.shutdown()
