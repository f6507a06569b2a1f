-- The main window's applicants and logs: an applicant's table and title, an applicant
-- accepted and one refused (kept while the network fails), and a log page with several
-- event codes formatted.
local check = require "support.check"
local msg = require "kinhall.messages"

local me, eve, dan = 4242, 8589934609, 12884901921
local open, close = "\161\190", "\161\191"  -- GBK brackets around the date

host.player {id = me, name = "Me", level = 40}
host.start()
host.reply(msg.familyRecord {
    intakeMode = 1, familyId = 777, familyName = "Kin", leaderName = "Me", familyLevel = 3,
    members = {{memberId = me, name = "Me", position = 2, online = 1}},
    applicants = {
        {playerId = eve, name = "Eve", level = 31, job = 2, gender = 2, text = "Let me in"},
        {playerId = dan, name = "Dan", level = 12, job = 9, gender = 1, text = "Please"},
    },
    logs = {entries = {
        {time = 1240902471, wEvent = 2, name = "Ann"},
        {time = 1240902472, wEvent = 18, name = "Bob", param1 = 12},
        {time = 1240902473, wEvent = 23, param1 = 7199},
        {time = 1240902474, wEvent = 50},
        {time = 1240902475, wEvent = 104, param1 = 59},
    }},
})
host.take()

-- Applicants
check.same(lua_GetApplicantCount(), 2, "two applicants")
local eveInfo = lua_GetApplicantInfo(0)
check.same({eveInfo.nApplicantValid, eveInfo.szApplicantName, eveInfo.szApplicantId, eveInfo.nApplicantLevel,
            eveInfo.szApplicantText}, {1, "Eve", tostring(eve), 31, "Let me in"}, "Eve's table")
check.same(lua_GetApplicantTitle(1), "Dan()", "a title with the name the client knows for the id (none here)")
check.same(lua_GetApplicantInfo(2), {nApplicantValid = 0}, "no third applicant")

host.fail_sends(true)
lua_HandleApplicant(2, 1)
check.same(host.take(), {}, "a refusal that is not sent keeps the applicant")
check.same(lua_GetApplicantCount(), 2, "both applicants are still there")
host.fail_sends(false)
lua_HandleApplicant(2, 1)
local refused = host.take()
check.same({refused[1].kind, refused[1].protocol, refused[2].kind, refused[2].id}, {"send", 50, "ui", 310},
    "Dan is refused and the list redrawn")
check.same(string.sub(refused[1].bytes, 1, 12), host.pack("u16 u8 u64 u8", 7, 6, dan, 2), "the refusal request")
lua_HandleApplicant(1, 0)
local accepted = host.take()
check.same({accepted[1].kind, string.sub(accepted[1].bytes, 1, 12), accepted[2].id},
    {"send", host.pack("u16 u8 u64 u8", 7, 6, eve, 1), 310}, "Eve is accepted")
check.same(lua_GetApplicantCount(), 0, "no applicant left")

-- Logs: the count once per change, then the texts.
check.same(lua_GetFamilyLog(-1), 5, "five log entries, changed")
check.same(lua_GetFamilyLog(-1), -1, "unchanged since")
check.same(lua_GetFamilyLog(5), "", "no sixth entry")
local texts = {}
for i = 0, 4 do
    texts[#texts + 1] = lua_GetFamilyLog(i)
end
local function sentence(text)
    return (string.gsub(text, "^" .. open .. "[%d%- :]*" .. close, ""))
end
local shown = {}
for _, text in ipairs(texts) do
    shown[#shown + 1] = sentence(text)
end
local function shownOnce(fragment, what)
    local found = 0
    for _, text in ipairs(shown) do
        if string.find(text, fragment, 1, true) then
            found = found + 1
        end
    end
    check.same(found, 1, what)
end
shownOnce("/C38Ann/C00\188\211\200\235\193\203\188\210\215\229", "code 2: Ann joined")
shownOnce("/C38Bob/C00\210\212" .. "12", "code 18: Bob elected with 12 votes")
shownOnce("/C381/C00\208\161\202\177", "code 23: 7199 seconds are one hour")
shownOnce("/C380/C00\183\214\214\211", "code 104: 59 seconds are no minute")
local empty = 0
for _, text in ipairs(texts) do
    empty = empty + (text == "" and 1 or 0)
end
check.same(empty, 1, "code 50 has no sentence")
check.same(#host.take(), 1, "code 50 was reported as one system line")

local page = lua_GetFamilyLogList(1)
check.same(page.nSize > 0, true, "the event page holds entries")
check.same(page.Msg[0].szContent ~= nil, true, "each entry under its index from 0")
check.same({n = select("#", lua_GetFamilyLogList(1, 2))}, {n = 0}, "two arguments: nothing")

-- The small functions: the application setting sent, the inviting name of a waiting
-- invitation (never read past its 32-byte field), the blank text.
host.take()  -- the page's code 50 was reported once more
lua_SetFamilySetting(2)
check.same(string.sub(host.take()[1].bytes, 1, 4), host.pack("u16 u8 u8", 5, 4, 2), "the setting request")
host.reply(msg.invitation {invitationId = 55001, echoedWords = {66001, 0}, name = string.rep("R", 32)})
host.take()
check.same(lua_GetInvitationName(), string.rep("R", 31), "the inviting name, ended inside its 32-byte field")
check.same(lua_GetBlankText(), "", "the blank text")
