/*
 * Keeps the scene's known actors in a map by id and logs what is done to them as "actor" records.
 */
#include "SceneActors.h"

namespace simhost {

void SceneActors::MakeKnown(int id) { m_actors.try_emplace(id, m_records, id); }

// After a limit of 2, two calls succeed and the third fails; without a limit each call succeeds.
bool SceneActors::TakeFakeId()
{
    if (!m_fakeIdsLeft)
        return true;
    if (*m_fakeIdsLeft <= 0)
        return false;
    --*m_fakeIdsLeft;
    return true;
}

IActor* SceneActors::Find(int id)
{
    const auto found = m_actors.find(id);
    return found == m_actors.end() ? nullptr : &found->second;
}

void SceneActors::Remove(int id)
{
    // Recorded even when the id is not known.
    m_records.Add(Record {"actor", {}}.Text("call", "remove").Number("id", id));
    m_actors.erase(id);
}

void SceneActors::Refresh(IActor* actor)
{
    // Comparing addresses avoids reading through a pointer that may not belong to this scene; such
    // a pointer leaves no record.
    for (const auto& [id, known] : m_actors)
        if (&known == actor)
            m_records.Add(Record {"actor", {}}.Text("call", "refresh").Number("id", id));
}

void SceneActors::Actor::SetFlag(int flag, int value)
{
    m_records.Add(Record {"actor", {}}.Text("call", "flag").Number("id", m_id).Number("flag", flag).Number("value", value));
}

}  // namespace simhost
