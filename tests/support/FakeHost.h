// The smallest host a unit test needs: a kernel whose module manager finds the services
// a test registers by name, records the events the library posts and the modules it
// releases, and a dispatcher that records subscriptions. For whole-library tests use the
// simulated client (simhost/) instead.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "kernel.h"

namespace kinhall::testing {

struct PostedEvent {
    int senderId;
    int category;
    int id;
    intptr_t p1, p2, p3, p4;
};

struct Subscription {
    int category;
    int id;
    int moduleId;
    IEventListener* listener;
};

class FakeModuleManager : public IModuleManager {
public:
    void Add(const std::string& name, IModule* module) { modules[name] = module; }

    IModule* FindModule(const char* name) override
    {
        const auto found = modules.find(name ? name : "");
        return found == modules.end() ? nullptr : found->second;
    }
    int HasModule(const char* systemName) override { return systems.count(systemName ? systemName : "") ? 1 : 0; }
    IModule* CreateModule(const char*) override { return nullptr; }
    void ReleaseModule(const char* name, int moduleId) override { released.push_back({name ? name : "", moduleId}); }
    void ReleaseModuleById(int moduleId) override { released.push_back({"", moduleId}); }
    int SendEvent(int senderId, int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4,
                  intptr_t) override
    {
        sent.push_back({senderId, category, id, p1, p2, p3, p4});
        return sendResult;
    }
    int PostEvent(int senderId, int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4) override
    {
        posted.push_back({senderId, category, id, p1, p2, p3, p4});
        return postResult;
    }

    std::map<std::string, IModule*> modules;
    std::set<std::string> systems {"Kinhall"};
    std::vector<std::pair<std::string, int>> released;
    std::vector<PostedEvent> sent;
    std::vector<PostedEvent> posted;
    int sendResult = 0;
    int postResult = 0;
};

class FakeKernel : public IKernel {
public:
    IModuleManager* GetModuleManager() override { return manager; }
    IModule* GetModuleById(int) override { return nullptr; }
    int SendMessage(int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override
    {
        return messageResult;
    }
    int PostMessage(int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override
    {
        return messageResult;
    }
    IReporter* GetReporter() override { return nullptr; }
    ILogger* GetLogger() override { return nullptr; }

    IModuleManager* manager = nullptr;
    int messageResult = 0;
};

class RecordingDispatcher : public IEventDispatcher {
public:
    void Subscribe(int category, int id, int moduleId, IEventListener* listener) override
    {
        subscriptions.push_back({category, id, moduleId, listener});
    }
    void Unsubscribe(int category, int id, int moduleId) override
    {
        unsubscriptions.push_back({category, id, moduleId, nullptr});
    }

    std::vector<Subscription> subscriptions;
    std::vector<Subscription> unsubscriptions;
};

// A kernel wired to a module manager, the usual start of a unit test.
struct FakeHost {
    FakeHost() { kernel.manager = &manager; }
    FakeKernel kernel;
    FakeModuleManager manager;
};

}  // namespace kinhall::testing
