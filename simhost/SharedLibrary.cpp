/*
 * Loads a shared library through the platform's loader, keeps the handle for the object's lifetime
 * and looks up exported names in it. ResolveFactories turns those lookups into a table of entry
 * points. They point into the library, so the SharedLibrary must outlive every use of them.
 */
#include "SharedLibrary.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace simhost {

#ifdef _WIN32

SharedLibrary::SharedLibrary(const std::string& path)
{
    m_handle = reinterpret_cast<void*>(LoadLibraryA(path.c_str()));
    if (m_handle == nullptr)
        m_error = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
}

SharedLibrary::~SharedLibrary()
{
    if (m_handle != nullptr)
        FreeLibrary(static_cast<HMODULE>(m_handle));
}

void* SharedLibrary::Symbol(const char* name) const
{
    return m_handle != nullptr ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(m_handle), name))
                               : nullptr;
}

#else

SharedLibrary::SharedLibrary(const std::string& path)
{
    // RTLD_NOW makes an unresolved function fail here, not at its first call; RTLD_LOCAL keeps the
    // library's symbols from serving later loads.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_handle == nullptr) {
        // dlerror clears the message as it returns it, so it is called once and kept.
        const char* reason = dlerror();
        m_error = reason != nullptr ? reason : "cannot load " + path;
    }
}

SharedLibrary::~SharedLibrary()
{
    if (m_handle != nullptr)
        dlclose(m_handle);
}

void* SharedLibrary::Symbol(const char* name) const { return m_handle != nullptr ? dlsym(m_handle, name) : nullptr; }

#endif

std::optional<FactoryTable> ResolveFactories(const SharedLibrary& library, std::string& missing)
{
    FactoryTable factories {};
    for (size_t i = 0; i < kLibraryModules.size(); ++i) {
        void* entry = library.Symbol(kLibraryModules[i].factoryName);
        if (entry == nullptr) {
            missing = kLibraryModules[i].factoryName;
            return std::nullopt;
        }
        // Slot i belongs to kLibraryModules[i]; Start relies on the two sharing this index.
        factories[i] = reinterpret_cast<ModuleFactory>(entry);
    }
    return factories;
}

}  // namespace simhost
