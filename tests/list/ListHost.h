// The host as the family list window sees it: recording doubles of the UI host, the
// drawing context and the script tables, a journal request partner and a stand-in main
// logic, then the list logic started with "all modules created". Callbacks and requests
// are journal lines; a drawn row and a script table are read back as texts:
//
//   ListHost host;
//   host.logic->OnFamilyListResult(&page);
//   EXPECT_EQ(host.Take(), Journal({"ui 179 3"}));
//   EXPECT_EQ(host.DrawnRow(0), (std::vector<std::string> {"Ann", "7@0", ...}));
#pragma once

#include <string>
#include <vector>

#include <lua.hpp>

#include "HostEvents.h"
#include "ModuleNames.h"
#include "support/RecordingServices.h"
#include "support/WindowHost.h"
#include "support/WindowPartners.h"
#include "ui/list/FamilyListUILogic.h"

namespace kinhall::testing {

inline constexpr int kListLogicId = 8;
inline constexpr int kFamilyListControl = 1102;

// Keeps the texts of the cells drawn since it was last emptied, in drawing order.
class TextKeepingDisplay : public Neutral<IDisplay> {
public:
    void DrawText(int, int, int, int, const char* text, int, int, uint32_t, int) override
    {
        texts.push_back(text != nullptr ? text : "(null)");
    }

    std::vector<std::string> texts;
};

// Keeps the fields of the tables filled since it was last emptied, "key=value" each.
class FieldKeepingTables : public Neutral<ILuaTableHelper> {
public:
    void SetIntField(lua_State*, const char* key, int value, int) override
    {
        fields.push_back(std::string(key) + "=" + std::to_string(value));
    }
    void SetTextField(lua_State*, const char* key, const char* value, int) override
    {
        fields.push_back(std::string(key) + "=" + value);
    }

    std::vector<std::string> fields;
};

struct ListDoubles {
    TextKeepingDisplay display;
    FieldKeepingTables tables;
    JournalProtocol protocol;
    FamilyHandingMainLogic mainLogic;
};

class ListHost : public WindowHost<CFamilyListUILogic, ListDoubles> {
public:
    ListHost()
    {
        protocol.journal = &journal;
        manager.Add(module_names::kGameUI, &ui);
        manager.Add(module_names::kDisplay, &display);
        manager.Add(module_names::kLuaTableHelper, &tables);
        manager.Add(module_names::kProtocolHandler, &protocol);
        mainLogic.family = family;
        manager.Add(module_names::kFamilyMainUILogic, &mainLogic);
        CreateLogic(kListLogicId);
        Deliver(host_events::kAllModulesCreated);
    }

    // The texts of the cells of one shown row, as the list control draws it.
    std::vector<std::string> DrawnRow(int row)
    {
        display.texts.clear();
        CellDraw cell {};
        cell.controlId = kFamilyListControl;
        cell.index = row;
        ui.Hook(HookDrawCell)(&cell, nullptr);
        return display.texts;
    }

    void Click(int row)
    {
        ListRowClicked click {};
        click.controlId = kFamilyListControl;
        click.rowIndex = row;
        ui.Hook(HookListRowClick)(&click, nullptr);
    }

    // The fields of the table a query script function answers with.
    std::vector<std::string> Query(const char* name)
    {
        tables.fields.clear();
        lua_settop(state, 0);
        ui.Function(name)(state);
        return tables.fields;
    }

    void SetSearchText(const std::string& text)
    {
        lua_settop(state, 0);
        lua_pushstring(state, text.c_str());
        ui.Function("lua_SetFamilySearchText")(state);
    }

    void LoadSamples()
    {
        lua_settop(state, 0);
        ui.Function("lua_LoadSampleFamilyList")(state);
    }
};

}  // namespace kinhall::testing
