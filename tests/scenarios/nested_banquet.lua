-- The banquet window, with calls made from inside its callbacks: the number box answered
-- as it opens, a bag emptied while an item is dropped into it, a proxy taken back, the
-- banquet asked for, a guess answered, the time set, the talk room entered and member
-- places bought. Each gives the records of the outer call followed by those of the nested
-- call made alone.
local msg = require "kinhall.messages"
local nested = require "support.nested_calls"

local me = 5001
local materialBag, stuffBag = 28, 79

local tens = {}
for i = 1, 7 do
    tens[i] = {value = 10}
end
local kitchen = msg.dineInfo {info = {menuCount = 9, kitchenValues = tens}, stuffAwardCount = 1}
local guessRound = msg.guessRound {round = {roundKey = 9, mine = {firstCount = 4, firstHits = 3}}}

-- Bag 1 holds a stack of five materials in cell 8, one material in cell 3 and one stuff
-- item in cell 4; both hand-in bags are empty.
local function bagsFilled()
    lua_Material_ClearAllItem()
    lua_Dinner_ClearAllStuffItem()
    host.item {bag = 1, cell = 3, id = 20200423, kind = 188, count = 1}
    host.item {bag = 1, cell = 4, id = 5005, kind = 75, count = 1}
    host.item {bag = 1, cell = 8, id = 20200424, kind = 188, count = 5}
end

local function materialPlaced()
    bagsFilled()
    host.hook(16, 0, 1, 3, 0, 0, materialBag, 2)
end

local function noState() end

local function handInBags()
    return {host.bag(materialBag), host.bag(stuffBag)}
end

host.player {id = me, name = "Host", level = 40}
host.request_value(4242)
host.cursor(300, 200)
host.start()
host.reply(msg.familyRecord {
    intakeMode = 1, familyId = 77, familyName = "Kin", leaderName = "Host", familyLevel = 1,
    members = {{memberId = me, position = 2, name = "Host"}, {memberId = 6002, position = 1, name = "Guest"}},
})

nested.checkAll {
    {what = "the number box answered as it opens", state = bagsFilled, observe = handInBags,
     trigger = function() host.hook(16, 0, 1, 8, 0, 0, materialBag, 3) end, callback = "OnOpenNumInput",
     nested = function() host.hook(34, 0, 2, 1, 8, materialBag, 3) end},
    {what = "the stuff bag emptied while an item is dropped into it", state = bagsFilled, observe = handInBags,
     trigger = function() host.hook(16, 0, 1, 4, 0, 0, stuffBag, 0) end, callback = "OnUpdateFamilyDineStuffDlg",
     nested = function() lua_Dinner_ClearAllStuffItem() end},
    {what = "a proxy taken back while another is dropped over it", state = materialPlaced, observe = handInBags,
     trigger = function() host.hook(16, 0, 1, 8, 0, 0, materialBag, 2) end, callback = "OnUpdateFamilyMaterialDlg",
     nested = function() host.hook(15, 0, materialBag, 2) end},
    {what = "the materials handed in while the bag is emptied", state = materialPlaced, observe = handInBags,
     trigger = function() lua_Material_ClearAllItem() end, callback = "OnUpdateFamilyMaterialDlg",
     nested = function() lua_Material_CommitMaterial() end},
    {what = "the banquet asked for from the banquet's refresh", state = noState,
     trigger = function() host.reply(kitchen) end, callback = "OnUpdateFamilyDineDlgUI",
     nested = function() lua_Dinner_ReqDinnerInfo() end},
    {what = "a guess answered as the round opens", state = noState,
     trigger = function() host.reply(guessRound) end, callback = "OnUpdateFamilyGuessUI",
     nested = function() lua_Dinner_SendGuessAnswer(2) end},
    {what = "the time set from the time's refresh", state = noState,
     trigger = function() host.reply(msg.dineTime {time = {hour = 20, minute = 30}}) end,
     callback = "OnUpdateFamilyDineTime", nested = function() lua_Dinner_SetDinnerTime(21, 15) end},
    {what = "the talk room entered from the guess window's opening", state = noState,
     trigger = function() host.reply(guessRound) end, callback = "OnShowWindow",
     nested = function() lua_ZellTalk_EnterFamilyTalkRoom(7) end},
    {what = "member places bought from the guess window's opening", state = function() lua_AgateAddUpperLimit(5) end,
     trigger = function() host.reply(guessRound) end, callback = "OnShowWindow",
     nested = function() host.answer(55154, 1, 0) end},
}

host.shutdown()
