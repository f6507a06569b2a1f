#include "ProgramPath.h"

#include <cstdint>
#include <algorithm>
#include <cstring>

#ifdef _WIN32
#define SIMHOST_EXPORT __declspec(dllexport)
#else
#define SIMHOST_EXPORT __attribute__((visibility("default")))
#endif

namespace simhost {

namespace {

std::optional<std::string>& ProgramPath()
{
    static std::optional<std::string> path;
    return path;
}

}  // namespace

void SetProgramPath(std::optional<std::string> path) { ProgramPath() = std::move(path); }

}  // namespace simhost

// Windows' answer: the path cut to fit `size` with its terminator, the number of bytes
// copied (`size` when cut); 0 when there is no path to give. Only the program module (a
// null handle) is known.
extern "C" SIMHOST_EXPORT uint32_t GetModuleFileNameA(void* module, char* buffer, uint32_t size)
{
    const std::optional<std::string>& path = simhost::ProgramPath();
    if (module != nullptr || !path || buffer == nullptr || size == 0)
        return 0;
    const size_t copied = std::min<size_t>(path->size(), size - 1);
    std::memcpy(buffer, path->data(), copied);
    buffer[copied] = '\0';
    return copied < path->size() ? size : static_cast<uint32_t>(copied);
}
