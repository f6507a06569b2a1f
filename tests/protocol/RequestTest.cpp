// The family requests as they leave the library: for every operation the carrier
// (protocol or relay route), the bytes at their offsets, and zero in every other byte of
// the record; then the arguments each operation refuses and the missing host modules.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HostEvents.h"
#include "support/FakeTransport.h"
#include "ModuleNames.h"
#include "protocol/FamilyProtocolHandler.h"
#include "support/FakeHost.h"

namespace {

using kinhall::testing::Bytes;
using kinhall::testing::FakeNetwork;
using kinhall::testing::FakeRelay;
using kinhall::testing::FakeSync;

Bytes U8(uint8_t value) { return {value}; }
// Low byte first, as multi-byte numbers lie in the record: U16(0x1234) gives 34 12. The shifts
// make the result independent of the byte order of the machine that runs the tests.
Bytes U16(uint16_t value) { return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)}; }
// Same order for four bytes: U32(0xA4A3A2A1) gives A1 A2 A3 A4.
Bytes U32(uint32_t value)
{
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 24)};
}
// Adds no terminating zero. RecordIs expects zero after the text anyway, so a record with leftover
// bytes behind its string still fails.
Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }
// Copies the elements exactly as they lie in memory, so unlike U32 it follows the machine's byte
// order. The length goes by sizeof(T): 255 dishes of 4 bytes give 1020 bytes, and an empty vector
// gives empty Bytes.
template <class T>
Bytes RawBytes(const std::vector<T>& values)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(values.data());
    return Bytes(bytes, bytes + values.size() * sizeof(T));
}

// One expected stretch of the record. The offset counts from the record's first byte and the
// length is that of the bytes, so {34, U8(3)} claims the single byte 34.
struct Field {
    size_t offset;
    Bytes bytes;
};
using Fields = std::vector<Field>;

// Takes the first list by value and extends that copy, leaving both operands unchanged. The order
// is kept, which matters if two fields overlap: RecordIs writes them in turn and the later one
// wins.
Fields operator+(Fields first, const Fields& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The whole record: the fields at their offsets, zero everywhere else.
::testing::AssertionResult RecordIs(const Bytes& actual, const Fields& fields)
{
    Bytes expected(kRequestRecordSize, 0);
    // Each field must end within kRequestRecordSize, since std::copy writes without a bounds
    // check.
    for (const Field& field : fields)
        std::copy(field.bytes.begin(), field.bytes.end(), expected.begin() + static_cast<long>(field.offset));
    // The sizes have to match before the loop below, which indexes both buffers up to
    // expected.size().
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "record of " << actual.size() << " bytes";
    auto failure = ::testing::AssertionFailure();
    int wrong = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (actual[i] == expected[i])
            continue;
        // All differences are counted but the first eight are described, which keeps the message
        // short when a whole block has shifted. The bytes are widened to int because a stream
        // would print a uint8_t as a character.
        if (++wrong <= 8)
            failure << "offset " << i << ": " << int {actual[i]} << ", want " << int {expected[i]} << "\n";
    }
    if (wrong == 0)
        return ::testing::AssertionSuccess();
    return failure << wrong << " bytes differ";
}

// An id whose halves and bytes all differ, so a swap or a cut shows.
constexpr uint32_t kIdLow = 0x44332211;
constexpr uint32_t kIdHigh = 0x88776655;
// The low half comes first and each half has its low byte first, so 0x44332211 and 0x88776655
// become the layout of one little-endian 64-bit number.
const Bytes kIdBytes {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};

// The four values hold sixteen different bytes, so a request that swaps two arguments or stores
// one too narrow fails at a definite offset.
constexpr uint32_t kA = 0xA4A3A2A1;
constexpr uint32_t kB = 0xB4B3B2B1;
constexpr uint32_t kC = 0xC4C3C2C1;
constexpr uint32_t kD = 0xD4D3D2D1;

// Both clock values are nonzero and differ from each other, so swapped times show, and neither can
// be mistaken for the zeros expected when the sync module is absent.
constexpr int kServerSeconds = 1700000000;
constexpr int kServerExtra = 77;

