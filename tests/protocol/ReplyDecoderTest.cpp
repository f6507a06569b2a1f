// The protocol-event publisher: reply bytes in, the tip and one event out.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "HostEvents.h"
#include "ModuleNames.h"
#include "exports/Factories.h"
#include "protocol/FamilyEventRecorders.h"
#include "protocol/FamilyReply.h"
#include "support/FakeHost.h"

namespace kinhall::testing {
namespace {

using Bytes = std::vector<uint8_t>;

// Long enough for the largest layout any reply carries (the family record from byte 4).
constexpr size_t kLongReply = 4 + sizeof(FamilyRecord);

// A reply whose bytes after the framing follow a pattern, so that a copy taken from the
// wrong offset or of the wrong length shows.
Bytes MakeReply(int16_t result, uint8_t operation, const std::vector<std::pair<size_t, uint8_t>>& fixed = {},
                size_t size = kLongReply)
{
    // The size may be smaller than the framing, which is why each framing byte below has its own
    // check.
    Bytes reply(size);
    // The factor 37 is odd, so the low byte takes all 256 values before it repeats and
    // neighbouring bytes differ. Byte 3 is 122 and byte 4 is 159, so a read that is off by one
    // gives another value.
    for (size_t i = 0; i < size; ++i)
        reply[i] = static_cast<uint8_t>(i * 37 + 11);
    // The result is stored low byte first. The cast keeps the bit pattern of negative results: -2
    // is 0xFFFE and is written as FE FF.
    const uint16_t rawResult = static_cast<uint16_t>(result);
    if (size > 0)
        reply[0] = static_cast<uint8_t>(rawResult & 0xFF);
    if (size > 1)
        reply[1] = static_cast<uint8_t>(rawResult >> 8);
    if (size > 2)
        reply[2] = operation;
    // Applied last, so these bytes win over both the pattern and the framing. Offsets are not
    // checked against the size; the caller must keep them inside the reply.
    for (const auto& [offset, value] : fixed)
        reply[offset] = value;
    return reply;
}

// Copies the bytes instead of casting the pointer, since the offset need not be aligned for a
// uint32_t. The caller makes sure that four bytes are there.
uint32_t U32At(const Bytes& reply, size_t offset)
{
    uint32_t value;
    std::memcpy(&value, reply.data() + offset, sizeof value);
    return value;
}

// Creates the publisher on a fake host, feeds it replies as host events and lets two recording
// listeners show what came out. Creation is left to Start and not done in SetUp, so a test can
// first change the host or register its listeners in another order.
class ReplyDecoderTest : public ::testing::Test {
protected:
    void SetUp() override { host.manager.Add(module_names::kRemind, &remind); }

    void Start()
    {
        publisher = CreateFamilyProtocolHandlerEventPublisher(&host.kernel, &host.manager,
                                                              module_names::kProtocolEventPublisher);
        ASSERT_NE(publisher, nullptr);
        // Sent before the listeners are added and before any reply, as the host's start-up event.
        Deliver(host_events::kAllModulesCreated, 0, 0);
        auto* events = dynamic_cast<IEventPublisher<IFamilyProtocolHandlerEvent>*>(publisher);
        ASSERT_NE(events, nullptr);
        // Two listeners show that an event reaches more than the first one. They are called in
        // this order.
        events->AddListener(&first, 0);
        events->AddListener(&second, 0);
    }

    void TearDown() override
    {
        // The pointer is still null if the publisher was never created.
        if (publisher != nullptr)
            publisher->Destroy();
    }

    // Builds one host event and hands it over directly, so everything it causes has happened by
    // the time this returns.
    void Deliver(HostEvent delivered, intptr_t p2, intptr_t p3)
    {
        SystemEvent event;
        event.category = delivered.category;
        event.id = delivered.id;
        event.param2 = p2;
        event.param3 = p3;
        dynamic_cast<IEventListener*>(publisher)->OnEvent(&event);
    }

