// The kernel side of a unit test's host: a module manager that finds the services a test
// registers by name and records the look-ups and the events the library posts, a kernel
// with a recording logger, and the event dispatcher double. For whole-library tests use
// the simulated client (simhost/) instead.
#pragma once

#include <algorithm>
#include <cstdarg>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/CallJournal.h"
#include "support/NeutralHost.h"

namespace kinhall::testing {

struct PostedEvent {
    int senderId;
    int category;
    int id;
    intptr_t p1, p2, p3, p4;
};

class FakeModuleManager : public Neutral<IModuleManager> {
public:
    void Add(const std::string& name, IModule* module) { modules[name] = module; }

    IModule* FindModule(const char* name) override
    {
        lookedUp.push_back(name ? name : "");
        const auto found = modules.find(lookedUp.back());
        return found == modules.end() ? nullptr : found->second;
    }
    int HasModule(const char* systemName) override { return systems.count(systemName ? systemName : "") ? 1 : 0; }
    int PostEvent(int senderId, int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4) override
    {
        posted.push_back({senderId, category, id, p1, p2, p3, p4});
        return 0;
    }

    std::map<std::string, IModule*> modules;
    std::set<std::string> systems {"Kinhall"};
    std::vector<std::string> lookedUp;  // every FindModule name, in order
    std::vector<PostedEvent> posted;
};

struct LogLine {
    std::string channel;
    std::string text;
};

class RecordingLogger : public Neutral<ILogger> {
public:
    void Log(const char* channel, const char* format, ...) override
    {
        va_list arguments;
        va_start(arguments, format);
        lines.push_back({channel, FormatArguments(format, arguments)});
        va_end(arguments);
    }

    std::vector<LogLine> lines;
};

class FakeKernel : public Neutral<IKernel> {
public:
    IModuleManager* GetModuleManager() override { return manager; }
    ILogger* GetLogger() override { return &logger; }

    IModuleManager* manager = nullptr;
    RecordingLogger logger;
};

struct Subscription {
    int category;
    int id;
    int moduleId;
    IEventListener* listener;
};

// Keeps every subscription and withdrawal in call order, and delivers an event as a
// game client does: to each listener with a matching subscription that was not
// withdrawn, in subscription order, once (a module subscribes its rows together).
class RecordingDispatcher : public Neutral<IEventDispatcher> {
public:
    void Subscribe(int category, int id, int moduleId, IEventListener* listener) override
    {
        subscriptions.push_back({category, id, moduleId, listener});
    }
    void Unsubscribe(int category, int id, int moduleId) override
    {
        unsubscriptions.push_back({category, id, moduleId, nullptr});
    }

    void Deliver(SystemEvent& event) const
    {
        IEventListener* last = nullptr;
        for (const Subscription& row : subscriptions) {
            if (row.listener == last || !Matches(row, event) || Withdrawn(row))
                continue;
            last = row.listener;
            row.listener->OnEvent(&event);
        }
    }

    std::vector<Subscription> subscriptions;
    std::vector<Subscription> unsubscriptions;

private:
    static bool Matches(int subscribed, int delivered) { return subscribed == 0 || subscribed == delivered; }
    static bool Matches(const Subscription& row, const SystemEvent& event)
    {
        return Matches(row.category, event.category) && Matches(row.id, event.id);
    }
    bool Withdrawn(const Subscription& row) const
    {
        return std::any_of(unsubscriptions.begin(), unsubscriptions.end(), [&](const Subscription& withdrawn) {
            return withdrawn.category == row.category && withdrawn.id == row.id && withdrawn.moduleId == row.moduleId;
        });
    }
};

// A kernel wired to a module manager, the usual start of a unit test.
struct FakeHost {
    FakeHost() { kernel.manager = &manager; }
    FakeKernel kernel;
    FakeModuleManager manager;
};

}  // namespace kinhall::testing
