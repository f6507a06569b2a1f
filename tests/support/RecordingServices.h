// Recording doubles of the host services the family modules talk to most: the UI host,
// the tip host, the chat host, the actor manager with its local player, the configuration
// tables and the territory module. Each keeps what the library asked of it, in order; the
// UI host, the tip host and the territory module also write into a journal when given one
// (CallJournal.h). A test chooses which of them the host offers.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/FamilyRecords.h"
#include "support/CallJournal.h"
#include "support/NeutralHost.h"

namespace kinhall::testing {

// The local player of the unit tests' hosts.
inline constexpr uint64_t kLocalPlayerId = 0x0000000100000007;
// A member of the family other than the local player; its halves differ, so a swap shows.
inline constexpr uint64_t kTargetId = 0x0000000300000011;

struct UICall {
    int id;
    std::string args;
    bool operator==(const UICall&) const = default;
};

// `order` counts the registrations of both kinds, so a test sees which came first.
struct RegisteredFunction {
    std::string name;
    ScriptFunction function;
    int moduleId;
    int order;
};

struct RegisteredHook {
    int kind;
    UIHookCallback callback;
    int moduleId;
    int controlId;
    int order;
};

struct OpenedBox {
    std::string text;
    std::string caption;
    int style;
    int userData;
    std::string name;
};

// Journal lines: "ui <id> <args>", "box <style> <user data> <box name>".
class RecordingGameUI : public Neutral<IGameUI>, public Journaled {
public:
    void FireUIEvent(int callbackId, const char* format, ...) override
    {
        va_list arguments;
        va_start(arguments, format);
        calls.push_back({callbackId, FormatArguments(format, arguments)});
        va_end(arguments);
        Note("ui " + std::to_string(callbackId) + " " + calls.back().args);
    }
    void RegisterLuaFunction(const char* name, ScriptFunction function, int moduleId) override
    {
        functions.push_back({name, function, moduleId, registrations++});
    }
    void RegisterHook(int hookKind, UIHookCallback callback, int moduleId, int controlId, int, int, int) override
    {
        hooks.push_back({hookKind, callback, moduleId, controlId, registrations++});
    }
    void UnregisterAll(int moduleId) override { unregistered.push_back(moduleId); }
    void ShowMessageBox(const char* text, const char* caption, int style, int, int userData, int, int, int,
                        const char* boxName) override
    {
        boxes.push_back({Text(text), Text(caption), style, userData, Text(boxName)});
        Note("box" + Words({style, userData}) + " " + boxes.back().name);
    }

    // The script function registered under the name, or null.
    ScriptFunction Function(const std::string& name) const
    {
        for (const RegisteredFunction& function : functions)
            if (function.name == name)
                return function.function;
        return nullptr;
    }
    // The first hook registered for the kind, or null.
    UIHookCallback Hook(int kind) const
    {
        for (const RegisteredHook& hook : hooks)
            if (hook.kind == kind)
                return hook.callback;
        return nullptr;
    }

    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const UICall& call : calls)
            ids.push_back(call.id);
        return ids;
    }
    std::vector<std::string> ArgsOf(int id) const
    {
        std::vector<std::string> args;
        for (const UICall& call : calls)
            if (call.id == id)
                args.push_back(call.args);
        return args;
    }

    std::vector<UICall> calls;
    std::vector<RegisteredFunction> functions;
    std::vector<RegisteredHook> hooks;
    std::vector<int> unregistered;  // module ids given to UnregisterAll
    std::vector<OpenedBox> boxes;
    int registrations = 0;

private:
    static std::string Text(const char* text) { return text ? text : ""; }
};

struct Tip {
    int textId;
    std::string text;  // the formatted arguments
};

// Keeps the formatted tips; journal lines: "tip <id>", "tip <id> <args>", "confirm <id>".
class RecordingTipHost : public Neutral<IRemindSystem>, public Journaled {
public:
    void ShowTip(int textId, int) override { Note("tip " + std::to_string(textId)); }
    void ShowTipFormatted(int, int textId, const char* format, ...) override
    {
        va_list arguments;
        va_start(arguments, format);
        tips.push_back({textId, FormatArguments(format, arguments)});
        va_end(arguments);
        Note("tip " + std::to_string(textId) + " " + tips.back().text);
    }
    void ShowConfirm(int, int textId, int, int, const char*, ...) override
    {
        Note("confirm " + std::to_string(textId));
    }

    std::vector<Tip> tips;
};

struct RememberedName {
    std::string name;
    uint64_t id;
};

struct ChannelLine {
    int channel;
    int kind;
    std::string text;
};

class RecordingChat : public Neutral<IChatSystem> {
public:
    void AddChannelLine(int channel, int kind, const char* text, int, int, int, int, int, int, int, int, int, int,
                        int) override
    {
        lines.push_back({channel, kind, text});
    }
    const char* FilterText(const char* text, int, int, int) override { return text; }
    void RememberName(const char* name, uint32_t idLow, uint32_t idHigh, int) override
    {
        names.push_back({name, JoinId(idLow, idHigh)});
    }

    std::vector<ChannelLine> lines;
    std::vector<RememberedName> names;
};

class FakePlayer : public Neutral<IPlayer> {
public:
    explicit FakePlayer(uint64_t id = kLocalPlayerId) : roleId(id) {}
    uint64_t GetRoleId() override { return roleId; }

    uint64_t roleId;
};

class FakeActorMgr : public Neutral<IActorMgr> {
public:
    IPlayer* GetMainPlayer() override { return mainPlayer; }

    IPlayer* mainPlayer = nullptr;
};

// Every configuration table asked for is there, and empty.
class RecordingConfig : public Neutral<IConfigSystem> {
public:
    IDataTable* GetTable(const char* name) override
    {
        asked.push_back(name);
        return &table;
    }

    Neutral<IDataTable> table;
    std::vector<std::string> asked;
};

// Journal line: "territory flag <flag>".
class RecordingTerritory : public Neutral<ITerritorySystem>, public Journaled {
public:
    void SetFamilyFlag(int flag) override { Note("territory flag" + Words({flag})); }
};

}  // namespace kinhall::testing
