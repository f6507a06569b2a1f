/*
 * Gathers messages into one newline-separated text, which is handed over once and then forgotten:
 * "a" and "b" come out as "a\nb" in a single error.
 */
#include "ScriptErrors.h"

#include <lua.hpp>

namespace simhost {

void ScriptErrors::Add(const std::string& message)
{
    if (!m_pending.empty())
        m_pending += '\n';
    m_pending += message;
}

std::optional<std::string> ScriptErrors::Take()
{
    if (m_pending.empty())
        return std::nullopt;
    std::string taken;
    taken.swap(m_pending);
    return taken;
}

void ScriptErrors::RaiseIn(lua_State* state)
{
    const std::optional<std::string> message = Take();
    if (!message)
        return;
    lua_pushlstring(state, message->data(), message->size());
    lua_error(state);
}

}  // namespace simhost
