// The host as the loyalty-lamp logic sees it: recording doubles of the UI host, the actor
// manager, the drawing context and the information host, the server clock, a stand-in
// for the main logic that hands out the library's family data module, and a journal
// request partner; then the lamp logic, started with "all modules created". Requests,
// callbacks, boxes, refreshed actors and drawn texts are journal lines:
//
//   LampHost host;
//   host.Lamp(LampTitleMessage {...});
//   EXPECT_EQ(host.Take(), Journal({"refresh 7"}));
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include <lua.hpp>

#include "HostEvents.h"
#include "ModuleNames.h"
#include "support/CallJournal.h"
#include "support/FakeHost.h"
#include "support/FakeTransport.h"
#include "support/RecordingServices.h"
#include "support/WindowHost.h"
#include "support/WindowPartners.h"
#include "ui/lamp/FamilyLampUILogic.h"

namespace kinhall::testing {

inline constexpr int kLampLogicId = 44;
inline constexpr uint64_t kOwnFamilyId = 0x00000002000000A1;
inline constexpr uint64_t kOtherFamilyId = 0x0000000500000003;

// Journal line "refresh <actor id>" for an actor whose name plate is redrawn; actors
// below 0 are not in the scene.
class TitleActors : public Neutral<IActorMgr>, public Journaled {
public:
    IActor* FindActorForTitle(int actorId) override { return actorId >= 0 ? &actor : nullptr; }
    void RefreshActor(IActor*) override { Note("refresh"); }

    Neutral<IActor> actor;
};

// Journal line "text <x> <y> <width> <height> <align> <text>".
class RecordingDisplay : public Neutral<IDisplay>, public Journaled {
public:
    void DrawText(int x, int y, int width, int height, const char* text, int, int, uint32_t, int align) override
    {
        Note("text" + Words({x, y, width, height, align}) + " " + (text ? text : "(null)"));
    }
};

// Names are shown in brackets, so a line shows which host look-up it went through; a
// name "null" is answered with null.
class BracketingInfo : public Neutral<IInfoSystem> {
public:
    const char* ToDisplayName(const char* name, int, int, int) override { return Shown(name); }
    const char* ToDisplayFamilyName(const char* name) override { return Shown(name); }

private:
    const char* Shown(const char* name)
    {
        if (std::strcmp(name, "null") == 0)
            return nullptr;
        shown = std::string(name).empty() ? "" : "<" + std::string(name) + ">";
        return shown.c_str();
    }
    std::string shown;
};

class PlacedWidget : public Neutral<IUIWidget> {
public:
    void GetPosition(int* x, int* y) override
    {
        *x = 300;
        *y = 40;
    }
};

struct LampPartners {
    bool protocol = true;
    bool mainLogic = true;
    bool info = true;
    bool mapData = true;
};

struct LampDoubles {
    TitleActors actors;
    RecordingDisplay display;
    BracketingInfo info;
    Neutral<IMapData> mapData;
    FakeSync sync;
    JournalProtocol protocol;
    FamilyHandingMainLogic mainLogic;
    PlacedWidget widget;
};

class LampHost : public WindowHost<CFamilyLampUILogic, LampDoubles> {
public:
    explicit LampHost(LampPartners partners = {})
    {
        protocol.journal = &journal;
        actors.journal = &journal;
        display.journal = &journal;
        manager.Add(module_names::kGameUI, &ui);
        manager.Add(module_names::kActorMgr, static_cast<IModule*>(&actors));
        manager.Add(module_names::kDisplay, &display);
        manager.Add(module_names::kSync, static_cast<IModule*>(&sync));
        Offer(partners.info, module_names::kInfo, &info);
        Offer(partners.mapData, module_names::kMapData, &mapData);
        Offer(partners.protocol, module_names::kProtocolHandler, &protocol);
        family->SetFamilyId(LowHalf(kOwnFamilyId), HighHalf(kOwnFamilyId));
        mainLogic.family = family;
        Offer(partners.mainLogic, module_names::kFamilyMainUILogic, &mainLogic);

        CreateLogic(kLampLogicId);
        Deliver(host_events::kAllModulesCreated);
    }

    // A lamp message as the reply publisher hands it on: zero-padded to the union.
    template <class Message>
    void Lamp(const Message& message)
    {
        FamilyLampMessage padded {};
        std::memcpy(&padded, &message, sizeof message);
        logic->OnFamilyLampMessage(&padded);
    }

    // A registered script function called with one number; its results as texts ("nil"
    // for none).
    std::string Call(const std::string& name, double argument)
    {
        lua_settop(state, 0);
        lua_pushnumber(state, argument);
        const int results = ui.Function(name)(state);
        if (results == 0)
            return "nil";
        return lua_tostring(state, -1);
    }

    int DrawCell(int controlId, int row)
    {
        CellDraw cell {};
        cell.x = 10;
        cell.y = 20;
        cell.controlId = controlId;
        cell.index = row;
        // Handed to the hook whatever control it was registered for: it must tell them apart.
        return ui.Hook(HookDrawCell)(&cell, nullptr);
    }

    int DrawWidget(int widgetId, IUIWidget* target)
    {
        WidgetDraw record {widgetId};
        return ui.Hook(HookDrawWidget)(&record, target);
    }
};

// A server text field: as much of `text` as fits, terminated only when it is shorter.
template <size_t N>
void CopyField(char (&field)[N], const char* text)
{
    std::memcpy(field, text, std::min(std::strlen(text), N));
}

// Builders of the lamp's records.
inline LampTitle Title(int actorId, uint64_t familyId, const char* text)
{
    LampTitle title {};
    title.actorId.set(static_cast<int32_t>(actorId));
    title.familyId.set(familyId);
    CopyField(title.title, text);
    return title;
}

inline RankEntry Rank(uint64_t familyId, const char* name, int32_t value)
{
    RankEntry entry {};
    entry.familyId.set(familyId);
    CopyField(entry.familyName, name);
    entry.value.set(value);
    return entry;
}

inline RankGroup Group(uint8_t kind, std::initializer_list<RankEntry> entries)
{
    RankGroup group {};
    group.kind = kind;
    for (const RankEntry& entry : entries)
        group.entries[group.entryCount++] = entry;
    return group;
}

inline RankingMessage Ranking(FamilyLampType type, std::initializer_list<RankGroup> groups)
{
    RankingMessage message {};
    message.type = type;
    for (const RankGroup& group : groups)
        message.ranking.groups[message.ranking.groupCount++] = group;
    return message;
}

}  // namespace kinhall::testing
