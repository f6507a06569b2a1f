// The table a script query answers with: pushed on the script's stack when made, filled
// through the host's table helper. Without the helper the table stays empty, as the host
// would leave it.
//
//   kinhall::ScriptTable table(m_tableHelper, state);
//   table.Int(UNSCRAMBLED("nLevel"), family.GetLevel());
//   table.Text(UNSCRAMBLED("szName"), family.GetName());
//   return table.Pushed();
#pragma once

#include <lua.hpp>

#include "host/GameUI.h"

namespace kinhall {

class ScriptTable {
public:
    ScriptTable(ILuaTableHelper* helper, lua_State* state) : m_helper(helper), m_state(state)
    {
        lua_createtable(state, 0, 0);
    }

    ScriptTable(const ScriptTable&) = delete;
    ScriptTable& operator=(const ScriptTable&) = delete;

    // Fields of the table being filled: the pushed one, or the sub-table opened last.
    void Int(const char* key, int value)
    {
        if (m_helper != nullptr)
            m_helper->SetIntField(m_state, key, value, kTop);
    }

    void Text(const char* key, const char* value)
    {
        if (m_helper != nullptr)
            m_helper->SetTextField(m_state, key, value, kTop);
    }

    // A sub-table under a key or at an index; fields go into it until it is closed.
    void OpenNamed(const char* key)
    {
        if (m_helper != nullptr)
            m_helper->OpenNamedTable(m_state, key);
    }

    void OpenIndexed(int index)
    {
        if (m_helper != nullptr)
            m_helper->OpenIndexTable(m_state, index);
    }

    void Close()
    {
        if (m_helper != nullptr)
            m_helper->CloseTable(m_state, kTop);
    }

    // What a script function answers with the table: one result.
    static constexpr int Pushed() { return 1; }

private:
    static constexpr int kTop = -1;

    ILuaTableHelper* m_helper;
    lua_State* m_state;
};

}  // namespace kinhall
