#include "model/FamilyLogs.h"

#include <algorithm>

namespace {

// Event codes of the development log only; the war results 113 and 114 are in both logs
// and every other code in the event log.
constexpr uint16_t kDevelopmentOnlyEvents[] = {5, 10, 13, 14, 15, 16, 17, 29, 30, 34};
constexpr uint16_t kWarResultEvents[] = {113, 114};

template <size_t N>
bool IsOneOf(uint16_t code, const uint16_t (&codes)[N])
{
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

bool EarlierLog(const FamilyLogEntry* a, const FamilyLogEntry* b)
{
    if (a == nullptr || b == nullptr)
        return false;
    return a->time.get() < b->time.get();
}

}  // namespace

// Caps the server's count at the array size, so that Append never reads past the entries.
int ValidLogCount(const FamilyLogBlock& block) { return std::min<int>(block.count, kMaxLogEntries); }

void FamilyLogLists::Rebuild(const FamilyLogBlock& recordLogs, const FamilyLogBlock& recentLogs)
{
    Clear();
    Append(recordLogs);
    Append(recentLogs);
    std::stable_sort(m_all.begin(), m_all.end(), EarlierLog);
    for (const FamilyLogEntry* entry : m_all) {
        const uint16_t code = entry->wEvent.get();
        const bool developmentOnly = IsOneOf(code, kDevelopmentOnlyEvents);
        if (developmentOnly || IsOneOf(code, kWarResultEvents))
            m_development.push_back(entry);
        if (!developmentOnly)
            m_events.push_back(entry);
    }
}

void FamilyLogLists::Clear()
{
    m_all.clear();
    m_development.clear();
    m_events.clear();
}

void FamilyLogLists::Append(const FamilyLogBlock& block)
{
    for (int i = 0; i < ValidLogCount(block); ++i)
        m_all.push_back(&block.entries[i]);
}
