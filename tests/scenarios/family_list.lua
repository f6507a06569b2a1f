-- The family list window: pages from the server into the shown list, drawing its rows,
-- sorting, searching and the 60-second request limit.
local check = require "support.check"
local list = require "support.family_list"
local msg = require "kinhall.messages"

host.player {id = 4242, name = "Me", level = 40, camp = 2}
host.start()
host.take()

local families = {
    {familyId = 0x0000010000000011, familyName = "Moonwell", leaderName = "Orla", joinMode = 2, valueA = 120,
        valueB = 30, smallValue1 = 5, smallValue2 = 3, weekday = 1, hour = 20, minute = 30},
    {familyId = 0x80000005, familyName = "xABCy", leaderName = "Bram", joinMode = 1, valueA = -4, valueB = 6,
        weekday = 7},
    {familyId = 7, familyName = "abc", leaderName = "Cato", joinMode = 3, valueA = 300, valueB = 1},
    {familyId = 12, familyName = "Dunmore", leaderName = "Abel", joinMode = 0, valueA = 50, valueB = 50},
}

-- A first page of two rows, then a second page appends the others.
host.reply(msg.familyList {firstPage = 1, rows = {families[1], families[2]}})
check.same(host.take(), {list.refresh(3)}, "a page refreshes the list")
host.reply(msg.familyList {rows = {families[3], families[4]}})
check.same(host.take(), {list.refresh(3)}, "a second page refreshes the list")
check.same(list.shownNames(), {"Moonwell", "xABCy", "abc", "Dunmore"}, "pages are shown in arrival order")
check.same(lua_GetFamilyListState(), {nShownCount = 4, nCamp = 2, nSelectedRow = -1}, "the list state")

-- Every cell of a row, at the row's origin plus the cell's offset.
local answer, cells = list.draw(0, 100, 40)
check.same(answer, 0, "the row hook answers 0")
local function cell(x, width, text)
    return {kind = "draw", text = text, x = 100 + x, y = 42, width = width, height = 20, font = 12,
        colour = 4294967295, align = 5}
