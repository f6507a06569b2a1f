#include "model/MemberOrdering.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "ByteStream.h"
#include "model/FamilyMember.h"

namespace {

enum class KeyKind { Name, Signed, Unsigned };

struct ColumnKey {
    KeyKind kind;
    size_t offset;  // in FamilyMemberRecord
    size_t width;
    bool largerFirst;  // the base order of the column
};

constexpr ColumnKey Signed(size_t offset, size_t width, bool largerFirst = false)
{
    return {KeyKind::Signed, offset, width, largerFirst};
}
constexpr ColumnKey Unsigned(size_t offset, size_t width) { return {KeyKind::Unsigned, offset, width, false}; }

// Indexed by column 1..20.
constexpr ColumnKey kColumnKeys[kLastSortColumn + 1] = {
    {},
    {KeyKind::Name, offsetof(FamilyMemberRecord, name), sizeof FamilyMemberRecord::name, false},
    Signed(offsetof(FamilyMemberRecord, gender), sizeof FamilyMemberRecord::gender, true),
    Signed(offsetof(FamilyMemberRecord, level), sizeof FamilyMemberRecord::level),
    Signed(offsetof(FamilyMemberRecord, job), sizeof FamilyMemberRecord::job),
    Signed(offsetof(FamilyMemberRecord, position), sizeof FamilyMemberRecord::position, true),
    Signed(offsetof(FamilyMemberRecord, mapId), sizeof FamilyMemberRecord::mapId),
    Unsigned(offsetof(FamilyMemberRecord, column7), sizeof FamilyMemberRecord::column7),
    Unsigned(offsetof(FamilyMemberRecord, column8), sizeof FamilyMemberRecord::column8),
    Unsigned(offsetof(FamilyMemberRecord, column9), sizeof FamilyMemberRecord::column9),
    Unsigned(offsetof(FamilyMemberRecord, column10), sizeof FamilyMemberRecord::column10),
    Unsigned(offsetof(FamilyMemberRecord, column11), sizeof FamilyMemberRecord::column11),
    Unsigned(offsetof(FamilyMemberRecord, column12), sizeof FamilyMemberRecord::column12),
    Unsigned(offsetof(FamilyMemberRecord, column13), sizeof FamilyMemberRecord::column13),
    Signed(offsetof(FamilyMemberRecord, column14), sizeof FamilyMemberRecord::column14),
    Signed(offsetof(FamilyMemberRecord, column15Time), sizeof FamilyMemberRecord::column15Time),
    Unsigned(offsetof(FamilyMemberRecord, lastOnline), sizeof FamilyMemberRecord::lastOnline),
    Unsigned(offsetof(FamilyMemberRecord, column17), sizeof FamilyMemberRecord::column17),
    Unsigned(offsetof(FamilyMemberRecord, column18), sizeof FamilyMemberRecord::column18),
    Unsigned(offsetof(FamilyMemberRecord, column19), sizeof FamilyMemberRecord::column19),
    Signed(offsetof(FamilyMemberRecord, warScore), sizeof FamilyMemberRecord::warScore),
};

int64_t NumberAt(const uint8_t* at, size_t width, bool isSigned)
{
    kinhall::ByteReader field(at, width);
    switch (width) {
    case 1: return isSigned ? int64_t {field.I8(0)} : int64_t {field.U8(0)};
    case 2: return isSigned ? int64_t {field.I16(0)} : int64_t {field.U16(0)};
    default: return isSigned ? int64_t {field.I32(0)} : int64_t {field.U32(0)};
    }
}

// The name as words that compare like its bytes: zero-padded behind its end (its bytes
// are never zero before the end, so a text that ends earlier sorts first), in big-endian
// words (so that words compare like unsigned bytes).
constexpr size_t kNameWords = sizeof FamilyMemberRecord::name / sizeof(uint64_t);
using NameKey = std::array<uint64_t, kNameWords>;

// Written out so that compilers turn it into one load and a byte swap.
uint64_t BigEndianWord(const uint8_t* b)
{
    return uint64_t {b[0]} << 56 | uint64_t {b[1]} << 48 | uint64_t {b[2]} << 40 | uint64_t {b[3]} << 32 |
           uint64_t {b[4]} << 24 | uint64_t {b[5]} << 16 | uint64_t {b[6]} << 8 | uint64_t {b[7]};
}

NameKey NameKeyOf(const uint8_t* field, size_t width)
{
    uint8_t padded[kNameWords * sizeof(uint64_t)] = {};
    std::memcpy(padded, field, strnlen(reinterpret_cast<const char*>(field), width));
    NameKey words;
    for (size_t i = 0; i < kNameWords; ++i)
        words[i] = BigEndianWord(padded + i * sizeof(uint64_t));
    return words;
}

// A number shifted so that unsigned order is numeric order.
uint64_t NumberKeyOf(const ColumnKey& column, const uint8_t* field)
{
    constexpr uint64_t kSignFlip = uint64_t {1} << 63;
    return static_cast<uint64_t>(NumberAt(field, column.width, column.kind == KeyKind::Signed)) ^ kSignFlip;
}

// A member as the sort sees it: whether it is the local member and its key, read once
// per sort instead of twice per comparison.
template <class Key>
struct SortEntry {
    IFamilyMember* member;
    bool local;
    Key key;
};

// A strict weak ordering: the local member goes before every other member, and among
// members that are equally local the key decides.
template <class Key>
class MemberBefore {
public:
    explicit MemberBefore(bool largerFirst) : m_largerFirst(largerFirst) {}

