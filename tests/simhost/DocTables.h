// Reading the tables of the pages in docs/, so tests can hold them against the code.
#pragma once

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace simhost::testing {

inline std::string ReadDoc(const std::string& page)
{
    std::ifstream file(std::string(KINHALL_SOURCE_DIR) + "/docs/" + page);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The cells of one table row ("| a | b |" gives {"a", "b"}), trimmed, backticks removed.
inline std::vector<std::string> Cells(const std::string& row)
{
    std::vector<std::string> cells;
    std::string cell;
    for (size_t i = row.find('|') + 1; i < row.size(); ++i) {
        if (row[i] != '|') {
            if (row[i] != '`')
                cell += row[i];
            continue;
        }
        const size_t first = cell.find_first_not_of(' ');
        const size_t last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        cell.clear();
    }
    return cells;
}

// The data rows of the table between "<!-- name -->" and "<!-- /name -->" (header and
// rule rows left out); empty when the markers are missing.
inline std::vector<std::vector<std::string>> MarkedTable(const std::string& page, const std::string& name)
{
    const std::string text = ReadDoc(page);
    const size_t begin = text.find("<!-- " + name + " -->");
    const size_t end = text.find("<!-- /" + name + " -->");
    std::vector<std::vector<std::string>> rows;
    if (begin == std::string::npos || end == std::string::npos || end < begin)
        return rows;
    std::istringstream lines(text.substr(begin, end - begin));
    std::string line;
    int tableLine = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] != '|')
            continue;
        if (++tableLine > 2)
            rows.push_back(Cells(line));
    }
    return rows;
}

// What is wrong with the tables of a page, one text per fault ("line 12: ..."): a table is
// a run of lines that start with '|', outside code blocks; its second line is the rule
// under the header, and each of its rows has as many cells as the header. A blank line
// inside a table leaves its second part without header and rule, which is a fault too.
inline std::vector<std::string> TableFaults(const std::string& text)
{
    static const std::regex kRule(R"(\|( *:?-+:? *\|)+ *)");
    std::vector<std::string> faults;
    const auto fault = [&faults](int line, const std::string& what) {
        faults.push_back("line " + std::to_string(line) + ": " + what);
    };
    constexpr char kNoHeader[] = "a table row with no header and rule above it";
    std::istringstream lines(text + "\n");
    std::string line;
    bool inCode = false;
    int number = 0;
    int tableLine = 0;
    size_t headerCells = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (line.starts_with("```"))
            inCode = !inCode;
        if (inCode || !line.starts_with("|")) {
            if (tableLine == 1)
                fault(number - 1, kNoHeader);
            tableLine = 0;
            continue;
        }
        const size_t cells = Cells(line).size();
        if (++tableLine == 1)
            headerCells = cells;
        else if (tableLine == 2 && !std::regex_match(line, kRule))
            fault(number - 1, kNoHeader);
        else if (cells != headerCells)
            fault(number, std::to_string(cells) + " cells under a header of " + std::to_string(headerCells));
    }
    return faults;
}

}  // namespace simhost::testing
