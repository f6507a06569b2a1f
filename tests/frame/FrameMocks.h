// Mocks of the host's kernel and module manager, for checking what the module frame
// forwards to them.
#pragma once

#include <gmock/gmock.h>

#include "kernel.h"

namespace kinhall::testing {

// How strict a mock is depends on the wrapper a test puts around it: NiceMock lets calls without
// an expectation pass, while StrictMock turns them into failures, which the forwarding tests need
// to catch a call to the wrong target.
class MockModuleManager : public IModuleManager {
public:
    MOCK_METHOD(IModule*, FindModule, (const char* moduleName), (override));
    MOCK_METHOD(int, HasModule, (const char* systemName), (override));
    MOCK_METHOD(IModule*, CreateModule, (const char* className), (override));
    MOCK_METHOD(void, ReleaseModule, (const char* moduleName, int moduleId), (override));
    MOCK_METHOD(void, ReleaseModuleById, (int moduleId), (override));
    // The sender's id comes first, then category and id, then five parameter words; the posted
    // form below has only four, so expectations for the two differ in length.
    MOCK_METHOD(int, SendEvent,
                (int senderId, int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5),
                (override));
    MOCK_METHOD(int, PostEvent,
                (int senderId, int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4), (override));
};

class MockKernel : public IKernel {
public:
    // With no action set, gmock answers null for a pointer, so a test that needs a manager must
    // supply one.
    MOCK_METHOD(IModuleManager*, GetModuleManager, (), (override));
    MOCK_METHOD(IModule*, GetModuleById, (int moduleId), (override));
    // Eight message words follow the sender's id here, but seven in the posted form.
    MOCK_METHOD(int, SendMessage,
                (int senderId, intptr_t m1, intptr_t m2, intptr_t m3, intptr_t m4, intptr_t m5, intptr_t m6,
                 intptr_t m7, intptr_t m8),
                (override));
    MOCK_METHOD(int, PostMessage,
                (int senderId, intptr_t m1, intptr_t m2, intptr_t m3, intptr_t m4, intptr_t m5, intptr_t m6,
                 intptr_t m7),
                (override));
    MOCK_METHOD(IReporter*, GetReporter, (), (override));
    MOCK_METHOD(ILogger*, GetLogger, (), (override));
};

}  // namespace kinhall::testing
