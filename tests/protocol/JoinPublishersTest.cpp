// Every UI logic joins both family publishers when all modules are created.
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

using Factory = IModule* (*)(IKernel*, IModuleManager*, const char*);

// One UI logic module and what it needs before it will join the publishers.
struct LogicCase {
    // Passed to the factory as the module's name and shown in the trace when a check fails.
    const char* name;
    Factory create;
    bool needsOwnSystem;  // joins only when the module manager knows the library's system
};

// All three tests walk this table, so a logic added here is covered by each of them. The flag
// changes the expected count only in the test that clears the systems; the other two expect the
// same from every row.
const std::vector<LogicCase> kLogics = {
    {module_names::kCreateFamilyUILogic, &CreateCrateFamilyUILogic, false},
    {module_names::kFamilyMainUILogic, &CreateFamilyMainUILogic, true},
    {module_names::kFamilyListUILogic, &CreateFamilyListUILogic, true},
    {module_names::kFamilyDineUILogic, &CreateFamilyDineUILogic, false},
    {module_names::kFamilyUpgradeUILogic, &CreateFamilyUpgradeUILogic, true},
    {module_names::kFamilyFinanceUILogic, &CreateFamilyFinanceUILogic, false},
    {module_names::kFamilyStarUILogic, &CreateFamilyStarUILogic, true},
    {module_names::kFamilyLampUILogic, &CreateFamilyLampUILogic, true},
};

// Both publishers are created for every test but not registered with the module manager. Each test
// registers the ones the logics may find, while the fixture can still count listeners on both
// through its own pointers.
class JoinPublishersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        protocolModule = CreateFamilyProtocolHandlerEventPublisher(&host.kernel, &host.manager,
                                                                   module_names::kProtocolEventPublisher);
        uiModule = CreateFamilyUIEventPublisher(&host.kernel, &host.manager, module_names::kUIEventPublisher);
        // The factory returns an IModule, so the publisher interface has to be reached by a cast
        // across the object's bases. It gives null if the module does not implement that
        // interface.
        protocolEvents = dynamic_cast<IEventPublisher<IFamilyProtocolHandlerEvent>*>(protocolModule);
        uiEvents = dynamic_cast<IEventPublisher<IFamilyUIEvent>*>(uiModule);
        ASSERT_TRUE(protocolEvents && uiEvents);
    }

    // The tests destroy their logics themselves, so only the publishers are left to destroy here.
    void TearDown() override
    {
        protocolModule->Destroy();
        uiModule->Destroy();
    }

    // Creates the logic and delivers "all modules created" to it.
    IModule* StartLogic(const LogicCase& logic)
    {
        // The caller owns the returned module and must call Destroy on it.
        IModule* module = logic.create(&host.kernel, &host.manager, logic.name);
        SystemEvent ready;
        // The event is identified by category and id together; its other fields keep their
        // defaults.
        ready.category = host_events::kAllModulesCreated.category;
        ready.id = host_events::kAllModulesCreated.id;
        // The event lives on this stack frame, so it is valid only during the call.
        dynamic_cast<IEventListener*>(module)->OnEvent(&ready);
        return module;
    }

    FakeHost host;
    IModule* protocolModule = nullptr;
    IModule* uiModule = nullptr;
    IEventPublisher<IFamilyProtocolHandlerEvent>* protocolEvents = nullptr;
    IEventPublisher<IFamilyUIEvent>* uiEvents = nullptr;
};

// The number of listeners a publisher holds, seen through its interface: a probe added and
// removed again.
template <class Event, class Probe>
int CountListeners(IEventPublisher<Event>* publisher)
{
    // AddListener returns the number of listeners after adding, so with one logic joined the probe
    // makes it 2 and the result is 1. The probe is a local object and must be removed before it
    // goes out of scope, which also leaves the publisher as it was.
    Probe probe;
    const int count = publisher->AddListener(&probe, 0) - 1;
    publisher->RemoveListener(&probe);
    return count;
}

