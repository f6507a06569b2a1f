-- The main window's script functions without the family data module, the network client
-- and the protocol module: each query gives its empty answer (a table marked invalid, an
-- empty table, a fixed or empty text, a sentinel number, or nothing where the window
-- reads nothing), each command does nothing.
local check = require "support.check"

local function results(...)
    return {n = select("#", ...), ...}
end

local none = {n = 0}
local function one(value)
    return {n = 1, value}
end

-- The title of a missing applicant, in GBK.
local noApplicantTitle = "\212\221\206\222\201\234\199\235\213\223"

host.missing("Kinhall.Family")
host.missing("Kinhall.FamilyProtocolHandler")
host.missing("NetSystem.NetClient")
host.player {id = 4242, name = "Tester", level = 35, camp = 1}
host.start()
host.take()

local cases = {
    {"lua_GetFamilyInfo", {}, one {nInfoValid = 0}},
    {"lua_GetFamilyAgateInfo", {}, one {nInfoValid = 0}},
    {"lua_GetSelectedMemberIndex", {}, one(0)},
    {"lua_SetSelectedMemberIndex", {3}, none},
    {"lua_GetSelectedMemberInfo", {}, one {nMemberValid = 0}},
    {"lua_LoadSampleFamily", {}, none},
    {"lua_SetFamilySetting", {1}, none},
    {"lua_GetFamilyFlag", {}, one {}},
    {"lua_GetApplicantCount", {}, one(0)},
    {"lua_GetApplicantTitle", {0}, one(noApplicantTitle)},
    {"lua_GetApplicantInfo", {0}, one {nApplicantValid = 0}},
    {"lua_HandleApplicant", {1, 0}, none},
    {"lua_GetFamilyLog", {-1}, none},
    {"lua_GetFamilyLog", {0}, none},
    {"lua_GetFamilyLogList", {0}, none},
    {"lua_GuildMasterElect", {2}, none},
    {"lua_GetMyGuildWarScore", {}, one(0)},
    {"lua_IsIamFamilyLeader", {}, one(0)},
    {"lua_ChangeFamilyName", {"Newhall"}, none},
    {"lua_GetFamilyMemberCallBackShowInfo", {0, 0}, one(2)},
    {"lua_CallFamilyMemberBack", {0, 0}, none},
}
for _, case in ipairs(cases) do
    local name, arguments, expected = case[1], case[2], case[3]
    check.same(results(_G[name](unpack(arguments))), expected, name)
end
check.same(host.take(), {}, "no request, callback or tip")
