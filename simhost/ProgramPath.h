// The path the simulated client gives as its own program file, when a scenario set one.
// The library asks the host process for it the way it asks Windows (GetModuleFileNameA of
// the program module); without a path set the library falls back to the real one.
#pragma once

#include <optional>
#include <string>

namespace simhost {

void SetProgramPath(std::optional<std::string> path);

}  // namespace simhost
