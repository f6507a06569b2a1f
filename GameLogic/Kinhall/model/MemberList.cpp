#include "model/MemberList.h"

#include <algorithm>
#include <cstring>

#include "model/FamilyMember.h"
#include "model/FamilyOffices.h"
#include "model/MemberPool.h"

namespace {

bool OnlineIn(const FamilyMemberRecord& record) { return record.online != 0; }

// Word by word, which compilers keep inline, where a call of memcmp would cost more than
// the comparison.
bool SameRecord(const FamilyMemberRecord& a, const FamilyMemberRecord& b)
{
    constexpr size_t kWords = sizeof(FamilyMemberRecord) / sizeof(uint64_t);
    const auto* aBytes = reinterpret_cast<const unsigned char*>(&a);
    const auto* bBytes = reinterpret_cast<const unsigned char*>(&b);
    uint64_t different = 0;
    for (size_t i = 0; i < kWords; ++i) {
        uint64_t aWord;
        uint64_t bWord;
        std::memcpy(&aWord, aBytes + i * sizeof aWord, sizeof aWord);
        std::memcpy(&bWord, bBytes + i * sizeof bWord, sizeof bWord);
        different |= aWord ^ bWord;
    }
    // The bytes behind the last whole word: a record of 100 bytes would have 12 words, and this
    // loop would compare bytes 96 to 99.
    for (size_t i = kWords * sizeof(uint64_t); i < sizeof(FamilyMemberRecord); ++i)
        different |= aBytes[i] ^ bBytes[i];
    return different == 0;
}

// Gives the list's size when the member is not in it; callers test for that on the online list,
// while the member list must hold the member.
size_t PlaceIn(const std::vector<IFamilyMember*>& list, const IFamilyMember* member)
{
    return static_cast<size_t>(std::find(list.begin(), list.end(), member) - list.begin());
}

}  // namespace

IFamilyMember* MemberList::Find(uint64_t id)
{
    if (!m_indexed) {
        m_byId.Clear();
        m_byId.Reserve(m_members.size());
        // Set before the loop, because Index adds nothing while the flag is false.
        m_indexed = true;
        for (IFamilyMember* member : m_members)
            Index(member);
    }
    const MemberIndex::Found found = m_byId.Find(id);
    // An absent id comes back with a null member too; only a present id with a null member is
    // shared and needs the scan in list order.
    if (!found.present || found.member != nullptr)
        return found.member;
    const auto first = std::find_if(m_members.begin(), m_members.end(),
                                    [id](const IFamilyMember* member) { return member->GetId() == id; });
    return first != m_members.end() ? *first : nullptr;
}

void MemberList::Prepare(const MemberOrder& order)
{
    if (m_pool.Changes() != m_changesSeen)
        Disorder();
    // A new order moves nothing yet: the next change or Settle finds the flag down and sorts.
    if (!(order == m_order)) {
        m_order = order;
        m_ordered = false;
    }
}

MemberList::Update MemberList::UpdateOf(const IFamilyMember& member, const FamilyMemberRecord& record) const
{
    const FamilyMemberRecord& now = *member.GetRecord();
    // A record sent again unchanged, the usual case of a merge, changes nothing.
    if (SameRecord(now, record))
        return {.moves = false, .holder = false, .changesOffices = false, .wasOnline = OnlineIn(now)};
    // Either side counts, so both a rise from position 6 to 3 and a fall from 3 to 6 concern the
    // office rows.
    const bool holder = IsOfficePosition(now.position) || IsOfficePosition(record.position);
    return {
        .moves = !m_order.SameKey(now, record),
        .holder = holder,
        .changesOffices = now.position != record.position || (holder && !SameName(now, record)),
        .wasOnline = OnlineIn(now),
    };
}

void MemberList::Updated(IFamilyMember* member, const Update& update)
{
    // Comes first, since an unexpected change count clears m_ordered and so sends this update to
    // the full sort.
    TakeOwnChange();
    if (!m_ordered) {
        Sort();
        return;
    }
    const FamilyMemberRecord& record = *member->GetRecord();
    if (!update.moves && !update.changesOffices && update.wasOnline == OnlineIn(record))
        return;
    if (update.changesOffices)
        ++m_revision;

    bool moved = false;
    size_t place = 0;
    if (update.moves) {
        // The member is taken out first because PlaceOf searches the others only. With keys 10,
        // 20, 30, 40 and the 20 turned into 35, the rest is 10, 30, 40 and the member goes from
        // place 1 to 2.
        place = PlaceIn(m_members, member);
        m_members.erase(m_members.begin() + static_cast<std::ptrdiff_t>(place));
        const size_t to = PlaceOf(record, place);
        m_members.insert(m_members.begin() + static_cast<std::ptrdiff_t>(to), member);
        moved = to != place;
        place = to;
        if (moved && update.holder)
            ++m_revision;
    }

    if (!m_onlineFiltered) {
        RebuildOnline();
        return;
    }
    if (!moved && update.wasOnline == OnlineIn(record))
        return;
    // Taking out and putting back covers all cases: a member going offline is only erased, one
    // coming online only inserted, one that moved both.
    const size_t online = PlaceIn(m_online, member);
    if (online < m_online.size())
        m_online.erase(m_online.begin() + static_cast<std::ptrdiff_t>(online));
    if (OnlineIn(record))
        PlaceOnline(member, moved ? place : PlaceIn(m_members, member));
}

void MemberList::Settle()
{
    if (!m_ordered)
        Sort();
    else if (!m_onlineFiltered)
        RebuildOnline();
}

