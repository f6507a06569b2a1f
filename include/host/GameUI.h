// The UI and script host (module "GameUI") and the script table helper.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernel.h"

struct lua_State;

// A function the UI scripts can call; it returns the number of values it pushed.
using ScriptFunction = int (*)(lua_State* state);

// A native callback for a UI control. `data` points to the record of the hook kind (below);
// `target` is the host's object for the kind, where it has one. The answer is 1 when
// served.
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

// The record each hook kind receives as `data`. The host makes it; a callback reads the
// fields it knows and, for the tooltip and the cell flags, writes its answer into it;
// fields named unused hold host values the library does not read.
#pragma pack(push, 1)
// HookQueryCellFlags: the display flags of a cell, answered in `flags`.
struct CellFlagsQuery {
    int32_t controlId;
    uint8_t unused[20];
    uint8_t flags[5];
};

// HookListRowClick: a row of a list control was clicked.
struct ListRowClicked {
    int32_t controlId;
    int32_t rowIndex;
    int32_t unused[2];
};

// HookItemRightClick: a cell of a bag or a control was right-clicked.
struct ItemRightClicked {
    int32_t bagOrControl;
    int32_t cell;
};

// HookItemDrop: an item was dragged from one bag cell to another.
struct ItemDropped {
    int32_t sourceBag;
    int32_t sourceCell;
    int32_t unused[2];
    int32_t targetBag;
    int32_t targetCell;
};

// HookDrawCell: owner-draw of one row or cell at its origin; the whole record is passed on
// to the host's item views, which read the rest.
struct CellDraw {
    int32_t x;
    int32_t y;
    int32_t unused[2];
    int32_t controlId;
    int32_t index;  // the row or cell
    int32_t cellState;
    int32_t itemId;  // or the table row's id
};

// HookDrawWidget: custom paint of a widget; `target` is the host's widget.
struct WidgetDraw {
    int32_t widgetId;
};

// HookTooltipText: the description of a cell, answered as a terminated text in `text`.
struct TooltipQuery {
    int32_t controlId;
    int32_t cellIndex;
    int32_t unused1;
    int32_t itemId;  // or the table row's id
    int32_t unused2[3];
    char text[4096];
};

// HookMessageBoxClosed: a box opened with IGameUI::ShowMessageBox was closed.
struct MessageBoxClosed {
    int32_t kind;
    int32_t button;  // non-zero: accepted
    int32_t userData;  // the value the box was opened with
};

// HookNumberChosen: the number-input box was confirmed for moving a stack between bags.
struct NumberChosen {
    int32_t count;
    int32_t sourceBag;
    int32_t sourceCell;
    int32_t targetBag;
    int32_t targetCell;
};
#pragma pack(pop)

static_assert(sizeof(CellFlagsQuery) == 29);
static_assert(offsetof(CellFlagsQuery, flags) == 24);
static_assert(sizeof(ListRowClicked) == 16);
static_assert(offsetof(ListRowClicked, rowIndex) == 4);
static_assert(sizeof(ItemRightClicked) == 8);
static_assert(offsetof(ItemRightClicked, cell) == 4);
static_assert(sizeof(ItemDropped) == 24);
static_assert(offsetof(ItemDropped, sourceCell) == 4);
static_assert(offsetof(ItemDropped, targetBag) == 16);
static_assert(offsetof(ItemDropped, targetCell) == 20);
static_assert(sizeof(CellDraw) == 32);
static_assert(offsetof(CellDraw, y) == 4);
static_assert(offsetof(CellDraw, controlId) == 16);
static_assert(offsetof(CellDraw, index) == 20);
static_assert(offsetof(CellDraw, cellState) == 24);
static_assert(offsetof(CellDraw, itemId) == 28);
static_assert(sizeof(WidgetDraw) == 4);
static_assert(sizeof(TooltipQuery) == 4124);
static_assert(offsetof(TooltipQuery, cellIndex) == 4);
static_assert(offsetof(TooltipQuery, itemId) == 12);
static_assert(offsetof(TooltipQuery, text) == 28);
static_assert(sizeof(MessageBoxClosed) == 12);
static_assert(offsetof(MessageBoxClosed, button) == 4);
static_assert(offsetof(MessageBoxClosed, userData) == 8);
static_assert(sizeof(NumberChosen) == 20);
static_assert(offsetof(NumberChosen, sourceBag) == 4);
static_assert(offsetof(NumberChosen, sourceCell) == 8);
static_assert(offsetof(NumberChosen, targetBag) == 12);
static_assert(offsetof(NumberChosen, targetCell) == 16);

// The record of each hook kind. A kind the host has no record for has no type here, so a
// hook bound to a kind (HookRecord<HookItemDrop>) cannot be handed another kind's record.
template <int Kind>
struct HookRecordOf;
template <> struct HookRecordOf<HookQueryCellFlags> { using Type = CellFlagsQuery; };
template <> struct HookRecordOf<HookListRowClick> { using Type = ListRowClicked; };
template <> struct HookRecordOf<HookItemRightClick> { using Type = ItemRightClicked; };
template <> struct HookRecordOf<HookItemDrop> { using Type = ItemDropped; };
template <> struct HookRecordOf<HookDrawCell> { using Type = CellDraw; };
template <> struct HookRecordOf<HookDrawWidget> { using Type = WidgetDraw; };
template <> struct HookRecordOf<HookTooltipText> { using Type = TooltipQuery; };
template <> struct HookRecordOf<HookMessageBoxClosed> { using Type = MessageBoxClosed; };
template <> struct HookRecordOf<HookNumberChosen> { using Type = NumberChosen; };

template <int Kind>
using HookRecord = typename HookRecordOf<Kind>::Type;

// The size of the record a hook of `kind` receives; 0 for a kind the host does not have.
constexpr size_t HookRecordSize(int kind)
{
    switch (kind) {
    case HookQueryCellFlags: return sizeof(HookRecord<HookQueryCellFlags>);
    case HookListRowClick: return sizeof(HookRecord<HookListRowClick>);
    case HookItemRightClick: return sizeof(HookRecord<HookItemRightClick>);
    case HookItemDrop: return sizeof(HookRecord<HookItemDrop>);
    case HookDrawCell: return sizeof(HookRecord<HookDrawCell>);
    case HookDrawWidget: return sizeof(HookRecord<HookDrawWidget>);
    case HookTooltipText: return sizeof(HookRecord<HookTooltipText>);
    case HookMessageBoxClosed: return sizeof(HookRecord<HookMessageBoxClosed>);
    case HookNumberChosen: return sizeof(HookRecord<HookNumberChosen>);
    default: return 0;
    }
}

// The widget a draw hook paints.
class IUIWidget {
public:
    virtual void GetPosition(int* x, int* y) = 0;

protected:
    ~IUIWidget() = default;
};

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
