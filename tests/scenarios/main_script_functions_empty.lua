-- The main window's script functions before the player has a family record: each query
-- gives the answer a window without family data shows (a table that says there is no
-- family, an empty table, an empty or fixed text, a number), each command about the family
-- gives no result and asks the server for nothing. The answers without the family data
-- module itself are in main_script_functions_without_partners.lua.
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

local cases = {
    {"lua_GetFamilyInfo", {}, one {nInfoValid = 1, nHasFamily = 0, nTalkRoomId = 0, nTerritoryFlag = 0}},
    {"lua_GetFamilyAgateInfo", {}, one {nInfoValid = 1, nAgateAmount = 0}},
    {"lua_GetSelectedMemberIndex", {}, one(0)},
    {"lua_SetSelectedMemberIndex", {3}, none},
    {"lua_GetSelectedMemberInfo", {}, one {nMemberValid = 0}},
    {"lua_GetBlankText", {}, one ""},
    {"lua_GetInvitationName", {}, one ""},
    {"lua_GetFamilyFlag", {}, one {}},
    {"lua_GetApplicantCount", {}, one(0)},
    {"lua_GetApplicantTitle", {0}, one(noApplicantTitle)},
    {"lua_GetApplicantInfo", {0}, one {nApplicantValid = 0}},
    {"lua_HandleApplicant", {1, 0}, none},
    {"lua_GetFamilyLog", {-1}, one(-1)},
    {"lua_GetFamilyLog", {0}, one ""},
    {"lua_GetFamilyLogList", {0}, one {nSize = 0, Msg = {}}},
    {"lua_GetExtraColumn", {}, one(6)},
    {"lua_GetMyGuildWarScore", {}, one(0)},
    {"lua_IsIamFamilyLeader", {}, one(0)},
    {"lua_ChangeFamilyName", {"Newhall"}, none},
    {"lua_GetFamilyMemberCallBackShowInfo", {0, 0}, one(2)},
    {"lua_CallFamilyMemberBack", {0, 0}, none},
}

host.player {id = 4242, name = "Tester", level = 35, camp = 1}
host.start()
host.take()

for _, case in ipairs(cases) do
    local name, arguments, expected = case[1], case[2], case[3]
    local f = _G[name]
    check.same(type(f), "function", name .. " is registered")
    check.same(results(f(unpack(arguments))), expected, name)
end
check.same(host.take(), {}, "no request, callback or tip")