// GBK text of double-byte characters; the 31-byte name ends with a single-byte one.
std::string Gbk(int characters)
{
    std::string text;
    for (int i = 0; i < characters; ++i)
        text += "\xBC\xD2";
    return text;
}
// 15 * 2 + 1 = 31 bytes, the longest accepted name. In the CreateFamily record it fills bytes 2 to
// 32 and leaves byte 33 zero before the kind at 34.
const std::string kName31 = Gbk(15) + "A";
// 16 * 2 = 32 bytes, one over the limit that CreateFamily and ChangeFamilyName share. The limit
// counts bytes, not characters.
const std::string kName32 = Gbk(16);
// The longest text that SetNotice and SetDeclaration accept; it fills bytes 3 to 362 of the
// record. The next constant is one byte longer and must be refused.
const std::string kNotice360(360, 'n');
const std::string kNotice361(361, 'n');
// The longest accepted application text. It follows the eight id bytes and fills bytes 11 to 50.
const std::string kApplication40(40, 'a');
const std::string kApplication41(41, 'a');
// Formatting codes that must travel as they are.
const std::string kSpeech47 = "100% sure: %s%n%d%%" + std::string(47 - 19, 's');
// The literal in kSpeech47 has 19 bytes and 28 more are appended; this adds the 48th, which is
// refused. Constants in one file are initialised in order of definition, so kSpeech47 must stay
// above this line.
const std::string kSpeech48 = kSpeech47 + "!";

CommitItem Entry(uint32_t itemId, uint8_t cell, uint32_t count)
{
    CommitItem entry {};
    entry.itemId.set(itemId);
    entry.bag = 1;
    entry.cell = cell;
    entry.count.set(count);
    return entry;
}

// Numbers the entries so that each differs from the others: entry 0 has id 20200423, cell 0 and
// count 1000, and entry 225 has id 20200648, cell 225 and count 1225. The cell is one byte, so
// cells would repeat after 256 entries.
std::vector<CommitItem> Entries(int count)
{
    std::vector<CommitItem> entries;
    for (uint32_t i = 0; i < static_cast<uint32_t>(count); ++i)
        entries.push_back(Entry(20200423 + i, static_cast<uint8_t>(i), 1000 + i));
    return entries;
}

const std::vector<CommitItem> kTwoEntries = Entries(2);
// An entry takes 67 bytes and the list starts at byte 14, so 226 entries end at 14 + 226 * 67 =
// 15156. One more, as in kTooManyEntries, would end at 15223 and is refused.
const std::vector<CommitItem> kFullEntries = Entries(226);
const std::vector<CommitItem> kTooManyEntries = Entries(227);

// The fields of one hand-in entry that starts at `at` in the record.
Fields EntryAt(size_t at, uint32_t itemId, uint8_t cell, uint32_t count)
{
    // Within an entry the id is at 1, the bag at 13, the cell at 15 and the count at 17. With at =
    // 14 these land on 15, 27, 29 and 31. The gaps are left unnamed and so are expected to be
    // zero.
    return {{at + 1, U32(itemId)}, {at + 13, U8(1)}, {at + 15, U8(cell)}, {at + 17, U32(count)}};
}
// The second entry starts at 14 + 67 = 81, as entries follow one another without a gap. The values
// are the ones Entries(2) produces, written out here so that the expectation does not come from
// the same helper as the input.
const Fields kTwoEntryFields = EntryAt(14, 20200423, 0, 1000) + EntryAt(81, 20200424, 1, 1001);

// The index sits in the low bits, so a missing, repeated or reordered dish shows: the list runs
// 0xD15E0000, 0xD15E0001 and so on.
std::vector<uint32_t> Dishes(int count)
{
    std::vector<uint32_t> dishes;
    for (uint32_t i = 0; i < static_cast<uint32_t>(count); ++i)
        dishes.push_back(0xD15E0000u + i);
    return dishes;
}
const std::vector<uint32_t> kThreeDishes {kA, kB, kC};
// 255 is the most that the one-byte count at offset 3 can hold; 256 would wrap to 0. The 255
// dishes take bytes 4 to 1023.
const std::vector<uint32_t> kAllDishes = Dishes(255);
const std::vector<uint32_t> kTooManyDishes = Dishes(256);

enum class Carrier { kNetwork, kRelay };
// The number is read according to the carrier: Protocol(50) is compared with the protocol of the
// network request, Route(19) with the route of the relay request.
struct Via {
    Carrier carrier;
    int number;  // the protocol, or the route of a relay request
};
Via Protocol(int protocol) { return {Carrier::kNetwork, protocol}; }
Via Route(int route) { return {Carrier::kRelay, route}; }

using Call = std::function<int(IFamilyProtocolHandler&)>;

// The call takes the handler as a parameter, so one table serves the handlers of several tests,
// each started with different modules. The name goes into the trace of a failing case.
struct RequestCase {
    const char* name;
    Call call;
    Via via;
    Fields fields;
};