int ProtocolListeners(IEventPublisher<IFamilyProtocolHandlerEvent>* publisher)
{
    // The probe type cannot be deduced from the argument, so both template arguments are spelled
    // out.
    return CountListeners<IFamilyProtocolHandlerEvent, RecordingProtocolListener>(publisher);
}

int UIListeners(IEventPublisher<IFamilyUIEvent>* publisher)
{
    return CountListeners<IFamilyUIEvent, RecordingUIListener>(publisher);
}

// Checks not just that something joined but that it was the right part of the module.
TEST_F(JoinPublishersTest, EachLogicRegistersItsEventPartsWithBothPublishers)
{
    host.manager.Add(module_names::kProtocolEventPublisher, protocolModule);
    host.manager.Add(module_names::kUIEventPublisher, uiModule);
    for (const LogicCase& logic : kLogics) {
        SCOPED_TRACE(logic.name);
        IModule* module = StartLogic(logic);

        EXPECT_EQ(ProtocolListeners(protocolEvents), 1);
        EXPECT_EQ(UIListeners(uiEvents), 1);
        // A module with several bases has a different address for each. Removal by the event
        // interface's own pointer brings the count to 0 only if that same pointer was registered;
        // otherwise the count stays at 1 and the next checks fail.
        protocolEvents->RemoveListener(dynamic_cast<IFamilyProtocolHandlerEvent*>(module));
        uiEvents->RemoveListener(dynamic_cast<IFamilyUIEvent*>(module));
        EXPECT_EQ(ProtocolListeners(protocolEvents), 0) << "another part of the module was registered";
        EXPECT_EQ(UIListeners(uiEvents), 0) << "another part of the module was registered";

        // By now neither publisher holds a pointer to the module, so the next row starts from 0
        // again.
        module->Destroy();
    }
}

// Only the UI publisher can be found by name here. The logic must still join it, so one failed
// lookup may not end the whole joining step.
TEST_F(JoinPublishersTest, AMissingPublisherIsSkipped)
{
    host.manager.Add(module_names::kUIEventPublisher, uiModule);
    for (const LogicCase& logic : kLogics) {
        SCOPED_TRACE(logic.name);
        IModule* module = StartLogic(logic);

        EXPECT_EQ(ProtocolListeners(protocolEvents), 0);
        EXPECT_EQ(UIListeners(uiEvents), 1);

        // Only the UI side needs undoing, as the protocol publisher is expected to have no
        // listeners.
        uiEvents->RemoveListener(dynamic_cast<IFamilyUIEvent*>(module));
        module->Destroy();
    }
}

TEST_F(JoinPublishersTest, LogicsThatNeedTheLibrarysSystemJoinNothingWithoutIt)
{
    host.manager.Add(module_names::kProtocolEventPublisher, protocolModule);
    host.manager.Add(module_names::kUIEventPublisher, uiModule);
    // Both publishers stay registered, so the missing systems are the only reason a logic could
    // have for not joining.
    host.manager.systems.clear();
    for (const LogicCase& logic : kLogics) {
        SCOPED_TRACE(logic.name);
        IModule* module = StartLogic(logic);

        // The same number applies to both publishers: a logic joins both or neither. The
        // create-family row expects 1 and the main-window row expects 0.
        const int expected = logic.needsOwnSystem ? 0 : 1;
        EXPECT_EQ(ProtocolListeners(protocolEvents), expected);
        EXPECT_EQ(UIListeners(uiEvents), expected);

        // For rows that joined nothing these two calls remove an absent listener, which changes
        // nothing.
        protocolEvents->RemoveListener(dynamic_cast<IFamilyProtocolHandlerEvent*>(module));
        uiEvents->RemoveListener(dynamic_cast<IFamilyUIEvent*>(module));
        module->Destroy();
    }
}

}  // namespace
}  // namespace kinhall::testing