    // The message address travels in param2 and its length in param3. The reply must stay alive
    // while a test compares recorded pointers with it.
    void DeliverReply(const Bytes& reply)
    {
        Deliver(host_events::kProtocolMessage, reinterpret_cast<intptr_t>(reply.data()),
                static_cast<intptr_t>(reply.size()));
    }

    FakeHost host;
    RecordingRemind remind;
    IModule* publisher = nullptr;
    RecordingProtocolListener first;
    RecordingProtocolListener second;
};

// How the expected argument of an event is worked out from the reply bytes.
enum class Arg { None, Result, Value, IdHalves, Byte, Record, Pointer, Text };

// One reply and the event it should cause. The trailing fields have defaults, so a row for an
// event without arguments can stop after the name.
struct RouteCase {
    int16_t result;
    uint8_t operation;
    std::vector<std::pair<size_t, uint8_t>> fixed;  // the bytes that choose the route
    const char* event;  // null: no event
    Arg arg = Arg::None;
    // Counted from the start of the reply, framing included. In this table 3 is the first byte
    // after the operation, and 4 or 5 skips the bytes that lead up to the data.
    size_t offset = 0;  // where in the reply the argument comes from
    size_t size = 0;    // of a record
};

constexpr int16_t kOk = 0;
// Its bytes are 25 56 in reply order. They differ, so a result read in the wrong byte order would
// show.
constexpr int16_t kFailed = 22053;

// Labels a failing row, for instance "result 0 op 8 [3]=4 [12]=1".
std::string Describe(const RouteCase& c)
{
    std::string text = "result " + std::to_string(c.result) + " op " + std::to_string(c.operation);
    for (const auto& [offset, value] : c.fixed)
        text += " [" + std::to_string(offset) + "]=" + std::to_string(value);
    return text;
}

// Recomputes the argument from the reply itself, so the table needs only a kind, an offset and
// sometimes a size.
void ExpectArgument(const RouteCase& c, const Bytes& reply, const ProtocolCall& call)
{
    switch (c.arg) {
    case Arg::None: EXPECT_TRUE(call.values.empty() && call.record.empty() && call.pointer == nullptr); break;
    case Arg::Result: EXPECT_EQ(call.values, std::vector<int64_t>{c.result}); break;
    // The value is compared as a signed 32-bit number, the type the listener receives.
    case Arg::Value: EXPECT_EQ(call.values, std::vector<int64_t>{static_cast<int32_t>(U32At(reply, c.offset))}); break;
    case Arg::IdHalves:
        // The halves are two unsigned words in a row. In a patterned reply the one at byte 8 is
        // 0xA27D5833; its top bit is set, so a signed read would come out negative and fail.
        EXPECT_EQ(call.values, (std::vector<int64_t>{U32At(reply, c.offset), U32At(reply, c.offset + 4)}));
        break;
    // The byte is read as unsigned: the patterned byte 4 must arrive as 159, not as -97.
    case Arg::Byte: EXPECT_EQ(call.values, std::vector<int64_t>{reply[c.offset]}); break;
    case Arg::Record:
        // Comparing whole vectors checks the length too, so a record struct of the wrong size
        // fails here.
        EXPECT_EQ(call.record, Bytes(reply.begin() + c.offset, reply.begin() + c.offset + c.size));
        break;
    // For a reply this long the listener must get an address inside the reply itself, not one in a
    // copy.
    case Arg::Pointer: EXPECT_EQ(call.pointer, reply.data() + c.offset); break;
    case Arg::Text: {
        const char* text = reinterpret_cast<const char*>(reply.data() + c.offset);
        // The text ends at the first zero byte or after 360 bytes. The pattern has its first zero
        // at byte 145, so a text starting at byte 4 is 141 characters long.
        EXPECT_EQ(call.text, std::string(text, strnlen(text, 360)));
        break;
    }
    }
}

// Sends every row through one publisher, so a row would also fail if something were left over from
// the row before.
TEST_F(ReplyDecoderTest, EachReplyGivesItsTipAndOneEventToEveryListener)
{
    // Bytes 0 and 1 hold the result and byte 2 the operation. Some operations are split further by
    // byte 3, and the invitation answer also by byte 12. Rows with an empty list leave those bytes
    // to the pattern.
    const std::vector<RouteCase> cases = {
        // Successes.
        {kOk, 1, {}, "OnFamilyCreated"},
        {kOk, 2, {}, "OnRemovedFromFamily"},
        {kOk, 3, {}, "OnFamilyInfoUpdate", Arg::Record, 3, 414},
        {kOk, 6, {}, "OnFamilyBulkRecord", Arg::Record, 3, 3469},
        {kOk, 7, {{3, 1}}, "OnApplyJoinFamilyResult", Arg::Pointer, 3},
        {kOk, 7, {{3, 2}}, "OnApplyJoinFamilyWithTextResult", Arg::Pointer, 3},
        {kOk, 7, {{3, 4}}, "OnApplicantAdded", Arg::Pointer, 3},
        {kOk, 7, {{3, 5}}, "OnApplicantRemoved", Arg::Pointer, 3},
        {kOk, 7, {{3, 6}}, "OnFamilyApplyAnswer", Arg::Pointer, 3},
        {kOk, 8, {{3, 2}}, "OnInvitationReceived", Arg::Record, 4, 48},
        {kOk, 8, {{3, 4}, {12, 1}}, "OnInvitationAccepted", Arg::IdHalves, 4},
        {kOk, 8, {{3, 4}, {12, 2}}, "OnInvitationRefused", Arg::IdHalves, 4},
        {kOk, 9, {}, "OnMemberPositionChanged", Arg::Record, 3, 9},
        {kOk, 10, {{3, 1}}, "OnFamilyRecord", Arg::Pointer, 4},
        {kOk, 10, {{3, 2}}, "OnMemberList", Arg::Pointer, 4},
        {kOk, 10, {{3, 3}}, "OnFamilyQueryEmpty"},
        {kOk, 10, {{3, 0}}, "OnFamilyQueryEmpty"},
        {kOk, 11, {{3, 1}}, "OnMemberStateChanged", Arg::Record, 4, 10},
        {kOk, 11, {{3, 3}}, "OnNoticeChanged", Arg::Text, 4},
        {kOk, 11, {{3, 4}}, "OnDeclarationChanged", Arg::Text, 4},
        {kOk, 11, {{3, 5}}, "OnUpgradeStateChanged", Arg::Value, 4},
        {kOk, 11, {{3, 6}}, "OnApplicantFlagChanged", Arg::Byte, 4},
        {kOk, 11, {{3, 10}}, "OnMemberNotice", Arg::Record, 4, 65},
        {kOk, 11, {{3, 11}}, "OnInfoValueChanged", Arg::Value, 4},
        {kOk, 12, {{3, 1}}, "OnMemberJoined", Arg::Record, 5, 142},
        {kOk, 12, {{3, 2}}, "OnMemberLeft", Arg::Record, 3, 144},
        {kOk, 12, {{3, 3}}, "OnMemberUpdated", Arg::Record, 5, 142},
        {kOk, 14, {}, "OnFamilyInfo", Arg::Record, 3, 419},
        {kOk, 16, {}, "OnFamilyListResult", Arg::Pointer, 3},
        {kOk, 17, {}, "OnFamilyDetailResult", Arg::Pointer, 3},
        {kOk, 19, {}, "OnFamilyDineMessage", Arg::Pointer, 3},
        {kOk, 21, {}, "OnFamilyFinanceMessage", Arg::Pointer, 3},
        {kOk, 22, {}, "OnFamilyUpgradeMessage", Arg::Pointer, 3},
        {kOk, 24, {}, "OnFamilyFriendValues", Arg::Pointer, 3},
        {kOk, 25, {}, "OnFamilyStarMessage", Arg::Pointer, 3},
        {kOk, 26, {}, "OnFamilyLampMessage", Arg::Pointer, 3},
        {kOk, 29, {}, "OnFamilyTalkRoomChanged", Arg::Pointer, 3},
        {kOk, 31, {}, "OnFamilyLimitChanged", Arg::Pointer, 3},
        // Failures: the tip, then the failure event where there is one.
        {kFailed, 1, {}, "OnCreateFamilyFailed", Arg::Result},
        {-2, 5, {}, "OnModifyFamilyFailed", Arg::Result},
        {kFailed, 7, {{3, 1}}, "OnApplyJoinFamilyFailed", Arg::Result},
        {kFailed, 19, {}, "OnFamilyDineFailed", Arg::Pointer, 3},
        {kFailed, 21, {}, "OnFamilyFinanceFailed", Arg::Pointer, 3},
        {kFailed, 22, {}, "OnFamilyUpgradeFailed", Arg::Pointer, 3},
        {kFailed, 24, {}, "OnFamilyFriendValuesFailed", Arg::Pointer, 3},
        {kFailed, 25, {}, "OnFamilyStarFailed", Arg::Pointer, 3},
        {kFailed, 26, {}, "OnFamilyLampFailed", Arg::Pointer, 3},
        {kFailed, 2, {}, nullptr},
        {kFailed, 14, {}, nullptr},
        {kFailed, 200, {}, nullptr},
        // Successes that raise nothing.
        {kOk, 200, {}, nullptr},
        {kOk, 4, {}, nullptr},
        {kOk, 5, {}, nullptr},
        {kOk, 13, {}, nullptr},
        {kOk, 7, {{3, 3}}, nullptr},
        {kOk, 7, {{3, 7}}, nullptr},
        {kOk, 8, {{3, 1}}, nullptr},
        {kOk, 8, {{3, 3}}, nullptr},
        {kOk, 8, {{3, 4}, {12, 0}}, nullptr},
        {kOk, 8, {{3, 4}, {12, 3}}, nullptr},
        {kOk, 11, {{3, 2}}, nullptr},
        {kOk, 11, {{3, 7}}, nullptr},
        {kOk, 11, {{3, 12}}, nullptr},
        {kOk, 12, {{3, 4}}, nullptr},
    };

    Start();
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(Describe(c));
        // The recorders only append, so they are emptied before each reply.
        remind.tips.clear();
        first.calls.clear();
        second.calls.clear();
        const Bytes reply = MakeReply(c.result, c.operation, c.fixed);

        DeliverReply(reply);

        // A failure must show its result code as a tip exactly once, even when no event follows. A
        // success must show none.
        EXPECT_EQ(remind.tips, c.result == kOk ? std::vector<int>{} : std::vector<int>{c.result});
        if (c.event == nullptr) {
            // The streamed part is evaluated only when the check fails, and then there is a first
            // call to name.
            EXPECT_TRUE(first.calls.empty()) << first.calls.front().event;
            EXPECT_TRUE(second.calls.empty());
            continue;
        }
        // A fatal check, because the lines below index the first call.
        ASSERT_EQ(first.calls.size(), 1u);
        EXPECT_EQ(first.calls[0].event, c.event);
        ExpectArgument(c, reply, first.calls[0]);
        ASSERT_EQ(second.calls.size(), 1u);
        EXPECT_EQ(second.calls[0].event, c.event);
        // The second listener is held to the same argument, so a pointer event must give both of
        // them the same address.
        ExpectArgument(c, reply, second.calls[0]);
    }
}

struct ShortCase {
    const char* label;
    Bytes reply;
    // Empty when no tip may appear, otherwise the one code expected.
    std::optional<int> tip;
    const char* event;  // null: no event
    std::vector<int64_t> values = {};
};

// A missing byte that chooses the route stops the event, while a missing byte of the argument
// counts as zero.
TEST_F(ReplyDecoderTest, ShortRepliesRaiseOnlyWhatTheirBytesDecide)
{
    // The two invitation rows differ by one byte: the first ends at byte 11, the second has the
    // answer at byte 12. The half value 34 12 arrives as 0x1234 with its upper bytes zero. The
    // first row carries a failure result but no operation byte, and must show no tip either.
    const std::vector<ShortCase> cases = {
        {"no operation byte", {0x25, 0x56}, std::nullopt, nullptr},
        {"failed creation, framing only", {0x25, 0x56, 1}, 22053, "OnCreateFamilyFailed", {22053}},
        {"application without sub-operation", {0, 0, 7}, std::nullopt, nullptr},
        {"family query without sub-operation", {0, 0, 10}, std::nullopt, nullptr},
        {"invitation answer without answer byte", {0, 0, 8, 4, 1, 0, 0, 0, 2, 0, 0, 0}, std::nullopt, nullptr},
        {"invitation answer, answer byte last", {0, 0, 8, 4, 1, 0, 0, 0, 2, 0, 0, 0, 1}, std::nullopt,
         "OnInvitationAccepted", {1, 2}},
        {"upgrade state, half a value", {0, 0, 11, 5, 0x34, 0x12}, std::nullopt, "OnUpgradeStateChanged", {0x1234}},
        {"applicant flag missing", {0, 0, 11, 6}, std::nullopt, "OnApplicantFlagChanged", {0}},
    };

    Start();
    for (const ShortCase& c : cases) {
        SCOPED_TRACE(c.label);
        remind.tips.clear();
        // Only the first listener is checked here, so the second is left uncleared.
        first.calls.clear();

        DeliverReply(c.reply);

        // Turns the optional code into a list of one or none, to compare with the recorded tips.
        EXPECT_EQ(remind.tips, c.tip ? std::vector<int>{*c.tip} : std::vector<int>{});
        if (c.event == nullptr) {
            EXPECT_TRUE(first.calls.empty());
            continue;
        }
        ASSERT_EQ(first.calls.size(), 1u);
        EXPECT_EQ(first.calls[0].event, c.event);
        EXPECT_EQ(first.calls[0].values, c.values);
    }
}

TEST_F(ReplyDecoderTest, NullMessageRaisesNothing)
{
    Start();
    // The length is 10 although the pointer is null, so the length alone cannot reveal that there
    // is nothing to read.
    Deliver(host_events::kProtocolMessage, 0, 10);
    EXPECT_TRUE(remind.tips.empty());
    EXPECT_TRUE(first.calls.empty());
}

TEST_F(ReplyDecoderTest, ShortRecordArrivesZeroPadded)
{
    Start();
    // Three bytes follow the framing, far fewer than a FamilyInfoRecord holds.
    const Bytes reply = {0, 0, 14, 1, 0x11, 0x22};

    DeliverReply(reply);

    ASSERT_EQ(first.calls.size(), 1u);
    // The record starts at byte 3, so 1, 0x11 and 0x22 fill its first three bytes and the rest
    // must be zero.
    Bytes expected(sizeof(FamilyInfoRecord), 0);
    expected[0] = 1;
    expected[1] = 0x11;
    expected[2] = 0x22;
    EXPECT_EQ(first.calls[0].record, expected);
}

// Reads the whole layout it was promised, as the real listeners do; a buffer shorter than
// that would show under the address sanitizer, and bytes the server did not send must be 0.
class LayoutReader : public TIFamilyProtocolHandlerEventHelper {
public:
    // The layout is the number of bytes to read from whatever pointer arrives.
    explicit LayoutReader(size_t layout) : m_layout(layout) {}