// The table is built on the first call, when the constants it copies from are already initialised,
// and is then shared. The tests with missing modules run over it too, so an operation added here
// is covered for those situations as well.
const std::vector<RequestCase>& Requests()
{
    using H = IFamilyProtocolHandler;
    // Records for protocol 50 and for the relay start with a two-byte number, often followed by a
    // one-byte sub-number; those for protocols 31 and 52 start with a single byte. Some operations
    // share a record: RequestFamilyRecord equals RequestFamilyData(1), and KickMember equals
    // SetMemberPosition 0, both on route 19, whereas positions 1 and 7 take route 20.
    // AcceptInvitation and RefuseInvitation differ in byte 19 alone.
    static const std::vector<RequestCase> cases {
        {"CreateFamily, 31-byte name", [](H& h) { return h.CreateFamily(kName31.c_str(), 3); }, Protocol(50),
         {{0, U16(1)}, {2, Text(kName31)}, {34, U8(3)}}},
        {"CreateFamily, kind 1", [](H& h) { return h.CreateFamily("Oak", 1); }, Protocol(50),
         {{0, U16(1)}, {2, Text("Oak")}, {34, U8(1)}}},
        {"InvitePlayer", [](H& h) { return h.InvitePlayer(kIdLow, kIdHigh); }, Protocol(50),
         {{0, U16(8)}, {2, U8(1)}, {3, kIdBytes}}},
        {"AcceptInvitation", [](H& h) { return h.AcceptInvitation(kA, kB, kC, kD); }, Protocol(50),
         {{0, U16(8)}, {2, U8(3)}, {3, U32(kA)}, {7, U32(kB)}, {11, U32(kC)}, {15, U32(kD)}, {19, U8(1)}}},
        {"RefuseInvitation", [](H& h) { return h.RefuseInvitation(kA, kB, kC, kD); }, Protocol(50),
         {{0, U16(8)}, {2, U8(3)}, {3, U32(kA)}, {7, U32(kB)}, {11, U32(kC)}, {15, U32(kD)}, {19, U8(2)}}},
        {"RequestFamilyData(1)", [](H& h) { return h.RequestFamilyData(1); }, Protocol(50), {{0, U16(10)}, {2, U8(1)}}},
        {"RequestFamilyData(2)", [](H& h) { return h.RequestFamilyData(2); }, Protocol(50), {{0, U16(10)}, {2, U8(2)}}},
        {"RequestFamilyRecord", [](H& h) { return h.RequestFamilyRecord(); }, Protocol(50), {{0, U16(10)}, {2, U8(1)}}},
        {"RequestMemberList", [](H& h) { return h.RequestMemberList(); }, Protocol(50), {{0, U16(10)}, {2, U8(2)}}},
        {"RequestFamilyExtraInfo", [](H& h) { return h.RequestFamilyExtraInfo(); }, Protocol(50),
         {{0, U16(28)}, {2, U8(11)}}},
        {"SetMemberPosition 0", [](H& h) { return h.SetMemberPosition(kIdLow, kIdHigh, 0); }, Route(19),
         {{0, U16(9)}, {2, kIdBytes}, {10, U8(0)}}},
        {"SetMemberPosition 1", [](H& h) { return h.SetMemberPosition(kIdLow, kIdHigh, 1); }, Route(20),
         {{0, U16(9)}, {2, kIdBytes}, {10, U8(1)}}},
        {"SetMemberPosition 7", [](H& h) { return h.SetMemberPosition(kIdLow, kIdHigh, 7); }, Route(20),
         {{0, U16(9)}, {2, kIdBytes}, {10, U8(7)}}},
        {"LeaveFamily", [](H& h) { return h.LeaveFamily(); }, Route(14), {{0, U16(4)}}},
        {"KickMember", [](H& h) { return h.KickMember(kIdLow, kIdHigh); }, Route(19),
         {{0, U16(9)}, {2, kIdBytes}, {10, U8(0)}}},
        {"SetNotice, 360 bytes", [](H& h) { return h.SetNotice(kNotice360.c_str()); }, Protocol(50),
         {{0, U16(5)}, {2, U8(2)}, {3, Text(kNotice360)}}},
        {"SetDeclaration", [](H& h) { return h.SetDeclaration("We ride at dawn"); }, Protocol(50),
         {{0, U16(5)}, {2, U8(3)}, {3, Text("We ride at dawn")}}},
        {"SetDeclaration, 360 bytes", [](H& h) { return h.SetDeclaration(kNotice360.c_str()); }, Protocol(50),
         {{0, U16(5)}, {2, U8(3)}, {3, Text(kNotice360)}}},
        {"RequestFamilyList", [](H& h) { return h.RequestFamilyList(); }, Protocol(50), {{0, U16(16)}}},
        {"RequestFamilyDetail", [](H& h) { return h.RequestFamilyDetail(kIdLow, kIdHigh); }, Protocol(50),
         {{0, U16(17)}, {2, kIdBytes}}},
        {"RequestFamilyDetail, only the high half set", [](H& h) { return h.RequestFamilyDetail(0, 1); },
         Protocol(50), {{0, U16(17)}, {6, U8(1)}}},
        {"ApplyJoinFamily", [](H& h) { return h.ApplyJoinFamily(kIdLow, kIdHigh); }, Protocol(50),
         {{0, U16(7)}, {2, U8(1)}, {3, kIdBytes}}},
        {"ApplyJoinFamilyWithText, 40 bytes",
         [](H& h) { return h.ApplyJoinFamilyWithText(kIdLow, kIdHigh, kApplication40.c_str()); }, Protocol(50),
         {{0, U16(7)}, {2, U8(2)}, {3, kIdBytes}, {11, Text(kApplication40)}}},
        {"CancelFamilyApplication", [](H& h) { return h.CancelFamilyApplication(kIdLow, kIdHigh); }, Protocol(50),
         {{0, U16(7)}, {2, U8(3)}, {3, kIdBytes}}},
        {"AcceptApplicant", [](H& h) { return h.AcceptApplicant(kIdLow, kIdHigh); }, Protocol(50),
         {{0, U16(7)}, {2, U8(6)}, {3, kIdBytes}, {11, U8(1)}}},
        {"RefuseApplicant", [](H& h) { return h.RefuseApplicant(kIdLow, kIdHigh); }, Protocol(50),
         {{0, U16(7)}, {2, U8(6)}, {3, kIdBytes}, {11, U8(2)}}},
        {"EnterTerritory", [](H& h) { return h.EnterTerritory(kIdLow, kIdHigh, kA); }, Protocol(50),
         {{0, U16(18)}, {2, kIdBytes}, {10, U32(kA)}}},
        {"SetFamilySettingPair", [](H& h) { return h.SetFamilySettingPair(0xA1, 0xB2); }, Protocol(50),
         {{0, U16(5)}, {2, U8(5)}, {4, U8(0xA1)}, {5, U8(0xB2)}}},
        {"AnswerQuestion", [](H& h) { return h.AnswerQuestion(kA, kB); }, Protocol(52),
         {{0, U8(3)}, {1, U32(kA)}, {5, U32(kB)}}},
        {"RequestToAnswer", [](H& h) { return h.RequestToAnswer(); }, Protocol(50), {{0, U16(23)}, {2, U8(2)}}},
        {"SetFamilySetting", [](H& h) { return h.SetFamilySetting(0xC3); }, Protocol(50),
         {{0, U16(5)}, {2, U8(4)}, {3, U8(0xC3)}}},
        {"RequestDineInfo", [](H& h) { return h.RequestDineInfo(); }, Protocol(50),
         {{0, U16(19)}, {2, U8(2)}, {3, U8(1)}}},
        {"SendDineChoice", [](H& h) { return h.SendDineChoice(kA); }, Protocol(50),
         {{0, U16(19)}, {2, U8(3)}, {3, U32(kA)}}},
        {"SelectDineDishes, 3", [](H& h) { return h.SelectDineDishes(3, kThreeDishes.data()); }, Protocol(50),
         {{0, U16(19)}, {2, U8(4)}, {3, U8(3)}, {4, U32(kA)}, {8, U32(kB)}, {12, U32(kC)}}},
        {"SelectDineDishes, none", [](H& h) { return h.SelectDineDishes(0, nullptr); }, Protocol(50),
         {{0, U16(19)}, {2, U8(4)}}},
        {"SelectDineDishes, 255", [](H& h) { return h.SelectDineDishes(255, kAllDishes.data()); }, Protocol(50),
         {{0, U16(19)}, {2, U8(4)}, {3, U8(255)}, {4, RawBytes(kAllDishes)}}},
        {"AnswerGuess", [](H& h) { return h.AnswerGuess(0x5A, 0x6B); }, Protocol(50),
         {{0, U16(19)}, {2, U8(7)}, {3, U8(0x5A)}, {4, U8(0x6B)}}},
        {"SetDineTime", [](H& h) { return h.SetDineTime({9, 20, 30}); }, Protocol(50),
         {{0, U16(19)}, {2, U8(1)}, {3, Bytes {9, 20, 30}}}},
        {"CommitDineStuff, 2 entries", [](H& h) { return h.CommitDineStuff(kTwoEntries.data(), 2, kA, 18); },
         Protocol(31),
         Fields {{0, U8(100)}, {1, U32(kA)}, {5, U8(41)}, {6, U8(36)}, {7, U32(18)}, {13, U8(2)}} + kTwoEntryFields},
        {"CommitDineStuff, none", [](H& h) { return h.CommitDineStuff(nullptr, 0, kA, 18); }, Protocol(31),
         {{0, U8(100)}, {1, U32(kA)}, {5, U8(41)}, {6, U8(36)}, {7, U32(18)}}},
        {"CommitMaterial, 2 entries", [](H& h) { return h.CommitMaterial(kTwoEntries.data(), 2, kB, 32); },
         Protocol(31),
         Fields {{0, U8(100)}, {1, U32(kB)}, {5, U8(41)}, {6, U8(41)}, {7, U32(32)}, {13, U8(2)}} + kTwoEntryFields},
        {"CommitMaterial, 226 entries, the most that fit",
         [](H& h) { return h.CommitMaterial(kFullEntries.data(), 226, kB, 32); }, Protocol(31),
         {{0, U8(100)}, {1, U32(kB)}, {5, U8(41)}, {6, U8(41)}, {7, U32(32)}, {13, U8(226)},
          {14, RawBytes(kFullEntries)}}},
        {"ExchangeMaterial", [](H& h) { return h.ExchangeMaterial(kA, kB, kC); }, Protocol(50),
         {{0, U16(22)}, {2, U8(8)}, {3, U32(kA)}, {7, U32(kB)}, {11, U32(kC)}}},
        {"SetTalkRoomId", [](H& h) { return h.SetTalkRoomId(kA); }, Protocol(50),
         {{0, U16(29)}, {2, U8(1)}, {3, U32(kA)}}},
        {"StartItemUpgrade", [](H& h) { return h.StartItemUpgrade(38963); }, Protocol(50),
         {{0, U16(22)}, {2, U8(1)}, {3, U32(38963)}}},
        {"RequestUpgradeData", [](H& h) { return h.RequestUpgradeData(); }, Protocol(50), {{0, U16(22)}, {2, U8(2)}}},
        {"StartHallUpgrade", [](H& h) { return h.StartHallUpgrade(); }, Protocol(50), {{0, U16(22)}, {2, U8(3)}}},
        {"RequestFriendValues", [](H& h) { return h.RequestFriendValues(); }, Protocol(50),
         {{0, U16(24)}, {2, U8(1)}}},
        {"CancelUpgrade", [](H& h) { return h.CancelUpgrade(38963); }, Protocol(50),
         {{0, U16(22)}, {2, U8(7)}, {3, U32(38963)}}},
        {"RequestMaterialSum", [](H& h) { return h.RequestMaterialSum(); }, Protocol(50), {{0, U16(22)}, {2, U8(9)}}},
        {"RequestWageInfo", [](H& h) { return h.RequestWageInfo(); }, Protocol(50), {{0, U16(21)}, {2, U8(2)}}},
        {"SetWageSetting", [](H& h) { return h.SetWageSetting(0xC3); }, Protocol(50),
         {{0, U16(21)}, {2, U8(1)}, {3, U8(0xC3)}}},
        {"ExchangeJade", [](H& h) { return h.ExchangeJade(kA); }, Protocol(50),
         {{0, U16(21)}, {2, U8(4)}, {3, U32(kA)}}},
        {"RequestClaimableWage", [](H& h) { return h.RequestClaimableWage(); }, Protocol(50),
         {{0, U16(21)}, {2, U8(3)}}},
        {"GiveFlower", [](H& h) { return h.GiveFlower(kIdLow, kIdHigh); }, Protocol(50),
         {{0, U16(25)}, {2, U8(1)}, {3, kIdBytes}}},
        {"SetStarSpeech, 47 bytes with format codes", [](H& h) { return h.SetStarSpeech(kSpeech47.c_str()); },
         Protocol(50), {{0, U16(25)}, {2, U8(4)}, {3, Text(kSpeech47)}}},
        {"DrawStarPortrait", [](H& h) { return h.DrawStarPortrait(); }, Protocol(50), {{0, U16(25)}, {2, U8(2)}}},
        {"RequestFamilyLamp", [](H& h) { return h.RequestFamilyLamp(13); }, Protocol(50), {{0, U16(26)}, {2, U8(13)}}},
        {"AddMemberUpperLimit", [](H& h) { return h.AddMemberUpperLimit(0x1234); }, Protocol(50),
         {{0, U16(31)}, {2, U8(1)}, {3, U16(0x1234)}}},
        {"ChangeFamilyName, 31 bytes", [](H& h) { return h.ChangeFamilyName(kName31); }, Route(46),
         {{0, U16(32)}, {2, Text(kName31)}}},
        {"AddOfficialSlot(1)", [](H& h) { return h.AddOfficialSlot(1); }, Protocol(50),
         {{0, U16(31)}, {2, U8(2)}, {3, U8(3)}, {4, U8(1)}}},
        {"AddOfficialSlot(2)", [](H& h) { return h.AddOfficialSlot(2); }, Protocol(50),
         {{0, U16(31)}, {2, U8(2)}, {3, U8(4)}, {4, U8(1)}}},
        {"AddOfficialSlot(3)", [](H& h) { return h.AddOfficialSlot(3); }, Protocol(50),
         {{0, U16(31)}, {2, U8(2)}, {3, U8(5)}, {4, U8(1)}}},
    };
    return cases;
}

