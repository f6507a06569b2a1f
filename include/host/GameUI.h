// The UI and script host (module "GameUI") and the script table helper.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernel.h"

struct lua_State;

// A function the UI scripts can call; it returns the number of values it pushed.
using ScriptFunction = int (*)(lua_State* state);

// A native callback for a UI control. What `data` and `target` point to depends on the
// hook kind (a row record, a widget id, a closed box ...); the answer is 1 when served.
using UIHookCallback = int (*)(void* data, void* target);

enum UIHookKind {
    HookQueryCellFlags = 10,
    HookListRowClick = 13,
    HookItemRightClick = 15,
    HookItemDrop = 16,
    HookDrawCell = 17,
    HookDrawWidget = 22,
    HookTooltipText = 31,
    HookMessageBoxClosed = 33,
    HookNumberChosen = 34,
};

#pragma pack(push, 1)
// What a hook of kind HookMessageBoxClosed receives as `data`.
struct MessageBoxClosed {
    int32_t kind;
    int32_t button;  // non-zero: accepted
    int32_t userData;  // the value the box was opened with
};
#pragma pack(pop)
static_assert(sizeof(MessageBoxClosed) == 12);
static_assert(offsetof(MessageBoxClosed, button) == 4);
static_assert(offsetof(MessageBoxClosed, userData) == 8);

class IUIWindow {
public:
    // Bit 0x80 is set while the window is shown.
    virtual unsigned char GetFlags() = 0;

protected:
    ~IUIWindow() = default;
};

class IGameUI : public IModule {
public:
    virtual void FireUIEvent(int callbackId, const char* format, ...) = 0;
    virtual void RegisterLuaFunction(const char* name, ScriptFunction function, int moduleId) = 0;
    virtual void RegisterHook(int hookKind, UIHookCallback callback, int moduleId, int controlId, int reserved1,
                              int reserved2, int reserved3) = 0;
    virtual void UnregisterAll(int moduleId) = 0;
    virtual void ShowMessageBox(const char* text, const char* caption, int style, int reserved1, int userData,
                                int reserved2, int reserved3, int reserved4, const char* boxName) = 0;
    virtual IUIWindow* FindWindow(const char* windowPath) = 0;

protected:
    ~IGameUI() = default;
};

// Fills the script table on top of the script stack.
class ILuaTableHelper : public IModule {
public:
    virtual void SetIntField(lua_State* state, const char* key, int value, int index) = 0;
    virtual void SetTextField(lua_State* state, const char* key, const char* value, int index) = 0;
    virtual void OpenNamedTable(lua_State* state, const char* key) = 0;
    virtual void OpenIndexTable(lua_State* state, int key) = 0;
    virtual void CloseTable(lua_State* state, int index) = 0;

protected:
    ~ILuaTableHelper() = default;
};