    // Overrides just the four events that the short pointer cases below raise.
    void OnFamilyRecord(const FamilyRecord* record) override { Take(record); }
    void OnFamilyListResult(const FamilyListMessage* message) override { Take(message); }
    void OnFamilyLampMessage(const FamilyLampMessage* message) override { Take(message); }
    void OnFamilyUpgradeFailed(const FamilyUpgradeMessage* message) override { Take(message); }

    // Stays empty if none of the four events arrives, which then fails the comparison.
    Bytes seen;

private:
    // Copies during the callback, since the pointer need not be valid after it.
    void Take(const void* data)
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        seen.assign(bytes, bytes + m_layout);
    }

    size_t m_layout;
};

// Pointer events promise a full layout even when the reply is shorter. Records get their padding
// from being copied by value, so this needs a test of its own.
TEST_F(ReplyDecoderTest, ShortPointerMessagesArriveInAZeroedBufferOfTheirLayout)
{
    struct Case {
        const char* label;
        Bytes reply;
        // The byte of the reply that must come first in the buffer the listener sees.
        size_t from;    // message offset the pointer stands for
        size_t layout;  // what the listeners of that message read
    };
    // The layout sizes are written out as sums. The family list comes to 41571 bytes, the lamp
    // ranking to 4170 and the failed upgrade to 1277.
    const std::vector<Case> cases = {
        {"family record", {0, 0, 10, 1, 9, 8, 7}, 4, sizeof(FamilyRecord)},
        {"family list, framing only", {0, 0, 16}, 3, 6 + 500 * 83 + 1 + 4 + 5 * 12},
        {"lamp ranking", {0, 0, 26, 6, 2}, 3, 1 + 4169},
        {"failed upgrade", {0x25, 0x56, 22, 4, 255}, 3, 2 + 255 * 5},
    };

    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new reader for each case, because the layout differs and old bytes must not carry
        // over.
        LayoutReader reader(c.layout);
        dynamic_cast<IEventPublisher<IFamilyProtocolHandlerEvent>*>(publisher)->AddListener(&reader, 0);

        DeliverReply(c.reply);

        Bytes expected(c.layout, 0);
        // Lays the bytes that were sent over the start of the zeroes. The lamp case gives 6, 2 and
        // then 4168 zeroes; the list case has nothing after the framing, so all of it stays zero.
        std::copy(c.reply.begin() + static_cast<std::ptrdiff_t>(c.from), c.reply.end(), expected.begin());
        EXPECT_EQ(reader.seen, expected);
        // The reader dies at the end of this round, so it must leave the list before the next
        // reply.
        dynamic_cast<IEventPublisher<IFamilyProtocolHandlerEvent>*>(publisher)->RemoveListener(&reader);
    }
}

