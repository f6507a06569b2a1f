// UI script commands (2600, 1301) with arbitrary type, number and text (null included),
// delivered to the UI-event publisher, whose listeners record what they get and, as the
// input says, add or remove listeners while they are being notified. Checked besides the
// sanitizers: a command raises its one event or none, with the number and the text
// pointer it carried and a member id only when the text is one; listeners are called in
// registration order, none added during the publication and none removed before its turn.
//
// Input: operations. 0: add listener (u8), 1: remove listener (u8), anything else: a
// command: u8 type choice, i32 number, u8 text choice and text, one action byte per
// listener.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "UICommandInput.h"
#include "HostEvents.h"
#include "ModuleNames.h"
#include "exports/Factories.h"
#include "support/FakeHost.h"
#include "protocol/FamilyRecords.h"
#include "protocol/FamilyUIEvent.h"

namespace kinhall::fuzz {
namespace {

// Each command reads one action byte per listener, so a change here changes how existing inputs
// are read.
constexpr int kListeners = 4;

// What an event hands its listeners besides its name. The two id kinds take the command's text as
// a decimal id, and a text that is no id means no event at all.
enum class Carries { kNothing, kNumber, kText, kNumberAndText, kId, kIdAndNumber };

struct Expected {
    const char* event;
    Carries carries;
};

// What each command raises; types outside, and 7016 to 7019, raise nothing.
std::optional<Expected> ExpectedFor(int type, int number)
{
    switch (type) {
    case 7001: return Expected {"OnCreateFamily", Carries::kNumberAndText};
    case 7002: return Expected {"OnRefreshFamily", Carries::kNothing};
    case 7003: return Expected {"OnSelectMemberList", Carries::kNumber};
    case 7004: return Expected {"OnSortMembers", Carries::kNumber};
    case 7005: return Expected {"OnLeaveFamily", Carries::kNothing};
    case 7006: return Expected {"OnKickMember", Carries::kId};
    case 7007: return Expected {"OnAppointMember", Carries::kIdAndNumber};
    case 7008: return Expected {"OnInvitePlayer", Carries::kId};
    case 7009: return Expected {"OnAcceptInvitation", Carries::kNothing};
    case 7010: return Expected {"OnRefuseInvitation", Carries::kNothing};
    case 7011: return Expected {"OnFamilyUINotify", Carries::kNothing};
    case 7012: return Expected {"OnSelectExtraColumn", Carries::kNumber};
    case 7013: return Expected {"OnSetNotice", Carries::kText};
    case 7014: return Expected {"OnSetDeclaration", Carries::kText};
    case 7015: return Expected {"OnApplyJoinFamilyWithText", Carries::kText};
    case 7020: return Expected {"OnSortFamilyList", Carries::kNumber};
    // The one type where the number chooses the event: 0 gives OnShowAllFamilies, anything else
    // OnOpenFamilyList. The number itself is not passed on, hence kNothing.
    case 7021: return Expected {number == 0 ? "OnShowAllFamilies" : "OnOpenFamilyList", Carries::kNothing};
    case 7022: return Expected {"OnApplyJoinFamily", Carries::kNothing};
    case 7023: return Expected {"OnCancelFamilyApplication", Carries::kNothing};
    case 7024: return Expected {"OnSearchFamily", Carries::kText};
    default: return std::nullopt;
    }
}

// The scripts write ids as unsigned decimal; anything else is no id.
std::optional<uint64_t> DecimalId(const char* text)
{
    if (text == nullptr)
        return std::nullopt;
    const char* end = text + std::strlen(text);
    // The empty text needs its own test, since all_of is true for an empty range. Signs and spaces
    // fail the digit test, while leading zeros pass: "007" is the id 7.
    if (text == end || !std::all_of(text, end, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    uint64_t id = 0;
    // Only a value past 64 bits can still fail here: 18446744073709551615 is an id,
    // 18446744073709551616 is out of range and so none.
    const auto [stop, error] = std::from_chars(text, end, id);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return id;
}

// One notification as a listener got it. An empty optional means the event has no such parameter,
// which differs from a parameter that is 0 or null.
struct Call {
    const char* event;
    std::optional<int> number;
    // An engaged optional holding null records an event that did carry a text, and that text was
    // null.
    std::optional<const char*> text;
    std::optional<uint64_t> id;
};

class Listener;

// The listeners as the publisher should hold them, in order, and the publication being
// checked: who is due next.
class World {
public:
    IEventPublisher<IFamilyUIEvent>* publisher = nullptr;
    // Owns the listeners for the whole run, registered or not; the other lists here only point
    // into it.
    std::array<std::unique_ptr<Listener>, kListeners> listeners;
    std::vector<Listener*> registered;

    void Add(Listener* listener)
    {
        // A listener already registered moves to the end instead of appearing twice: with A and B
        // registered, adding A leaves B, A, and the publisher must answer 2. The new order itself
        // is tested by the next publication.
        Forget(listener);
        registered.push_back(listener);
        FUZZ_CHECK(publisher->AddListener(Events(listener), 0) == static_cast<int>(registered.size()));
    }

    void Remove(Listener* listener)
    {
        // Removing a listener that is not registered is a legal step: the model stays as it is and
        // the publisher still gets the call.
        Forget(listener);
        publisher->RemoveListener(Events(listener));
    }

    bool Registered(const Listener* listener) const
    {
        return std::find(registered.begin(), registered.end(), listener) != registered.end();
    }

    void BeginPublication()
    {
        // A copy, because actions change the registered list during the publication. A listener
        // added meanwhile is missing from the copy and so never falls due.
        m_snapshot = registered;
        m_next = 0;
        calls.clear();
    }

    // The publisher goes through the listeners of the start in order and calls those
    // still registered when their turn comes.
    void Called(Listener* listener)
    {
        // Earlier listeners may have removed the next ones, so those are passed over before the
        // caller is compared with the one due.
        SkipRemoved();
        FUZZ_CHECK(m_next < m_snapshot.size() && m_snapshot[m_next] == listener);
        ++m_next;
    }

    void EndPublication()
    {
        // The last listener called may have removed all that followed. With A and B, if A removes
        // B, the position moves from 1 to 2 here and matches the size.
        SkipRemoved();
        FUZZ_CHECK(m_next == m_snapshot.size());
    }

    // Nothing published: nobody may have been called.
    void EndSilence() { FUZZ_CHECK(calls.empty()); }

    std::vector<Call> calls;

private:
    // Defined after Listener, since the conversion to its base needs the complete class.
    static IFamilyUIEvent* Events(Listener* listener);

    void Forget(const Listener* listener)
    {
        registered.erase(std::remove(registered.begin(), registered.end(), listener), registered.end());
    }

    void SkipRemoved()
    {
        // Only being registered at this moment counts. A listener removed and added again before
        // its turn keeps its old place in the snapshot: if A re-adds B in A, B, C, B is still due
        // next.
        while (m_next < m_snapshot.size() && !Registered(m_snapshot[m_next]))
            ++m_next;
    }

    std::vector<Listener*> m_snapshot;
    size_t m_next = 0;
};

// The values are the low two bits of an action byte, so all four combinations have a meaning.
enum class Action : uint8_t { kNone, kRemoveSelf, kRemoveOther, kAddOther };

// Overrides the events only to turn each into a Call; Note then checks the turn, records the call
// and runs the action chosen for this command.
class Listener : public TFamilyUIEventHelper<IFamilyUIEvent> {
public:
    explicit Listener(World& world) : m_world(world) {}
    virtual ~Listener() = default;

    void SetAction(uint8_t action) { m_action = action; }

    void OnCreateFamily(int kind, const char* name) override { Note({"OnCreateFamily", kind, name, {}}); }
    // The empty braces become empty optionals, so CheckCalls sees that this event carries nothing.
    void OnRefreshFamily() override { Note({"OnRefreshFamily", {}, {}, {}}); }
    void OnFamilyUINotify() override { Note({"OnFamilyUINotify", {}, {}, {}}); }
    void OnSelectMemberList(int which) override { Note({"OnSelectMemberList", which, {}, {}}); }
    void OnSortMembers(int column) override { Note({"OnSortMembers", column, {}, {}}); }
    void OnLeaveFamily() override { Note({"OnLeaveFamily", {}, {}, {}}); }
    // The id arrives in two 32-bit halves and is joined again for comparison with the 64-bit value
    // parsed from the text.
    void OnKickMember(uint32_t lo, uint32_t hi) override { Note({"OnKickMember", {}, {}, JoinId(lo, hi)}); }
    void OnAppointMember(uint32_t lo, uint32_t hi, int position) override
    {
        Note({"OnAppointMember", position, {}, JoinId(lo, hi)});
    }
    void OnInvitePlayer(uint32_t lo, uint32_t hi) override { Note({"OnInvitePlayer", {}, {}, JoinId(lo, hi)}); }
    void OnAcceptInvitation() override { Note({"OnAcceptInvitation", {}, {}, {}}); }
    void OnRefuseInvitation() override { Note({"OnRefuseInvitation", {}, {}, {}}); }
    void OnSetNotice(const char* text) override { Note({"OnSetNotice", {}, text, {}}); }
    void OnSetDeclaration(const char* text) override { Note({"OnSetDeclaration", {}, text, {}}); }
    void OnOpenFamilyList() override { Note({"OnOpenFamilyList", {}, {}, {}}); }
    void OnShowAllFamilies() override { Note({"OnShowAllFamilies", {}, {}, {}}); }
    void OnSortFamilyList(int column) override { Note({"OnSortFamilyList", column, {}, {}}); }
    void OnSelectExtraColumn(int column) override { Note({"OnSelectExtraColumn", column, {}, {}}); }
    void OnApplyJoinFamily() override { Note({"OnApplyJoinFamily", {}, {}, {}}); }
    void OnApplyJoinFamilyWithText(const char* text) override { Note({"OnApplyJoinFamilyWithText", {}, text, {}}); }
    void OnCancelFamilyApplication() override { Note({"OnCancelFamilyApplication", {}, {}, {}}); }
    void OnSearchFamily(const char* text) override { Note({"OnSearchFamily", {}, text, {}}); }

private:
    void Note(const Call& call)
    {
        // Reading up to the terminator makes the address sanitizer notice a text that is already
        // freed or not terminated.
        if (call.text && *call.text != nullptr)
            Use(std::strlen(*call.text));
        // Must come before Act: a listener that removes itself first would be skipped as removed,
        // and its own call would fail the check.
        m_world.Called(this);
        m_world.calls.push_back(call);
        Act();
    }

    void Act()
    {
        // The bits above the action choose the target: 0x0B is action 3, add, on listener 2. The
        // target may be this listener itself, which then moves to the end of the list but is not
        // due a second time.
        Listener* other = m_world.listeners[(m_action >> 2) % kListeners].get();
        switch (static_cast<Action>(m_action & 3)) {
        case Action::kNone: return;
        case Action::kRemoveSelf: return m_world.Remove(this);
        case Action::kRemoveOther: return m_world.Remove(other);
        case Action::kAddOther: return m_world.Add(other);
        }
    }

    World& m_world;
    uint8_t m_action = 0;
};

IFamilyUIEvent* World::Events(Listener* listener) { return listener; }

bool ById(const Expected& expected)
{
    return expected.carries == Carries::kId || expected.carries == Carries::kIdAndNumber;
}

// Every call of one command carried what the command held.
void CheckCalls(const std::vector<Call>& calls, const Expected& expected, int number, const char* text)
{
    // Parsed here apart from the publisher. It holds a value whenever byId is true, because
    // Command returns earlier for an id event whose text is no id.
    const std::optional<uint64_t> id = DecimalId(text);
    const bool byId = ById(expected);
    const bool withNumber = expected.carries == Carries::kNumber || expected.carries == Carries::kNumberAndText ||
                            expected.carries == Carries::kIdAndNumber;
    const bool withText = expected.carries == Carries::kText || expected.carries == Carries::kNumberAndText;
    for (const Call& call : calls) {
        FUZZ_CHECK(std::strcmp(call.event, expected.event) == 0);
        FUZZ_CHECK(call.number.has_value() == withNumber && (!withNumber || *call.number == number));
        // Compares the pointers, not the characters: the publisher has to hand on the very text it
        // was given, null included.
        FUZZ_CHECK(call.text.has_value() == withText && (!withText || *call.text == text));
        FUZZ_CHECK(call.id.has_value() == byId && (!byId || *call.id == *id));
    }
}

void Command(World& world, IEventListener& events, FuzzInput& input)
{
    const UICommandInput command = ReadUICommand(input);
    const int type = command.type;
    const int number = command.number;
    const char* text = command.text.get();
    // Every listener takes a byte, registered or not, so the input's layout does not depend on who
    // is registered.
    for (const std::unique_ptr<Listener>& listener : world.listeners)
        listener->SetAction(input.U8());

    SystemEvent event;
    event.category = host_events::kFamilyUICommand.category;
    event.id = host_events::kFamilyUICommand.id;
    event.param1 = type;
    event.param2 = number;
    // The text belongs to the command and dies with it at the end of this function. The pointers
    // left in world.calls are not read after that; the next BeginPublication clears them.
    event.param3 = reinterpret_cast<intptr_t>(text);

    world.BeginPublication();
    // The answer must be 0 for every command, also for one that raises nothing.
    FUZZ_CHECK(events.OnEvent(&event) == 0);
    const std::optional<Expected> expected = ExpectedFor(type, number);
    if (!expected || (ById(*expected) && !DecimalId(text))) {
        world.EndSilence();
        return;
    }
    // With nobody registered the snapshot is empty, so this holds at once and CheckCalls has
    // nothing to go through.
    world.EndPublication();
    CheckCalls(world.calls, *expected, number, text);
}

}  // namespace
}  // namespace kinhall::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kinhall::fuzz;
    kinhall::testing::FakeHost host;
    IModule* publisher =
        CreateFamilyUIEventPublisher(&host.kernel, &host.manager, module_names::kUIEventPublisher);
    FUZZ_CHECK(publisher != nullptr);

    World world;
    // The factory gives an IModule; both other interfaces are reached by a cast across the same
    // object, which fails with null if one is not implemented.
    world.publisher = dynamic_cast<IEventPublisher<IFamilyUIEvent>*>(publisher);
    auto* events = dynamic_cast<IEventListener*>(publisher);
    FUZZ_CHECK(world.publisher != nullptr && events != nullptr);
    for (std::unique_ptr<Listener>& listener : world.listeners)
        listener = std::make_unique<Listener>(world);

    FuzzInput input(data, size);
    while (!input.Empty()) {
        // Only 2 of the 256 values change the registration from outside, so most operations are
        // commands.
        const uint8_t op = input.U8();
        if (op == 0)
            world.Add(world.listeners[input.U8() % kListeners].get());
        else if (op == 1)
            world.Remove(world.listeners[input.U8() % kListeners].get());
        else
            Command(world, *events, input);
    }
    // Listeners may still be registered at this point; they, the world and the host all outlive
    // the publisher.
    publisher->Destroy();
    return 0;
}
