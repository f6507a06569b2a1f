// The behaviour every module shares: what the factories hand out, release, forwarding
// to the host, and the single-instance pointer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "FrameMocks.h"
#include "HostEvents.h"
#include "ModuleCatalogue.h"
#include "support/AssertionCapture.h"

namespace kinhall::testing {
namespace {

using ::testing::InSequence;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::StrEq;
using ::testing::StrictMock;

// Any value other than -1 would do, since -1 is what a module answers before it has an id.
constexpr int kHostId = 42;

// Runs the same checks over the whole catalogue, one module alive at a time, so a class added
// there is covered here without further code.
TEST(Factories, CreateModulesWithTheirNameAndNoIdYet)
{
    // Nice mocks, because this test is about the module's state: a call to the host during
    // creation would not matter here.
    NiceMock<MockKernel> kernel;
    NiceMock<MockModuleManager> owner;
    for (const ModuleClassEntry& entry : ModuleCatalogue()) {
        SCOPED_TRACE(entry.factoryName);
        // The module keeps its own copy of the name.
        char name[64];
        // The buffer takes names of up to 63 characters and the terminator.
        std::strcpy(name, entry.moduleName);
        IModule* module = entry.factory(&kernel, &owner, name);
        ASSERT_NE(module, nullptr);
        // Overwriting the caller's buffer before the name is read is the proof: a module that had
        // kept the pointer would now answer with a run of x.
        std::memset(name, 'x', sizeof name - 1);

        EXPECT_STREQ(module->GetName(), entry.moduleName);
        EXPECT_EQ(module->GetId(), -1);
        EXPECT_EQ(module->GetOwner(), &owner);
        EXPECT_EQ(module->IsEnabled(), 1);
        EXPECT_EQ(module->GetVersion(), 256);
        EXPECT_EQ(module->OnMessage(1, 2, 3, 4, 5, 6), 0);
        // Classes without a single instance have a null function here, so it must be tested before
        // it is called.
        if (entry.instance != nullptr) {
            EXPECT_EQ(entry.instance(), module);
        }

        // From here on the module pointer is gone; the check below reads only the class's instance
        // pointer, which destruction must have cleared.
        module->Destroy();
        if (entry.instance != nullptr) {
            EXPECT_EQ(entry.instance(), nullptr);
        }
    }
}

// EXPECT_STREQ tells a null pointer from an empty string, so this also proves that GetName()
// answers a real string when none was given.
TEST(Factories, NullNameGivesTheEmptyName)
{
    IModule* module = CreateFamilyLampUILogic(nullptr, nullptr, nullptr);
    ASSERT_NE(module, nullptr);
    EXPECT_STREQ(module->GetName(), "");
    module->Destroy();
}

// Init puts the id back to -1 even after SetId, so a host must give the id after Init, not before.
TEST(Factories, InitTakesKernelAndOwnerAndForgetsTheId)
{
    NiceMock<MockKernel> kernel;
    NiceMock<MockModuleManager> owner;
    IModule* module = CreateFamilyDineUILogic(nullptr, nullptr, module_names::kFamilyDineUILogic);
    module->SetId(kHostId);
    EXPECT_EQ(module->Init(&kernel, &owner), 0);
    EXPECT_EQ(module->GetId(), -1);
    EXPECT_EQ(module->GetOwner(), &owner);
    // The module was created without a kernel, so this call can arrive only if Init stored the new
    // one. Its first argument is -1 because the id was reset.
    EXPECT_CALL(kernel, PostMessage(-1, 1, 2, 3, 4, 5, 6, 7)).WillOnce(Return(9));
    EXPECT_EQ(module->PostKernelMessage(1, 2, 3, 4, 5, 6, 7), 9);
    module->Destroy();
}

// A module with an owner and an id is the owner's to release; any other destroys itself.
TEST(ModuleRelease, GoesThroughTheOwnerOnlyWithOwnerAndId)
{
    struct Case {
        bool withOwner;
        bool withId;
    };
    for (const Case& c : {Case {true, true}, Case {true, false}, Case {false, true}, Case {false, false}}) {
        SCOPED_TRACE(::testing::Message() << "owner " << c.withOwner << ", id " << c.withId);
        // Strict, so that in the three cases where the module must destroy itself, a call to the
        // owner fails the test.
        StrictMock<MockModuleManager> owner;
        // This class has a single-instance pointer, which shows whether the object still exists
        // without touching the object itself.
        IModule* module = CreateFamily(nullptr, c.withOwner ? &owner : nullptr, module_names::kFamily);
        ASSERT_NE(module, nullptr);
        if (c.withId)
            module->SetId(kHostId);
        const bool byOwner = c.withOwner && c.withId;
        // The expectation must stand before Release() is called, and it checks that the owner gets
        // both the module's name and its id.
        if (byOwner)
            EXPECT_CALL(owner, ReleaseModule(StrEq(module_names::kFamily), kHostId));

        module->Release();

        if (byOwner) {
            // The mocked owner does nothing when asked to release, so the module must still be
            // alive and the test has to destroy it. A null pointer here would mean that Release()
            // had also destroyed it directly.
            EXPECT_EQ(CSingleton<CFamily>::Instance(), module) << "released through the owner, yet destroyed";
            module->Destroy();
        } else {
            EXPECT_EQ(CSingleton<CFamily>::Instance(), nullptr) << "not destroyed";
        }
    }
}

// TearDown destroys the module without testing for null, so every test on this fixture must call
// Create first. It runs after the test body, when the mocks local to that body are already gone,
// so destruction must not depend on them.
class ModuleForwarding : public ::testing::Test {
protected:
    void TearDown() override { module->Destroy(); }

