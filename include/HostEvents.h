// Every host event the library subscribes to or raises, by (category, id). The event maps
// of the library, the simulated client, the tests and the benchmarks name them from here,
// so that a pair is spelled once.
//
//   {host_events::kAllModulesCreated, &CFamilyScene::OnModulesReady},
//   Raise(host_events::kLeftFamily);
#pragma once

struct HostEvent {
    int category;
    int id;

    friend constexpr bool operator==(const HostEvent& a, const HostEvent& b)
    {
        return a.category == b.category && a.id == b.id;
    }
    friend constexpr bool operator!=(const HostEvent& a, const HostEvent& b) { return !(a == b); }
};

namespace host_events {

// A 0 in an event map row or in a subscription matches any category, or any id.
inline constexpr int kAny = 0;

namespace category {
inline constexpr int kLifeCycle = 2;
inline constexpr int kUICommand = 2600;
inline constexpr int kNetwork = 2700;
inline constexpr int kMap = 3500;
inline constexpr int kMessageBox = 3900;
inline constexpr int kFamily = 4900;  // family events of the client's modules
inline constexpr int kTalkRoom = 5700;
}  // namespace category

// Module life cycle.
inline constexpr HostEvent kAllModulesCreated {category::kLifeCycle, 1};
inline constexpr HostEvent kLifeCycleStep {category::kLifeCycle, 3};  // nothing here acts on it
inline constexpr HostEvent kShutdown {category::kLifeCycle, 4};

// A family command of the UI scripts: param1 the command type, param2 a number, param3 a text.
inline constexpr HostEvent kFamilyUICommand {category::kUICommand, 1301};

// Connection and network.
inline constexpr HostEvent kConnected {category::kNetwork, 3};
inline constexpr HostEvent kLeftGame {category::kNetwork, 4};
// param2 the 928-byte spawn record of the actor.
inline constexpr HostEvent kPlaceSceneActor {category::kNetwork, 16};
inline constexpr HostEvent kNetworkStep {category::kNetwork, 41};  // nothing here acts on it
// param2 the message, param3 its length in bytes.
inline constexpr HostEvent kProtocolMessage {category::kNetwork, 50};

// Maps: param1 the host's map record, param2 the map id.
inline constexpr HostEvent kMapEntered {category::kMap, 101};
inline constexpr HostEvent kMapChanged {category::kMap, 103};

// param1 the text id of the box, param2 the button, param3 the value the box was opened with.
inline constexpr HostEvent kMessageBoxAnswered {category::kMessageBox, 2};

// Family events between the client's modules.
inline constexpr HostEvent kEnterFamilyTerritory {category::kFamily, 2};
inline constexpr HostEvent kFamilyInfoArrived {category::kFamily, 3};
inline constexpr HostEvent kFamilyInfoUpdated {category::kFamily, 4};
inline constexpr HostEvent kLeftFamily {category::kFamily, 5};  // the local player
inline constexpr HostEvent kOpenStarPortraitDialog {category::kFamily, 6};
inline constexpr HostEvent kOpenStarSpeechDialog {category::kFamily, 7};
inline constexpr HostEvent kLoyaltyLampNotice {category::kFamily, 8};
// Another client module asks the lamp for the family's reward or for the ranking; the
// server answers each with its dialog.
inline constexpr HostEvent kRequestLampBonus {category::kFamily, 9};
inline constexpr HostEvent kRequestLampRanking {category::kFamily, 10};

// param1 the room number the script gave, param2 1.
inline constexpr HostEvent kEnterFamilyTalkRoom {category::kTalkRoom, 5701};

}  // namespace host_events
