#include "model/FamilyLogs.h"

#include <algorithm>

#include "ByteStream.h"

namespace {

using kinhall::LoadField;

// Event codes shown on the first log page only; 113 and 114 are shown on both pages and
// every other code on the second.
constexpr uint16_t kListAOnlyEvents[] = {5, 10, 13, 14, 15, 16, 17, 29, 30, 34};
constexpr uint16_t kBothListsEvents[] = {113, 114};

template <size_t N>
bool IsOneOf(uint16_t code, const uint16_t (&codes)[N])
{
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

bool EarlierLog(const FamilyLogEntry* a, const FamilyLogEntry* b)
{
    if (a == nullptr || b == nullptr)
        return false;
    return LoadField<int32_t>(a->time) < LoadField<int32_t>(b->time);
}

}  // namespace

int ValidLogCount(const FamilyLogBlock& block) { return std::min<int>(block.count, kMaxLogEntries); }

void FamilyLogLists::Rebuild(const FamilyLogBlock& recordLogs, const FamilyLogBlock& recentLogs)
{
    Clear();
    Append(recordLogs);
    Append(recentLogs);
    std::stable_sort(m_all.begin(), m_all.end(), EarlierLog);
    for (const FamilyLogEntry* entry : m_all) {
        const uint16_t code = LoadField<uint16_t>(entry->wEvent);
        const bool listAOnly = IsOneOf(code, kListAOnlyEvents);
        if (listAOnly || IsOneOf(code, kBothListsEvents))
            m_listA.push_back(entry);
        if (!listAOnly)
            m_listB.push_back(entry);
    }
}

void FamilyLogLists::Clear()
{
    m_all.clear();
    m_listA.clear();
    m_listB.clear();
}

void FamilyLogLists::Append(const FamilyLogBlock& block)
{
    for (int i = 0; i < ValidLogCount(block); ++i)
        m_all.push_back(&block.entries[i]);
}
