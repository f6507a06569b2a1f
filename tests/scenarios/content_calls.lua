-- The scenario calls that fill the client's content refuse what they cannot take, with a
-- message that names the call; what they take the library finds.
local check = require "support.check"
local msg = require "kinhall.messages"

check.fails("resource table number or a configuration table name", host.table, {}, 1, "row")
check.fails("bad argument #2", host.table, 92, 1.5, "row")
check.fails("bad argument #3", host.table, 92, 1)
check.fails("host.entity: id must be a number, got string", host.entity, {id = "x"})
check.fails("host.entity: name must be a text, got number", host.entity, {id = 1, name = 5})
check.fails("bad argument #1", host.map, "north", "North")
check.fails("bad argument #1", host.recall_state, nil)
check.fails("bad argument #1", host.fail_sends, 1)
check.fails("bad argument #1", host.executable, {})
check.fails("bad argument #1", host.utf8, nil)

-- Rows are zero-filled past their bytes, so a short row reads as zeros.
host.table(92, 3, host.pack("x2 i32", 1))
host.player {id = 7, name = "Me"}
host.start()
host.reply(msg.familyRecord {
    intakeMode = 1, familyId = 1, familyName = "Kin", leaderName = "Me", familyLevel = 1,
    members = {{memberId = 7, name = "Me", position = 2}},
})
check.same({lua_GetFamilyMemberCallBackShowInfo(0, 0)}, {0}, "a short row's window reads as zeros: nobody to recall")

check.same(host.utf8("\196\227\186\195"), "你好", "GBK shown in UTF-8")

-- The client directory: the program path up to its last backslash, a double-byte
-- character's trail byte not taken for one (0x5C after the lead byte 0x95). On Windows
-- the system gives the program path, so host.executable is not asked there.
if package.config:sub(1, 1) == "/" then
    host.executable("C:\\Games\\Kinhall\\client.exe")
    check.same(lua_GetClientDirectory(), "C:\\Games\\Kinhall", "the folder of the program")
    host.executable("C:\\Games\\\149\\x\\client.exe")
    check.same(lua_GetClientDirectory(), "C:\\Games\\\149\\x", "a trail byte is no separator")
    host.executable("\149\\client.exe")
    check.same(lua_GetClientDirectory(), "\149\\client.exe", "a path whose only backslash is a trail byte")
    host.executable(nil)
end