// No carrier or bytes are listed because the outcome is the same throughout: a result of 0 and
// nothing sent.
struct RefusalCase {
    const char* name;
    Call call;
};

const std::vector<RefusalCase>& Refusals()
{
    using H = IFamilyProtocolHandler;
    // Many cases lie just outside a limit whose last valid value is in Requests: dish counts -1
    // and 256 around 0 to 255, or 227 entries after 226. A null list is refused with count 1 but
    // accepted with count 0. An id counts as 0 when both halves are 0; RequestFamilyDetail(0, 1)
    // is accepted.
    static const std::vector<RefusalCase> cases {
        {"CreateFamily, kind 0", [](H& h) { return h.CreateFamily("Oak", 0); }},
        {"CreateFamily, kind 4", [](H& h) { return h.CreateFamily("Oak", 4); }},
        {"CreateFamily, no name", [](H& h) { return h.CreateFamily(nullptr, 1); }},
        {"CreateFamily, 32-byte name", [](H& h) { return h.CreateFamily(kName32.c_str(), 1); }},
        {"RequestFamilyData(0)", [](H& h) { return h.RequestFamilyData(0); }},
        {"RequestFamilyData(3)", [](H& h) { return h.RequestFamilyData(3); }},
        {"SetMemberPosition 8", [](H& h) { return h.SetMemberPosition(kIdLow, kIdHigh, 8); }},
        {"SetMemberPosition -1", [](H& h) { return h.SetMemberPosition(kIdLow, kIdHigh, -1); }},
        // Its low byte is 0, which would remove the member.
        {"SetMemberPosition 256", [](H& h) { return h.SetMemberPosition(kIdLow, kIdHigh, 256); }},
        {"SetNotice, no text", [](H& h) { return h.SetNotice(nullptr); }},
        {"SetNotice, 361 bytes", [](H& h) { return h.SetNotice(kNotice361.c_str()); }},
        {"SetDeclaration, no text", [](H& h) { return h.SetDeclaration(nullptr); }},
        {"SetDeclaration, 361 bytes", [](H& h) { return h.SetDeclaration(kNotice361.c_str()); }},
        {"RequestFamilyDetail, id 0", [](H& h) { return h.RequestFamilyDetail(0, 0); }},
        {"ApplyJoinFamily, id 0", [](H& h) { return h.ApplyJoinFamily(0, 0); }},
        {"ApplyJoinFamilyWithText, id 0", [](H& h) { return h.ApplyJoinFamilyWithText(0, 0, "hello"); }},
        {"ApplyJoinFamilyWithText, no text", [](H& h) { return h.ApplyJoinFamilyWithText(kIdLow, kIdHigh, nullptr); }},
        {"ApplyJoinFamilyWithText, 41 bytes",
         [](H& h) { return h.ApplyJoinFamilyWithText(kIdLow, kIdHigh, kApplication41.c_str()); }},
        {"CancelFamilyApplication, id 0", [](H& h) { return h.CancelFamilyApplication(0, 0); }},
        {"AcceptApplicant, id 0", [](H& h) { return h.AcceptApplicant(0, 0); }},
        {"RefuseApplicant, id 0", [](H& h) { return h.RefuseApplicant(0, 0); }},
        {"SelectDineDishes, count -1", [](H& h) { return h.SelectDineDishes(-1, kThreeDishes.data()); }},
        {"SelectDineDishes, count 256", [](H& h) { return h.SelectDineDishes(256, kTooManyDishes.data()); }},
        {"SelectDineDishes, no list", [](H& h) { return h.SelectDineDishes(1, nullptr); }},
        {"CommitDineStuff, count -1", [](H& h) { return h.CommitDineStuff(kTwoEntries.data(), -1, kA, 18); }},
        {"CommitDineStuff, 227 entries", [](H& h) { return h.CommitDineStuff(kTooManyEntries.data(), 227, kA, 18); }},
        {"CommitDineStuff, no list", [](H& h) { return h.CommitDineStuff(nullptr, 1, kA, 18); }},
        {"CommitMaterial, count -1", [](H& h) { return h.CommitMaterial(kTwoEntries.data(), -1, kA, 32); }},
        {"CommitMaterial, 227 entries", [](H& h) { return h.CommitMaterial(kTooManyEntries.data(), 227, kA, 32); }},
        {"CommitMaterial, no list", [](H& h) { return h.CommitMaterial(nullptr, 1, kA, 32); }},
        {"SetStarSpeech, no text", [](H& h) { return h.SetStarSpeech(nullptr); }},
        {"SetStarSpeech, 48 bytes", [](H& h) { return h.SetStarSpeech(kSpeech48.c_str()); }},
        {"ChangeFamilyName, 32 bytes", [](H& h) { return h.ChangeFamilyName(kName32); }},
        {"AddOfficialSlot(0)", [](H& h) { return h.AddOfficialSlot(0); }},
        {"AddOfficialSlot(4)", [](H& h) { return h.AddOfficialSlot(4); }},
    };
    return cases;
}

