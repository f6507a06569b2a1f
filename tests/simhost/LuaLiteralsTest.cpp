/*
 * Checks the parser that reads an argument text as a list of Lua literals without running any of
 * it. A text made only of literals gives typed values in order, and any other text gives no result
 * at all.
 */
#include "LuaLiterals.h"

#include <gtest/gtest.h>

namespace simhost {
namespace {

// The values must agree in type as well as in content: 1 is expected as a double, 'abc' as a
// std::string and nil as LuaNil.
struct Accepted {
    const char* text;
    std::vector<LuaLiteral> values;
};

TEST(LuaLiterals, ReadsListsOfLiterals)
{
    const Accepted cases[] = {
        {"", {}},
        {"  \t", {}},
        {"1", {1.0}},
        {"-5, 0, 42", {-5.0, 0.0, 42.0}},
        {"1.5, .5, 5., 1e3, 2E-2, -0.25", {1.5, 0.5, 5.0, 1000.0, 0.02, -0.25}},
        {"0x1F, -0x10", {31.0, -16.0}},
        {"'abc', \"d e\"", {std::string("abc"), std::string("d e")}},
        {"'', \"\"", {std::string(), std::string()}},
        {R"('it\'s', "say \"hi\"", 'a\\b', 'line\nbreak', 'carriage\rreturn')",
         {std::string("it's"), std::string("say \"hi\""), std::string("a\\b"), std::string("line\nbreak"),
          std::string("carriage\rreturn")}},
        {"'\"', \"'\"", {std::string("\""), std::string("'")}},
        {"nil, true, false", {LuaNil {}, true, false}},
        {" 7 ,'x' , nil ", {7.0, std::string("x"), LuaNil {}}},
        // GBK bytes pass as they are; a trail byte 0x5c arrives doubled by the library.
        {"'\xb5\\\\\xc4'", {std::string("\xb5\\\xc4")}},
        {"'a,b', 'c)d'", {std::string("a,b"), std::string("c)d")}},
    };
    for (const Accepted& accepted : cases) {
        const auto values = ParseLuaLiterals(accepted.text);
        // An empty list is a success with no values, so success is judged by has_value and not by
        // the number of values. The assertion also guards the dereference below.
        ASSERT_TRUE(values.has_value()) << accepted.text;
        EXPECT_EQ(*values, accepted.values) << accepted.text;
    }
}

TEST(LuaLiterals, RefusesAnythingThatIsNotALiteralList)
{
    // Several of these are valid Lua, such as "{}", "- 1" and the decimal escape, but the parser
    // takes a narrower language. Others begin with a good literal, such as "1 2" or "1,
    // os.exit(1)"; the values read up to the bad part must not be returned.
    const char* const cases[] = {
        "1); os.exit(",
        "os.exit()",
        "1, os.exit(1)",
        "x",
        "{}",
        "{1}",
        "(1)",
        "1 2",
        "1,",
        ",1",
        "1,,2",
        "1;",
        "+1",
        "- 1",
        "--1",
        "-- a comment",
        "1e",
        "1e+",
        "0x",
        "1.2.3",
        "5x",
        "..",
        "nilx",
        "True",
        "'open",
        "\"open",
        "'mixed\"",
        "'bad \\q escape'",
        "'\\065'",
        "'raw\nnewline'",
        "[[long]]",
        "'a' .. 'b'",
        "1 + 2",
        "#'abc'",
    };
    for (const char* text : cases)
        EXPECT_FALSE(ParseLuaLiterals(text).has_value()) << text;
}

}  // namespace
}  // namespace simhost
