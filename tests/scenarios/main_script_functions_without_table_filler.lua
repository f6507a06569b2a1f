-- Without the host's table filler the main window's queries still push their table, only
-- without the validity field they would otherwise carry.
local check = require "support.check"

host.missing("GameUI.LuaTableHelper")
host.start()

for _, name in ipairs {"lua_GetFamilyInfo", "lua_GetFamilyAgateInfo", "lua_GetSelectedMemberInfo",
                       "lua_GetApplicantInfo"} do
    local f = _G[name]
    check.same({n = select("#", f(0)), f(0)}, {n = 1, {}}, name)
end
