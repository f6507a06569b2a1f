-- Applying to a family from the list: the selection, the detail text, direct and written
-- applications, cancelling, and the server's answers.
local check = require "support.check"
local list = require "support.family_list"
local msg = require "kinhall.messages"

host.player {id = 4242, name = "Me", level = 40}
host.start()
host.take()

local open, written, quick, mute = 0x100000021, 34, 35, 36
host.reply(msg.familyList {firstPage = 1, applied = {{familyId = quick}}, rows = {
    {familyId = open, familyName = "Open", leaderName = "Ann", joinMode = 1, valueA = 9, valueB = 4, smallValue1 = 2,
        smallValue2 = 1, weekday = 3, hour = 8, minute = 5},
    {familyId = written, familyName = "Written", leaderName = "Bo", joinMode = 2},
    {familyId = quick, familyName = "Quick", leaderName = "Cy", joinMode = 3},
    {familyId = mute, familyName = "Mute", leaderName = "Di", joinMode = 4},
}})
host.take()

local function joinCell(index)
    local _, cells = list.draw(index)
    return cells[0] and cells[0].text
end
local appliedText = joinCell(2)
assert(appliedText ~= nil and appliedText ~= joinCell(0), "an applied family shows the applied text")

-- Nothing selected: an empty table and no application.
check.same(lua_GetSelectedFamilyInfo(), {nJoinMode = 0, nValueB = 0, nValueA = 0, szSmallValues = "",
    szWeeklyTime = "", szFamilyName = "", szFamilyLeader = "", nFamilyId = 0, szFamilyDetail = ""},
    "no selection: zeros and empty texts")
host.command(7022)
check.same(host.take(), {}, "applying without a selection does nothing")

-- A click selects and asks for the detail, every time.
check.same(list.click(0), 0, "the click hook answers 0")
check.same(list.sends(host.take()), {list.detailRequest(open)}, "a click asks for the detail")
list.click(0)
check.same(list.sends(host.take()), {list.detailRequest(open)}, "a second click asks again")
check.same(lua_GetFamilyListState().nSelectedRow, 0, "the selected row")
check.same(list.click(9), 0, "a click past the list")
check.same(host.take(), {}, "is ignored")
check.same(lua_GetFamilyListState().nSelectedRow, 0, "and keeps the selection")

host.reply(msg.familyDetail {familyId = open, detail = "first words"})
check.same(host.take(), {list.refresh(4)}, "a detail refreshes the detail part")
host.reply(msg.familyDetail {familyId = open, detail = "second words"})
host.reply(msg.familyDetail {familyId = 0, detail = "nobody"})
check.same(host.take(), {list.refresh(4)}, "a detail for id 0 is dropped")
local info = lua_GetSelectedFamilyInfo()
check.same({info.nJoinMode, info.nValueB, info.nValueA, info.szSmallValues, info.szFamilyName, info.szFamilyLeader,
    info.nFamilyId, info.szFamilyDetail}, {1, 4, 9, "2/1", "Open", "Ann", 0x21, "second words"},
    "the selected family, with the latest detail")
check.same(string.sub(info.szWeeklyTime, -6), " 08:05", "its weekly time")
host.reply(msg.familyDetail {familyId = written, detail = string.rep("D", 361)} .. "beyond")
host.take()

-- Applying directly (modes 1 and 3) sends; mode 2 opens the text window; others nothing.
host.command(7022)
check.same(list.sends(host.take()), {list.applyRequest(open)}, "join mode 1 applies directly")
list.click(2)
host.take()
host.command(7022)
check.same(list.sends(host.take()), {list.applyRequest(quick)}, "join mode 3 applies directly")
list.click(3)
host.take()
host.command(7022)
check.same(host.take(), {}, "join mode 4 takes no application")
list.click(1)
host.take()
check.same(lua_GetSelectedFamilyInfo().szFamilyDetail, string.rep("D", 361), "the detail ends at its field")
host.command(7022)
check.same(host.take(), {{kind = "ui", id = 86, name = "OnShowWindow", args = "'FamilyApplyText', 1"}},
    "join mode 2 asks for a text")
host.command(7015, 0, "let me in")
check.same(list.sends(host.take()), {list.applyWithTextRequest(written, "let me in")}, "the written application")
host.reply(msg.applyResult {type = 2})
host.reply(msg.applyResult {type = 2})
host.take()
check.same(joinCell(1), appliedText, "a written application that went through is applied")

-- Cancelling forgets the application only when the cancel was sent.
host.fail_sends(true)
host.command(7023)
host.fail_sends(false)
check.same({host.take(), joinCell(1)}, {{}, appliedText}, "a cancel not sent keeps the application")
host.command(7023)
check.same(list.sends(host.take()), {list.cancelRequest(written)}, "the cancel")
assert(joinCell(1) ~= appliedText, "a sent cancel forgets the application")

-- The family's answers.
host.reply(msg.applyAnswer {familyId = 99, answer = 2})
check.same(check.only(host.take(), "tip"), {{kind = "tip", text = 22133}}, "a refusal shows its tip")
check.same(joinCell(2), appliedText, "a refusal for another family keeps the applications")
host.reply(msg.applyAnswer {familyId = quick, answer = 2})
host.take()
assert(joinCell(2) ~= appliedText, "the refusal forgets that family")
host.reply(msg.familyList {applied = {{familyId = quick}, {familyId = written}}})
host.take()
host.reply(msg.applyAnswer {familyId = quick, answer = 1})
check.same(host.take(), {}, "an acceptance shows nothing")
assert(joinCell(1) ~= appliedText and joinCell(2) ~= appliedText, "an acceptance forgets every application")

-- Direct application taken, and the failures that ask for the list again.
host.reply(msg.applyResult())
check.same(list.sends(host.take()), {list.listRequest()}, "a taken application asks for the list")
for _, case in ipairs {{22032, 1}, {22033, 1}, {22001, 0}} do
    host.reply(msg.reply {result = case[1], operation = 7})
    check.same(#list.sends(host.take()), case[2], "failure " .. case[1])
end

-- After a sort the selection is an index: it names whichever family is now there.
host.reply(msg.familyList {firstPage = 1, rows = {
    {familyId = 51, familyName = "Bee", joinMode = 1},
    {familyId = 50, familyName = "Ant", joinMode = 1},
}})
list.click(0)
host.command(7020, 2)
host.take()
host.command(7022)
check.same(list.sends(host.take()), {list.applyRequest(50)}, "the application goes to the family now at the row")

-- In a family: applying shows why not.
host.reply(msg.familyRecord {intakeMode = 1, familyId = 777, leaderName = "Me", familyLevel = 1,
    members = {{memberId = 4242, name = "Me"}}})
host.take()
list.click(0)
host.take()
host.command(7022)
check.same(check.only(host.take(), "tip"), {{kind = "tip", text = 22163}}, "a member of a family cannot apply")
host.command(7015, 0, "again")
check.same(check.only(host.take(), "tip"), {{kind = "tip", text = 22164}}, "nor with a text")
host.command(7023)
check.same(host.take(), {}, "nor cancel")

host.shutdown()
