// The actors the scene has had the host place under made-up ids: one slot per scene record
// of the map, each holding the spawn record its actor was placed from. The host may read a
// record after it was raised, so a record lives until its slot is cleared or reused.
// Clearing forgets the actors; it does not remove them from the scene.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "ByteStream.h"
#include "host/Scene.h"

class CFakeIdPool {
public:
    void Clear() { m_slots.clear(); }

    // Grows to `count` slots; the new ones are empty.
    void Resize(size_t count) { m_slots.resize(count); }

    size_t Size() const { return m_slots.size(); }

    // The slot takes the record over; the record as it now lives there.
    const ActorSpawnRecord* Put(size_t slot, std::unique_ptr<ActorSpawnRecord> record)
    {
        m_slots[slot] = std::move(record);
        return m_slots[slot].get();
    }

    void Empty(size_t slot) { m_slots[slot].reset(); }

    // Takes the record of the first placed actor of the template out of its slot; null when
    // none is placed.
    std::unique_ptr<ActorSpawnRecord> TakeOut(int32_t templateId)
    {
        for (std::unique_ptr<ActorSpawnRecord>& slot : m_slots)
            if (slot != nullptr && kinhall::LoadField<int32_t>(slot->templateId) == templateId)
                return std::move(slot);
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<ActorSpawnRecord>> m_slots;
};