    bool operator()(const SortEntry<Key>& a, const SortEntry<Key>& b) const
    {
        if (a.member == nullptr || b.member == nullptr)
            return false;
        if (a.local != b.local)
            return a.local;
        return m_largerFirst ? b.key < a.key : a.key < b.key;
    }

private:
    bool m_largerFirst;
};

// Sorts the entries and puts the members back in their order. std::sort moves the
// entries exactly as it would move the members under the same comparisons, so the order
// of members with equal keys is the one a sort of the members themselves gives.
template <class Key, class KeyOf>
void SortByKey(std::vector<IFamilyMember*>& members, const ColumnKey& column, uint64_t localId, KeyOf keyOf)
{
    std::vector<SortEntry<Key>> entries;
    entries.reserve(members.size());
    for (IFamilyMember* member : members) {
        if (member == nullptr) {
            entries.push_back({nullptr, false, {}});
            continue;
        }
        const uint8_t* field = reinterpret_cast<const uint8_t*>(member->GetRecord()) + column.offset;
        entries.push_back({member, member->GetId() == localId, keyOf(field)});
    }
    std::sort(entries.begin(), entries.end(), MemberBefore<Key>(column.largerFirst));
    for (size_t i = 0; i < entries.size(); ++i)
        members[i] = entries[i].member;
}

}  // namespace

bool IsSortColumn(int column) { return column >= kFirstSortColumn && column <= kLastSortColumn; }

void SortMemberList(std::vector<IFamilyMember*>& members, int column, bool descending, uint64_t localId)
{
    if (!IsSortColumn(column) || members.size() < 2)
        return;
    const ColumnKey& key = kColumnKeys[column];
    if (key.kind == KeyKind::Name)
        SortByKey<NameKey>(members, key, localId, [&key](const uint8_t* field) { return NameKeyOf(field, key.width); });
    else
        SortByKey<uint64_t>(members, key, localId, [&key](const uint8_t* field) { return NumberKeyOf(key, field); });
    if (!descending)
        return;
    // The sort put the local member first when it is in the list; it stays there.
    const bool localFirst = members.front() != nullptr && members.front()->GetId() == localId;
    std::reverse(members.begin() + (localFirst ? 1 : 0), members.end());
}
