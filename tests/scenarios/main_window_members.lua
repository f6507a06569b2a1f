-- The member list view: a row drawn through the draw hook (kind 17, control 1101), the
-- extra column, and the recall of a member long away.
local check = require "support.check"
local msg = require "kinhall.messages"

local me, ann, bob = 4242, 8589934609, 12884901921

host.player {id = me, name = "Me", level = 40}
host.map(4, "Highlands of the far north")  -- 26 bytes
host.start()
host.reply(msg.familyRecord {
    intakeMode = 1, familyId = 777, familyName = "Kin", leaderName = "Me", familyLevel = 3,
    members = {
        {memberId = me, name = "Me", position = 2, online = 1, level = 40, gender = 1, mapId = 4},
        {memberId = ann, name = "Ann", position = 0, level = 35, gender = 2, job = 1, lastOnline = 1200000000},
        {memberId = bob, name = "Bob", position = 0, level = 10, gender = 0, lastOnline = 1200000000},
    },
})
host.take()

local function draw(row)
    check.same(host.hook(17, 1101, 10, 100, 0, 0, 1101, row), 0, "the row hook answers 0")
    return check.only(host.take(), "draw")
end

local mine = draw(0)
check.same(#mine, 5, "name, image, level, job and map")
check.same({mine[1].text, mine[1].x, mine[1].y, mine[1].colour, mine[2].x, mine[2].y, mine[3].text, mine[5].text},
    {"Me", 12, 102, 0xFFFFFFFF, 133, 103, "40", "Highlands of th..."}, "the local player's row")
local anns = draw(1)
check.same({anns[1].colour, anns[4].colour, anns[5].text}, {0xFFA9A9A9, 0xFFA9A9A9, ""}, "an offline row is grey")
check.same(mine[2].image ~= anns[2].image, true, "each gender its image")
check.same(draw(3), {}, "no row past the members")
check.same(host.hook(17, 1101, 10, 100, 0, 0, 1102, 0), 0, "another control")
check.same(host.take(), {}, "another control draws nothing")

host.command(7012, 21)
host.take()
check.same(lua_GetExtraColumn(), 21, "the last extra column")
check.same(#draw(0), 4, "extra column 21 draws no fifth cell")

-- Recall: the window lies from 2009-01-01 to 2010-12-31 and takes members away since
-- seven days before it, of level 30 at least.
check.same({n = select("#", lua_GetFamilyMemberCallBackShowInfo(0, 1))}, {n = 0}, "no recall settings: nothing pushed")
host.table(92, 3, host.pack("x2 i32 i32 i32 i32 i32 i32", 1, 7, 901010000, 1012312359, 30, 0))
host.time(1240902471)  -- 2009-04-28
host.recall_state(5)
check.same(lua_GetFamilyMemberCallBackShowInfo(0, 1), 5, "Ann may be recalled: the chat host's state")
check.same(lua_GetFamilyMemberCallBackShowInfo(0, 0), 0, "the local player is online")
check.same(lua_GetFamilyMemberCallBackShowInfo(0, 2), 0, "Bob's level is too low")
check.same(host.take(), {
    {kind = "not_recallable", low = me, high = 0},
    {kind = "not_recallable", low = 33, high = 3},  -- Bob, 0x300000021
}, "both reported as not recallable")
check.same({lua_GetFamilyMemberCallBackShowInfo(0), lua_GetFamilyMemberCallBackShowInfo(0, 3)}, {2, 2},
    "a wrong call or no member")
lua_CallFamilyMemberBack(0, 1)
check.same(host.take(), {{kind = "recall", low = 17, high = 2, control = 1101}}, "Ann is called back")
host.time(1300000000)  -- 2011-03-13
check.same(lua_GetFamilyMemberCallBackShowInfo(0, 1), 0, "after the window")