// A text that fills its 361-byte field is cut to 360 bytes, or to 359 where byte 359 would
// start a two-byte character ("\xBC\xD2").
TEST_F(ReplyDecoderTest, NoticeTextIsBoundedToItsFieldAndTerminated)
{
    std::string characters;
    for (int i = 0; i < 200; ++i)
        characters += "\xBC\xD2";
    const struct {
        uint8_t type;
        std::string text;
        const char* event;
        std::string raised;
    } cases[] = {
        {3, std::string(400, 'a'), "OnNoticeChanged", std::string(360, 'a')},
        {4, "hi", "OnDeclarationChanged", "hi"},
        {3, characters, "OnNoticeChanged", characters.substr(0, 360)},
        {4, "a" + characters, "OnDeclarationChanged", "a" + characters.substr(0, 358)},
    };
    Start();
    for (const auto& c : cases) {
        Bytes reply = {0, 0, 11, c.type};
        reply.insert(reply.end(), c.text.begin(), c.text.end());
        DeliverReply(reply);
    }

    ASSERT_EQ(first.calls.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(first.calls[i].event, cases[i].event) << i;
        EXPECT_EQ(first.calls[i].text, cases[i].raised) << i;
    }
}

// Keeps its by-value record and scribbles over it, as a listener may.
class ScribblingListener : public TIFamilyProtocolHandlerEventHelper {
public:
    void OnMemberJoined(FamilyMemberRecord record) override
    {
        // Overwrites the parameter itself. If listeners shared one record, the next one would see
        // these letters.
        std::memset(record.name, 'X', sizeof record.name);
        kept = record;
    }

