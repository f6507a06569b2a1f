#include "Framework.h"

#include <algorithm>
#include <cstdarg>
#include <string_view>

#include "Format.h"

namespace simhost {

namespace {

// "Kinhall" is the system of "Kinhall.Family": the part of a module name before its dot.
bool BelongsToSystem(std::string_view moduleName, std::string_view systemName)
{
    // The size test keeps the index in range, and the dot test stops partial names:
    // "KinhallX.Family" has 'X' at index 7, so it is not part of "Kinhall".
    return moduleName == systemName ||
           (moduleName.size() > systemName.size() && moduleName.substr(0, systemName.size()) == systemName &&
            moduleName[systemName.size()] == '.');
}

std::string TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

// Releasing modules uses the dispatcher, which must therefore outlive the manager.
ModuleManager::~ModuleManager() { ReleaseAll(); }

void ModuleManager::AddService(IModule* service)
{
    if (service != nullptr)
        m_services.push_back(service);
}

int ModuleManager::Adopt(IModule* module)
{
    // Ids are not reused after a module ends, so an old id cannot reach a newer module. The module
    // must not be null.
    const int id = m_nextId++;
    m_owned.push_back({id, module});
    module->SetId(id);
    return id;
}

std::vector<int> ModuleManager::OwnedIds() const
{
    std::vector<int> ids;
    for (const Owned& owned : m_owned)
        ids.push_back(owned.id);
    return ids;
}

IModule* ModuleManager::FindById(int moduleId) const
{
    for (const Owned& owned : m_owned)
        if (owned.id == moduleId)
            return owned.module;
    for (IModule* service : m_services)
        if (service->GetId() == moduleId)
            return service;
    return nullptr;
}

void ModuleManager::ReleaseAll()
{
    while (!m_owned.empty()) {
        // Copied, because Release can come back into End, which erases this entry. The list is
        // read again on each pass for the same reason.
        const Owned last = m_owned.back();
        // A module with owner and id asks ReleaseModule to end it.
        last.module->Release();
        // One that did not has ended itself or is not ours to end: forget it.
        if (!m_owned.empty() && m_owned.back().id == last.id) {
            m_dispatcher.DropModule(last.id);
            m_owned.pop_back();
        }
    }
}

IModule* ModuleManager::FindModule(const char* moduleName)
{
    IModule* found = Find(moduleName);
    m_lookUps.push_back({moduleName != nullptr ? moduleName : "", found != nullptr, m_dispatcher.Receiving()});
    return found;
}

IModule* ModuleManager::Find(const char* moduleName) const
{
    if (moduleName == nullptr || IsMissing(moduleName))
        return nullptr;
    // An owned module hides a service of the same name; among owned modules of one name, the first
    // to arrive is found.
    for (const Owned& owned : m_owned)
        if (std::string_view(owned.module->GetName()) == moduleName)
            return owned.module;
    for (IModule* service : m_services)
        if (std::string_view(service->GetName()) == moduleName)
            return service;
    return nullptr;
}

int ModuleManager::HasModule(const char* systemName)
{
    if (systemName == nullptr || IsMissing(systemName))
        return 0;
    // The module's full name is checked against the missing set as well: with "Kinhall.Family"
    // missing, "Kinhall" is present only if another module of that system is.
    const auto present = [&](IModule* module) {
        return !IsMissing(module->GetName()) && BelongsToSystem(module->GetName(), systemName);
    };
    if (std::any_of(m_owned.begin(), m_owned.end(), [&](const Owned& owned) { return present(owned.module); }))
        return 1;
    return std::any_of(m_services.begin(), m_services.end(), present) ? 1 : 0;
}

IModule* ModuleManager::CreateModule(const char* className)
{
    if (className == nullptr)
        return nullptr;
    const auto found = m_classes.find(className);
    if (found == m_classes.end())
        return nullptr;
    IModule* module = found->second();
    if (module == nullptr)
        return nullptr;
    // Init runs before the module has its name and id from here, and before it can be found. A
    // negative answer means failure, and the module is destroyed without ever being listed.
    if (module->Init(m_kernel, this) < 0) {
        module->Destroy();
        return nullptr;
    }
    module->SetName(className);
    Adopt(module);
    return module;
}

void ModuleManager::ReleaseModule(const char* moduleName, int moduleId)
{
    IModule* module = FindById(moduleId);
    // Name and id must both match, otherwise nothing happens. A service can pass this test, but
    // End then ignores it.
    if (module == nullptr || std::string_view(module->GetName()) != TextOrEmpty(moduleName))
        return;
    End(moduleId);
}

void ModuleManager::ReleaseModuleById(int moduleId) { End(moduleId); }

void ModuleManager::End(int moduleId)
{
    const auto found =
        std::find_if(m_owned.begin(), m_owned.end(), [&](const Owned& owned) { return owned.id == moduleId; });
    if (found == m_owned.end())
        return;
    IModule* module = found->module;
    // Erased before the calls below, so if one of them asks for the same release again, End finds
    // nothing and the module is not destroyed twice. The pointer is taken first because erasing
    // invalidates the iterator.
    m_owned.erase(found);
    if (auto* listener = dynamic_cast<IEventListener*>(module))
        listener->UnregisterEvents(&m_dispatcher);
    // Removes subscriptions the module left behind, before Destroy, so that the dispatcher keeps
    // no pointer to a destroyed listener.
    m_dispatcher.DropModule(moduleId);
    module->Destroy();
}

int ModuleManager::SendEvent(int, int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t, intptr_t)
{
    const std::vector<Delivery> deliveries = m_dispatcher.Deliver(category, id, p1, p2, p3);
    // The last receiver in subscription order decides: answers of 1 and then 0 give 0, the same as
    // no receiver at all.
    return deliveries.empty() ? 0 : deliveries.back().result;
}

int ModuleManager::PostEvent(int, int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4)
{
    // Recorded before delivery, so events that listeners post in response come later in the log
    // than the event that caused them.
    m_records.Add(Record {"event", {}}
                      .Number("category", category)
                      .Number("id", id)
                      .Number("p1", p1)
                      .Number("p2", p2)
                      .Number("p3", p3)
                      .Number("p4", p4));
    if (m_postObserver)
        m_postObserver(category, id, p1, p2);
    m_dispatcher.Deliver(category, id, p1, p2, p3);
    return 0;
}

void Logger::Log(const char* channel, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatV(format, arguments);
    va_end(arguments);
    m_records.Add(Record {"log", {}}.Text("channel", TextOrEmpty(channel)).Text("text", std::move(text)));
}

void Reporter::Report(int level, const char* file, int line, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatV(format, arguments);
    va_end(arguments);
    m_records.Add(Record {"report", {}}
                      .Number("level", level)
                      .Text("file", TextOrEmpty(file))
                      .Number("line", line)
                      .Text("text", std::move(text)));
}

}  // namespace simhost
