// Partner look-ups as rows: the order the manager is asked in, what each slot keeps, and
// which manager a row asks. What is reported for a missing partner is checked with the
// main logic's table (tests/main).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/PartnerLookUp.h"
#include "support/FakeHost.h"
#include "support/NeutralHost.h"

namespace kinhall::testing {
namespace {

class IDoor : public IModule {};
class IWindow : public IModule {};

class JournalManager : public FakeModuleManager {
public:
    explicit JournalManager(std::vector<std::string>& journal) : m_journal(journal) {}

    IModule* FindModule(const char* name) override
    {
        m_journal.push_back(std::string("find ") + name);
        return FakeModuleManager::FindModule(name);
    }

private:
    std::vector<std::string>& m_journal;
};

// Owns a step that the rows take at its place.
struct Owner {
    void Step(IModuleManager* manager)
    {
        journal.push_back("step");
        steppedWith = manager;
    }

    std::vector<std::string> journal;
    IModuleManager* steppedWith = nullptr;
};

TEST(PartnerLookUp, RowsAreTakenInOrderEachKeepingItsModuleThroughTheSlotsInterface)
{
    Owner owner;
    JournalManager manager(owner.journal);
    NeutralModule<IDoor> door;
    NeutralModule<IWindow> window;
    manager.Add("Door", &door);
    manager.Add("Window", &window);

    // Slots start filled, so that a look-up that finds nothing shows by clearing its slot.
    IDoor* doorFound = &door;
    IDoor* windowAsDoor = &door;
    IWindow* missing = &window;
    IWindow* windowFound = nullptr;
    const PartnerLookUp rows[] = {
        {"Door", &doorFound},
        {"Window", &windowAsDoor},
        PartnerLookUp::OwnStep<&Owner::Step>(&owner),
        {"Missing", &missing},
        {"Window", &windowFound},
    };
    TakePartners(nullptr, &manager, rows);

    EXPECT_EQ(owner.journal, (std::vector<std::string> {"find Door", "find Window", "step", "find Missing",
                                                        "find Window"}));
    EXPECT_EQ(owner.steppedWith, &manager);
    EXPECT_EQ(doorFound, &door);
    EXPECT_EQ(windowAsDoor, nullptr) << "a module that is not the slot's service";
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(windowFound, &window);
}

TEST(PartnerLookUp, ARowThatAsksTheKernelAnewUsesTheKernelsManagerForItselfOnly)
{
    std::vector<std::string> journal;
    JournalManager given(journal);
    JournalManager kernelManager(journal);
    NeutralModule<IDoor> givenDoor;
    NeutralModule<IDoor> kernelDoor;
    given.Add("Door", &givenDoor);
    kernelManager.Add("Door", &kernelDoor);
    FakeKernel kernel;
    kernel.manager = &kernelManager;

    IDoor* before = nullptr;
    IDoor* anew = nullptr;
    IDoor* after = nullptr;
    const PartnerLookUp rows[] = {
        {"Door", &before},
        {"Door", &anew, AskedManager::KernelAnew},
        {"Door", &after},
    };
    TakePartners(&kernel, &given, rows);
    EXPECT_EQ(before, &givenDoor);
    EXPECT_EQ(anew, &kernelDoor);
    EXPECT_EQ(after, &givenDoor);

    anew = &kernelDoor;
    TakePartners(nullptr, &given, rows);
    EXPECT_EQ(anew, nullptr) << "without a kernel there is no manager to ask";
}

}  // namespace
}  // namespace kinhall::testing