    // The record after scribbling, which proves that the overwrite took place.
    FamilyMemberRecord kept {};
};

TEST_F(ReplyDecoderTest, EachListenerGetsItsOwnCopyOfARecord)
{
    ScribblingListener scribbler;
    // Start is not used here because it would register the recording listener first. The scribbler
    // has to run ahead of it, or the recorder would take its copy before any damage was done.
    publisher = CreateFamilyProtocolHandlerEventPublisher(&host.kernel, &host.manager,
                                                          module_names::kProtocolEventPublisher);
    auto* events = dynamic_cast<IEventPublisher<IFamilyProtocolHandlerEvent>*>(publisher);
    events->AddListener(&scribbler, 0);
    events->AddListener(&first, 0);
    // Sized to end exactly with the record, so the slice from byte 5 to the end is the whole
    // record.
    const Bytes reply = MakeReply(kOk, 12, {{3, 1}}, 5 + sizeof(FamilyMemberRecord));

    DeliverReply(reply);

    ASSERT_EQ(first.calls.size(), 1u);
    EXPECT_EQ(first.calls[0].record, Bytes(reply.begin() + 5, reply.end()));
    // Confirms that the scribbler ran; otherwise the check above would prove nothing.
    EXPECT_EQ(scribbler.kept.name[0], 'X');
}

