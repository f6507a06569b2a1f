// Loading the library the way the game client does: dlopen, or LoadLibrary on Windows.
#pragma once

#include <optional>
#include <string>

#include "LibraryModules.h"

namespace simhost {

class SharedLibrary {
public:
    // Loads the library at `path`; on failure the object is empty and Error() says why.
    explicit SharedLibrary(const std::string& path);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool Loaded() const { return m_handle != nullptr; }
    const std::string& Error() const { return m_error; }
    // The exported entry point of that name, or null.
    void* Symbol(const char* name) const;

private:
    void* m_handle = nullptr;
    std::string m_error;
};

// The library's 13 factories in creation order, or none when one is not exported (its
// name is then in `missing`).
std::optional<FactoryTable> ResolveFactories(const SharedLibrary& library, std::string& missing);

}  // namespace simhost
