#include "model/MemberOrdering.h"

#include <algorithm>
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
    Signed(offsetof(FamilyMemberRecord, gender), 1, true),
    Signed(offsetof(FamilyMemberRecord, level), 2),
    Signed(offsetof(FamilyMemberRecord, job), 1),
    Signed(offsetof(FamilyMemberRecord, position), 1, true),
    Signed(offsetof(FamilyMemberRecord, mapId), 4),
    Unsigned(offsetof(FamilyMemberRecord, column7), 4),
    Unsigned(offsetof(FamilyMemberRecord, column8), 4),
    Unsigned(offsetof(FamilyMemberRecord, column9), 4),
    Unsigned(offsetof(FamilyMemberRecord, column10), 2),
    Unsigned(offsetof(FamilyMemberRecord, column11), 2),
    Unsigned(offsetof(FamilyMemberRecord, column12), 4),
    Unsigned(offsetof(FamilyMemberRecord, column13), 2),
    Signed(offsetof(FamilyMemberRecord, column14), 4),
    Signed(offsetof(FamilyMemberRecord, column15Time), 4),
    Unsigned(offsetof(FamilyMemberRecord, lastOnline), 4),
    Unsigned(offsetof(FamilyMemberRecord, column17), 2),
    Unsigned(offsetof(FamilyMemberRecord, column18), 1),
    Unsigned(offsetof(FamilyMemberRecord, column19), 1),
    Signed(offsetof(FamilyMemberRecord, warScore), 4),
};

int64_t NumberAt(const uint8_t* at, size_t width, bool isSigned)
{
    using kinhall::LoadField;
    switch (width) {
    case 1: return isSigned ? int64_t {LoadField<int8_t>(at)} : int64_t {LoadField<uint8_t>(at)};
    case 2: return isSigned ? int64_t {LoadField<int16_t>(at)} : int64_t {LoadField<uint16_t>(at)};
    default: return isSigned ? int64_t {LoadField<int32_t>(at)} : int64_t {LoadField<uint32_t>(at)};
    }
}

// Byte strings of unsigned bytes, bounded by the field; a text that ends earlier is smaller.
int CompareNames(const uint8_t* a, const uint8_t* b, size_t width)
{
    const size_t lengthA = strnlen(reinterpret_cast<const char*>(a), width);
    const size_t lengthB = strnlen(reinterpret_cast<const char*>(b), width);
    const int common = std::memcmp(a, b, std::min(lengthA, lengthB));
    if (common != 0)
        return common;
    return lengthA < lengthB ? -1 : (lengthA > lengthB ? 1 : 0);
}

// -1, 0 or 1 as a's key is smaller than, equal to or larger than b's.
int CompareKeys(const ColumnKey& key, const FamilyMemberRecord& a, const FamilyMemberRecord& b)
{
    const uint8_t* fieldA = reinterpret_cast<const uint8_t*>(&a) + key.offset;
    const uint8_t* fieldB = reinterpret_cast<const uint8_t*>(&b) + key.offset;
    if (key.kind == KeyKind::Name)
        return CompareNames(fieldA, fieldB, key.width);
    const bool isSigned = key.kind == KeyKind::Signed;
    const int64_t valueA = NumberAt(fieldA, key.width, isSigned);
    const int64_t valueB = NumberAt(fieldB, key.width, isSigned);
    return valueA < valueB ? -1 : (valueA > valueB ? 1 : 0);
}

// A strict weak ordering: the local member goes before every other member, and among
// members that are equally local the key decides.
class MemberBefore {
public:
    MemberBefore(int column, uint64_t localId) : m_key(kColumnKeys[column]), m_localId(localId) {}

    bool operator()(const IFamilyMember* a, const IFamilyMember* b) const
    {
        if (a == nullptr || b == nullptr)
            return false;
        const bool aLocal = a->GetId() == m_localId;
        const bool bLocal = b->GetId() == m_localId;
        if (aLocal != bLocal)
            return aLocal;
        const int order = CompareKeys(m_key, *a->GetRecord(), *b->GetRecord());
        return m_key.largerFirst ? order > 0 : order < 0;
    }

private:
    ColumnKey m_key;
    uint64_t m_localId;
};

}  // namespace

bool IsSortColumn(int column) { return column >= kFirstSortColumn && column <= kLastSortColumn; }

void SortMemberList(std::vector<IFamilyMember*>& members, int column, bool descending, uint64_t localId)
{
    if (!IsSortColumn(column) || members.size() < 2)
        return;
    std::sort(members.begin(), members.end(), MemberBefore(column, localId));
    if (!descending)
        return;
    // The sort put the local member first when it is in the list; it stays there.
    const bool localFirst = members.front() != nullptr && members.front()->GetId() == localId;
    std::reverse(members.begin() + (localFirst ? 1 : 0), members.end());
}
