// The host as the family main UI logic sees it: the recording doubles of every host
// service it looks up (tests/support), the simulated client's drawing context (whose
// images the host's image factory makes), the library's family data module and upgrade
// logic, a partner for its requests, then the main logic itself, started with "all
// modules created". A test picks the partners the host offers. The UI host, the tip host,
// the territory module and the journal's request partner write into one journal, so that
// a test reads tips, requests and callbacks as one story:
//
//   MainHost window;
//   window.Join({{.id = kLocalPlayerId, .position = 2}, {.id = kTargetId, .position = 0}});
//   window.logic->OnKickMember(LowHalf(kTargetId), HighHalf(kTargetId));
//   EXPECT_EQ(window.Take(), Journal({"KickMember 17 3"}));
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "HostEvents.h"
#include "DisplayHost.h"
#include "ModuleNames.h"
#include "model/Family.h"
#include "model/RecordBuilder.h"
#include "protocol/FamilyProtocolHandler.h"
#include "support/CallJournal.h"
#include "support/FakeHost.h"
#include "support/FakeTransport.h"
#include "support/RecordingServices.h"
#include "ui/main/FamilyMainUILogic.h"
#include "ui/upgrade/FamilyUpgradeUILogic.h"

namespace kinhall::testing {

inline constexpr int kMainLogicId = 42;

// A member of the family other than the local player; its halves differ, so a swap shows.
inline constexpr uint64_t kTargetId = 0x0000000300000011;
inline const std::string kTargetWords = Words({LowHalf(kTargetId), HighHalf(kTargetId)});

// Every request the logic hands over, as a journal line of the operation's name and
// arguments; `result` is what each operation answers.
class JournalProtocol : public NeutralModule<IFamilyProtocolHandler>, public Journaled {
public:
    int result = 1;

