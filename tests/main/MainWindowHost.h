// The family main logic with the real family data module and fakes of every partner it
// looks up in (2, 1). The fakes write what the logic asked of them into one journal, in
// call order, so that a test reads tips, requests and callbacks as one story:
//
//   MainWindow window;
//   window.Join({{.id = kLocalPlayerId, .position = 2}, {.id = kTargetId, .position = 0}});
//   window.logic->OnKickMember(LowHalf(kTargetId), HighHalf(kTargetId));
//   EXPECT_EQ(window.Take(), Journal({"KickMember 17 3"}));
#pragma once

#include <cstdarg>
#include <initializer_list>
#include <string>
#include <vector>

#include "HostEvents.h"
#include "ModuleNames.h"
#include "host/GameUI.h"
#include "host/Remind.h"
#include "host/Territory.h"
#include "host/Time.h"
#include "model/Family.h"
#include "model/ModelHost.h"
#include "model/RecordBuilder.h"
#include "protocol/FamilyProtocolHandler.h"
#include "support/FakeHost.h"
#include "support/ServiceStub.h"
#include "ui/main/FamilyMainUILogic.h"

namespace kinhall::testing {

using Journal = std::vector<std::string>;

// Each value gets one leading space, so the result can be appended straight to an operation name:
// {17, 3} gives " 17 3" and an empty list gives "". Taking long long lets callers mix uint32_t
// halves and signed ints in one braced list without narrowing, and a half above 0x7FFFFFFF still
// prints as a positive number.
inline std::string Words(std::initializer_list<long long> values)
{
    std::string text;
    for (long long value : values)
        text += " " + std::to_string(value);
    return text;
}

// Writes fired callbacks as "ui <id> <arguments>" and message boxes as "box <style> <userData>
// <name>". The texts of a box stay out of the journal and are kept in two fields.
class JournalUI : public ServiceStub<IGameUI> {
public:
    explicit JournalUI(Journal& journal) : m_journal(journal) {}

    // The space after the id is written even when the formatted arguments come out empty, so a
    // callback without arguments reads "ui 310 " with a trailing blank. Expected journals have to
    // carry that blank.
    void FireUIEvent(int callbackId, const char* format, ...) override
    {
        va_list arguments;
        // The argument list is valid only between va_start and va_end, so the formatting has to
        // happen between the two.
        va_start(arguments, format);
        m_journal.push_back("ui " + std::to_string(callbackId) + " " + FormatArguments(format, arguments));
        va_end(arguments);
    }
    // Registrations are swallowed, so nothing is ever called back through this fake; a test calls
    // the logic's methods or its static hook itself.
    void RegisterLuaFunction(const char*, ScriptFunction, int) override {}
    void RegisterHook(int, UIHookCallback, int, int, int, int, int) override {}
    void UnregisterAll(int) override {}
    void ShowMessageBox(const char* text, const char* caption, int style, int, int userData, int, int, int,
                        const char* boxName) override
    {
        // Building a std::string from a null pointer is undefined, so a null text, caption or box
        // name is recorded as empty.
        boxText = text ? text : "";
        boxCaption = caption ? caption : "";
        m_journal.push_back("box" + Words({style, userData}) + " " + (boxName ? boxName : ""));
    }
    // The logic is told that no such window exists, whatever the name.
    IUIWindow* FindWindow(const char*) override { return nullptr; }

    // These hold the texts of the latest box only; a second box overwrites them, and taking the
    // journal does not clear them.
    std::string boxText;
    std::string boxCaption;

private:
    Journal& m_journal;
};

// A plain tip reads "tip <id>" with nothing behind it, while a formatted one adds a space and its
// arguments, so the two kinds can be told apart by their entries.
class JournalTips : public ServiceStub<IRemindSystem> {
public:
    explicit JournalTips(Journal& journal) : m_journal(journal) {}

