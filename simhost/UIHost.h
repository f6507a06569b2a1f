// The UI and script host (module "GameUI") and the script table helper
// ("GameUI.LuaTableHelper"), over the one Lua state that runs the UI scripts and the
// scenario.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "HostService.h"
#include "Records.h"
#include "ModuleNames.h"
#include "ScriptErrors.h"
#include "host/GameUI.h"

namespace simhost {

struct HookRegistration {
    int kind;
    UIHookCallback callback;
    int moduleId;
    int controlId;
};

// A widget at a fixed position.
class SimWidget final : public IUIWidget {
public:
    SimWidget(int id, int x, int y) : m_id(id), m_x(x), m_y(y) {}

    int Id() const { return m_id; }
    void GetPosition(int* x, int* y) override
    {
        if (x != nullptr)
            *x = m_x;
        if (y != nullptr)
            *y = m_y;
    }

private:
    int m_id;
    int m_x;
    int m_y;
};

// A window the scenario has told about: shown or not (host.window).
class SimWindow final : public IUIWindow {
public:
    static constexpr unsigned char kShownFlag = 0x80;

    void SetShown(bool shown) { m_shown = shown; }
    unsigned char GetFlags() override { return m_shown ? kShownFlag : 0; }

private:
    bool m_shown = false;
};

class UIHost final : public HostService<IGameUI> {
public:
    UIHost(int id, lua_State* state, RecordLog& records, ScriptErrors& errors);

    // Records the callback, then calls the Lua global of the callback's name, when the
    // scripts define one, with the argument text read as Lua literals.
    void FireUIEvent(int callbackId, const char* format, ...) override;
    // A Lua global that calls `function`; errors of UI callbacks fired meanwhile are
    // raised when it returns.
    void RegisterLuaFunction(const char* name, ScriptFunction function, int moduleId) override;
    void RegisterHook(int hookKind, UIHookCallback callback, int moduleId, int controlId, int, int, int) override;
    void UnregisterAll(int moduleId) override;
    void ShowMessageBox(const char* text, const char* caption, int style, int, int userData, int, int, int,
                        const char* boxName) override;
    // Only the windows the scenario told about exist.
    IUIWindow* FindWindow(const char* windowPath) override;

    SimWindow& Window(const std::string& path) { return m_windows[path]; }

    const std::vector<HookRegistration>& Hooks() const { return m_hooks; }
    // The names of the script functions registered now, in name order.
    std::vector<std::string> FunctionNames() const;
    // The script functions registered now, each with the id of the module that registered it.
    const std::map<std::string, int>& FunctionOwners() const { return m_functionOwners; }
    // The hooks of the kind for the control (or for control 0), in registration order,
    // until one answers non-zero; that answer, or 0.
    int CallHooks(int kind, int controlId, void* data, void* target = nullptr);
    // True while a scenario's callback runs.
    bool InScriptCallback() const { return m_callbackDepth > 0; }
    // Sees each hook's answer as it comes, before the next hook is called.
    using HookObserver = std::function<void(int kind, int answer)>;
    void SetHookObserver(HookObserver observer) { m_hookObserver = std::move(observer); }

private:
    void CallScriptCallback(const char* name, const std::string& arguments);
    static int CallLibraryFunction(lua_State* state);

    lua_State* m_state;
    RecordLog& m_records;
    ScriptErrors& m_errors;
    std::map<std::string, int> m_functionOwners;
    std::vector<HookRegistration> m_hooks;
    HookObserver m_hookObserver;
    std::map<std::string, SimWindow> m_windows;
    int m_callbackDepth = 0;
};

// Works on the table at the top of the script stack, as the library's script functions
// build their result tables.
class ScriptTableHelper final : public HostService<ILuaTableHelper> {
public:
    ScriptTableHelper(int id, ScriptErrors& errors) : HostService(module_names::kLuaTableHelper, id), m_errors(errors) {}

    void SetIntField(lua_State* state, const char* key, int value, int index) override;
    void SetTextField(lua_State* state, const char* key, const char* value, int index) override;
    void OpenNamedTable(lua_State* state, const char* key) override;
    void OpenIndexTable(lua_State* state, int key) override;
    void CloseTable(lua_State* state, int index) override;

private:
    // False, with an error for the scenario, when the call has nothing to work on.
    bool HasTable(lua_State* state, int index, const char* operation);
    bool HasKey(const char* key, const char* operation);

    ScriptErrors& m_errors;
};

}  // namespace simhost
