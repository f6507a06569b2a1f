// The host as the family-star logic sees it: an actor manager that places the statue from
// the (2700, 16) records it is handed, scene objects, a file system serving list texts,
// the information host's speech bubbles, item kinds, the UI and tip hosts, a journal
// request partner and a stand-in main logic with the family data module. What the logic
// asks of them is one journal:
//
//   StarHost host;
//   host.TakeStar(Star(kLocalPlayerId, "Ann", 7));
//   host.EnterMap(kTerritory);
//   EXPECT_EQ(host.Take(), Journal({"visible 5 0", "place 900"}));
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <lua.hpp>

#include "ByteStream.h"
#include "HostEvents.h"
#include "ModuleNames.h"
#include "host/Scene.h"
#include "lamp/LampHost.h"
#include "protocol/StarMessages.h"
#include "support/WindowHost.h"
#include "support/WindowPartners.h"
#include "ui/star/FamilyStarUILogic.h"

namespace kinhall::testing {

// Given to the logic with SetId; the shutdown test expects the same 45 back when the script
// functions are unregistered.
inline constexpr int kStarLogicId = 45;
inline constexpr int kFirstFakeActor = 900;

// Journal lines "place <id>", "remove <id>", "flag <id> <flag> <value>". Placed actors are
// found and ready; `freeIds` fake ids are left, then -1.
class StatueActors : public Neutral<IActorMgr>, public Journaled {
public:
    // Writes its flags through `owner`, so Place must set `owner` and `id` before the logic can
    // find the actor and set a flag on it.
    class Actor : public Neutral<IActor> {
    public:
        int IsReady(int) override { return 1; }
        void SetFlag(int flag, int value) override { owner->Note("flag" + Words({id, flag, value})); }
        StatueActors* owner = nullptr;
        int id = 0;
    };

    IPlayer* GetMainPlayer() override { return mainPlayer; }
    // The pointer leads into the map's own node: placing other actors leaves it valid, and
    // RemoveActor for the same id ends it.
    IActor* FindActor(int actorId) override
    {
        const auto found = actors.find(actorId);
        return found == actors.end() ? nullptr : &found->second;
    }
    // The line is noted even for an id that is not in the map, so a needless removal shows up in
    // the journal too.
    void RemoveActor(int actorId, int) override
    {
        Note("remove" + Words({actorId}));
        actors.erase(actorId);
    }
    // Ids count up from 900 and are not reused after a removal, so a replaced statue shows as 901
    // and can be told from the first. Once `freeIds` is used up, `nextId` stays where it is. With
    // `freeIds` at 0 the first call already gives -1.
    int AllocFakeActorId() override { return freeIds-- > 0 ? nextId++ : -1; }

    // Keeps a copy of the record, as the sender's may be gone once PostEvent returns; tests read
    // the copies in `placed`. The id comes from the record itself, so the actor is found under the
    // id the logic allocated.
    void Place(const ActorSpawnRecord& record)
    {
        const int id = LoadField<int32_t>(record.actorId);
        Note("place" + Words({id}));
        placed.push_back(record);
        Actor& actor = actors[id];
        actor.owner = this;
        actor.id = id;
    }

    IPlayer* mainPlayer = nullptr;
    int nextId = kFirstFakeActor;
    int freeIds = 100;
    std::map<int, Actor> actors;
    std::vector<ActorSpawnRecord> placed;
};

// Delivers (2700, 16) to the actor manager before PostEvent returns, as the host does.
class PlacingManager : public FakeModuleManager {
public:
    // The second parameter carries the address of an ActorSpawnRecord, which is read only for the
    // placing event. `actors` must be set before that event is posted. Because the actor exists
    // when the call returns, the logic can find it and set its flags straight away.
    int PostEvent(int senderId, int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4) override
    {
        FakeModuleManager::PostEvent(senderId, category, id, p1, p2, p3, p4);
        if (category == host_events::kPlaceSceneActor.category && id == host_events::kPlaceSceneActor.id)
            actors->Place(*reinterpret_cast<const ActorSpawnRecord*>(p2));
        return 0;
    }
    StatueActors* actors = nullptr;
};

// Journal lines "effect <id> <effect>", "visible <id> <0 or 1>".
class RecordingSceneObjects : public Neutral<ISceneObjects>, public Journaled {
public:
    // Only the object and the effect id reach the journal; the other three arguments are dropped,
    // so no test can depend on them.
    void PlayEffect(int objectId, int, int, int effectId, int) override { Note("effect" + Words({objectId, effectId})); }
    void SetVisible(int objectId, int visible) override { Note("visible" + Words({objectId, visible})); }
};

class TextFiles : public Neutral<IFileSystem> {
public:
    class File : public Neutral<IFile> {
    public:
        int GetSize() override { return static_cast<int>(text.size()); }
        // There is no read position: a read starts at the beginning of the text. Callers ask for
        // at most GetSize() bytes.
        int Read(void* buffer, int size) override
        {
            std::memcpy(buffer, text.data(), static_cast<size_t>(size));
            return size;
        }
        void Close() override {}
        std::string text;
    };