// Bit flags for StartWith, so a test leaves a module out by naming the others: kRelay | kSync is 6
// and lacks the network.
enum HostModules { kNetwork = 1, kRelay = 2, kSync = 4, kAllModules = kNetwork | kRelay | kSync };

// The handler starts out knowing the host but none of its modules. A test calls StartWith, makes
// requests on the handler and then reads what the network and relay fakes have recorded.
class RequestTest : public ::testing::Test {
protected:
    RequestTest()
    {
        handler.Init(&host.kernel, &host.manager);
        sync.seconds = kServerSeconds;
        sync.extra = kServerExtra;
    }

    // Registers the chosen host modules and lets the handler find them.
    void StartWith(int modules)
    {
        if (modules & kNetwork)
            host.manager.Add(module_names::kNetwork, &network);
        if (modules & kRelay)
            host.manager.Add(module_names::kRelay, &relay);
        if (modules & kSync)
            host.manager.Add(module_names::kSync, static_cast<IModule*>(&sync));
        // Must come after the Add calls, because the handler looks its modules up when this event
        // arrives. Registration alone is not enough, as the connection test at the end shows.
        Deliver(host_events::kAllModulesCreated);
    }

    // Returns the handler's own result. The event carries just a category and an id; its other
    // members keep their initial values.
    int Deliver(HostEvent delivered)
    {
        SystemEvent event;
        event.category = delivered.category;
        event.id = delivered.id;
        return handler.OnEvent(&event);
    }

