// Assertion reports, the once-per-text client log and the bounded formatter.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <string>

#include "Diagnostics.h"
#include "LoadTime.h"
#include "TempFolder.h"
#include "support/AssertionCapture.h"

namespace kinhall::testing {
namespace {

// The count includes whatever the process logged earlier, so the tests take it first and compare
// the growth, not the total.
size_t LoggedTexts() { return LoadTimeServices().clientLog.DistinctTexts(); }

TEST(ClientLogCleanUp, DeletesOnlyALogOverOneMebibyte)
{
    struct Case {
        uintmax_t size;
        bool kept;
    };
    // The limit itself is still allowed: 1,048,576 bytes stay, and one byte more makes the
    // constructor delete the file.
    for (const Case& c : {Case {0, true}, Case {1048576, true}, Case {1048577, false}}) {
        SCOPED_TRACE(c.size);
        TempFolder folder;
        const std::string path = folder.Path("client.log");
        folder.Write("client.log", "");
        // resize_file needs an existing file, hence the empty write before it.
        std::filesystem::resize_file(path, c.size);
        LogFile log(path.c_str());
        EXPECT_EQ(std::filesystem::exists(path), c.kept);
    }
}

TEST(ClientLogCleanUp, LeavesAMissingLogMissing)
{
    TempFolder folder;
    const std::string path = folder.Path("client.log");
    LogFile log(path.c_str());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(ClientLog, WritesEachTextOnceWithItsTimeWhenTheHandleIsOpen)
{
    TempFolder folder;
    std::FILE* handle = std::fopen(folder.Path("open.log").c_str(), "wb");
    ASSERT_NE(handle, nullptr);
    {
        // The inner block destroys the log before open.log is read back; the test itself never
        // closes the handle.
        LogFile log(folder.Path("client.log").c_str(), handle);
        log.Write("first");
        log.Write("second");
        log.Write("first");
        EXPECT_EQ(log.DistinctTexts(), 2u);
    }
    const std::string stamp = R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\])";
    // regex_match must cover the whole file, so a third entry for the repeated "first" would fail
    // the test, as would a missing blank line at the start.
    const std::regex expected("\n\n" + stamp + "first\n" + stamp + "second\n");
    const std::string written = folder.Read("open.log");
    EXPECT_TRUE(std::regex_match(written, expected)) << written;
}

TEST(LogMessage, StoresEachResultingTextOnce)
{
    const size_t before = LoggedTexts();
    // Three different formats and argument lists all give "once per 1", so texts are compared
    // after formatting.
    LogMessage("once %s %d", "per", 1);
    LogMessage("once per %d", 1);
    LogMessage("once per 1");
    EXPECT_EQ(LoggedTexts(), before + 1);
    LogMessage("once per 2");
    EXPECT_EQ(LoggedTexts(), before + 2);
}

// Only the first 1,023 bytes of a text count: texts that differ after them are one text.
TEST(LogMessage, CutsTextsAfter1023Bytes)
{
    // With 1,022 bytes of 'k', the 'X' is byte 1,023 and still counts, while 'a' or 'b' is byte
    // 1,024 and is cut. 'Y' differs within the limit and so makes a new text.
    const std::string kept(1022, 'k');
    const size_t before = LoggedTexts();
    LogMessage("%s%s", kept.c_str(), "Xa");
    LogMessage("%s%s", kept.c_str(), "Xb");
    EXPECT_EQ(LoggedTexts(), before + 1);
    LogMessage("%s%s", kept.c_str(), "Y");
    EXPECT_EQ(LoggedTexts(), before + 2);
}

TEST(FormatBounded, CutsToTheSizeAndAlwaysTerminates)
{
    struct Case {
        const char* text;
        const char* result;
        int length;  // negative: cut
    };
    // A size of 10 leaves nine characters and the terminator: "123456789" just fits, and a tenth
    // character makes the result negative.
    const Case cases[] = {
        {"short", "short", 5},
        {"123456789", "123456789", 9},
        {"1234567890", "123456789", -1},
        {"1234567890abcdef", "123456789", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        const int length = FormatBounded(buffer, 10, "%s", c.text);
        if (c.length < 0) {
            EXPECT_LT(length, 0);
        } else {
            EXPECT_EQ(length, c.length);
        }
        EXPECT_STREQ(buffer, c.result);
        // The buffer has 16 bytes but only 10 are offered, so the last six must still hold '#'.
        EXPECT_EQ(std::string(buffer + 10, sizeof buffer - 10), std::string(6, '#')) << "wrote past the size";
    }
}

TEST(ReportAssertion, WritesTheReportToTheAssertionStreamOnly)
{
    AssertionCapture capture;
    const size_t before = LoggedTexts();
    ReportAssertion("count > 0", "Family.cpp", 321);
    EXPECT_EQ(capture.Text(), "ASSERT Detected:\n  expression is: count > 0\n  file = Family.cpp\n  line=321\n\n");
    EXPECT_EQ(LoggedTexts(), before);
}

// The debugging switch sends the report to the client log instead (no box off Windows).
TEST(ReportAssertion, WithTheBoxSwitchOnLogsTheReport)
{
    AssertionCapture capture;
    const size_t before = LoggedTexts();
    // The switch is global, so it goes back to false right after the call, before any check. The
    // text has to be new to the log, or the count would not grow.
    g_assertionBoxSwitch = true;
    ReportAssertion("switched on", "Family.cpp", 322);
    g_assertionBoxSwitch = false;
    EXPECT_EQ(capture.Text(), "");
    EXPECT_EQ(LoggedTexts(), before + 1);
}

}  // namespace
}  // namespace kinhall::testing
