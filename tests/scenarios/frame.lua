-- The frame as the simulated client sees it: the 13 modules with their names, ids and
-- event maps, which modules each host event reaches, and what the library asks.
local check = require "support.check"
local msg = require "kinhall.messages"

local function pairsOf(list)
    local events = {}
    for i, pair in ipairs(list) do
        events[i] = {category = pair[1], id = pair[2]}
    end
    return events
end

local expected = {
    {name = "Kinhall.Family", id = 1, events = {}},
    {name = "Kinhall.FamilyScene", id = 2,
     events = pairsOf {{2, 1}, {2, 4}, {3500, 101}, {3500, 103}, {2700, 50}, {4900, 2}, {4900, 5}}},
    {name = "Kinhall.FamilyProtocolHandler", id = 3, events = pairsOf {{2, 1}, {2700, 3}}},
    {name = "Kinhall.FamilyProtocolHandlerEventPublisher", id = 4, events = pairsOf {{2, 1}, {2700, 50}}},
    {name = "Kinhall.FamilyUIEventPublisher", id = 5, events = pairsOf {{2600, 1301}}},
    {name = "Kinhall.CreateFamilyUILogic", id = 6, events = pairsOf {{2, 1}}},
    {name = "Kinhall.FamilyMainUILogic", id = 7,
     events = pairsOf {{2, 1}, {2, 4}, {2, 3}, {2700, 3}, {2700, 4}, {2700, 50}}},
    {name = "Kinhall.FamilyListUILogic", id = 8, events = pairsOf {{2, 1}, {2, 4}}},
    {name = "Kinhall.FamilyDineUILogic", id = 9,
     events = pairsOf {{2, 1}, {2, 4}, {2700, 41}, {3500, 101}, {3500, 103}}},
    {name = "Kinhall.FamilyUpgradeUILogic", id = 10, events = pairsOf {{2, 1}, {2, 4}, {3900, 2}}},
    {name = "Kinhall.FamilyFinanceUILogic", id = 11, events = pairsOf {{2, 1}, {3900, 2}}},
    {name = "Kinhall.FamilyStarUILogic", id = 12,
     events = pairsOf {{2, 1}, {2, 4}, {3500, 101}, {3500, 103}, {4900, 6}, {4900, 7}}},
    {name = "Kinhall.FamilyLampUILogic", id = 13,
     events = pairsOf {{2, 1}, {2, 4}, {3500, 101}, {3500, 103}, {4900, 9}, {4900, 10}}},
}

host.player {id = 4242, name = "Tester", level = 35, camp = 1}
check.same(host.modules(), {}, "no module before start")

local created = host.start()
check.same(host.modules(), expected, "modules after start")
check.same(host.take(), {}, "records after start")

-- (2, 1) reaches every module but the family data module and the UI-event publisher,
-- in the order they subscribed.
check.same(check.names(created), {
    "Kinhall.FamilyScene", "Kinhall.FamilyProtocolHandler", "Kinhall.FamilyProtocolHandlerEventPublisher",
    "Kinhall.CreateFamilyUILogic", "Kinhall.FamilyMainUILogic", "Kinhall.FamilyListUILogic",
    "Kinhall.FamilyDineUILogic", "Kinhall.FamilyUpgradeUILogic", "Kinhall.FamilyFinanceUILogic",
    "Kinhall.FamilyStarUILogic", "Kinhall.FamilyLampUILogic",
}, "modules reached by (2, 1)")
for _, module in ipairs(created) do
    check.same(module.result, 0, module.name .. " answers (2, 1)")
end

-- Each host event reaches the modules whose maps name it, in subscription order.
check.same(check.names(host.event(2700, 3)), {"Kinhall.FamilyProtocolHandler", "Kinhall.FamilyMainUILogic"},
    "connected")
-- On connection the library asks for the family record (operation 10, sub-operation 1),
-- the whole zero-filled request.
check.same(host.take(), {{kind = "send", protocol = 50, bytes = host.pack("u16 u8 x15207", 10, 1)}},
    "records after connecting")
check.same(host.take(), {}, "records are handed out once")

check.same(check.names(host.reply(msg.reply {operation = 10, subOperation = 1})),
    {"Kinhall.FamilyScene", "Kinhall.FamilyProtocolHandlerEventPublisher", "Kinhall.FamilyMainUILogic"},
    "a protocol message")
check.same(check.names(host.command(7001, 0, nil)), {"Kinhall.FamilyUIEventPublisher"}, "a UI command")
check.same(check.names(host.answer(22247, 1, 0)), {"Kinhall.FamilyUpgradeUILogic", "Kinhall.FamilyFinanceUILogic"},
    "a message-box answer")
check.same(check.names(host.event(3500, 101, 0, 12)), {"Kinhall.FamilyScene", "Kinhall.FamilyDineUILogic",
    "Kinhall.FamilyStarUILogic", "Kinhall.FamilyLampUILogic"}, "map entered")
check.same(check.names(host.event(4900, 6)), {"Kinhall.FamilyStarUILogic"}, "family-star portrait")
check.same(host.event(1234, 5), {}, "an event nobody subscribed")
host.update(16)
host.take()

local ended = host.shutdown()
check.same(check.names(ended), {
    "Kinhall.FamilyScene", "Kinhall.FamilyMainUILogic", "Kinhall.FamilyListUILogic", "Kinhall.FamilyDineUILogic",
    "Kinhall.FamilyUpgradeUILogic", "Kinhall.FamilyStarUILogic", "Kinhall.FamilyLampUILogic",
}, "modules reached by (2, 4)")
check.same(host.modules(), {}, "no module after shutdown")
check.same(host.event(2, 1), {}, "nothing is subscribed after shutdown")