    // Gives the id at once, so that forwarded calls carry 42 and a -1 in an answer cannot be
    // mistaken for a missing id.
    IModule* Create(IKernel* kernel, IModuleManager* owner)
    {
        module = CreateFamilyScene(kernel, owner, module_names::kFamilyScene);
        module->SetId(kHostId);
        return module;
    }

    IModule* module = nullptr;
    // A pointer must come through a parameter word whole.
    const intptr_t pointer = reinterpret_cast<intptr_t>(&module);
};

// Covers three ways to have no target: no owner for the ViaOwner calls, no kernel to ask for a
// manager, and no kernel for messages.
TEST_F(ModuleForwarding, WithoutOwnerKernelOrManagerAnswersMinusOne)
{
    Create(nullptr, nullptr);
    EXPECT_EQ(module->SendEventViaOwner(1, 2, 3, 4, 5, 6, 7), -1);
    EXPECT_EQ(module->PostEventViaOwner(1, 2, 3, 4, 5, 6), -1);
    EXPECT_EQ(module->SendEvent(1, 2, 3, 4, 5, 6, 7), -1);
    EXPECT_EQ(module->PostEvent(1, 2, 3, 4, 5, 6), -1);
    EXPECT_EQ(module->SendKernelMessage(1, 2, 3, 4, 5, 6, 7, 8), -1);
    EXPECT_EQ(module->PostKernelMessage(1, 2, 3, 4, 5, 6, 7), -1);
}

TEST_F(ModuleForwarding, KernelWithoutManagerAnswersMinusOneForEvents)
{
    StrictMock<MockKernel> kernel;
    // WillRepeatedly accepts any number of calls, so the test does not fix how often the manager
    // is asked for.
    EXPECT_CALL(kernel, GetModuleManager()).WillRepeatedly(Return(nullptr));
    Create(&kernel, nullptr);
    EXPECT_EQ(module->SendEvent(1, 2, 3, 4, 5, 6, 7), -1);
    EXPECT_EQ(module->PostEvent(1, 2, 3, 4, 5, 6), -1);
}

// Each operation reaches its own target with the module id first and the values
// unchanged, and hands the target's answer back.
TEST_F(ModuleForwarding, PassesTheIdAndValuesAndHandsTheAnswerBack)
{
    constexpr HostEvent portrait = host_events::kOpenStarPortraitDialog;
    constexpr HostEvent speech = host_events::kOpenStarSpeechDialog;
    constexpr HostEvent actor = host_events::kPlaceSceneActor;
    constexpr HostEvent talkRoom = host_events::kEnterFamilyTalkRoom;
    StrictMock<MockKernel> kernel;
    StrictMock<MockModuleManager> owner;
    // Owner and kernel manager are two objects of the same type; only by keeping them apart can
    // the test see an event sent to the wrong one.
    StrictMock<MockModuleManager> kernelManager;
    EXPECT_CALL(kernel, GetModuleManager()).WillRepeatedly(Return(&kernelManager));
    Create(&kernel, &owner);
    {
        // Expectations made inside this block must be met in the order written, so the calls below
        // have to keep that order too.
        InSequence inOrder;
        // Every target answers a different number, 11 to 16 with one -7, so a mixed-up or replaced
        // answer shows.
        EXPECT_CALL(owner, SendEvent(kHostId, portrait.category, portrait.id, pointer, 2, 3, 4, 5))
            .WillOnce(Return(11));
        EXPECT_CALL(owner, PostEvent(kHostId, speech.category, speech.id, pointer, 2, 3, 4)).WillOnce(Return(12));
        EXPECT_CALL(kernelManager, SendEvent(kHostId, actor.category, actor.id, 0, pointer, 3, 4, 5))
            .WillOnce(Return(13));
        // A negative answer other than -1 must come through as it is, not be turned into the
        // module's own -1.
        EXPECT_CALL(kernelManager, PostEvent(kHostId, talkRoom.category, talkRoom.id, 9, 1, 0, pointer))
            .WillOnce(Return(-7));
        // The pointer travels in the last word here and in the first word of the posted message,
        // so a word cut short at either end is noticed.
        EXPECT_CALL(kernel, SendMessage(kHostId, 1, 2, 3, 4, 5, 6, 7, pointer)).WillOnce(Return(15));
        EXPECT_CALL(kernel, PostMessage(kHostId, pointer, 2, 3, 4, 5, 6, 7)).WillOnce(Return(16));
    }
    EXPECT_EQ(module->SendEventViaOwner(portrait.category, portrait.id, pointer, 2, 3, 4, 5), 11);
    EXPECT_EQ(module->PostEventViaOwner(speech.category, speech.id, pointer, 2, 3, 4), 12);
    EXPECT_EQ(module->SendEvent(actor.category, actor.id, 0, pointer, 3, 4, 5), 13);
    EXPECT_EQ(module->PostEvent(talkRoom.category, talkRoom.id, 9, 1, 0, pointer), -7);
    EXPECT_EQ(module->SendKernelMessage(1, 2, 3, 4, 5, 6, 7, pointer), 15);
    EXPECT_EQ(module->PostKernelMessage(pointer, 2, 3, 4, 5, 6, 7), 16);
}

TEST_F(ModuleForwarding, AsksTheKernelForItsManagerOnEveryCall)
{
    StrictMock<MockKernel> kernel;
    StrictMock<MockModuleManager> manager;
    // The first call finds no manager and answers -1, the second finds one and answers 0. A module
    // that remembered the first result would answer -1 twice; a third request to the kernel would
    // fail the test.
    EXPECT_CALL(kernel, GetModuleManager()).WillOnce(Return(nullptr)).WillOnce(Return(&manager));
    constexpr HostEvent leftFamily = host_events::kLeftFamily;
    EXPECT_CALL(manager, PostEvent(kHostId, leftFamily.category, leftFamily.id, 0, 0, 0, 0)).WillOnce(Return(0));
    Create(&kernel, nullptr);
    EXPECT_EQ(module->PostEvent(leftFamily.category, leftFamily.id, 0, 0, 0, 0), -1);
    EXPECT_EQ(module->PostEvent(leftFamily.category, leftFamily.id, 0, 0, 0, 0), 0);
}

// A second object of a single-instance class takes the pointer over. Destroying either
// clears it; destroying the other afterwards finds it cleared and reports that.
TEST(SingleInstance, SecondObjectTakesOverAndTheLastDestroyReports)
{
    // Compared as a whole, so the line breaks and the trailing blank line count as well.
    const std::string report = "ASSERT Detected:\n  expression is: m_pSingleton\n  file = kernel.h\n  line=1194\n\n";
    for (const bool olderFirst : {true, false}) {
        SCOPED_TRACE(olderFirst ? "older destroyed first" : "newer destroyed first");
        IModule* older = CreateFamilyMainUILogic(nullptr, nullptr, module_names::kFamilyMainUILogic);
        IModule* newer = CreateFamilyMainUILogic(nullptr, nullptr, module_names::kFamilyMainUILogic);
        EXPECT_EQ(CSingleton<CFamilyMainUILogic>::Instance(), newer);

        // Made only after both objects exist, so the texts compared below concern the two
        // destroys.
        AssertionCapture capture;
        (olderFirst ? older : newer)->Destroy();
        // Holds even when the older object goes first: the pointer is cleared although it named
        // the newer one, which is still alive.
        EXPECT_EQ(CSingleton<CFamilyMainUILogic>::Instance(), nullptr);
        EXPECT_EQ(capture.Text(), "");

        (olderFirst ? newer : older)->Destroy();
        EXPECT_EQ(CSingleton<CFamilyMainUILogic>::Instance(), nullptr);
        EXPECT_EQ(capture.Text(), report);
    }
}

}  // namespace
}  // namespace kinhall::testing