    // Lets the next case count its requests from zero. Registered modules and the result settings
    // of the fakes stay as they are.
    void Forget()
    {
        network.sent.clear();
        relay.sent.clear();
    }

    // Looks at both carriers, so a request diverted to the other one also counts as sent.
    bool NothingSent() const { return network.sent.empty() && relay.sent.empty(); }

    kinhall::testing::FakeHost host;
    FakeNetwork network;
    FakeRelay relay;
    FakeSync sync;
    // Declared last and therefore destroyed first, while the host it was initialised with and the
    // fakes still exist.
    CFamilyProtocolHandler handler;
};

// Besides the bytes, this checks that the other carrier stayed silent and that the parameters sent
// along with the record are the same for all requests of one carrier.
TEST_F(RequestTest, EveryOperationHandsOverItsWholeRecord)
{
    StartWith(kAllModules);
    for (const RequestCase& request : Requests()) {
        SCOPED_TRACE(request.name);
        Forget();
        const int result = request.call(handler);
        if (request.via.carrier == Carrier::kNetwork) {
            // Has to be fatal, since front() on an empty list is undefined. It ends the whole
            // test, so the cases after a request that was not sent do not run.
            ASSERT_EQ(network.sent.size(), 1u);
            EXPECT_TRUE(relay.sent.empty());
            const auto& sent = network.sent.front();
            EXPECT_EQ(result, 1);
            EXPECT_EQ(sent.protocol, request.via.number);
            EXPECT_EQ(sent.reserved, 0);
            EXPECT_EQ(sent.timeout, 10000);
            // The times come from the sync module, the seconds first and the extra value second.
            EXPECT_EQ(sent.time1, kServerSeconds);
            EXPECT_EQ(sent.time2, kServerExtra);
            EXPECT_TRUE(RecordIs(sent.bytes, request.fields));
        } else {
            ASSERT_EQ(relay.sent.size(), 1u);
            EXPECT_TRUE(network.sent.empty());
            const auto& sent = relay.sent.front();
            EXPECT_EQ(result, 1);
            EXPECT_EQ(sent.route, request.via.number);
            // Relay requests name a protocol beside the route, and it is 50 whichever route is
            // taken.
            EXPECT_EQ(sent.protocol, 50);
            EXPECT_EQ(sent.flags, 1);
            EXPECT_EQ(sent.r1, -1);
            EXPECT_EQ(sent.r2, -1);
            EXPECT_TRUE(RecordIs(sent.bytes, request.fields));
        }
    }
}

