-- The guild-master election round (callback 447 and the votes sent from the network
-- client's buffer), the territory opening, the rename refused without agate, and the
-- notice line in the family chat channel.
local check = require "support.check"
local msg = require "kinhall.messages"

local me = 4242

host.player {id = me, name = "Me", level = 40}
host.start()

local function family(agate)
    host.reply(msg.familyRecord {
        intakeMode = 1, familyId = 777, familyName = "Kin", leaderName = "Me", familyLevel = 3, notice = "Feast",
        members = {{memberId = me, name = "Me", position = 2, online = 1, warScore = 77}},
        materials = agate and {{itemId = 20201260, amount = agate}} or nil,
    })
    host.take()
end
family(4999)

local function election(subOperation, name, v1, v2, v3)
    host.reply(msg.election {type = subOperation, candidateName = name, value1 = v1, value2 = v2, value3 = v3})
    return check.only(host.take(), "ui")
end
check.same(election(2, "Ann", 5, -2, 1)[1].args, "1, 1, 'Ann', 5, -2, 1", "the candidate and the three values")
check.same(election(3, "", 0, 0, 0)[1].args, "1, 0", "no candidate")
check.same(election(2, "O'Neil%s", 0, 0, 0)[1].args, "1, 1, 'O\\'Neil%s', 0, 0, 0", "a name stays data")
check.same(election(1, "Ann", 0, 0, 0), {}, "asking for the state is no answer to show")
check.same(election(2, string.rep("x", 36), 0, 0, 0)[1].args, "1, 1, '" .. string.rep("x", 36) .. "', 0, 0, 0",
    "a name filling its field is read to its end, not past it")

local function vote(n)
    lua_GuildMasterElect(n)
    local sent = host.take()
    return #sent == 1 and string.sub(sent[1].bytes, 1, 4) or #sent
end
check.same(vote(2), host.pack("u16 u8 u8", 27, 2, 1), "a vote for")
check.same(vote(1), host.pack("u16 u8 u8", 27, 1, 0), "asking for the state leaves no vote byte behind")
check.same(vote(3.5), host.pack("u16 u8 u8", 27, 2, 0), "a vote against")
check.same({vote(0), vote(-1), vote(4)}, {0, 0, 0}, "no election request of those numbers")

host.reply(msg.territoryOpened())
check.same(lua_GetFamilyInfo().nTerritoryFlag, 1, "the territory opened")

check.same({lua_GetMyGuildWarScore(), lua_IsIamFamilyLeader()}, {77, 1}, "the leader's score")

lua_ChangeFamilyName("Newhall")
check.same(host.take(), {{kind = "tip", text = 55213}}, "4999 agate are not enough")
family(5000)
lua_ChangeFamilyName("Newhall", 2)
check.same(host.take(), {}, "two arguments: nothing")
lua_ChangeFamilyName(12)
check.same(host.take(), {}, "a number is no name")
lua_ChangeFamilyName("Newhall")
local renamed = host.take()
check.same({renamed[1].kind, string.sub(renamed[1].bytes, 1, 9)}, {"route", host.pack("u16 s7", 32, "Newhall")},
    "5000 agate rename the family")

host.reply(msg.notice {notice = "Meet at nine"})
local chat = check.only(host.take(), "chat")
check.same({chat[1].channel, string.sub(chat[1].text, -12)}, {46, "Meet at nine"}, "the notice in the family channel")
