-- Every host partner of the banquet logic missing: each look-up is logged with its line,
-- in look-up order, but that of the resource manager; without the UI host no script
-- function is registered.
local check = require "support.check"

for _, name in ipairs {"GameUI", "ActorSystem.ActorMgr", "RemindSystem", "GameUI.LuaTableHelper", "ItemSystem.ItemMgr",
    "ConfigSystem.Config", "InputSystem.Input", "NetSystem.RequestContext", "Sync", "ActorSystem.CharacterView",
    "Display", "ResourceMgr"} do
    host.missing(name)
end
host.start()
local lines = {}
for _, record in ipairs(host.take()) do
    local line = record.kind == "log" and string.match(record.text, "^Assert File:FamilyDineUILogic Line:(%d+)$")
    if line then
        lines[#lines + 1] = tonumber(line)
    end
end
check.same(lines, {180, 183, 186, 189, 192, 195, 198, 201, 204, 207, 210}, "every partner but the resource manager")
check.same(lua_Dinner_GetDinnerTime, nil, "without the UI host no script function")
host.shutdown()