    // The text id is the first argument here but the second in ShowTipFormatted and ShowConfirm.
    // The other integers are not recorded, so a test cannot notice a change in them.
    void ShowTip(int textId, int) override { m_journal.push_back("tip " + std::to_string(textId)); }
    void ShowTipFormatted(int, int textId, const char* format, ...) override
    {
        va_list arguments;
        va_start(arguments, format);
        m_journal.push_back("tip " + std::to_string(textId) + " " + FormatArguments(format, arguments));
        va_end(arguments);
    }
    // Only the id is kept; the variable arguments are never read, so a test learns that a question
    // was asked but not how it was filled in.
    void ShowConfirm(int, int textId, int, int, const char*, ...) override
    {
        m_journal.push_back("confirm " + std::to_string(textId));
    }

private:
    Journal& m_journal;
};

// Every request the logic hands over, by operation name and arguments; `result` is what
// each operation answers.
class JournalProtocol : public ServiceStub<IFamilyProtocolHandler> {
public:
    explicit JournalProtocol(Journal& journal) : m_journal(journal) {}

    // The entry is written whatever this holds. With 0 a test still sees the attempt and can check
    // what the logic then leaves undone.
    int result = 1;

    // The name is dropped from the entry; only the kind can be checked.
    int CreateFamily(const char*, int kind) override { return Note("CreateFamily", {kind}); }
    // Player and family ids are journaled low half first: 0x0000000400000099 becomes "InvitePlayer
    // 153 4".
    int InvitePlayer(uint32_t lo, uint32_t hi) override { return Note("InvitePlayer", {lo, hi}); }
    int AcceptInvitation(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override
    {
        return Note("AcceptInvitation", {a, b, c, d});
    }
    int RefuseInvitation(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override
    {
        return Note("RefuseInvitation", {a, b, c, d});
    }
    // The byte is widened to long long on its way into the list, so it prints as a number and not
    // as a character.
    int RequestFamilyData(uint8_t part) override { return Note("RequestFamilyData", {part}); }
    int RequestFamilyRecord() override { return Note("RequestFamilyRecord", {}); }
    int RequestMemberList() override { return Note("RequestMemberList", {}); }
    int RequestFamilyExtraInfo() override { return Note("RequestFamilyExtraInfo", {}); }
    int SetMemberPosition(uint32_t lo, uint32_t hi, int position) override
    {
        return Note("SetMemberPosition", {lo, hi, position});
    }
    int LeaveFamily() override { return Note("LeaveFamily", {}); }
    int KickMember(uint32_t lo, uint32_t hi) override { return Note("KickMember", {lo, hi}); }
    int SetNotice(const char* text) override { return NoteText("SetNotice", text); }
    int SetDeclaration(const char* text) override { return NoteText("SetDeclaration", text); }
    int RequestFamilyList() override { return Note("RequestFamilyList", {}); }
    int RequestFamilyDetail(uint32_t lo, uint32_t hi) override { return Note("RequestFamilyDetail", {lo, hi}); }
    int ApplyJoinFamily(uint32_t lo, uint32_t hi) override { return Note("ApplyJoinFamily", {lo, hi}); }
    int ApplyJoinFamilyWithText(uint32_t lo, uint32_t hi, const char*) override
    {
        return Note("ApplyJoinFamilyWithText", {lo, hi});
    }
    int CancelFamilyApplication(uint32_t lo, uint32_t hi) override
    {
        return Note("CancelFamilyApplication", {lo, hi});
    }
    int AcceptApplicant(uint32_t lo, uint32_t hi) override { return Note("AcceptApplicant", {lo, hi}); }
    int RefuseApplicant(uint32_t lo, uint32_t hi) override { return Note("RefuseApplicant", {lo, hi}); }
    int EnterTerritory(uint32_t lo, uint32_t hi, uint32_t value) override
    {
        return Note("EnterTerritory", {lo, hi, value});
    }
    int SetFamilySettingPair(uint8_t a, uint8_t b) override { return Note("SetFamilySettingPair", {a, b}); }
    int AnswerQuestion(uint32_t question, uint32_t answer) override
    {
        return Note("AnswerQuestion", {question, answer});
    }
    int RequestToAnswer() override { return Note("RequestToAnswer", {}); }
    int SetFamilySetting(uint8_t value) override { return Note("SetFamilySetting", {value}); }
    int RequestDineInfo() override { return Note("RequestDineInfo", {}); }
    int SendDineChoice(uint32_t value) override { return Note("SendDineChoice", {value}); }
    // Only the count is noted. The array is never read, so wrong dish ids would go unnoticed here.
    int SelectDineDishes(int count, const uint32_t*) override { return Note("SelectDineDishes", {count}); }
    int AnswerGuess(uint8_t key, uint8_t answer) override { return Note("AnswerGuess", {key, answer}); }
    int SetDineTime(FamilyDineTime) override { return Note("SetDineTime", {}); }
    // The items and the two trailing words are left out of the entry, as they are in
    // CommitMaterial; a test on them needs a fake that records more.
    int CommitDineStuff(const CommitItem*, int count, uint32_t, uint32_t) override
    {
        return Note("CommitDineStuff", {count});
    }
    int CommitMaterial(const CommitItem*, int count, uint32_t, uint32_t) override
    {
        return Note("CommitMaterial", {count});
    }
    int ExchangeMaterial(uint32_t a, uint32_t b, uint32_t c) override { return Note("ExchangeMaterial", {a, b, c}); }
    int SetTalkRoomId(uint32_t room) override { return Note("SetTalkRoomId", {room}); }
    int StartItemUpgrade(uint32_t item) override { return Note("StartItemUpgrade", {item}); }
    int RequestUpgradeData() override { return Note("RequestUpgradeData", {}); }
    int StartHallUpgrade() override { return Note("StartHallUpgrade", {}); }
    int RequestFriendValues() override { return Note("RequestFriendValues", {}); }
    int CancelUpgrade(uint32_t item) override { return Note("CancelUpgrade", {item}); }
    int RequestMaterialSum() override { return Note("RequestMaterialSum", {}); }
    int RequestWageInfo() override { return Note("RequestWageInfo", {}); }
    int SetWageSetting(uint8_t value) override { return Note("SetWageSetting", {value}); }
    int ExchangeJade(uint32_t amount) override { return Note("ExchangeJade", {amount}); }
    int RequestClaimableWage() override { return Note("RequestClaimableWage", {}); }
    int GiveFlower(uint32_t lo, uint32_t hi) override { return Note("GiveFlower", {lo, hi}); }
    int SetStarSpeech(const char* text) override { return NoteText("SetStarSpeech", text); }
    int DrawStarPortrait() override { return Note("DrawStarPortrait", {}); }
    int RequestFamilyLamp(uint8_t sub) override { return Note("RequestFamilyLamp", {sub}); }
    int AddMemberUpperLimit(uint16_t count) override { return Note("AddMemberUpperLimit", {count}); }
    int ChangeFamilyName(const std::string& name) override { return NoteText("ChangeFamilyName", name.c_str()); }
    int AddOfficialSlot(int kind) override { return Note("AddOfficialSlot", {kind}); }

private:
    // Words brings its own leading blank, so a request without arguments is the bare operation
    // name, such as "LeaveFamily".
    int Note(const char* operation, std::initializer_list<long long> arguments)
    {
        m_journal.push_back(operation + Words(arguments));
        return result;
    }
    // The text follows unquoted after one space. A null becomes "(null)", which keeps it apart
    // from an empty text, whose entry ends right after the space.
    int NoteText(const char* operation, const char* text)
    {
        m_journal.push_back(std::string(operation) + " " + (text ? text : "(null)"));
        return result;
    }

    Journal& m_journal;
};

// Time stands at 0 for the whole test, so an interval measured as the difference of two readings
// never elapses.
class FakeTimer : public ITimer, public ModuleStub {
public:
    unsigned int GetTime() override { return 0; }
};

// The flag is printed with its sign, so -1 reads "territory flag -1".
class JournalTerritory : public ServiceStub<ITerritorySystem> {
public:
    explicit JournalTerritory(Journal& journal) : m_journal(journal) {}

    void SetFamilyFlag(int flag) override { m_journal.push_back("territory flag" + Words({flag})); }

private:
    Journal& m_journal;
};

// A member of the family other than the local player; its halves differ, so a swap shows.
inline constexpr uint64_t kTargetId = 0x0000000300000011;
// Holds " 17 3", with the blank in front, ready to follow an operation name.
inline const std::string kTargetWords = Words({LowHalf(kTargetId), HighHalf(kTargetId)});

// A partner set to false is never added to the module manager, although its object still exists
// and can be used by the test. The defaults let a test name just the one it takes away, as in
// {.clock = false}.
struct MainWindowPartners {
    bool family = true;
    bool protocol = true;
    bool gameUI = true;
    bool tipHost = true;
    bool actorMgr = true;
    bool clock = true;
    bool territory = true;
};

// Owns the logic, the family module, the fakes and the journal they share. Partners are registered
// before the logic starts, and the logic ends before the family module it works on.
class MainWindow {
public:
    explicit MainWindow(MainWindowPartners partners = {})
    {
        // ADD_FAILURE marks the test as failed but does not stop it; the ASSERT macros return from
        // the function and cannot be used in a constructor.
        if (CSingleton<CFamilyMainUILogic>::Instance() != nullptr)
            ADD_FAILURE() << "one MainWindow at a time: the modules are single instances";
        // The family module is created and initialised even when it is not offered, so Join works
        // either way and only the logic's lookup goes without it.
        family = new CFamily;
        family->Init(&host.kernel, &host.manager);
        Offer(partners.family, module_names::kFamily, family);
        Offer(partners.protocol, module_names::kProtocolHandler, &protocol);
        Offer(partners.gameUI, module_names::kGameUI, &ui);
        Offer(partners.tipHost, module_names::kRemind, &tips);
        Offer(partners.actorMgr, module_names::kActorMgr, static_cast<IModule*>(&actors));
        Offer(partners.clock, module_names::kTimer, static_cast<IModule*>(&clock));
        Offer(partners.territory, module_names::kTerritory, &territory);
        // Stands for the logged-in player. A test may set this pointer to null later to see the
        // logic without one.
        actors.mainPlayer = &localPlayer;

        logic = new CFamilyMainUILogic;
        logic->Init(&host.kernel, &host.manager);
        // Sent by hand, and last, so that every offered partner is already registered when the
        // logic hears that the modules are there.
        SystemEvent modulesReady;
        modulesReady.category = host_events::kAllModulesCreated.category;
        modulesReady.id = host_events::kAllModulesCreated.id;
        logic->OnEvent(&modulesReady);
    }

    // Runs while the journal and the fakes still exist, because members are destroyed after this
    // body. Anything the two modules do while ending can therefore still be recorded.
    ~MainWindow()
    {
        logic->Destroy();
        family->Destroy();
    }

    // The fakes refer to this object's journal and the destructor ends both modules. A copy would
    // write into the other window's journal and destroy the same modules twice.
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The family of these members, taken in as the server's family record; what that
    // wrote into the journal is dropped.
    void Join(std::initializer_list<MemberFields> members)
    {
        // The record goes straight to the family module and not through the logic, so the logic's
        // own reactions to a family record do not run here.
        FamilyRecordBuilder builder;
        for (const MemberFields& member : members)
            builder.Member(member);
        // The built record is a temporary that lives until the end of this statement, so the
        // pointer is good for this call only.
        family->SetFamilyRecord(builder.Build().get());
        journal.clear();
    }

    Journal Take()
    {
        Journal taken;
        // The swap leaves the journal empty, so each call returns just what was written since the
        // last one. A test can thus check one step at a time.
        taken.swap(journal);
        return taken;
    }

    // The host events the logic posted.
    std::vector<HostEvent> Posted() const
    {
        // Unlike Take, this does not empty the list: events add up over the life of the window.
        std::vector<HostEvent> posted;
        for (const PostedEvent& event : host.manager.posted)
            posted.push_back({event.category, event.id});
        return posted;
    }

    // Must stay above the fakes, which bind a reference to it. Members are built in this order and
    // destroyed in reverse, so the journal outlives its writers.
    Journal journal;
    FakeHost host;
    JournalUI ui {journal};
    JournalTips tips {journal};
    JournalProtocol protocol {journal};
    JournalTerritory territory {journal};
    FakeActorMgr actors;
    FakePlayer localPlayer {kLocalPlayerId};
    FakeTimer clock;
    CFamily* family = nullptr;
    CFamilyMainUILogic* logic = nullptr;

private:
    void Offer(bool present, const char* name, IModule* module)
    {
        if (present)
            host.manager.Add(name, module);
    }
};

}  // namespace kinhall::testing
