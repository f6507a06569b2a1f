-- A tour of the Kinhall library inside the simulated game client: the client creates the
-- library's modules, drives them with the events a game session brings, and shows what
-- the library asks of the client in return.
--
--   kinhall-host examples/tour.lua            (scripts/demo builds and runs it)
--   kinhall-host --trace examples/tour.lua    (every request also printed as it happens)

local function section(title)
    print()
    print("== " .. title)
end

local function shortName(name)
    return (string.gsub(name, "^Kinhall%.", ""))
end

local function showReached(reached)
    if #reached == 0 then
        print("  reached no module")
        return
    end
    local names = {}
    for i, module in ipairs(reached) do
        names[i] = shortName(module.name)
    end
    print("  reached " .. table.concat(names, ", "))
end

local function showRecords()
    local records = host.take()
    if #records == 0 then
        print("  the library asked nothing of the client")
    end
    for _, record in ipairs(records) do
        print("  asked: " .. host.describe(record))
    end
end

local function describeEvents(events)
    if #events == 0 then
        return "(acts only when called)"
    end
    local pairs = {}
    for i, event in ipairs(events) do
        pairs[i] = "(" .. event.category .. ", " .. event.id .. ")"
    end
    return table.concat(pairs, " ")
end

host.player {id = 10001, name = "Wanderer", level = 35, camp = 1}
host.time(os.time())

section("The library's modules and the host events each one subscribed")
local created = host.start()
for _, module in ipairs(host.modules()) do
    print(string.format("  %2d  %-42s %s", module.id, shortName(module.name), describeEvents(module.events)))
end

section("All modules created (2, 1)")
showReached(created)
showRecords()

section("Connected to the game server (2700, 3)")
showReached(host.event(2700, 3))
showRecords()

section("A family reply arrives (2700, 50): operation 10, sub-operation 1")
showReached(host.reply(host.pack("i16 u8 u8", 0, 10, 1)))
showRecords()

section("The family window asks for a refresh (2600, 1301), command 7002")
showReached(host.command(7002, 0, nil))
showRecords()

section("One frame of 16 ms")
host.update(16)
showRecords()

section("Shutdown (2, 4), then every module is released")
showReached(host.shutdown())
showRecords()
print(string.format("  %d modules remain", #host.modules()))
