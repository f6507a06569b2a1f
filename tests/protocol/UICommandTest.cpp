// The UI-event publisher: script commands (2600, 1301) in, one UI event out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostEvents.h"
#include "ModuleNames.h"
#include "exports/Factories.h"
#include "protocol/FamilyEventRecorders.h"
#include "support/FakeHost.h"

namespace kinhall::testing {
namespace {

// The type, number and text travel as the three event parameters. The expected event is the call
// as the recording listener writes it, arguments included, so a case checks both which event was
// raised and the values passed.
struct CommandCase {
    int type;
    int number;
    const char* text;
    const char* event;  // null: no event
};

// Commands enter through the publisher's listener interface and come out at two recording
// listeners, which shows that an event goes further than the first one registered.
class UICommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        publisher = CreateFamilyUIEventPublisher(&host.kernel, &host.manager, module_names::kUIEventPublisher);
        ASSERT_NE(publisher, nullptr);
        // The factory returns an IModule. The publishing interface is reached by a cast across the
        // object, which gives null if the object does not implement it.
        auto* events = dynamic_cast<IEventPublisher<IFamilyUIEvent>*>(publisher);
        ASSERT_NE(events, nullptr);
        events->AddListener(&first, 0);
        events->AddListener(&second, 0);
    }

    // Runs before the members are destroyed, so the host and both listeners still exist while the
    // publisher goes. The fixture ends its life through Destroy, not delete.
    void TearDown() override { publisher->Destroy(); }

    void Command(int type, int number, const char* text)
    {
        SystemEvent event;
        event.category = host_events::kFamilyUICommand.category;
        event.id = host_events::kFamilyUICommand.id;
        event.param1 = type;
        event.param2 = number;
        // The pointer itself travels as an integer, so a null text arrives as 0. The string has to
        // live until OnEvent returns, which literals do.
        event.param3 = reinterpret_cast<intptr_t>(text);
        dynamic_cast<IEventListener*>(publisher)->OnEvent(&event);
    }

    // Each command once; every listener sees exactly the expected event, or none.
    void Run(const std::vector<CommandCase>& cases)
    {
        for (const CommandCase& c : cases) {
            // The null check is needed because building a std::string from a null pointer is
            // undefined.
            SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.number) + " " + (c.text ? c.text : "null"));
            first.calls.clear();
            second.calls.clear();

            Command(c.type, c.number, c.text);

            // Comparing whole lists also catches an event raised twice or an extra one beside it.
            const std::vector<std::string> expected =
                c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{};
            EXPECT_EQ(first.calls, expected);
            EXPECT_EQ(second.calls, expected);
        }
    }

    FakeHost host;
    IModule* publisher = nullptr;
    RecordingUIListener first;
    RecordingUIListener second;
};

TEST_F(UICommandTest, EachCommandRaisesItsEventOnEveryListener)
{
    // Member ids arrive as decimal text and are split into low and high halves: 8589934593 is 2 *
    // 4294967296 + 1, hence (1, 2). Type 7021 shows all families for number 0 and opens the list
    // for 5 and -1. The last six types raise nothing, even with a text.
    const std::vector<CommandCase> cases = {
        {7001, 2, "Kinfolk", "OnCreateFamily(2, 'Kinfolk')"},
        {7001, 1, nullptr, "OnCreateFamily(1, null)"},
        {7002, 0, nullptr, "OnRefreshFamily()"},
        {7003, 0, nullptr, "OnSelectMemberList(0)"},
        {7004, 5, nullptr, "OnSortMembers(5)"},
        {7005, 0, nullptr, "OnLeaveFamily()"},
        {7006, 0, "8589934593", "OnKickMember(1, 2)"},
        {7007, 3, "8589934593", "OnAppointMember(1, 2, 3)"},
        {7008, 0, "18446744073709551615", "OnInvitePlayer(4294967295, 4294967295)"},
        {7009, 0, nullptr, "OnAcceptInvitation()"},
        {7010, 0, nullptr, "OnRefuseInvitation()"},
        {7011, 0, nullptr, "OnFamilyUINotify()"},
        {7012, 9, nullptr, "OnSelectExtraColumn(9)"},
        {7013, 0, "Meet at dusk", "OnSetNotice('Meet at dusk')"},
        {7013, 0, nullptr, "OnSetNotice(null)"},
        {7014, 0, "We stand together", "OnSetDeclaration('We stand together')"},
        {7015, 0, "Let me in", "OnApplyJoinFamilyWithText('Let me in')"},
        {7020, 2, nullptr, "OnSortFamilyList(2)"},
        {7021, 5, nullptr, "OnOpenFamilyList()"},
        {7021, -1, nullptr, "OnOpenFamilyList()"},
        {7021, 0, nullptr, "OnShowAllFamilies()"},
        {7022, 0, nullptr, "OnApplyJoinFamily()"},
        {7023, 0, nullptr, "OnCancelFamilyApplication()"},
        {7024, 0, "Kin", "OnSearchFamily('Kin')"},
        {7024, 0, nullptr, "OnSearchFamily(null)"},
        {7016, 1, "x", nullptr},
        {7017, 1, "x", nullptr},
        {7018, 1, "x", nullptr},
        {7019, 1, "x", nullptr},
        {7000, 1, "x", nullptr},
        {7025, 1, "x", nullptr},
    };
    Run(cases);
}

TEST_F(UICommandTest, MemberCommandsNeedACompleteUnsignedId)
{
    // The whole text must be decimal digits: blanks, signs and trailing characters are refused,
    // although strtoull would take " 12" or "-1". Zero is valid, and 4294967296 gives (0, 1).
    // 18446744073709551616 is one past the 64-bit range and must be refused, not wrapped to 0.
    const std::vector<CommandCase> cases = {
        {7006, 0, "0", "OnKickMember(0, 0)"},
        {7006, 0, "4294967296", "OnKickMember(0, 1)"},
        {7006, 0, nullptr, nullptr},
        {7006, 0, "", nullptr},
        {7006, 0, "12x", nullptr},
        {7006, 0, "12 ", nullptr},
        {7006, 0, " 12", nullptr},
        {7006, 0, "-1", nullptr},
        {7006, 0, "+12", nullptr},
        {7006, 0, "0x10", nullptr},
        {7006, 0, "18446744073709551616", nullptr},
        {7007, 3, "99999999999999999999", nullptr},
        {7007, 3, nullptr, nullptr},
        {7008, 0, "4294967297@1", nullptr},
        {7008, 0, "", nullptr},
    };
    Run(cases);
}

}  // namespace
}  // namespace kinhall::testing
