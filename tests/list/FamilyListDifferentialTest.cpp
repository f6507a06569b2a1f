// The family list window keeps the server's rows as they came and its shown list as places
// in them, and sorts by keys taken from the rows. Here random sequences of pages, searches,
// sorts, clicks and details go through the window and through the plain way of doing the
// same (PlainFamilyList.h); after every step the callbacks and requests, the list's state,
// every drawn row and the selected family's table must be the same.
//
// One test stresses taking pages in (first and further pages, invalid counts, names that
// fill their fields or carry bytes after their end), the other sorting (few distinct
// values per column, equal and double-byte texts, texts equal in their first bytes).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "list/ListHost.h"
#include "list/PlainFamilyList.h"

namespace kinhall::testing {
namespace {

constexpr int kSortColumns[] = {1, 2, 3, 4, 7};
constexpr int kNotSortColumns[] = {0, 5, 6, 8, -1};

// What a sequence leans towards.
struct Mix {
    int pageWeight;
    int sortWeight;
    int largestPage;  // rows of a page below the full one
};
constexpr Mix kPageMix {8, 1, 40};
constexpr Mix kSortMix {2, 8, 60};

class Generator {
public:
    Generator(uint32_t seed, Mix mix) : m_random(seed), m_mix(mix) {}

    int Below(int bound) { return static_cast<int>(m_random() % static_cast<uint32_t>(bound)); }
    bool OneIn(int n) { return Below(n) == 0; }

    std::unique_ptr<FamilyListMessage> Page()
    {
        auto page = std::make_unique<FamilyListMessage>();
        std::memset(page.get(), 0, sizeof *page);
        page->firstPage = static_cast<uint8_t>(OneIn(10) ? 2 : Below(3) == 0 ? 0 : 1);
        int rows = OneIn(20) ? kMaxFamilyListRows : Below(m_mix.largestPage + 1);
        page->rowCount.set(rows);
        if (OneIn(25))
            page->rowCount.set(OneIn(2) ? -1 : kMaxFamilyListRows + 1);
        for (int i = 0; i < rows; ++i)
            page->rows[i] = Row();
        page->appliedCount = static_cast<uint8_t>(OneIn(25) ? kMaxAppliedFamilies + 1 : Below(kMaxAppliedFamilies + 1));
        for (int i = 0; i < kMaxAppliedFamilies; ++i)
            page->applied[i].familyId.set(Id());
        return page;
    }

    // Ids whose low halves repeat under other top halves, negative ones among them.
    uint64_t Id()
    {
        const uint32_t lows[] = {0, 1, 7, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
        const uint32_t highs[] = {0, 1, 0x02000000, 0xFF000001};
        return uint64_t {highs[Below(4)]} << 32 | lows[Below(6)];
    }

    std::string Text()
    {
        const std::string texts[] = {
            "",
            "Ann",
            "Anna",
            "ann",
            "ANN",
            "b",
            "\xb0\xa1",
            "\xb0\xa1\xb0\xa2",
            "\xb0\x41",
            "\x7f",
            "\xff",
            "abcdefgh",
            "abcdefghA",
            "abcdefghijklmnop",
            "abcdefghijklmnopq",
            "abcdefghijklmnopr",
            "abcdefghijklmnop\xb0\xa1",
            std::string(31, 'z'),
            std::string(32, 'z'),
            std::string(32, 'y'),
            std::string(16, 'z') + std::string(16, 'y'),
        };
        return texts[Below(static_cast<int>(std::size(texts)))];
    }

    // The text as the server fills a field: cut to the field, then sometimes left bytes
    // after its end.
    template <size_t N>
    void Field(char (&field)[N])
    {
        const std::string text = Text();
        const size_t length = std::min(text.size(), N);
        std::memcpy(field, text.data(), length);
        if (length + 1 < N && OneIn(3))
            for (size_t i = length + 1; i < N; ++i)
                field[i] = static_cast<char>(Below(256));
    }

    FamilyListRow Row()
    {
        FamilyListRow row {};
        row.familyId.set(Id());
        Field(row.familyName);
        Field(row.leaderName);
        row.joinMode = static_cast<uint8_t>(Below(5));
        const int16_t values[] = {-32768, -1, 0, 1, 2, 300, 32767};
        row.valueA.set(values[Below(7)]);
        row.valueB.set(values[Below(7)]);
        row.smallValue1 = static_cast<uint8_t>(Below(8));
        row.smallValue2 = static_cast<uint8_t>(Below(256));
        row.weekday = static_cast<uint8_t>(Below(8));
        row.hour = static_cast<uint8_t>(Below(25));
        row.minute = static_cast<uint8_t>(Below(61));
        return row;
    }

    int Column() { return OneIn(8) ? kNotSortColumns[Below(5)] : kSortColumns[Below(5)]; }

    // 0: a page; 1: a sort; above: the other steps.
    int StepKind()
    {
        const int pick = Below(m_mix.pageWeight + m_mix.sortWeight + 6);
        if (pick < m_mix.pageWeight)
            return 0;
        if (pick < m_mix.pageWeight + m_mix.sortWeight)
            return 1;
        return 2 + pick - m_mix.pageWeight - m_mix.sortWeight;
    }

private:
    std::mt19937 m_random;
    Mix m_mix;
};

class Differential {
public:
    Differential(uint32_t seed, Mix mix) : m_generator(seed, mix) {}

