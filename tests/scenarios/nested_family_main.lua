-- The family data and the main window, with calls made from inside their callbacks: a
-- reload from inside the office rows (the sample family, a family record), commands,
-- hooks and script functions from the window's refreshes. Each gives the records of the
-- outer call followed by those of the nested call made alone.
local msg = require "kinhall.messages"
local nested = require "support.nested_calls"

local me, ann, bob = 4242, 8589934609, 12884901921
local handOverBox = 99887766

local kin = msg.familyRecord {
    intakeMode = 1, familyId = 777, familyName = "Kin", leaderName = "Me", familyLevel = 3, memberLimit = 120,
    members = {
        {memberId = me, name = "Me", position = 2, online = 1},
        {memberId = ann, name = "Ann", position = 4, online = 1},
        {memberId = bob, name = "Bob", position = 3},
    },
    applicants = {{playerId = 5151, name = "Eve", level = 31, text = "Let me in"}},
    logs = {entries = {{time = 1240902471, wEvent = 2, name = "Ann"}}},
}
local oak = msg.familyRecord {
    intakeMode = 1, familyId = 778, familyName = "Oak", leaderName = "Ann", familyLevel = 2, memberLimit = 80,
    members = {{memberId = ann, name = "Ann", position = 2}, {memberId = me, name = "Me", position = 5, online = 1}},
}

local function inKin()
    host.reply(kin)
end

local function askToHandOver()
    inKin()
    host.command(7007, 2, tostring(ann))
end

host.player {id = me, name = "Me", level = 40}
host.start()

nested.checkAll {
    {what = "the sample family reloaded from an office row", state = inKin,
     trigger = function() lua_LoadSampleFamily() end, callback = "OnSetFamilyOfficialInfo",
     nested = function() lua_LoadSampleFamily() end},
    {what = "a family record delivered from an office row", state = inKin,
     trigger = function() lua_LoadSampleFamily() end, callback = "OnSetFamilyOfficialInfo",
     nested = function() host.reply(oak) end},
    {what = "a family record delivered from an office row of a family record", state = inKin,
     trigger = function() host.reply(kin) end, callback = "OnSetFamilyOfficialInfo",
     nested = function() host.reply(oak) end},
    {what = "the member list sorted from the window's refresh", state = inKin,
     trigger = function() host.reply(kin) end, callback = "OnUpdateFamilyMainUI",
     nested = function() host.command(7004, 3) end},
    {what = "an applicant accepted from the applicants' refresh", state = inKin,
     trigger = function() host.reply(kin) end, callback = "OnUpdateHandleApply",
     nested = function() lua_HandleApplicant(1, 0) end},
    {what = "a member dismissed from the refresh after a position change", state = inKin,
     trigger = function() host.reply(msg.memberPosition {memberId = bob, position = 4}) end,
     callback = "OnUpdateFamilyMainUI", nested = function() host.command(7006, 0, tostring(bob)) end},
    {what = "the hand-over box accepted from the member limit's refresh", state = askToHandOver,
     trigger = function() host.reply(kin) end, callback = "OnUpdateGuildUpperLimit",
     nested = function() host.hook(33, 0, 2, 1, handOverBox) end},
    {what = "the election asked for from the logs' refresh", state = inKin,
     trigger = function() host.reply(kin) end, callback = "OnSetFamilyUILog",
     nested = function() lua_GuildMasterElect(1) end},
    {what = "the application setting sent from the upkeep's refresh", state = inKin,
     trigger = function() host.reply(kin) end, callback = "OnUpdateMaterialNum",
     nested = function() lua_SetFamilySetting(1) end},
    {what = "a reconnection from an office row", state = inKin,
     trigger = function() host.reply(kin) end, callback = "OnSetFamilyOfficialInfo",
     nested = function() host.event(2700, 3) end},
}

host.shutdown()
