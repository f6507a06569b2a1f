// Scrambled literals and their cached plain copies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ModuleNames.h"
#include "Scramble.h"

namespace kinhall {
namespace {

// Holds the unscrambler's lock as another thread would, and always lets it go.
class LockHeldElsewhere {
public:
    LockHeldElsewhere() { detail::g_unscrambleLock = 1; }
    ~LockHeldElsewhere() { detail::g_unscrambleLock = 0; }
};

TEST(Unscramble, GivesThePlainTextBack)
{
    struct Case {
        const char* scrambled;
        const char* plain;
    };
    const Case cases[] = {
        {SCRAMBLED("Kinhall.Family"), "Kinhall.Family"},
        {SCRAMBLED(module_names::kChat), module_names::kChat},
        {SCRAMBLED("%d, %d, '%s'"), "%d, %d, '%s'"},
        {SCRAMBLED("\xBC\xD2\xD7\xE5 /C38\xFF\x80\x01"), "\xBC\xD2\xD7\xE5 /C38\xFF\x80\x01"},
        // Longer than the key: the key starts over at byte 26.
        {SCRAMBLED("Kinhall.FamilyProtocolHandlerEventPublisher"), "Kinhall.FamilyProtocolHandlerEventPublisher"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(std::strlen(c.scrambled), 2 * std::strlen(c.plain));
        EXPECT_EQ(std::strstr(c.scrambled, c.plain), nullptr);
        EXPECT_STREQ(UnscrambleText(c.scrambled), c.plain);
    }
}

TEST(Unscramble, SameTextGivesTheSamePointerEvenFromAnotherCopy)
{
    const char* plain = UNSCRAMBLED("Kinhall.FamilyScene");
    EXPECT_EQ(UNSCRAMBLED("Kinhall.FamilyScene"), plain);
    std::string copy = SCRAMBLED("Kinhall.FamilyScene");
    EXPECT_EQ(UnscrambleText(copy.c_str()), plain);
}

// The cache keeps its own copies: a result outlives the text it came from.
TEST(Unscramble, ResultOutlivesItsArgument)
{
    const char* plain = nullptr;
    {
        std::string scrambled = SCRAMBLED("lua_ReqFamilyLampInfo");
        scrambled += scramble::kAlphabet[3];  // an odd symbol count drops the last symbol
        plain = UnscrambleText(scrambled.c_str());
    }
    EXPECT_STREQ(plain, "lua_ReqFamilyLampInfo");
}

// Texts are remembered by the address they were asked with; a buffer that holds another
// text the next time must give that text, not the one remembered for its address.
TEST(Unscramble, ReusedBufferGivesItsNewText)
{
    char buffer[64] = {};
    const auto ask = [&buffer](const char* scrambled) {
        std::strncpy(buffer, scrambled, sizeof buffer - 1);
        return std::string(UnscrambleText(buffer));
    };
    EXPECT_EQ(ask(SCRAMBLED("Kinhall.FamilyLamp")), "Kinhall.FamilyLamp");
    EXPECT_EQ(ask(SCRAMBLED("Kinhall.FamilyStar")), "Kinhall.FamilyStar");
    EXPECT_EQ(ask(SCRAMBLED("Kinhall.FamilyLamp")), "Kinhall.FamilyLamp");
    EXPECT_EQ(ask(SCRAMBLED("Kinhall.Fam")), "Kinhall.Fam") << "a prefix of the text remembered";
}

TEST(Unscramble, ShortAndNullTexts)
{
    const char* oneSymbol = UnscrambleText("K");
    ASSERT_NE(oneSymbol, nullptr);
    EXPECT_STREQ(oneSymbol, "");
    EXPECT_EQ(UnscrambleText("K"), oneSymbol) << "cached like any other";
    EXPECT_STREQ(UnscrambleText(""), "");
    EXPECT_EQ(UnscrambleText(nullptr), nullptr);
}

TEST(Unscramble, PlainTextStopsAt2047Bytes)
{
    const std::string scrambled(2 * 3000, scramble::kAlphabet[0]);
    EXPECT_EQ(std::strlen(UnscrambleText(scrambled.c_str())), 2047u);
}

TEST(Unscramble, GivesUpOnALockHeldElsewhereAndCachesNothing)
{
    const char* scrambled = SCRAMBLED("GameUI.LuaTableHelper");
    {
        LockHeldElsewhere lock;
        EXPECT_STREQ(UnscrambleText(scrambled), "");
        EXPECT_EQ(detail::g_unscrambleLock, 1) << "gave up, yet let go of a lock it never took";
    }
    EXPECT_STREQ(UnscrambleText(scrambled), "GameUI.LuaTableHelper");
    EXPECT_EQ(detail::g_unscrambleLock, 0);
}

}  // namespace
}  // namespace kinhall
