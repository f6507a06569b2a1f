#include "model/MemberOrdering.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <type_traits>

#include "TextWords.h"
#include "model/FamilyMember.h"

namespace {

using kinhall::BigEndianWord;
using kinhall::UpToEnd;
using kinhall::ZeroBytes;

// The value of a member-record field: a wire field's typed value, a byte as it is.
template <class T>
T ValueOf(kinhall::le::Field<T> field)
{
    return field.get();
}
template <class T>
    requires std::is_integral_v<T>
T ValueOf(T field)
{
    return field;
}

// A number column's key: the field's value as 32 bits whose unsigned order is the value's
// order. The field's type says whether the column compares signed or unsigned.
template <auto Field>
uint32_t NumberKey(const FamilyMemberRecord& record)
{
    constexpr uint32_t kSignFlip = uint32_t {1} << 31;
    const auto value = ValueOf(record.*Field);
    static_assert(sizeof value <= sizeof(uint32_t));
    if constexpr (std::is_signed_v<decltype(value)>)
        return static_cast<uint32_t>(int32_t {value}) ^ kSignFlip;
    else
        return uint32_t {value};
}

struct ColumnKey {
    uint32_t (*number)(const FamilyMemberRecord&);  // null: the column orders by name
    bool largerFirst;  // the base order of the column
};

template <auto Field>
constexpr ColumnKey Number(bool largerFirst = false)
{
    return {&NumberKey<Field>, largerFirst};
}

constexpr ColumnKey kByName {nullptr, false};

// Indexed by column 1..20.
constexpr ColumnKey kColumnKeys[kLastSortColumn + 1] = {
    {},
    kByName,
    Number<&FamilyMemberRecord::gender>(true),
    Number<&FamilyMemberRecord::level>(),
    Number<&FamilyMemberRecord::job>(),
    Number<&FamilyMemberRecord::position>(true),
    Number<&FamilyMemberRecord::mapId>(),
    Number<&FamilyMemberRecord::column7>(),
    Number<&FamilyMemberRecord::column8>(),
    Number<&FamilyMemberRecord::column9>(),
    Number<&FamilyMemberRecord::column10>(),
    Number<&FamilyMemberRecord::column11>(),
    Number<&FamilyMemberRecord::column12>(),
    Number<&FamilyMemberRecord::column13>(),
    Number<&FamilyMemberRecord::column14>(),
    Number<&FamilyMemberRecord::column15Time>(),
    Number<&FamilyMemberRecord::lastOnline>(),
    Number<&FamilyMemberRecord::column17>(),
    Number<&FamilyMemberRecord::column18>(),
    Number<&FamilyMemberRecord::column19>(),
    Number<&FamilyMemberRecord::warScore>(),
};

bool OrdersByName(const ColumnKey& column) { return column.number == nullptr; }

// The name as words that compare like its bytes: zero-padded behind its end (its bytes
// are never zero before the end, so a text that ends earlier sorts first), in big-endian
// words (so that words compare like unsigned bytes).
constexpr size_t kNameWords = sizeof FamilyMemberRecord::name / sizeof(uint64_t);
using NameWords = std::array<uint64_t, kNameWords>;

uint64_t NameWordAt(const FamilyMemberRecord& record, size_t word)
{
    return BigEndianWord(record.name + word * sizeof(uint64_t));
}

// The name's first N words, written where they are kept: words built on the stack and
// copied into a list cost a stall of the copy's wide load on the narrow stores, which took
// a third of a sort's time.
template <size_t N>
void SetNameWords(std::array<uint64_t, N>& words, const FamilyMemberRecord& record)
{
    static_assert(N <= kNameWords);
    words.fill(0);
    for (size_t i = 0; i < N; ++i) {
        const uint64_t word = NameWordAt(record, i);
        const uint64_t zeros = ZeroBytes(word);
        if (zeros != 0) {
            words[i] = UpToEnd(word, zeros);
            break;
        }
        words[i] = word;
    }
}

NameWords NameWordsOf(const FamilyMemberRecord& record)
{
    NameWords words;
    SetNameWords(words, record);
    return words;
}

// 0 for the local member, which goes first, 1 for every other.
uint32_t GroupOf(const FamilyMemberRecord& record, uint64_t localId) { return MemberIdOf(record) == localId ? 0 : 1; }

// The sorts put each member's key beside its place in the list, so that members with
// equal keys keep their order (the sort is stable) while the sort itself may move the
// entries as it likes.
constexpr unsigned kPlaceBits = 31;
constexpr uint64_t kPlaceMask = (uint64_t {1} << kPlaceBits) - 1;

size_t PlaceOf(uint64_t entry) { return static_cast<size_t>(entry & kPlaceMask); }

// Puts the members in the order of the sorted entries.
void PutInOrder(std::vector<IFamilyMember*>& members, const std::vector<uint64_t>& entries)
{
    const std::vector<IFamilyMember*> unsorted = members;
    for (size_t i = 0; i < entries.size(); ++i)
        members[i] = unsorted[PlaceOf(entries[i])];
}

// A number column: group, number and place packed into one word that sorts like the three.
void SortByNumber(std::vector<IFamilyMember*>& members, const ColumnKey& column, bool inverted, uint64_t localId)
{
    std::vector<uint64_t> entries(members.size());
    for (size_t place = 0; place < members.size(); ++place) {
        const FamilyMemberRecord& record = *members[place]->GetRecord();
        const uint32_t number = inverted ? ~column.number(record) : column.number(record);
        entries[place] = uint64_t {GroupOf(record, localId)} << (32 + kPlaceBits) |
                         uint64_t {number} << kPlaceBits | static_cast<uint64_t>(place);
    }
    std::sort(entries.begin(), entries.end());
    PutInOrder(members, entries);
}

// The first three of the name's words: enough to find, behind the bytes every name of a
// list starts with, the bytes that decide nearly every comparison of two names.
constexpr size_t kHeadWords = 3;
using NameHead = std::array<uint64_t, kHeadWords>;

// The eight bytes of the name from byte `from` (at most 16) on, as one word.
uint64_t HeadWordFrom(const NameHead& head, size_t from)
{
    const size_t word = from / sizeof(uint64_t);
    const unsigned shift = 8 * static_cast<unsigned>(from % sizeof(uint64_t));
    return shift == 0 ? head[word] : head[word] << shift | head[word + 1] >> (64 - shift);
}

// The first byte in which the names differ, within their first 16 bytes (16 when they
// are all alike there): the bytes before it decide nothing.
size_t FirstDifferingByte(const std::vector<NameHead>& heads)
{
    uint64_t any[2] = {0, 0};
    uint64_t all[2] = {~uint64_t {0}, ~uint64_t {0}};
    for (const NameHead& head : heads) {
        for (size_t i = 0; i < 2; ++i) {
            any[i] |= head[i];
            all[i] &= head[i];
        }
    }
    for (size_t i = 0; i < 2; ++i)
        if (any[i] != all[i])
            return i * sizeof(uint64_t) + static_cast<size_t>(std::countl_zero(any[i] ^ all[i])) / 8;
    return 2 * sizeof(uint64_t);
}

// A name column: group, the four bytes from the first that differs between the names, and
// place packed into one word that sorts like the three, as for the number columns. Runs
// of equal keys are put in order by the whole names afterwards.
constexpr unsigned kNameKeyBits = 32;

uint64_t NameEntryOf(uint32_t group, uint64_t deciding, size_t place)
{
    const uint64_t key = deciding >> (64 - kNameKeyBits);
    return uint64_t {group} << (kNameKeyBits + kPlaceBits) | key << kPlaceBits | static_cast<uint64_t>(place);
}

// Most runs of equal keys are two members of the same name: sorted in place, which is
// stable too, without the buffer a stable sort takes.
constexpr std::ptrdiff_t kShortRun = 16;

template <class Iterator, class Before>
void InsertionSort(Iterator begin, Iterator end, Before before)
{
    for (Iterator next = begin + 1; next < end; ++next)
        for (Iterator at = next; at != begin && before(*at, *(at - 1)); --at)
            std::iter_swap(at, at - 1);
}

void SortByName(std::vector<IFamilyMember*>& members, bool inverted, uint64_t localId)
{
    const uint64_t flip = inverted ? ~uint64_t {0} : 0;
    // Each record is read once here for its head and group; the entries take the key when
    // the deciding bytes are known.
    std::vector<NameHead> heads(members.size());
    std::vector<uint64_t> entries(members.size());
    for (size_t place = 0; place < members.size(); ++place) {
        const FamilyMemberRecord& record = *members[place]->GetRecord();
        SetNameWords(heads[place], record);
        entries[place] = NameEntryOf(GroupOf(record, localId), 0, place);
    }
    const size_t from = FirstDifferingByte(heads);
    for (size_t place = 0; place < members.size(); ++place)
        entries[place] |= NameEntryOf(0, HeadWordFrom(heads[place], from) ^ flip, 0);
    std::sort(entries.begin(), entries.end());

    // Runs of equal keys: the whole names decide, then the place, which the run is in.
    const auto nameBefore = [&members, flip](uint64_t a, uint64_t b) {
        const NameWords aWords = NameWordsOf(*members[PlaceOf(a)]->GetRecord());
        const NameWords bWords = NameWordsOf(*members[PlaceOf(b)]->GetRecord());
        for (size_t i = 0; i < kNameWords; ++i)
            if (aWords[i] != bWords[i])
                return (aWords[i] ^ flip) < (bWords[i] ^ flip);
        return false;
    };
    const auto sameKey = [](uint64_t a, uint64_t b) { return a >> kPlaceBits == b >> kPlaceBits; };
    for (auto run = entries.begin(); run != entries.end();) {
        const auto runEnd = std::find_if(run + 1, entries.end(), [&](uint64_t entry) { return !sameKey(*run, entry); });
        if (runEnd - run == 1) {
            run = runEnd;
            continue;
        }
        if (runEnd - run > kShortRun)
            std::stable_sort(run, runEnd, nameBefore);
        else
            InsertionSort(run, runEnd, nameBefore);
        run = runEnd;
    }

    PutInOrder(members, entries);
}

}  // namespace