    // One random step through both; its description.
    std::string Step()
    {
        switch (m_generator.StepKind()) {
        case 0: {
            const auto page = m_generator.Page();
            m_host.logic->OnFamilyListResult(page.get());
            m_plain.TakePage(*page);
            return "page of " + std::to_string(page->rowCount.get()) + " (first " + std::to_string(page->firstPage) +
                ")";
        }
        case 1: {
            const int column = m_generator.Column();
            m_host.logic->OnSortFamilyList(column);
            m_plain.Sort(column);
            return "sort " + std::to_string(column);
        }
        case 2: {
            const std::string text = m_generator.OneIn(3) ? "" : m_generator.Text().substr(0, 3);
            m_host.logic->OnSearchFamily(text.c_str());
            m_plain.Search(text);
            return "search '" + text + "'";
        }
        case 3: {
            const std::string text = m_generator.Text().substr(0, 2);
            m_host.SetSearchText(text);
            m_plain.pendingSearch = text;
            return "pending search '" + text + "'";
        }
        case 4:
            m_host.logic->OnShowAllFamilies();
            m_plain.ShowAll();
            return "show all";
        case 5: {
            const int row = m_generator.Below(static_cast<int>(m_plain.shown.size()) + 2) - 1;
            m_host.Click(row);
            m_plain.Click(row);
            return "click " + std::to_string(row);
        }
        case 6: {
            FamilyDetail detail {};
            detail.familyId.set(m_generator.Id());
            const std::string text = m_generator.Text();
            std::memcpy(detail.detail, text.data(), text.size());
            m_host.logic->OnFamilyDetailResult(&detail);
            m_plain.TakeDetail(detail.familyId.get(), text);
            return "detail";
        }
        default:
            m_host.LoadSamples();
            m_plain.LoadSamples();
            return "samples";
        }
    }

    // The first difference the host sees; empty when there is none.
    std::string Difference()
    {
        const Journal seen = m_host.Take();
        if (seen != m_plain.journal)
            return "calls differ";
        m_plain.journal.clear();
        if (m_host.Query("lua_GetFamilyListState") != m_plain.ListState())
            return "list state differs";
        for (int row = -1; row <= static_cast<int>(m_plain.shown.size()); ++row)
            if (m_host.DrawnRow(row) != m_plain.DrawnRow(row))
                return "row " + std::to_string(row) + " differs";
        if (m_host.Query("lua_GetSelectedFamilyInfo") != m_plain.SelectedInfo())
            return "selected family differs";
        return "";
    }

private:
    Generator m_generator;
    ListHost m_host;
    PlainFamilyList m_plain;
};

void RunSequences(Mix mix, int sequences, int steps)
{
    for (int seed = 1; seed <= sequences; ++seed) {
        Differential differential(static_cast<uint32_t>(seed), mix);
        for (int step = 0; step < steps; ++step) {
            const std::string done = differential.Step();
            const std::string difference = differential.Difference();
            ASSERT_EQ(difference, "") << "seed " << seed << ", step " << step << ": " << done;
        }
    }
}

TEST(FamilyListDifferential, PagesShowWhatThePlainListShows) { RunSequences(kPageMix, 300, 24); }

TEST(FamilyListDifferential, SortsGiveThePlainSortsOrderTiesIncluded) { RunSequences(kSortMix, 300, 24); }

}  // namespace
}  // namespace kinhall::testing
