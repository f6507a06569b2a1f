// The main window's texts: minutes as days, hours and minutes, and the family log line of
// each event code (here without resource manager, entity templates and item logic, which
// the scenarios offer), then the lines that show a text of a host resource row, in the
// full simulated client.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "MainHost.h"
#include "SimHost.h"
#include "TextCodec.h"
#include "support/Environment.h"
#include "support/LinkedFactories.h"
#include "ui/main/MainWindowTexts.h"

namespace kinhall::testing {
namespace {

constexpr int32_t kLogTime = 1240902471;

struct LogCase {
    uint16_t code;
    int32_t p1;
    int32_t p2;
    const char* sentence;
};

// The line of an entry of `name`'s as the logic formats it, in GBK.
std::string LogLineOf(IFamilyMainUILogicEx& logic, uint16_t code, const char* name, int32_t p1, int32_t p2)
{
    FamilyLogEntry entry {};
    entry.time.set(kLogTime);
    entry.wEvent.set(code);
    std::strncpy(entry.name, name, sizeof entry.name);
    entry.param1.set(p1);
    entry.param2.set(p2);
    return logic.FormatFamilyLog(&entry);
}

// The sentence after the bracketed date of a line, in UTF-8.
std::string SentenceOf(const std::string& line)
{
    const std::string text = simhost::GbkToUtf8(line);
    const std::string date = "【" + simhost::GbkToUtf8(LogDateText(kLogTime)) + "】";
    if (text.empty())
        return text;
    EXPECT_EQ(text.rfind(date, 0), 0u) << text;
    return text.substr(date.size());
}

// Units that come to zero are dropped, so 1441 gives days and minutes with no hours between them.
// Zero minutes in total still gives a text rather than an empty one.
TEST(FormatMinutes, DaysHoursAndMinutesEachWhenThereAreAny)
{
    struct Case {
        uint32_t minutes;
        const char* text;
    };
    // The split is by 1440 and then by 60: 1500 is 1440 + 60, so one day and one hour. The largest
    // uint32_t is 2982616 * 1440 + 255, and 255 is 4 * 60 + 15; signed arithmetic would break this
    // case.
    for (const Case& c : {Case {0, "0分钟"}, Case {59, "59分钟"}, Case {60, "1小时"}, Case {61, "1小时1分钟"},
                          Case {1440, "1天"}, Case {1500, "1天1小时"}, Case {1441, "1天1分钟"},
                          Case {4294967295u, "2982616天4小时15分钟"}})
        EXPECT_EQ(simhost::GbkToUtf8(FormatMinutes(c.minutes)), c.text) << c.minutes;
}

TEST(FormatMinutes, TheTimeTextCopiesTheElapsedPartBeforeTheTotalIsFormatted)
{
    // Two different durations are used because equal ones would hide an overwrite: if both halves
    // came from one reused buffer without a copy, they would read alike.
    EXPECT_EQ(simhost::GbkToUtf8(UpgradeTimeText(15, 1500)), "已用15分钟/共需1天1小时");
}

TEST(TerritoryBuildingKey, IsSkippedWhenTheProductLeavesTheKeys)
{
    // The key is the argument times 1000 plus 1, below zero too: -7 gives -7000 + 1 = -6999.
    EXPECT_EQ(TerritoryBuildingKey(7), 7001);
    EXPECT_EQ(TerritoryBuildingKey(-7), -6999);
    // 2147483 is the last value that fits, as 2147483001 is still under 2147483647. The next one
    // would need 2147484001, and -2147484 would need -2147483999, which is under the int32_t
    // minimum, so both give nullopt instead of a wrapped key.
    EXPECT_EQ(TerritoryBuildingKey(2147483), 2147483001);
    EXPECT_EQ(TerritoryBuildingKey(2147484), std::nullopt);
    EXPECT_EQ(TerritoryBuildingKey(-2147484), std::nullopt);
}

class LogTexts : public ::testing::Test {
protected:
    std::string Sentence(uint16_t code, const char* name, int32_t p1, int32_t p2 = 0)
    {
        return SentenceOf(LogLineOf(*window.logic, code, name, p1, p2));
    }

