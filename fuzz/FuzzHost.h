// Host services for the fuzz targets that drive modules directly (with the unit tests'
// kernel and module manager, tests/support/FakeHost.h): they take every call the library
// makes as a caller outside would: each formatted text is formatted (so that a bad
// argument shows under the sanitizers) and each argument text checked.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "host/Actors.h"
#include "host/Chat.h"
#include "host/GameUI.h"
#include "host/Remind.h"
#include "kernel.h"
#include "support/ServiceStub.h"

namespace kinhall::fuzz {

// Formats like the host would; the text itself is not kept.
inline std::string Format(const char* format, va_list arguments)
{
    FUZZ_CHECK(format != nullptr);
    char text[8192];
    std::vsnprintf(text, sizeof text, format, arguments);
    return text;
}

template <class Interface>
using Service = kinhall::testing::ServiceStub<Interface>;

class GameUI : public Service<IGameUI> {
public:
    void FireUIEvent(int, const char* format, ...) override
    {
        va_list arguments;
        va_start(arguments, format);
        const std::string text = Format(format, arguments);
        va_end(arguments);
        FUZZ_CHECK(QuotesBalanced(text.c_str()));
        ++callbacks;
    }
    void RegisterLuaFunction(const char* name, ScriptFunction function, int) override
    {
        FUZZ_CHECK(name != nullptr && function != nullptr);
    }
    void RegisterHook(int, UIHookCallback, int, int, int, int, int) override {}
    void UnregisterAll(int) override {}
    void ShowMessageBox(const char* text, const char* caption, int, int, int, int, int, int,
                        const char* boxName) override
    {
        FUZZ_CHECK(text != nullptr && caption != nullptr && boxName != nullptr);
        Use(std::strlen(text));
    }
    IUIWindow* FindWindow(const char*) override { return nullptr; }

    int callbacks = 0;
};

class RemindSystem : public Service<IRemindSystem> {
public:
    void ShowTip(int, int) override {}
    void ShowTipFormatted(int, int, const char* format, ...) override
    {
        va_list arguments;
        va_start(arguments, format);
        Format(format, arguments);
        va_end(arguments);
    }
    void ShowConfirm(int, int, int, int, const char* format, ...) override
    {
        if (format == nullptr)
            return;
        va_list arguments;
        va_start(arguments, format);
        Format(format, arguments);
        va_end(arguments);
    }
};

class ChatSystem : public Service<IChatSystem> {
public:
    void AddChannelLine(int, int, const char* text, int, int, int, int, int, int, int, int, int, int, int) override
    {
        FUZZ_CHECK(text != nullptr);
        Use(std::strlen(text));
    }
    void AddSystemLine(const char* format, intptr_t) override { FUZZ_CHECK(format != nullptr); }
    const char* FilterText(const char* text, int, int, int) override { return text; }
    // The name of a member record the library took in: terminated inside its field.
    void RememberName(const char* name, uint32_t, uint32_t, int) override
    {
        FUZZ_CHECK(TerminatedWithin(name, 32));
    }
    int GetRecallState(uint32_t, uint32_t) override { return 0; }
    void ReportNotRecallable(uint32_t, uint32_t, int, int) override {}
    void RecallMember(uint32_t, uint32_t, int) override {}
};

class Player : public IPlayer {
public:
    const char* GetName() override { return ""; }
    uint64_t GetRoleId() override { return roleId; }
    int GetAttribute(int, int) override { return 0; }
    unsigned char GetCamp() override { return 0; }

    uint64_t roleId = 0;
};

class ActorMgr : public IActorMgr, public kinhall::testing::ModuleStub {
public:
    IPlayer* GetMainPlayer() override { return hasPlayer ? &player : nullptr; }
    IPlayer* FindPlayerById(uint32_t, uint32_t) override { return nullptr; }
    const char* GetNameById(uint32_t, uint32_t) override { return ""; }
    IActor* FindActor(int) override { return nullptr; }
    IActor* FindActorForTitle(int) override { return nullptr; }
    void RefreshActor(IActor*) override {}
    void RemoveActor(int, int) override {}
    int AllocFakeActorId() override { return -1; }

    bool hasPlayer = true;
    Player player;
};

}  // namespace kinhall::fuzz