// All modules are present, so the 0 stems from the arguments and not from a missing carrier.
// Looking at the fakes as well catches an operation that sends its record first and reports
// failure afterwards.
TEST_F(RequestTest, RefusedArgumentsSendNothing)
{
    StartWith(kAllModules);
    for (const RefusalCase& refusal : Refusals()) {
        SCOPED_TRACE(refusal.name);
        Forget();
        EXPECT_EQ(refusal.call(handler), 0);
        EXPECT_TRUE(NothingSent());
    }
}

// Operations that belong to the network must report 0 and may not fall back to the relay, which
// the expected count of 0 checks. The relay operations must work as before.
TEST_F(RequestTest, WithoutNetworkOnlyTheRelayRequestsGoOut)
{
    StartWith(kRelay | kSync);
    for (const RequestCase& request : Requests()) {
        SCOPED_TRACE(request.name);
        Forget();
        const bool relayed = request.via.carrier == Carrier::kRelay;
        EXPECT_EQ(request.call(handler), relayed ? 1 : 0);
        EXPECT_EQ(relay.sent.size(), relayed ? 1u : 0u);
    }
}

// The reverse case: a relay request such as LeaveFamily has to fail rather than travel by
// protocol, although the network is there to take it.
TEST_F(RequestTest, WithoutRelayTheRelayRequestsAreNotSentAnotherWay)
{
    StartWith(kNetwork | kSync);
    for (const RequestCase& request : Requests()) {
        if (request.via.carrier != Carrier::kRelay)
            continue;
        SCOPED_TRACE(request.name);
        Forget();
        EXPECT_EQ(request.call(handler), 0);
        EXPECT_TRUE(NothingSent());
    }
}