    MainHost window;
};

TEST_F(LogTexts, EachCodeItsSentenceOrTheEmptyResult)
{
    const LogCase cases[] = {
        {1, 3, 0, "/C38Ann/C00被任命为副族长"},
        {1, 8, 0, ""},
        {1, -1, 0, ""},
        {2, 0, 0, "/C38Ann/C00加入了家族"},
        {5, 20200426, 7, "/C38Ann/C00上交了/C387/C00个水晶"},
        {29, 20751014, 7, "/C38Ann/C00上交了/C387/C00个领地玉石"},
        {5, 20200427, 7, ""},
        {7, 99, 0, "/C38Ann/C00移交了族长之位"},
        {9, 3, 0, "/C38Ann/C00开始升级3级家族大厅"},
        {10, 3, 0, "3级家族大厅升级成功"},
        {11, 3, 0, "/C38Ann/C00取消升级3级家族大厅"},
        {33, 3, 0, "/C38Ann/C00开始升级3级领地大厅"},
        {34, 3, 0, "3级领地大厅升级成功"},
        {35, 3, 0, "/C38Ann/C00取消升级3级领地大厅"},
        {9, 3, 501, ""},   // no entity templates to name building 501
        {13, 1, 2, ""},    // no resource manager to name the exchange
        {18, 12, 0, "恭喜/C38Ann/C00以12票当选本期家族之星，请全家族的人欢呼起！"},
        {23, 7199, 0, "本周家族忠义灯点亮时长为/C381/C00小时"},
        {24, 40, 0, "家族忠义灯正在被其他家族族员攻击，目前血量只剩/C3840/C00%，族员们赶紧去保护！"},
        {103, 40, 0, "家族忠义灯正在被其他家族族员攻击，目前血量只剩/C3840/C00%，族员们赶紧去保护！"},
        {30, 20200423, 20200426, "/C38Ann/C00使用了200个木材兑换了100个水晶"},
        {30, 20200423, 5, "/C38Ann/C00使用了200个木材兑换了100个"},
        {37, 1, 4, "/C38Ann/C00在金满满商会购买了4个未知的神秘物品！"},
        {39, 7, 50, "/C38Ann/C00消耗了/C3850/C00个玛瑙加速了领地大厅升级"},
        {39, 2147484, 50, "/C38Ann/C00消耗了/C3850/C00个玛瑙加速了领地大厅升级"},
        {101, 0, 0, "/C38Ann/C00已经在家族荣耀之地点亮了/C37家族忠义灯"},
        {102, 1, 0, ""},
        {104, 59, 0, "忠义灯本周共点亮/C380/C00分钟"},
        {105, 120, 3, "恭喜本周点亮总时长以/C382/C00分钟获第/C383/C00排名"},
        {112, 1, 4, "家族挑战机兽守卫战4轮 /C16成功"},
        {112, 2, 4, "家族挑战机兽守卫战4轮 /C27失败"},
        {112, 3, 4, ""},
        {113, 1, 0, "与/C38Ann/C00家族的/C38家族战/C00，我们取得了/C16胜利/C00，"
                    "下次再接再厉！"},
        {113, 3, 0, "与/C38Ann/C00家族的/C38家族战/C00，我们/C27失败/C00了，"
                    "不气馁，加油！"},
        {114, 2, 0, "与/C38Ann/C00家族的/C38领地战/C00，我们/C27失败/C00了，不气馁，加油！"},
        {114, 4, 0, ""},
        {115, 40620502, 0, "我家族族员/C38Ann/C00英勇奋战，将/C38暴怒的大帝/C00击杀！"},
        {115, 1, 0, ""},
        {118, 0, 0, "/C38Ann/C00领取了/C37家族忠义灯"},
    };
    for (const LogCase& c : cases)
        EXPECT_EQ(Sentence(c.code, "Ann", c.p1, c.p2), c.sentence) << "code " << c.code << " p1 " << c.p1;
    EXPECT_TRUE(window.chat.lines.empty());
}

// The system line that reports such a code is checked in main_window_applicants_logs.lua.
TEST_F(LogTexts, ACodeWithoutSentenceIsEmpty)
{
    // Several of these lie right beside codes that have a sentence, such as 40 after 39, 100
    // before 101 and 119 after 118; 0 and 65535 are the ends of uint16_t.
    for (const uint16_t code : {0, 25, 26, 27, 40, 50, 100, 119, 65535})
        EXPECT_EQ(Sentence(code, "Ann", 0), "") << code;
}

TEST_F(LogTexts, ANullEntryIsTheEmptyTextAndLeavesTheLastLine)
{
    const std::string last = Sentence(2, "Ann", 0);
    // The result must be an empty string and not a null pointer, since EXPECT_STREQ tells the two
    // apart.
    EXPECT_STREQ(window.logic->FormatFamilyLog(nullptr), "");
    EXPECT_FALSE(last.empty());
}

TEST_F(LogTexts, AnActorNameFillingItsFieldIsReadToItsEndOnly)
{
    FamilyLogEntry entry {};
    entry.wEvent.set(2);
    std::memset(entry.name, 'x', sizeof entry.name);
    entry.param1.set(0x41414141);
    const std::string text = window.logic->FormatFamilyLog(&entry);
    EXPECT_NE(text.find(std::string(32, 'x') + "/C00"), std::string::npos) << text;
}

// The friendship kind of an exchange (table 56), the territory building sped up (table 3)
// and the item used on the lamp (table 7).
class LoggedRowTexts : public ::testing::Test {
protected:
    static constexpr uint16_t kFriendshipExchanged = 13;
    static constexpr uint16_t kSpedUp = 39;
    static constexpr uint16_t kUsedOnLamp = 102;

