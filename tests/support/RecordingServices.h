// Recording fakes of the host services the family modules talk to most: the UI host,
// the tip host, the chat host and the actor manager with its local player. Each keeps
// what the library asked of it, in order; a test chooses which of them the host offers.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "host/Actors.h"
#include "host/Chat.h"
#include "host/GameUI.h"
#include "host/Remind.h"
#include "protocol/FamilyRecords.h"
#include "support/ServiceStub.h"

namespace kinhall::testing {

inline std::string FormatArguments(const char* format, va_list arguments)
{
    char text[4096];
    std::vsnprintf(text, sizeof text, format, arguments);
    return text;
}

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

class RecordingGameUI : public ServiceStub<IGameUI> {
public:
    void FireUIEvent(int callbackId, const char* format, ...) override
    {
        va_list arguments;
        va_start(arguments, format);
        calls.push_back({callbackId, FormatArguments(format, arguments)});
        va_end(arguments);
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
    void ShowMessageBox(const char*, const char*, int, int, int, int, int, int, const char*) override {}
    IUIWindow* FindWindow(const char*) override { return nullptr; }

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
    int registrations = 0;
};

struct Tip {
    int textId;
    std::string text;
};

class RecordingRemind : public ServiceStub<IRemindSystem> {
public:
    void ShowTip(int, int) override {}
    void ShowTipFormatted(int, int textId, const char* format, ...) override
    {
        va_list arguments;
        va_start(arguments, format);
        tips.push_back({textId, FormatArguments(format, arguments)});
        va_end(arguments);
    }
    void ShowConfirm(int, int, int, int, const char*, ...) override {}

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

class RecordingChat : public ServiceStub<IChatSystem> {
public:
    void AddChannelLine(int channel, int kind, const char* text, int, int, int, int, int, int, int, int, int, int,
                        int) override
    {
        lines.push_back({channel, kind, text});
    }
    void AddSystemLine(const char*, intptr_t) override {}
    const char* FilterText(const char* text, int, int, int) override { return text; }
    void RememberName(const char* name, uint32_t idLow, uint32_t idHigh, int) override
    {
        names.push_back({name, JoinId(idLow, idHigh)});
    }
    int GetRecallState(uint32_t, uint32_t) override { return 0; }
    void ReportNotRecallable(uint32_t, uint32_t, int, int) override {}
    void RecallMember(uint32_t, uint32_t, int) override {}

    std::vector<ChannelLine> lines;
    std::vector<RememberedName> names;
};

class FakePlayer : public IPlayer {
public:
    explicit FakePlayer(uint64_t id) : roleId(id) {}
    const char* GetName() override { return ""; }
    uint64_t GetRoleId() override { return roleId; }
    int GetAttribute(int, int) override { return 0; }
    unsigned char GetCamp() override { return 0; }

    uint64_t roleId;
};

class FakeActorMgr : public IActorMgr, public ModuleStub {
public:
    IPlayer* GetMainPlayer() override { return mainPlayer; }
    IPlayer* FindPlayerById(uint32_t, uint32_t) override { return nullptr; }
    const char* GetNameById(uint32_t, uint32_t) override { return ""; }
    IActor* FindActor(int) override { return nullptr; }
    IActor* FindActorForTitle(int) override { return nullptr; }
    void RefreshActor(IActor*) override {}
    void RemoveActor(int, int) override {}
    int AllocFakeActorId() override { return -1; }

    IPlayer* mainPlayer = nullptr;
};

}  // namespace kinhall::testing