bool IsSortColumn(int column) { return column >= kFirstSortColumn && column <= kLastSortColumn; }

MemberOrder::MemberOrder(int column, bool descending, uint64_t localId)
    : m_column(column), m_descending(descending), m_localId(localId)
{
}

void MemberOrder::Sort(std::vector<IFamilyMember*>& members) const
{
    if (!Orders() || members.size() < 2)
        return;
    const ColumnKey& column = kColumnKeys[m_column];
    const bool inverted = column.largerFirst != m_descending;
    if (OrdersByName(column))
        SortByName(members, inverted, m_localId);
    else
        SortByNumber(members, column, inverted, m_localId);
}

MemberOrder::Key MemberOrder::KeyOf(const FamilyMemberRecord& record) const
{
    Key key {GroupOf(record, m_localId)};
    if (!Orders())
        return key;
    const ColumnKey& column = kColumnKeys[m_column];
    const bool inverted = column.largerFirst != m_descending;
    if (OrdersByName(column)) {
        const NameWords words = NameWordsOf(record);
        for (size_t i = 0; i < words.size(); ++i)
            key[1 + i] = inverted ? ~words[i] : words[i];
    } else {
        key[1] = inverted ? ~column.number(record) : column.number(record);
    }
    return key;
}

bool MemberOrder::Before(const FamilyMemberRecord& a, const FamilyMemberRecord& b) const { return KeyOf(a) < KeyOf(b); }

bool MemberOrder::SameKey(const FamilyMemberRecord& a, const FamilyMemberRecord& b) const
{
    if (GroupOf(a, m_localId) != GroupOf(b, m_localId))
        return false;
    if (!Orders())
        return true;
    const ColumnKey& column = kColumnKeys[m_column];
    if (OrdersByName(column))
        return SameName(a, b);
    // Each column's key tells its field's values apart.
    return column.number(a) == column.number(b);
}

bool SameName(const FamilyMemberRecord& a, const FamilyMemberRecord& b)
{
    // Fields alike to their last byte, the usual case, need no look for the ends.
    uint64_t different = 0;
    for (size_t i = 0; i < kNameWords; ++i)
        different |= NameWordAt(a, i) ^ NameWordAt(b, i);
    return different == 0 || NameWordsOf(a) == NameWordsOf(b);
}

void SortMemberList(std::vector<IFamilyMember*>& members, int column, bool descending, uint64_t localId)
{
    MemberOrder(column, descending, localId).Sort(members);
}
