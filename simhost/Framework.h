// The simulated client's module framework: the kernel, the module manager that owns the
// library's modules and finds every module by name, the logger and the reporter.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "EventDispatcher.h"
#include "Records.h"
#include "kernel.h"

namespace simhost {

// Ids of the modules the manager owns count from 1 in the order they arrive; the host's
// own services are numbered apart, so the library's modules get 1 to 13.
inline constexpr int kFirstModuleId = 1;
inline constexpr int kFirstServiceId = 1001;

class ModuleManager final : public IModuleManager {
public:
    using ModuleMaker = std::function<IModule*()>;

    ModuleManager(EventDispatcher& dispatcher, RecordLog& records) : m_dispatcher(dispatcher), m_records(records) {}
    ~ModuleManager();
    ModuleManager(const ModuleManager&) = delete;
    ModuleManager& operator=(const ModuleManager&) = delete;

    void SetKernel(IKernel* kernel) { m_kernel = kernel; }
    // Sees every event a module posts, after it is recorded and before it is delivered.
    using PostObserver = std::function<void(int category, int id, intptr_t p1, intptr_t p2)>;
    void SetPostObserver(PostObserver observer) { m_postObserver = std::move(observer); }

    // A host service, found under its own name; the caller keeps it.
    void AddService(IModule* service);
    // From now on FindModule gives null for the name, and HasModule 0.
    void SetMissing(const std::string& name) { m_missing.insert(name); }
    // A class that CreateModule can make.
    void AddModuleClass(const std::string& className, ModuleMaker maker) { m_classes[className] = std::move(maker); }

    // Takes a module made outside (the library's factories) and gives it the next id.
    int Adopt(IModule* module);
    // The ids of the owned modules, in the order they arrived.
    std::vector<int> OwnedIds() const;
    IModule* FindById(int moduleId) const;
    // Releases every owned module, the last arrived first.
    void ReleaseAll();

    // Every look-up by name, in call order, whether it found a module, and the module
    // that asked: the one taking an event then (0 outside events).
    struct LookUp {
        std::string name;
        bool found;
        int askerId;
    };
    const std::vector<LookUp>& LookUps() const { return m_lookUps; }

    IModule* FindModule(const char* moduleName) override;
    int HasModule(const char* systemName) override;
    IModule* CreateModule(const char* className) override;
    void ReleaseModule(const char* moduleName, int moduleId) override;
    void ReleaseModuleById(int moduleId) override;
    int SendEvent(int senderId, int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4,
                  intptr_t p5) override;
    int PostEvent(int senderId, int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4) override;

private:
    struct Owned {
        int id;
        IModule* module;
    };

    bool IsMissing(const char* name) const { return m_missing.count(name) > 0; }
    IModule* Find(const char* moduleName) const;
    // Unsubscribes the module, forgets it and destroys it.
    void End(int moduleId);

    EventDispatcher& m_dispatcher;
    RecordLog& m_records;
    PostObserver m_postObserver;
    IKernel* m_kernel = nullptr;
    std::vector<Owned> m_owned;
    std::vector<IModule*> m_services;
    std::vector<LookUp> m_lookUps;
    std::set<std::string> m_missing;
    std::map<std::string, ModuleMaker> m_classes;
    int m_nextId = kFirstModuleId;
};

class Logger final : public ILogger {
public:
    explicit Logger(RecordLog& records) : m_records(records) {}
    void Log(const char* channel, const char* format, ...) override;

private:
    RecordLog& m_records;
};

class Reporter final : public IReporter {
public:
    explicit Reporter(RecordLog& records) : m_records(records) {}
    void Report(int level, const char* file, int line, const char* format, ...) override;

private:
    RecordLog& m_records;
};

class Kernel final : public IKernel {
public:
    Kernel(ModuleManager& manager, ILogger& logger, IReporter& reporter)
        : m_manager(manager), m_logger(logger), m_reporter(reporter)
    {
    }

    IModuleManager* GetModuleManager() override { return &m_manager; }
    IModule* GetModuleById(int moduleId) override { return m_manager.FindById(moduleId); }
    // Kernel messages mean nothing to the simulated client.
    int SendMessage(int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override
    {
        return 0;
    }
    int PostMessage(int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    IReporter* GetReporter() override { return &m_reporter; }
    ILogger* GetLogger() override { return &m_logger; }

private:
    ModuleManager& m_manager;
    ILogger& m_logger;
    IReporter& m_reporter;
};

}  // namespace simhost
