-- The family list window, with calls made from inside its callbacks: a row clicked (also
-- before the search a page runs), a search, an application and a page delivered from the
-- list's refreshes. Each gives the records of the outer call followed by those of the
-- nested call made alone. The client creates and releases the modules only between
-- frames: from inside a callback that is a scenario error, not a crash.
local check = require "support.check"
local list = require "support.family_list"
local msg = require "kinhall.messages"
local nested = require "support.nested_calls"

local open, written = 0x100000021, 34
local firstPage = msg.familyList {firstPage = 1, rows = {
    {familyId = open, familyName = "Open", leaderName = "Ann", joinMode = 1, valueA = 9, valueB = 4},
    {familyId = written, familyName = "Written", leaderName = "Bo", joinMode = 2},
}}
local secondPage = msg.familyList {rows = {
    {familyId = 35, familyName = "Moonwell", leaderName = "Cy", joinMode = 3},
}}

local function listShown()
    host.reply(firstPage)
end

local function searchPending()
    listShown()
    lua_SetFamilySearchText("moon")
end

local function writtenSelected()
    listShown()
    list.click(1)
end

host.player {id = 4242, name = "Me", level = 40}
host.start()

nested.checkAll {
    {what = "a row clicked from the list's refresh", state = listShown,
     trigger = function() host.reply(firstPage) end, callback = "OnUpdateFamilyMainUI",
     nested = function() list.click(0) end},
    {what = "a row clicked from the page's refresh before the pending search runs", state = searchPending,
     trigger = function() host.reply(secondPage) end, callback = "OnUpdateFamilyMainUI",
     nested = function() list.click(0) end},
    {what = "a search from the list's refresh", state = listShown,
     trigger = function() host.reply(secondPage) end, callback = "OnUpdateFamilyMainUI",
     nested = function() host.command(7024, 0, "moon") end},
    {what = "a page delivered from the sample list's refresh", state = listShown,
     trigger = function() lua_LoadSampleFamilyList() end, callback = "OnUpdateFamilyMainUI",
     nested = function() host.reply(firstPage) end},
    {what = "an application from the detail's refresh", state = listShown,
     trigger = function()
         list.click(0)
         host.reply(msg.familyDetail {familyId = open, detail = "welcome"})
     end,
     callback = "OnUpdateFamilyMainUI", nested = function() host.command(7022) end},
    {what = "the application text sent from the text window's opening", state = writtenSelected,
     trigger = function() host.command(7022) end, callback = "OnShowWindow",
     nested = function() host.command(7015, 0, "let me in") end},
}

-- Shutting down or starting from inside the list's refresh.
for _, call in ipairs {"shutdown", "start"} do
    function OnUpdateFamilyMainUI() host[call]() end
    check.fails("host." .. call .. ": not from inside a UI callback", host.reply, secondPage)
    OnUpdateFamilyMainUI = nil
    host.take()
    host.reply(secondPage)
    check.same(host.take(), {list.refresh(3)}, "the list still runs after the refused host." .. call)
end

host.shutdown()