TEST_F(ReplyDecoderTest, WithoutTipHostAFailureIsStillRouted)
{
    // Takes back the registration made in SetUp. It must come before Start, so that the publisher
    // never meets a tip host.
    host.manager.modules.clear();
    Start();

    // The temporary reply lives until this statement ends, which covers the whole delivery.
    DeliverReply(MakeReply(kFailed, 1));

    // The recorder still exists but can no longer be found through the manager, so it must stay
    // empty.
    EXPECT_TRUE(remind.tips.empty());
    ASSERT_EQ(first.calls.size(), 1u);
    EXPECT_EQ(first.calls[0].event, "OnCreateFamilyFailed");
    EXPECT_EQ(first.calls[0].values, std::vector<int64_t>{kFailed});
}

// Each pair: a reply that just holds a part of the framing, and one a byte shorter.
TEST(ReplyHeader, ReadsTheFramingAsFarAsTheReplyGoes)
{
    struct Case {
        const char* label;
        Bytes reply;
        bool framed;
        std::optional<uint8_t> subOperation;
        size_t payload;  // bytes after the sub-operation byte
    };
    const std::vector<Case> cases = {
        {"result and operation", {0x25, 0x56, 7}, true, std::nullopt, 0},
        {"one byte short of the operation", {0x25, 0x56}, false, std::nullopt, 0},
        {"sub-operation", {0, 0, 11, 5}, true, 5, 0},
        {"one byte short of the sub-operation", {0, 0, 11}, true, std::nullopt, 0},
        {"payload", {0, 0, 30, 0x34, 0x12, 9}, true, 0x34, 2},
        {"nothing", {}, false, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<ReplyHeader> header = ReadReplyHeader(c.reply.data(), c.reply.size());

        ASSERT_EQ(header.has_value(), c.framed);
        if (!header)
            continue;
        EXPECT_EQ(header->result, static_cast<int16_t>(c.reply[0] | c.reply[1] << 8));
        EXPECT_EQ(header->operation, static_cast<FamilyOp>(c.reply[2]));
        EXPECT_EQ(header->subOperation, c.subOperation);
        const size_t body = c.subOperation ? c.payload + 1 : 0;
        EXPECT_EQ(header->body.size(), body);
        EXPECT_EQ(header->payload.size(), c.payload);
        if (c.subOperation) {
            EXPECT_EQ(header->body.data(), c.reply.data() + family_reply::kSubOperationOffset);
            EXPECT_EQ(header->payload.data(), c.reply.data() + family_reply::kPayloadOffset);
        }
    }
    EXPECT_FALSE(ReadReplyHeader(nullptr, 10));
}

}  // namespace
}  // namespace kinhall::testing
