-- host.pack and host.hex against hand-written byte strings, one case per item kind.
local check = require "support.check"

local cases = {
    {"u8", {0xab}, "\171"},
    {"u16", {0x0102}, "\2\1"},
    {"u32", {0x01020304}, "\4\3\2\1"},
    {"u64", {0x001f2e3d4c5b6a79}, "\121\106\91\76\61\46\31\0"},
    {"i8", {-1}, "\255"},
    {"i16", {-2}, "\254\255"},
    {"i32", {-2147483648}, "\0\0\0\128"},
    {"i64", {-3}, "\253\255\255\255\255\255\255\255"},
    {"s5", {"ab"}, "ab\0\0\0"},
    {"s2", {"ab"}, "ab"},
    {"x3", {}, "\0\0\0"},
    {"i16 u8 u8 s4 x1 u32", {0, 10, 1, "\188\210", 7}, "\0\0\10\1\188\210\0\0\0\7\0\0\0"},
}
for _, case in ipairs(cases) do
    local format, values, bytes = case[1], case[2], case[3]
    check.same(host.pack(format, unpack(values)), bytes, "host.pack('" .. format .. "')")
end

check.same(host.hex(""), "", "hex of nothing")
check.same(host.hex("\0\255\16\171"), "00 ff 10 ab", "hex pairs")
check.same(host.hex(host.pack("u16 i8 s3", 513, -2, "A")), "01 02 fe 41 00 00", "hex of a packed message")

check.fails("out of range", host.pack, "u8", 256)
check.fails("out of range", host.pack, "i16", 32768)
check.fails("not an integer", host.pack, "u32", 1.5)
check.fails("4 bytes long", host.pack, "s3", "abcd")
check.fails("no argument", host.pack, "u8 u8", 1)
check.fails("left over", host.pack, "u8", 1, 2)
check.fails("unknown item 'u24'", host.pack, "u24", 1)
check.fails("a number or a text", host.pack, "u8", true)
