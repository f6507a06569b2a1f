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
#include "support/WindowHost.h"
#include "support/WindowPartners.h"
#include "ui/main/FamilyMainUILogic.h"
#include "ui/upgrade/FamilyUpgradeUILogic.h"

namespace kinhall::testing {

inline constexpr int kMainLogicId = 42;

// kTargetId as the two words of a journal line.
inline const std::string kTargetWords = Words({LowHalf(kTargetId), HighHalf(kTargetId)});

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

// The main logic's partners, the library's upgrade logic beside them.
struct MainDoubles {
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
};

class MainHost : public WindowHost<CFamilyMainUILogic, MainDoubles> {
public:
    explicit MainHost(MainPartners partners = {}, MainStart start = kStarted)
    {
        if (CSingleton<CFamilyMainUILogic>::Instance() != nullptr)
            ADD_FAILURE() << "one MainHost at a time: the modules are single instances";
        actors.mainPlayer = &localPlayer;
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
        Offer(partners.family, module_names::kFamily, family);
        if (partners.protocol == RequestPartner::kOverNetwork)
            protocolModule = Created<CFamilyProtocolHandler>();
        Offer(partners.protocol == RequestPartner::kJournal, module_names::kProtocolHandler, &protocol);
        Offer(partners.protocol == RequestPartner::kOverNetwork, module_names::kProtocolHandler, protocolModule);

        CreateLogic(kMainLogicId);
        if (start == kStarted)
            Start();
    }

    // "All modules created": to the library's protocol module first, so that the look-ups
    // recorded are the main logic's.
    void Start()
    {
        if (protocolModule != nullptr)
            DeliverTo(protocolModule, host_events::kAllModulesCreated);
        manager.lookedUp.clear();
        Deliver(host_events::kAllModulesCreated);
    }

    // The main logic goes away early, as at the end of a session.
    void EndMainLogic()
    {
        Release(logic);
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

    // The host events the logic posted.
    std::vector<HostEvent> Posted() const
    {
        std::vector<HostEvent> posted;
        for (const PostedEvent& event : manager.posted)
            posted.push_back({event.category, event.id});
        return posted;
    }

    CFamilyUpgradeUILogic* upgrade = nullptr;
    CFamilyProtocolHandler* protocolModule = nullptr;  // with RequestPartner::kOverNetwork
};

}  // namespace kinhall::testing