    int CreateFamily(const char*, int kind) override { return Request("CreateFamily", {kind}); }
    int InvitePlayer(uint32_t lo, uint32_t hi) override { return Request("InvitePlayer", {lo, hi}); }
    int AcceptInvitation(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override
    {
        return Request("AcceptInvitation", {a, b, c, d});
    }
    int RefuseInvitation(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override
    {
        return Request("RefuseInvitation", {a, b, c, d});
    }
    int RequestFamilyData(uint8_t part) override { return Request("RequestFamilyData", {part}); }
    int RequestFamilyRecord() override { return Request("RequestFamilyRecord", {}); }
    int RequestMemberList() override { return Request("RequestMemberList", {}); }
    int RequestFamilyExtraInfo() override { return Request("RequestFamilyExtraInfo", {}); }
    int SetMemberPosition(uint32_t lo, uint32_t hi, int position) override
    {
        return Request("SetMemberPosition", {lo, hi, position});
    }
    int LeaveFamily() override { return Request("LeaveFamily", {}); }
    int KickMember(uint32_t lo, uint32_t hi) override { return Request("KickMember", {lo, hi}); }
    int SetNotice(const char* text) override { return TextRequest("SetNotice", text); }
    int SetDeclaration(const char* text) override { return TextRequest("SetDeclaration", text); }
    int RequestFamilyList() override { return Request("RequestFamilyList", {}); }
    int RequestFamilyDetail(uint32_t lo, uint32_t hi) override { return Request("RequestFamilyDetail", {lo, hi}); }
    int ApplyJoinFamily(uint32_t lo, uint32_t hi) override { return Request("ApplyJoinFamily", {lo, hi}); }
    int ApplyJoinFamilyWithText(uint32_t lo, uint32_t hi, const char*) override
    {
        return Request("ApplyJoinFamilyWithText", {lo, hi});
    }
    int CancelFamilyApplication(uint32_t lo, uint32_t hi) override
    {
        return Request("CancelFamilyApplication", {lo, hi});
    }
    int AcceptApplicant(uint32_t lo, uint32_t hi) override { return Request("AcceptApplicant", {lo, hi}); }
    int RefuseApplicant(uint32_t lo, uint32_t hi) override { return Request("RefuseApplicant", {lo, hi}); }
    int EnterTerritory(uint32_t lo, uint32_t hi, uint32_t value) override
    {
        return Request("EnterTerritory", {lo, hi, value});
    }
    int SetFamilySettingPair(uint8_t a, uint8_t b) override { return Request("SetFamilySettingPair", {a, b}); }
    int AnswerQuestion(uint32_t question, uint32_t answer) override
    {
        return Request("AnswerQuestion", {question, answer});
    }
    int RequestToAnswer() override { return Request("RequestToAnswer", {}); }
    int SetFamilySetting(uint8_t value) override { return Request("SetFamilySetting", {value}); }
    int RequestDineInfo() override { return Request("RequestDineInfo", {}); }
    int SendDineChoice(uint32_t value) override { return Request("SendDineChoice", {value}); }
    int SelectDineDishes(int count, const uint32_t*) override { return Request("SelectDineDishes", {count}); }
    int AnswerGuess(uint8_t key, uint8_t answer) override { return Request("AnswerGuess", {key, answer}); }
    int SetDineTime(FamilyDineTime) override { return Request("SetDineTime", {}); }
    int CommitDineStuff(const CommitItem*, int count, uint32_t, uint32_t) override
    {
        return Request("CommitDineStuff", {count});
    }
    int CommitMaterial(const CommitItem*, int count, uint32_t, uint32_t) override
    {
        return Request("CommitMaterial", {count});
    }
    int ExchangeMaterial(uint32_t a, uint32_t b, uint32_t c) override { return Request("ExchangeMaterial", {a, b, c}); }
    int SetTalkRoomId(uint32_t room) override { return Request("SetTalkRoomId", {room}); }
    int StartItemUpgrade(uint32_t item) override { return Request("StartItemUpgrade", {item}); }
    int RequestUpgradeData() override { return Request("RequestUpgradeData", {}); }
    int StartHallUpgrade() override { return Request("StartHallUpgrade", {}); }
    int RequestFriendValues() override { return Request("RequestFriendValues", {}); }
    int CancelUpgrade(uint32_t item) override { return Request("CancelUpgrade", {item}); }
    int RequestMaterialSum() override { return Request("RequestMaterialSum", {}); }
    int RequestWageInfo() override { return Request("RequestWageInfo", {}); }
    int SetWageSetting(uint8_t value) override { return Request("SetWageSetting", {value}); }
    int ExchangeJade(uint32_t amount) override { return Request("ExchangeJade", {amount}); }
    int RequestClaimableWage() override { return Request("RequestClaimableWage", {}); }
    int GiveFlower(uint32_t lo, uint32_t hi) override { return Request("GiveFlower", {lo, hi}); }
    int SetStarSpeech(const char* text) override { return TextRequest("SetStarSpeech", text); }
    int DrawStarPortrait() override { return Request("DrawStarPortrait", {}); }
    int RequestFamilyLamp(uint8_t sub) override { return Request("RequestFamilyLamp", {sub}); }
    int AddMemberUpperLimit(uint16_t count) override { return Request("AddMemberUpperLimit", {count}); }
    int ChangeFamilyName(const std::string& name) override { return TextRequest("ChangeFamilyName", name.c_str()); }
    int AddOfficialSlot(int kind) override { return Request("AddOfficialSlot", {kind}); }

private:
    int Request(const char* operation, std::initializer_list<long long> arguments)
    {
        Note(operation + Words(arguments));
        return result;
    }
    int TextRequest(const char* operation, const char* text)
    {
        Note(std::string(operation) + " " + (text ? text : "(null)"));
        return result;
    }
};

// Who takes the main logic's requests.
enum class RequestPartner {
    kJournal,      // JournalProtocol: each operation as a journal line
    kOverNetwork,  // the library's protocol module, its records handed to the recording network
    kNone,         // no protocol module is found
};

// The partners the host offers; all of them unless a test leaves one out.
struct MainPartners {
    bool family = true;
    RequestPartner protocol = RequestPartner::kJournal;
    bool gameUI = true;
    bool tipHost = true;
    bool actorMgr = true;
    bool clock = true;
    bool territory = true;
    bool display = true;
    bool config = true;
    bool chat = true;
    bool mapData = true;
    bool sync = true;
};

// A test that looks at the host before "all modules created" starts it itself.
enum MainStart { kStarted, kNotStarted };

class MainHost {
public:
    explicit MainHost(MainPartners partners = {}, MainStart start = kStarted)
    {
        if (CSingleton<CFamilyMainUILogic>::Instance() != nullptr)
            ADD_FAILURE() << "one MainHost at a time: the modules are single instances";
        kernel.manager = &manager;
        actors.mainPlayer = &localPlayer;
        ui.journal = &journal;
        tips.journal = &journal;
        territory.journal = &journal;
        protocol.journal = &journal;
        manager.Add(module_names::kNetwork, &network);
        Offer(partners.gameUI, module_names::kGameUI, &ui);
        Offer(partners.tipHost, module_names::kRemind, &tips);
        Offer(partners.actorMgr, module_names::kActorMgr, static_cast<IModule*>(&actors));
        Offer(partners.clock, module_names::kTimer, static_cast<IModule*>(&clock));
        Offer(partners.territory, module_names::kTerritory, &territory);
        Offer(partners.display, module_names::kDisplay, &display);
        Offer(partners.config, module_names::kConfig, &config);
        Offer(partners.chat, module_names::kChat, &chat);
        Offer(partners.mapData, module_names::kMapData, &mapData);
        Offer(partners.sync, module_names::kSync, static_cast<IModule*>(&sync));

        upgrade = Created<CFamilyUpgradeUILogic>();
        family = Created<CFamily>();
        Offer(partners.family, module_names::kFamily, family);
        if (partners.protocol == RequestPartner::kOverNetwork)
            protocolModule = Created<CFamilyProtocolHandler>();
        Offer(partners.protocol == RequestPartner::kJournal, module_names::kProtocolHandler, &protocol);
        Offer(partners.protocol == RequestPartner::kOverNetwork, module_names::kProtocolHandler, protocolModule);

        logic = Created<CFamilyMainUILogic>();
        logic->SetId(kMainLogicId);
        if (start == kStarted)
            Start();
    }

    ~MainHost()
    {
        if (logic != nullptr)
            logic->Destroy();
        if (protocolModule != nullptr)
            protocolModule->Destroy();
        family->Destroy();
        upgrade->Destroy();
    }

    MainHost(const MainHost&) = delete;
    MainHost& operator=(const MainHost&) = delete;

    // "All modules created": to the library's protocol module first, so that the look-ups
    // recorded are the main logic's.
    void Start()
    {
        if (protocolModule != nullptr)
            Deliver(protocolModule, host_events::kAllModulesCreated);
        manager.lookedUp.clear();
        Deliver(logic, host_events::kAllModulesCreated);
    }

    void Deliver(HostEvent delivered) { Deliver(logic, delivered); }

    // The main logic goes away early, as at the end of a session.
    void EndMainLogic()
    {
        logic->Destroy();
        logic = nullptr;
    }

    // The family of these members, taken in as the server's family record; what that
    // wrote into the journal is dropped.
    void Join(std::initializer_list<MemberFields> members)
    {
        FamilyRecordBuilder builder;
        for (const MemberFields& member : members)
            builder.Member(member);
        family->SetFamilyRecord(builder.Build().get());
        journal.clear();
    }

    Journal Take()
    {
        Journal taken;
        taken.swap(journal);
        return taken;
    }

    // The host events the logic posted.
    std::vector<HostEvent> Posted() const
    {
        std::vector<HostEvent> posted;
        for (const PostedEvent& event : manager.posted)
            posted.push_back({event.category, event.id});
        return posted;
    }

    Journal journal;
    FakeKernel kernel;
    FakeModuleManager manager;
    RecordingGameUI ui;
    RecordingTipHost tips;
    RecordingChat chat;
    FakeActorMgr actors;
    FakePlayer localPlayer;
    Neutral<ITimer> clock;
    RecordingTerritory territory;
    simhost::RecordLog drawings;
    simhost::DisplayHost display {1, drawings};
    RecordingConfig config;
    Neutral<IMapData> mapData;
    FakeSync sync;
    FakeNetwork network;
    JournalProtocol protocol;
    CFamilyUpgradeUILogic* upgrade = nullptr;
    CFamily* family = nullptr;
    CFamilyProtocolHandler* protocolModule = nullptr;  // with RequestPartner::kOverNetwork
    CFamilyMainUILogic* logic = nullptr;

private:
    template <class Module>
    Module* Created()
    {
        auto* module = new Module;
        module->Init(&kernel, &manager);
        return module;
    }

    void Offer(bool present, const char* name, IModule* module)
    {
        if (present)
            manager.Add(name, module);
    }

    static void Deliver(IEventListener* module, HostEvent delivered)
    {
        SystemEvent event;
        event.category = delivered.category;
        event.id = delivered.id;
        module->OnEvent(&event);
    }
};

}  // namespace kinhall::testing
