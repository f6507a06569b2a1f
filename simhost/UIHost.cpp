#include "UIHost.h"

#include <algorithm>
#include <cstdarg>

#include <lua.hpp>

#include "Format.h"
#include "LuaLiterals.h"
#include "UICallbackNames.h"

namespace simhost {

namespace {

// Every literal pushes exactly one value, nil included, so the argument count given to lua_pcall
// equals the size of the parsed list.
void PushLiteral(lua_State* state, const LuaLiteral& literal)
{
    if (const bool* flag = std::get_if<bool>(&literal))
        lua_pushboolean(state, *flag ? 1 : 0);
    else if (const double* number = std::get_if<double>(&literal))
        lua_pushnumber(state, *number);
    else if (const std::string* text = std::get_if<std::string>(&literal))
        lua_pushlstring(state, text->data(), text->size());
    else
        lua_pushnil(state);
}

std::string TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

UIHost::UIHost(int id, lua_State* state, RecordLog& records, ScriptErrors& errors)
    : HostService(module_names::kGameUI, id), m_state(state), m_records(records), m_errors(errors)
{
}

void UIHost::FireUIEvent(int callbackId, const char* format, ...)
{
    va_list values;
    va_start(values, format);
    const std::string arguments = FormatV(format, values);
    va_end(values);

    // An id without a known name is still recorded, but without the name field, and no script is
    // called.
    const char* name = FindUICallbackName(callbackId);
    Record record {"ui", {}};
    record.Number("id", callbackId);
    if (name != nullptr)
        record.Text("name", name);
    record.Text("args", arguments);
    // Recorded before the script runs, so records that the callback itself causes come after this
    // one.
    m_records.Add(std::move(record));

    if (name != nullptr)
        CallScriptCallback(name, arguments);
}

void UIHost::CallScriptCallback(const char* name, const std::string& arguments)
{
    lua_getglobal(m_state, name);
    if (!lua_isfunction(m_state, -1)) {
        lua_pop(m_state, 1);
        return;
    }
    const std::optional<std::vector<LuaLiteral>> values = ParseLuaLiterals(arguments);
    if (!values) {
        lua_pop(m_state, 1);
        m_errors.Add(std::string("UI callback ") + name + ": the argument text is not a list of Lua literals: " +
                     arguments);
        return;
    }
    for (const LuaLiteral& value : *values)
        PushLiteral(m_state, value);
    ++m_callbackDepth;
    const int status = lua_pcall(m_state, static_cast<int>(values->size()), 0, 0);
    --m_callbackDepth;
    if (status != 0) {
        const char* message = lua_tostring(m_state, -1);
        m_errors.Add(std::string("UI callback ") + name + ": " + (message != nullptr ? message : "error"));
        lua_pop(m_state, 1);
    }
}

int UIHost::CallLibraryFunction(lua_State* state)
{
    const lua_CFunction function = lua_tocfunction(state, lua_upvalueindex(1));
    auto* self = static_cast<UIHost*>(lua_touserdata(state, lua_upvalueindex(2)));
    // RaiseIn comes after the library function has returned, so a raised error does not jump out
    // through the library's frames.
    const int results = function(state);
    self->m_errors.RaiseIn(state);
    return results;
}

void UIHost::RegisterLuaFunction(const char* name, ScriptFunction function, int moduleId)
{
    if (name == nullptr || function == nullptr) {
        m_errors.Add("RegisterLuaFunction: a script function needs a name and a function");
        return;
    }
    // The push order fixes the upvalue numbers that CallLibraryFunction reads: 1 is the library
    // function, 2 is this host.
    lua_pushcfunction(m_state, function);
    lua_pushlightuserdata(m_state, this);
    lua_pushcclosure(m_state, &UIHost::CallLibraryFunction, 2);
    lua_setglobal(m_state, name);
    // Registering a name again replaces both the global and its owner, so only the latest module's
    // UnregisterAll clears it.
    m_functionOwners[name] = moduleId;
}

void UIHost::RegisterHook(int hookKind, UIHookCallback callback, int moduleId, int controlId, int, int, int)
{
    m_hooks.push_back({hookKind, callback, moduleId, controlId});
}

IUIWindow* UIHost::FindWindow(const char* windowPath)
{
    if (windowPath == nullptr)
        return nullptr;
    // Looks up without inserting, so asking for an unknown window does not create it. Map entries
    // stay in place when others are added, so the returned pointer remains usable.
    const auto found = m_windows.find(windowPath);
    return found != m_windows.end() ? &found->second : nullptr;
}

int UIHost::CallHooks(int kind, int controlId, void* data, void* target)
{
    // A hook may unregister hooks while it runs.
    const std::vector<HookRegistration> hooks = m_hooks;
    for (const HookRegistration& hook : hooks) {
        if (hook.callback == nullptr || hook.kind != kind || (hook.controlId != 0 && hook.controlId != controlId))
            continue;
        const int answer = hook.callback(data, target);
        if (m_hookObserver)
            m_hookObserver(kind, answer);
        if (answer != 0)
            return answer;
    }
    return 0;
}

std::vector<std::string> UIHost::FunctionNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, owner] : m_functionOwners)
        names.push_back(name);
    return names;
}

