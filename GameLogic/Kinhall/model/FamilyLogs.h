// The family log comes in two blocks, the 20 entries of the family record and a block of
// recent entries. FamilyLogLists merges them into one list by time and splits that into
// the two lists the main window shows on its two log pages. The lists point into the
// blocks and own nothing: rebuild them whenever a block changes.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/FamilyRecords.h"

using FamilyLogList = std::vector<const FamilyLogEntry*>;

class FamilyLogLists {
public:
    void Rebuild(const FamilyLogBlock& recordLogs, const FamilyLogBlock& recentLogs);
    void Clear();

    const FamilyLogList& All() const { return m_all; }
    const FamilyLogList& ListA() const { return m_listA; }
    const FamilyLogList& ListB() const { return m_listB; }

private:
    void Append(const FamilyLogBlock& block);

    FamilyLogList m_all;
    FamilyLogList m_listA;
    FamilyLogList m_listB;
};

// The entries of a block that hold a log, however many the server claims.
int ValidLogCount(const FamilyLogBlock& block);