void MemberList::PutFirst(IFamilyMember* member)
{
    TakeOwnChange();
    m_members.insert(m_members.begin(), member);
    Index(member);
    // Neither list is repaired here, so a run of these calls costs one sort, done by Settle.
    m_ordered = m_onlineFiltered = false;
    ++m_revision;
}

void MemberList::Append(IFamilyMember* member)
{
    TakeOwnChange();
    m_members.push_back(member);
    Index(member);
    m_ordered = m_onlineFiltered = false;
    ++m_revision;
}

void MemberList::Add(IFamilyMember* member)
{
    TakeOwnChange();
    if (!m_ordered) {
        m_members.push_back(member);
        Index(member);
        Sort();
        return;
    }
    // The list's size as old place puts the member behind its equals, as appending and a stable
    // sort would: a 20 added to 10, 20, 20, 30 goes to place 3.
    const size_t place = PlaceOf(*member->GetRecord(), m_members.size());
    m_members.insert(m_members.begin() + static_cast<std::ptrdiff_t>(place), member);
    Index(member);
    ++m_revision;
    if (!m_onlineFiltered)
        RebuildOnline();
    else if (member->CheckOnline())
        PlaceOnline(member, place);
}

void MemberList::Remove(IFamilyMember* member)
{
    // The id is read from the member here, so it must not be released before this call.
    Unindex(member);
    m_members.erase(m_members.begin() + static_cast<std::ptrdiff_t>(PlaceIn(m_members, member)));
    ++m_revision;
    // What is left of a list in order is in order.
    if (!m_ordered) {
        Sort();
        return;
    }
    const size_t online = PlaceIn(m_online, member);
    if (online < m_online.size())
        m_online.erase(m_online.begin() + static_cast<std::ptrdiff_t>(online));
    if (!m_onlineFiltered)
        RebuildOnline();
}

void MemberList::ReleaseAll()
{
    for (IFamilyMember* member : m_members)
        member->Release();
    m_members.clear();
    m_online.clear();
    m_indexed = false;
    m_ordered = m_onlineFiltered = true;
    m_changesSeen = m_pool.Changes();
    ++m_revision;
}

void MemberList::Sort()
{
    m_order.Sort(m_members);
    m_ordered = true;
    // The online members of a list in order are in order: their sort would move none.
    m_online.clear();
    for (IFamilyMember* member : m_members)
        if (member->CheckOnline())
            m_online.push_back(member);
    m_onlineFiltered = true;
    ++m_revision;
}

void MemberList::SortBoth()
{
    if (m_onlineFiltered) {
        Sort();
        return;
    }
    // This online list may differ from the member list's online members, so it is sorted on its
    // own and its flag stays down.
    m_order.Sort(m_members);
    m_order.Sort(m_online);
    m_ordered = true;
    ++m_revision;
}

void MemberList::RebuildOnline()
{
    m_online.clear();
    for (IFamilyMember* member : m_members)
        if (member->CheckOnline())
            m_online.push_back(member);
    if (!m_ordered)
        m_order.Sort(m_online);
    // Filtered from an unsorted member list, the online list no longer follows that list's
    // sequence, which PlaceOnline relies on.
    m_onlineFiltered = m_ordered;
}

size_t MemberList::PlaceOf(const FamilyMemberRecord& record, size_t place) const
{
    const auto begin = m_members.begin();
    const auto before = std::partition_point(begin, m_members.end(), [&](const IFamilyMember* other) {
        return m_order.Before(*other->GetRecord(), record);
    });
    const auto notAfter = std::partition_point(before, m_members.end(), [&](const IFamilyMember* other) {
        return !m_order.Before(record, *other->GetRecord());
    });
    // Any place between the two bounds keeps the order; the one nearest the old place is what a
    // stable sort gives. Among 10, 20, 20, 30 a record with 20 may stand at 1 to 3: old place 2
    // stays, 0 becomes 1, 4 becomes 3.
    return std::clamp(place, static_cast<size_t>(before - begin), static_cast<size_t>(notAfter - begin));
}

// The online list is the member list's online members: the member goes in front of the
// first online member behind it.
void MemberList::PlaceOnline(IFamilyMember* member, size_t place)
{
    const auto behind = std::find_if(m_members.begin() + static_cast<std::ptrdiff_t>(place) + 1, m_members.end(),
                                     [](const IFamilyMember* other) { return other->CheckOnline() != 0; });
    const auto at = behind == m_members.end() ? m_online.end() : std::find(m_online.begin(), m_online.end(), *behind);
    m_online.insert(at, member);
}

void MemberList::Index(IFamilyMember* member)
{
    if (m_indexed)
        m_byId.Add(member->GetId(), member);
}

void MemberList::Unindex(IFamilyMember* member)
{
    if (m_indexed)
        m_byId.Remove(member->GetId(), member);
}

// The member's own update is the one change expected; any other came from outside.
void MemberList::TakeOwnChange()
{
    // With 7 changes seen, 8 is the expected count; 9 means that something else changed a member
    // as well.
    if (m_pool.Changes() != m_changesSeen + 1)
        Disorder();
    m_changesSeen = m_pool.Changes();
}

// Something changed a member from outside: the lists stand as they were, but neither their
// order, the online list nor the index can be trusted any more.
void MemberList::Disorder()
{
    m_changesSeen = m_pool.Changes();
    m_indexed = false;
    m_ordered = m_onlineFiltered = false;
    ++m_revision;
}