end
check.same(cells[79], cell(79, 89, "Moonwell"), "the name cell")
check.same(cells[168], cell(168, 63, "17@0"), "the id cell: low word @ top byte")
check.same(cells[231], cell(231, 82, "Orla"), "the leader cell")
check.same(string.sub(cells[313].text, -6), " 20:30", "the time cell ends in the time")
check.same(cells[389], cell(389, 72, "5/3"), "the small values")
check.same(cells[461], cell(461, 68, "120"), "value A")
check.same(cells[529], cell(529, 72, "30/90"), "value B and A minus B")
assert(#cells[0].text > 0, "a join mode 2 row has a join cell")
local _, dunmore = list.draw(3)
check.same(dunmore[0], nil, "join mode 0 draws no join cell")
local _, negative = list.draw(1)
check.same(negative[168].text, "-2147483643@0", "a low word of 2^31 or more is negative")
check.same(negative[313].text, "", "weekday 7 draws an empty time cell")
check.same({list.draw(4)}, {0, {}}, "a row past the shown list draws nothing")
check.same({list.draw(-1)}, {0, {}}, "a negative row draws nothing")
check.same(host.hook(17, 1101, 0, 0, 0, 0, 1102, 0), 0, "another control's draw is not served here")

-- Sorting each column; the full list keeps its order.
local sorted = {
    {1, {"Dunmore", "xABCy", "Moonwell", "abc"}},
    {2, {"Dunmore", "Moonwell", "abc", "xABCy"}},
    {3, {"xABCy", "abc", "Dunmore", "Moonwell"}},
    {4, {"Dunmore", "xABCy", "abc", "Moonwell"}},
    {7, {"abc", "Moonwell", "Dunmore", "xABCy"}},
}
for _, case in ipairs(sorted) do
    host.command(7020, case[1])
    check.same(host.take(), {}, "sorting fires nothing")
    check.same(list.shownNames(), case[2], "sorted by column " .. case[1])
end
host.command(7020, 5)
check.same(list.shownNames(), sorted[#sorted][2], "column 5 leaves the order")
host.command(7021, 0)
check.same(list.shownNames(), {"Moonwell", "xABCy", "abc", "Dunmore"}, "show all: the full list in its order")

-- Searching: case aside, by substring, in full-list order.
host.command(7024, 0, "ABC")
check.same(host.take(), {list.refresh(3)}, "a search refreshes the list")
check.same(list.shownNames(), {"xABCy", "abc"}, "the search matches two names, shown as they are")
host.command(7024, 0, "zzz")
check.same(lua_GetFamilyListState().nShownCount, 0, "a search without match shows nothing")
host.command(7021, 0)
check.same(#list.shownNames(), 4, "show all brings the list back")
host.command(7024, 0, "")
check.same(host.take(), {list.refresh(3)}, "an empty search refreshes too")
check.same(#list.shownNames(), 4, "an empty search shows all")

-- A pending search runs with the next page; show all discards it.
lua_SetFamilySearchText(42)
check.same(lua_GetFamilySearchText(), "", "a number is not a search text")
lua_SetFamilySearchText("moon")
check.same(lua_GetFamilySearchText(), "moon", "the pending search text")
host.reply(msg.familyList {rows = {}})
check.same(host.take(), {list.refresh(3), list.refresh(3)}, "the page and the search it ran")
check.same(list.shownNames(), {"Moonwell"}, "the pending search ran on the page")
check.same(lua_GetFamilySearchText(), "", "the pending search runs once")
lua_SetFamilySearchText("moon")
host.command(7021, 0)
check.same(lua_GetFamilySearchText(), "", "show all discards the pending search")

-- A page out of bounds changes nothing, fires nothing, but still runs a pending search.
host.command(7021, 0)
lua_SetFamilySearchText("abc")
host.reply(msg.familyList {rows = {families[1]}, rowCount = 501})
check.same(host.take(), {list.refresh(3)}, "only the pending search refreshes")
check.same(list.shownNames(), {"xABCy", "abc"}, "the dropped page left the list")
host.reply(msg.familyList {rows = {}, rowCount = -1})
check.same(host.take(), {}, "a negative count is dropped")

-- A name filling its whole field is read within it.
local long = string.rep("N", 32)
host.reply(msg.familyList {firstPage = 1, rows = {{familyId = 1, familyName = long, leaderName = long, joinMode = 1}}})
host.take()
local _, longCells = list.draw(0)
check.same({longCells[79].text, longCells[231].text}, {long, long}, "32-byte names end at their field")

-- The throttle: one request per 60 s, stamped only when it went out.
host.update(1000)
host.command(7021, 1)
check.same(list.sends(host.take()), {list.listRequest()}, "the first open asks for the list")
host.update(60000)
host.command(7021, 1)
check.same(host.take(), {}, "an open within 60 s sends nothing")
host.update(1)
host.fail_sends(true)
host.command(7021, 1)
check.same(host.take(), {}, "the send failed")
host.fail_sends(false)
host.command(7021, 1)
check.same(list.sends(host.take()), {list.listRequest()}, "after a failed send the next open sends")
host.command(7021, 1)
check.same(host.take(), {}, "and the one after that waits again")

-- Sample families.
check.same(lua_LoadSampleFamilyList(), nil, "the sample list pushes nothing")
check.same(host.take(), {list.refresh(3)}, "the sample list refreshes")
check.same(lua_GetFamilyListState().nShownCount, 13, "13 sample families")
list.click(0)
host.command(7022)
check.same(host.take(), {}, "a sample family has id 0: no detail is asked for, no application sent")

-- A search text is data, never a format.
lua_SetFamilySearchText("%s%n%s")
host.reply(msg.familyList {rows = {}})
host.take()
check.same(lua_GetFamilyListState().nShownCount, 0, "a search text with format signs matches as bytes")
host.shutdown()
check.same(lua_GetFamilyListState, nil, "the script functions are gone after shutdown")
