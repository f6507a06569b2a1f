// The client-side actors of the simulated scene: the ones a scenario makes known (each
// found and ready), and the fake ids the actor manager still has to give.
#pragma once

#include <map>
#include <optional>

#include "Records.h"
#include "host/Actors.h"

namespace simhost {

class SceneActors {
public:
    explicit SceneActors(RecordLog& records) : m_records(records) {}

    // host.actor(id): the actor is known and ready.
    void MakeKnown(int id);
    // host.fake_actor_ids(n): n more fake ids, then -1.
    void LimitFakeIds(int count) { m_fakeIdsLeft = count; }
    bool TakeFakeId();

    IActor* Find(int id);
    // Records `actor {call = "remove", id}` and forgets the actor.
    void Remove(int id);
    // Records `actor {call = "refresh", id}` for an actor this scene holds.
    void Refresh(IActor* actor);

private:
    class Actor final : public IActor {
    public:
        Actor(RecordLog& records, int id) : m_records(records), m_id(id) {}
        int IsReady(int) override { return 1; }
        // Records `actor {call = "flag", id, flag, value}`.
        void SetFlag(int flag, int value) override;
        int Id() const { return m_id; }

    private:
        RecordLog& m_records;
        int m_id;
    };

    RecordLog& m_records;
    std::map<int, Actor> m_actors;
    std::optional<int> m_fakeIdsLeft;  // unlimited until a scenario sets it
};

}  // namespace simhost
