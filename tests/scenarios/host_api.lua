-- The scenario API's own rules: what may be called when, and what each call refuses.
local check = require "support.check"

host.missing("NetSystem.Relay")
check.fails("host.player: level", host.player, {id = 1, level = 2.5})
check.fails("host.player: id", host.player, {id = -1})
check.fails("host.player: name", host.player, {id = 1, name = 7})
host.player {id = 1, name = "A"}
host.player(nil)

host.start()
check.fails("before host.start()", host.missing, "GameUI")
check.fails("already created", host.start)

-- Event parameters are integers, texts (passed as pointers) or nil.
-- 7016 is a command no module acts on.
host.event(2600, 1301, 7016, 2, "text parameter")
check.fails("a number, a text or nil", host.event, 2, 3, true)
check.fails("an integer is needed", host.event, 2, 3.5)
check.fails("out of range", host.update, -1)
host.time(1700000000)
host.update(1000)

-- host.describe gives the readable line of a record from host.take() only.
check.fails("not a record", host.describe, {kind = "send"})
check.same(host.take(), {}, "records")
host.shutdown()
check.same(host.shutdown(), {}, "a second shutdown reaches nothing")
