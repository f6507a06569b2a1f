// The family log comes in two blocks, the 20 entries of the family record and a block of
// recent entries. FamilyLogLists merges them into one list by time and splits that into
// the two lists the main window shows on its two log pages: the development log (materials
// handed in and exchanged, upgrades finished, banquet times) and the event log (everything
// else); the results of family and territory wars are on both. The lists point into the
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
    const FamilyLogList& DevelopmentLog() const { return m_development; }
    const FamilyLogList& EventLog() const { return m_events; }

private:
    void Append(const FamilyLogBlock& block);

    FamilyLogList m_all;
    FamilyLogList m_development;
    FamilyLogList m_events;
};

// The entries of a block that hold a log, however many the server claims.
int ValidLogCount(const FamilyLogBlock& block);