    LoggedRowTexts()
    {
        Row(56, 3, Key(2, 3) + "Merchants");
        Row(3, 7001, Key(4, 7001) + "Tower");
        Row(7, 3, Key(4, 3) + std::string(24, '\0') + "Oil");
        Row(7, 5, Key(4, 5) + std::string(24, '\0') + std::string(300, 'L'));
        host.Start();
    }

    std::string Line(uint16_t code, int32_t p1, int32_t p2)
    {
        return LogLineOf(*CFamilyMainUILogic::Instance(), code, "Ann", p1, p2);
    }

    void Row(int table, int key, const std::string& bytes) { host.Resources().Table(table).AddRow({key, bytes}); }

    // A row's key, as the little-endian bytes it starts with.
    static std::string Key(size_t width, uint32_t key)
    {
        std::string bytes;
        for (size_t i = 0; i < width; ++i)
            bytes += static_cast<char>((key >> (8 * i)) & 0xFF);
        return bytes;
    }

    ScopedTimeZone zone {"UTC"};
    simhost::SimHost host {simhost::testing::kLinkedFactories};
};

TEST_F(LoggedRowTexts, EachLineShowsItsRowsTextOrGoesWithoutIt)
{
    const LogCase cases[] = {
        {kFriendshipExchanged, 3, 4, "/C38Ann/C00兑换了Merchants，共/C384/C00个"},
        {kFriendshipExchanged, 4, 4, ""},
        {kSpedUp, 7, 50, "/C38Ann/C00消耗了/C3850/C00个玛瑙加速了领地Tower升级"},
        {kSpedUp, 8, 50, "/C38Ann/C00消耗了/C3850/C00个玛瑙加速了领地大厅升级"},
        {kUsedOnLamp, 3, 0, "族员/C38Ann/C00对忠义灯使用了Oil"},
        {kUsedOnLamp, 4, 0, ""},
        {kUsedOnLamp, -3, 0, ""},
    };
    for (const LogCase& c : cases)
        EXPECT_EQ(SentenceOf(Line(c.code, c.p1, c.p2)), c.sentence) << "code " << c.code << " p1 " << c.p1;
}

// However wide the host's field, a long text fills the line to its limit.
TEST_F(LoggedRowTexts, ALongRowTextRunsToTheEndOfTheLine)
{
    constexpr size_t kLogLineLimit = 258;
    const std::string line = Line(kUsedOnLamp, 5, 0);
    EXPECT_EQ(line.size(), kLogLineLimit);
    EXPECT_EQ(SentenceOf(line).rfind("族员/C38Ann/C00对忠义灯使用了LLL", 0), 0u) << line;
    EXPECT_EQ(line.back(), 'L');
}

}  // namespace
}  // namespace kinhall::testing
