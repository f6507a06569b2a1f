// The tables of the pages in docs/ are whole: a blank line inside a table, or a row with
// more or fewer cells than its header, breaks how the page shows.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocTables.h"

namespace simhost {
namespace {

using testing::TableFaults;

TEST(DocPages, EveryTableOfThePagesIsWhole)
{
    for (const char* page : {"scripts.md", "scenarios.md", "integration.md"}) {
        const std::string text = testing::ReadDoc(page);
        ASSERT_FALSE(text.empty()) << page;
        EXPECT_EQ(TableFaults(text), std::vector<std::string>()) << page;
    }
}

TEST(DocPages, TheTableCheckFindsABrokenTableAndAShortRow)
{
    const struct {
        const char* text;
        std::vector<std::string> faults;
    } cases[] = {
        {"| a | b |\n|---|---|\n| 1 | 2 |\n\nText.\n", {}},
        {"| a | b |\n|---|---|\n| 1 | 2 |\n\n| 3 | 4 |\n| 5 | 6 |\n",
         {"line 5: a table row with no header and rule above it"}},
        {"| a | b |\n|---|---|\n| 1 | 2 |\n\n| 3 | 4 |\n", {"line 5: a table row with no header and rule above it"}},
        {"| a | b |\n|---|---|\n| 1 |\n| 1 | 2 | 3 |\n",
         {"line 3: 1 cells under a header of 2", "line 4: 3 cells under a header of 2"}},
        {"```\n| not | a table\n```\n", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableFaults(c.text), c.faults) << c.text;
}

}  // namespace
}  // namespace simhost
