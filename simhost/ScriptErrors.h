// Errors that arise while the library is running (a UI callback that fails, an argument
// text that is not data, a script table misused). They cannot be raised on the spot
// without unwinding through the library, so they wait here until control is back with
// the scenario, which raises them.
#pragma once

#include <optional>
#include <string>

struct lua_State;

namespace simhost {

class ScriptErrors {
public:
    void Add(const std::string& message);
    std::optional<std::string> Take();
    // Raises the waiting errors as one Lua error in `state`; nothing when none wait.
    void RaiseIn(lua_State* state);

private:
    std::string m_pending;
};

}  // namespace simhost