    // The path is noted before the lookup, so a test can check which list was asked for without
    // supplying the file. One File object serves all opens, so opening a second file replaces the
    // text of the first.
    IFile* OpenFile(const char* path, int) override
    {
        opened.push_back(path);
        const auto found = files.find(path);
        if (found == files.end())
            return nullptr;
        file.text = found->second;
        return &file;
    }

    std::map<std::string, std::string> files;
    std::vector<std::string> opened;
    File file;
};

// Journal line "bubble <actor> <kind> <text>".
class RecordingInfo : public Neutral<IInfoSystem>, public Journaled {
public:
    void ShowSpeechBubble(int actorId, int kind, const char* text) override
    {
        Note("bubble" + Words({actorId, kind}) + " " + text);
    }
};

class KindedItems : public Neutral<IItemLogic> {
public:
    // Looks before indexing, so that asking for an unlisted item gives 0 without adding it to the
    // map.
    int GetItemKind(int itemId) override { return kinds.count(itemId) ? kinds[itemId] : 0; }
    std::map<int, int> kinds;
};

// A camp other than zero, so the statue's spawn record shows that the value was really taken from
// the main player.
class CampPlayer : public FakePlayer {
public:
    unsigned char GetCamp() override { return 2; }
};

// The host's map records of the two map events, of a territory or of another map.
enum MapKind { kTerritory, kOtherMap, kNoMapRecord };

struct StarDoubles {
    RecordingTipHost tips;
    StatueActors actors;
    CampPlayer player;
    RecordingSceneObjects scene;
    TextFiles files;
    RecordingInfo info;
    KindedItems items;
    JournalProtocol protocol;
    FamilyHandingMainLogic mainLogic;
};

class StarHost : public WindowHost<CFamilyStarUILogic, StarDoubles, PlacingManager> {
public:
    StarHost()
    {
        manager.actors = &actors;
        actors.mainPlayer = &player;
        for (Journaled* journaled : std::initializer_list<Journaled*> {&tips, &actors, &scene, &info, &protocol})
            journaled->journal = &journal;
        manager.Add(module_names::kGameUI, &ui);
        manager.Add(module_names::kActorMgr, static_cast<IModule*>(&actors));
        manager.Add(module_names::kInfo, &info);
        manager.Add(module_names::kRemind, &tips);
        manager.Add(module_names::kItemLogic, &items);
        manager.Add(module_names::kFileSystem, &files);
        manager.Add(module_names::kSceneObjects, &scene);
        manager.Add(module_names::kProtocolHandler, &protocol);
        manager.Add(module_names::kFamilyMainUILogic, &mainLogic);
        family->SetFamilyName("Oak");
        mainLogic.family = family;
        files.files["map\\fw00000012.fstar"] = "2 5 6";
        CreateLogic(kStarLogicId);
        Deliver(host_events::kAllModulesCreated);
    }

    // Map 12 unless told otherwise; (3500, 103) unless `entered`.
    void EnterMap(MapKind kind, int mapId = 12, bool entered = false)
    {
        // The byte that tells a territory (3) from another map (1) sits at 13 in the record of the
        // change event and at 84300 in that of the entered event. 84301 bytes make the latter the
        // last valid index. The buffer lives only until this method returns.
        std::vector<uint8_t> record(84301);
        record[entered ? 84300 : 13] = kind == kTerritory ? 3 : 1;
        Deliver(entered ? host_events::kMapEntered : host_events::kMapChanged,
                kind == kNoMapRecord ? 0 : reinterpret_cast<intptr_t>(record.data()), mapId);
    }

    // Only the star is filled in; the rest of the family record is zero.
    void TakeStar(const FamilyStarRecord& star)
    {
        FamilyInfoRecord record {};
        record.star = star;
        logic->OnFamilyInfo(record);
    }

    // Copies a shorter message into a zeroed one of full size, so the logic reads zeros and not
    // stray memory behind it. `Message` must be plain data no larger than FamilyStarMessage.
    template <class Message>
    void Star(const Message& message)
    {
        FamilyStarMessage padded {};
        std::memcpy(&padded, &message, sizeof message);
        logic->OnFamilyStarMessage(&padded);
    }

    // A registered script function called with a text, or with nothing for null.
    void CallWithText(const std::string& name, const char* text)
    {
        lua_settop(state, 0);
        if (text != nullptr)
            lua_pushstring(state, text);
        ui.Function(name)(state);
    }
};

// A star with a statue look of `lookCount` items 501, 502 ... with values 11, 12 ...
inline FamilyStarRecord StarRecord(uint64_t starId, const char* name, int32_t lookId, int lookCount = 2)
{
    FamilyStarRecord star {};
    star.identity.starMemberId.set(starId);
    CopyField(star.identity.name, name);
    star.identity.votes.set(int32_t {33});
    star.look.portrait[0] = 4;
    star.look.portrait[1] = 8;
    star.look.lookId.set(lookId);
    star.look.lookCount = static_cast<uint8_t>(lookCount);
    for (int i = 0; i < std::min(lookCount, kMaxStarLookEntries); ++i) {
        star.look.lookItemIds[i].set(int32_t {501 + i});
        star.look.lookValues[i] = static_cast<uint8_t>(11 + i);
    }
    return star;
}

}  // namespace kinhall::testing