void UIHost::UnregisterAll(int moduleId)
{
    for (auto owner = m_functionOwners.begin(); owner != m_functionOwners.end();) {
        if (owner->second != moduleId) {
            ++owner;
            continue;
        }
        // The global is cleared before the entry is erased, because its name is read from that
        // entry.
        lua_pushnil(m_state);
        lua_setglobal(m_state, owner->first.c_str());
        owner = m_functionOwners.erase(owner);
    }
    std::erase_if(m_hooks, [&](const HookRegistration& hook) { return hook.moduleId == moduleId; });
}

void UIHost::ShowMessageBox(const char* text, const char* caption, int style, int, int userData, int, int, int,
                            const char* boxName)
{
    // Null texts are recorded as empty strings, and the unnamed parameters leave no trace in the
    // record.
    m_records.Add(Record {"box", {}}
                      .Text("text", TextOrEmpty(text))
                      .Text("caption", TextOrEmpty(caption))
                      .Number("style", style)
                      .Number("data", userData)
                      .Text("name", TextOrEmpty(boxName)));
}

namespace {

// Lua does not check indices itself: one past the stack reads whatever lies there.
bool OnStack(lua_State* state, int index)
{
    // With three values on the stack, 3 and -3 are accepted, 4 and -4 are not. Pseudo-indices,
    // from LUA_REGISTRYINDEX down, are not compared with the top.
    const int top = lua_gettop(state);
    return index > 0 ? index <= top : index <= LUA_REGISTRYINDEX || -index <= top;
}

}  // namespace

bool ScriptTableHelper::HasTable(lua_State* state, int index, const char* operation)
{
    if (state == nullptr)
        return false;
    // OnStack must come first, since lua_istable may only be asked about a valid index.
    if (OnStack(state, index) && lua_istable(state, index))
        return true;
    m_errors.Add(std::string("LuaTableHelper::") + operation + ": no table at stack index " + std::to_string(index));
    return false;
}

bool ScriptTableHelper::HasKey(const char* key, const char* operation)
{
    if (key != nullptr)
        return true;
    m_errors.Add(std::string("LuaTableHelper::") + operation + ": no key");
    return false;
}

namespace {

// The index of the same stack slot after one more value was pushed.
int BelowPushed(int index) { return index < 0 && index > LUA_REGISTRYINDEX ? index - 1 : index; }

}  // namespace

void ScriptTableHelper::SetIntField(lua_State* state, const char* key, int value, int index)
{
    if (!HasKey(key, "SetIntField") || !HasTable(state, index, "SetIntField"))
        return;
    // Pushing the value moves a table at -1 to -2, which is the index BelowPushed returns.
    // Positive and pseudo-indices stay the same.
    lua_pushnumber(state, value);
    lua_setfield(state, BelowPushed(index), key);
}

void ScriptTableHelper::SetTextField(lua_State* state, const char* key, const char* value, int index)
{
    if (!HasKey(key, "SetTextField") || !HasTable(state, index, "SetTextField"))
        return;
    lua_pushstring(state, value);
    lua_setfield(state, BelowPushed(index), key);
}

void ScriptTableHelper::OpenNamedTable(lua_State* state, const char* key)
{
    if (!HasKey(key, "OpenNamedTable") || !HasTable(state, -1, "OpenNamedTable"))
        return;
    lua_newtable(state);
    // lua_setfield consumes this copy and the new table stays on top, where the next calls fill it
    // until CloseTable. With both on the stack, the outer table is at -3.
    lua_pushvalue(state, -1);
    lua_setfield(state, -3, key);
}

void ScriptTableHelper::OpenIndexTable(lua_State* state, int key)
{
    if (!HasTable(state, -1, "OpenIndexTable"))
        return;
    lua_newtable(state);
    lua_pushvalue(state, -1);
    // Stores the copy under the number without invoking metamethods; as in OpenNamedTable, the new
    // table stays open on top.
    lua_rawseti(state, -3, key);
}

void ScriptTableHelper::CloseTable(lua_State* state, int index)
{
    if (!HasTable(state, index, "CloseTable"))
        return;
    // Takes the table off the stack only. An inner table lives on in the field of its outer table,
    // which is on top again after closing at -1.
    lua_remove(state, index);
}

}  // namespace simhost