// The clock is optional. The request still succeeds, with 0 for both times in place of 1700000000
// and 77.
TEST_F(RequestTest, WithoutServerClockRequestsGoOutWithZeroTimes)
{
    StartWith(kNetwork | kRelay);
    EXPECT_EQ(handler.RequestFamilyList(), 1);
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent[0].time1, 0);
    EXPECT_EQ(network.sent[0].time2, 0);
}

// The carriers signal failure in opposite ways: a network result of 1 and a relay result of 0 both
// have to come back from the handler as 0.
TEST_F(RequestTest, TransportFailuresAreReported)
{
    StartWith(kAllModules);
    network.result = 1;
    EXPECT_EQ(handler.RequestFamilyList(), 0);
    relay.result = 0;
    EXPECT_EQ(handler.LeaveFamily(), 0);
    // The fakes record a request even when they report failure. One record on each side shows that
    // neither call was repeated and that neither moved to the other carrier.
    EXPECT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(relay.sent.size(), 1u);
}

TEST_F(RequestTest, ConnectionAsksForTheFamilyRecordOnceTheNetworkIsFound)
{
    // The network is registered but the handler has not looked it up yet, so the connection event
    // is accepted and sends nothing.
    host.manager.Add(module_names::kNetwork, &network);
    EXPECT_EQ(Deliver(host_events::kConnected), 0);
    EXPECT_TRUE(network.sent.empty());

    StartWith(kNetwork);
    EXPECT_EQ(Deliver(host_events::kConnected), 0);
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent[0].protocol, 50);
    // The bytes 0a 00 are the two-byte number 10 and 01 is the sub-number, the same record as for
    // RequestFamilyRecord in the table.
    EXPECT_TRUE(RecordIs(network.sent[0].bytes, {{0, Bytes {0x0a, 0x00, 0x01}}}));
}

}  // namespace
