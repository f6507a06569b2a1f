#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ModelHost.h"
#include "RecordBuilder.h"
#include "model/FamilyMember.h"
#include "model/MemberOrdering.h"

namespace kinhall::testing {
namespace {

// The flag picks both the count and the accessor, so the loop's bound and its index belong to the
// same list.
std::vector<uint64_t> Ids(IFamily& family, bool online)
{
    std::vector<uint64_t> ids;
    const int count = online ? family.GetOnlineMemberCount() : family.GetMemberCount();
    for (int i = 0; i < count; ++i)
        ids.push_back((online ? family.GetOnlineMemberAt(i) : family.GetMemberAt(i))->GetId());
    return ids;
}

template <auto Field, class T>
void Set(FamilyMemberRecord& record, int64_t key)
{
    auto& field = record.*Field;
    if constexpr (std::is_arithmetic_v<std::remove_reference_t<decltype(field)>>)
        field = static_cast<T>(key);
    else
        field.set(static_cast<T>(key));
}

// The key is an index into the names, not a value, so it must be 0, 1 or 2. "Ab" is the start of
// "Abe", which makes the shorter name the smaller one.
void SetName(FamilyMemberRecord& record, int64_t key)
{
    // Unsigned bytes: a GBK lead byte sorts after every ASCII letter.
    const char* names[] = {"Ab", "Abe", "\xb0\xa1"};
    FillText(record.name, names[key]);
}

struct ColumnCase {
    int column;
    void (*set)(FamilyMemberRecord&, int64_t);
    // 64 bits hold negative keys as well as unsigned ones such as 0xFFFFFFFF, until Set narrows
    // them to the type of the field.
    std::array<int64_t, 3> keys;  // in the column's base order
};

// Base order runs from small to large except for gender and position, whose keys fall. Many keys
// sit on both sides of the sign bit: read as signed, 0x80000000 in column 7 would come before 5.
// The warScore keys catch a comparison by subtraction, as 7 - INT32_MIN does not fit an int.
const ColumnCase kColumns[] = {
    {1, SetName, {0, 1, 2}},
    {2, Set<&FamilyMemberRecord::gender, int8_t>, {2, 1, 0}},
    {3, Set<&FamilyMemberRecord::level, int16_t>, {-2, 5, 300}},
    {4, Set<&FamilyMemberRecord::job, int8_t>, {-1, 1, 3}},
    {5, Set<&FamilyMemberRecord::position, int8_t>, {7, 2, 0}},
    {6, Set<&FamilyMemberRecord::mapId, int32_t>, {-7, 3, 100000}},
    {7, Set<&FamilyMemberRecord::column7, uint32_t>, {5, 0x7FFFFFFF, 0x80000000}},
    {8, Set<&FamilyMemberRecord::column8, uint32_t>, {0, 1, 0xFFFFFFFF}},
    {9, Set<&FamilyMemberRecord::column9, uint32_t>, {1, 0x80000000, 0xFFFFFFFF}},
    {10, Set<&FamilyMemberRecord::column10, uint16_t>, {1, 0x7FFF, 0x8000}},
    {11, Set<&FamilyMemberRecord::column11, uint16_t>, {2, 3, 0xFFFF}},
    {12, Set<&FamilyMemberRecord::column12, uint32_t>, {7, 8, 0x90000000}},
    {13, Set<&FamilyMemberRecord::column13, uint16_t>, {0, 0x100, 0xF000}},
    {14, Set<&FamilyMemberRecord::column14, int32_t>, {-5, 0, 5}},
    {15, Set<&FamilyMemberRecord::column15Time, int32_t>, {-100, 0, 1262289600}},
    {16, Set<&FamilyMemberRecord::lastOnline, uint32_t>, {1, 0x7FFFFFFF, 0xFFFFFFF0}},
    {17, Set<&FamilyMemberRecord::column17, uint16_t>, {1, 2, 0x8001}},
    {18, Set<&FamilyMemberRecord::column18, uint8_t>, {1, 0x7F, 0x80}},
    {19, Set<&FamilyMemberRecord::column19, uint8_t>, {0, 0x80, 0xFF}},
    {20, Set<&FamilyMemberRecord::warScore, int32_t>, {INT32_MIN, -1, 7}},
};

// Members 11, 12 and 13 hold the column's keys in base order; the local member holds
// none and stays on top both ways.
TEST(MemberOrdering, EveryColumnSortsBothWaysBelowTheLocalMember)
{
    for (const ColumnCase& c : kColumns) {
        // A new host for each column makes the first pick below the first one this family sees. It
        // is destroyed at the end of the pass, before the next one is built, as ModelHost demands.
        ModelHost host;
        auto member = [&](uint64_t id, int keyIndex) {
            FamilyMemberRecord record = MakeMember({.id = id, .online = true});
            // The key goes in after MakeMember, which writes name, position, level and lastOnline
            // itself and would overwrite it.
            c.set(record, c.keys[keyIndex]);
            return record;
        };
        // The given order is 13, local, 11, 12. It matches neither expected list, so an unsorted
        // list fails both checks. The built record is a temporary that lives until the end of this
        // statement.
        host.family->SetFamilyRecord(FamilyRecordBuilder()
                                         .Member(member(13, 2))
                                         .Member(MakeMember({.id = kLocalPlayerId, .online = true}))
                                         .Member(member(11, 0))
                                         .Member(member(12, 1))
                                         .Build()
                                         .get());

        host.family->SetSortColumn(c.column);
        const std::vector<uint64_t> reversed = {kLocalPlayerId, 13, 12, 11};
        EXPECT_EQ(Ids(*host.family, false), reversed) << "column " << c.column;
        EXPECT_EQ(Ids(*host.family, true), reversed) << "column " << c.column;

        host.family->SetSortColumn(c.column);
        const std::vector<uint64_t> base = {kLocalPlayerId, 11, 12, 13};
        EXPECT_EQ(Ids(*host.family, false), base) << "column " << c.column;
        EXPECT_EQ(Ids(*host.family, true), base) << "column " << c.column;
    }
}

FamilyMemberRecord WithLevel(uint64_t id, int level) { return MakeMember({.id = id, .level = level}); }

TEST(MemberOrdering, WithoutTheLocalMemberTheWholeListTurnsAround)
{
    ModelHost host;
    // None of the members has id 99, so no one is held at the top and all three take part in the
    // sort.
    host.localPlayer.roleId = 99;
    host.family->SetFamilyRecord(
        FamilyRecordBuilder().Member(WithLevel(12, 20)).Member(WithLevel(11, 10)).Member(WithLevel(13, 30)).Build().get());

    // The first pick puts larger levels first: 30, 20, 10, which are members 13, 12 and 11.
    host.family->SetSortColumn(3);

    EXPECT_EQ(Ids(*host.family, false), (std::vector<uint64_t> {13, 12, 11}));
}

TEST(MemberOrdering, TheLocalMemberMovesUpFromSecondPlace)
{
    ModelHost host;
    host.family->SetFamilyRecord(FamilyRecordBuilder().Member(WithLevel(11, 1)).Build().get());

    // No column has been picked here, and the local member arrives when 11 already holds the first
    // place.
    host.family->AddMember(WithLevel(kLocalPlayerId, 50));

    EXPECT_EQ(Ids(*host.family, false), (std::vector<uint64_t> {kLocalPlayerId, 11}));
}

TEST(MemberOrdering, EachColumnKeepsItsOwnDirection)
{
    ModelHost host;
    host.family->SetFamilyRecord(FamilyRecordBuilder()
                                     .Member({.id = 11, .position = 5, .level = 10})
                                     .Member({.id = 12, .position = 4, .level = 30})
                                     .Member({.id = 13, .position = 2, .level = 20})
                                     .Build()
                                     .get());

    // Levels now run 30, 20, 10. The first pick of column 5 then puts small positions first: 2, 4,
    // 5, hence 13, 12, 11. A direction shared by the columns would already have turned at that
    // pick and given 11, 12, 13. The second pick of column 3 turns its own direction to 10, 20,
    // 30, hence 11, 13, 12.
    host.family->SetSortColumn(3);
    host.family->SetSortColumn(5);
    EXPECT_EQ(Ids(*host.family, false), (std::vector<uint64_t> {13, 12, 11}));
    host.family->SetSortColumn(3);
    EXPECT_EQ(Ids(*host.family, false), (std::vector<uint64_t> {11, 13, 12}));
}

TEST(MemberOrdering, ColumnsOutside1To20AreIgnored)
{
    ModelHost host;
    host.family->SetFamilyRecord(
        FamilyRecordBuilder().Member(WithLevel(12, 20)).Member(WithLevel(11, 10)).Build().get());
    host.family->SetSortColumn(3);
    const std::vector<uint64_t> byLevelDown = {12, 11};
    ASSERT_EQ(Ids(*host.family, false), byLevelDown);

    // 0 and 21 are the nearest numbers outside the range; the other two lie further off on either
    // side.
    for (int column : {0, 21, -1, 1000}) {
        host.family->SetSortColumn(column);
        // Id 11 is already listed and its record is the same, so the list must stay at two
        // members. Reading it after this update also covers a bad column that was remembered
        // without showing at once.
        host.family->AddMember(WithLevel(11, 10));
        EXPECT_EQ(Ids(*host.family, false), byLevelDown) << column;
    }
}

// Members with equal keys keep the order they had, both ways: a list in order does not
// change when it is sorted again, and the order a member update or the office rows show
// is the one a stable sort of the members with the plain comparison of their keys gives.
TEST(MemberOrdering, EqualKeysKeepTheirOrderBothWays)
{
    constexpr int kMembers = 300;
    // Owns the members, while the lists below hold bare pointers to them. The pointers stay good
    // when this vector grows, because the objects themselves do not move.
    std::vector<std::unique_ptr<CFamilyMember>> owned;
    std::vector<IFamilyMember*> members;
    for (int i = 0; i < kMembers; ++i) {
        const char* names[] = {"Ann", "Anna", "Bo", "\xb0\xa1", ""};
        const uint64_t id = i == 150 ? kLocalPlayerId : 1000 + static_cast<uint64_t>(i);
        owned.push_back(std::make_unique<CFamilyMember>());
        // The 300 members share five names, eight positions and four levels, so long runs of equal
        // keys arise. The multipliers spread the values, so neighbours differ: levels go 0, 3, 2,
        // 1 and start again.
        owned.back()->Init(
            MakeMember({.id = id, .name = names[i * 7 % 5], .position = i * 5 % 8, .level = i * 11 % 4}));
        members.push_back(owned.back().get());
    }
    // From index 100 on the ids now fall instead of rise, so a sort that settled ties by id would
    // not pass.
    std::reverse(members.begin() + 100, members.end());

    struct PlainCase {
        int column;
        // True where the base order starts with the largest key, as for position.
        bool largerFirst;
        int (*compare)(const IFamilyMember&, const IFamilyMember&);
    };
    const PlainCase cases[] = {
        {1, false,
         [](const IFamilyMember& a, const IFamilyMember& b) {
             return std::strcmp(a.GetName(), b.GetName());  // unsigned bytes, like the list
         }},
        {3, false, [](const IFamilyMember& a, const IFamilyMember& b) { return a.GetLevel() - b.GetLevel(); }},
        {5, true, [](const IFamilyMember& a, const IFamilyMember& b) { return a.GetPosition() - b.GetPosition(); }},
    };
    for (const PlainCase& c : cases) {
        for (bool descending : {false, true}) {
            std::vector<IFamilyMember*> expected = members;
            // The local member comes first in both directions, so that test stands ahead of the
            // direction. Both final comparisons are strict, so equal keys give false either way
            // and keep their order; turning an ascending result around would reverse them.
            std::stable_sort(expected.begin(), expected.end(), [&](const IFamilyMember* a, const IFamilyMember* b) {
                const bool aLocal = a->GetId() == kLocalPlayerId;
                if (aLocal != (b->GetId() == kLocalPlayerId))
                    return aLocal;
                const int order = c.compare(*a, *b);
                // Position with descending false gives true != false, so the larger one leads;
                // with descending true the smaller one leads.
                return c.largerFirst != descending ? order > 0 : order < 0;
            });

            std::vector<IFamilyMember*> sorted = members;
            SortMemberList(sorted, c.column, descending, kLocalPlayerId);
            EXPECT_EQ(sorted, expected) << "column " << c.column << (descending ? " descending" : "");
            // Sorts the sorted list once more, which must leave every pointer where it is.
            SortMemberList(sorted, c.column, descending, kLocalPlayerId);
            EXPECT_EQ(sorted, expected) << "sorted again: column " << c.column << (descending ? " descending" : "");
        }
    }
}

// The name sort looks past what all names start with; names that differ only far in,
// or not at all, must still come out as a stable sort of the whole names puts them.
TEST(MemberOrdering, NamesThatStartAlikeSortByAllTheirBytes)
{
    // All the names share their first seven bytes and then part at offsets 7, 15, 16, 23, 24 or
    // 30. The bare seven-byte name ends where the others go on, and two names occur twice to bring
    // in ties.
    const std::string start(30, 'n');
    const std::vector<std::string> names = {
        start.substr(0, 7) + "b",  start.substr(0, 7) + "a",  start.substr(0, 15) + "b", start.substr(0, 15) + "a",
        start.substr(0, 16) + "z", start.substr(0, 16) + "\xb0", start.substr(0, 23) + "b", start.substr(0, 23) + "a",
        start.substr(0, 24) + "y", start.substr(0, 24) + "x", start + "b", start + "a", start, start,
        start.substr(0, 7),        start.substr(0, 7) + "b",
    };
    std::vector<std::unique_ptr<CFamilyMember>> owned;
    std::vector<IFamilyMember*> members;
    for (size_t i = 0; i < names.size(); ++i) {
        owned.push_back(std::make_unique<CFamilyMember>());
        owned.back()->Init(MakeMember({.id = 1000 + i, .name = names[i].c_str()}));
        members.push_back(owned.back().get());
    }
    for (bool descending : {false, true}) {
        std::vector<IFamilyMember*> expected = members;
        std::stable_sort(expected.begin(), expected.end(), [descending](const IFamilyMember* a, const IFamilyMember* b) {
            const int order = std::strcmp(a->GetName(), b->GetName());
            return descending ? order > 0 : order < 0;
        });
        std::vector<IFamilyMember*> sorted = members;
        // The comparison above has no rule for the local member, so it matches only while none of
        // the ids 1000 to 1015 is kLocalPlayerId.
        SortMemberList(sorted, 1, descending, kLocalPlayerId);
        EXPECT_EQ(sorted, expected) << (descending ? "descending" : "ascending");
    }
}

}  // namespace
}  // namespace kinhall::testing
