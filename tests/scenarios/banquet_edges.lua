-- The banquet logic's mended edges: the countdown never answers a round not open, the
-- hurry compares tick times across the 32-bit wrap, short messages read as zeros, a
-- missing map record, a proxy that cannot be made.
local check = require "support.check"
local msg = require "kinhall.messages"

local function sends(list)
    return #check.only(list, "send")
end

local function digits(list)
    local shown = {}
    for _, record in ipairs(check.only(list, "draw")) do
        shown[#shown + 1] = string.match(record.image, "digit(%d)")
    end
    return table.concat(shown)
end

host.player {id = 5001, name = "Host", level = 40}
host.start()
host.take()
host.widget(72, 0, 0)

-- Before any round the countdown shows 0 and answers nothing.
host.hook(22, 72, 72)
local painted = host.take()
check.same({digits(painted), sends(painted)}, {"0", 0}, "state 0 sends no answer")

-- Near the wrap: the round's deadline wraps past 0; the hurry's does not, and is earlier.
-- The clock stands 20 s before the wrap: 2^32 - 20000 ms.
host.update(2147483647)
host.update(2147463649)
host.reply(msg.reply {operation = 19, subOperation = 6} .. host.pack("u8", 4))
host.reply(msg.guessHurried())
host.take()
host.hook(22, 72, 72)
check.same(digits(host.take()), "15", "the hurry's earlier deadline wins across the wrap")

-- A short round message reads as zeros past what arrived: the round key is 0.
host.reply(msg.reply {operation = 19, subOperation = 6})
host.update(31000)
host.hook(22, 72, 72)
local answered = check.only(host.take(), "send")
check.same(string.byte(answered[1].bytes, 4, 5), 0, "round key 0, answer 0")

-- A map event without its record.
host.event(3500, 101)
host.event(3500, 103)

-- A proxy that cannot be made: nothing placed or locked, the window still refreshed.
host.window("UI.gameui.dlgFamilyMaterial", true)
host.item {bag = 1, cell = 0, id = 20200423, kind = 188, count = 1}
host.take()
host.fail_items(true)
check.same(host.hook(15, 0, 1, 0), 1, "the quick move is served")
check.same(host.bag(28), {}, "nothing placed")
check.same(host.item_value(1, 0, 4), 0, "nothing locked")
check.same(check.only(host.take(), "ui")[1].name, "OnUpdateFamilyMaterialDlg", "refreshed")
host.fail_items(false)
host.shutdown()

