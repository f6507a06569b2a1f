/*
 * Stands in for the client's scene services: calls either append a record to the shared log or
 * answer from tables the scenario filled in beforehand. Effects and opened files are handed out as
 * bare pointers, while the host that made them keeps ownership until it is destroyed. An effect is
 * just its name, so the pointer from CreateEffect can go to AttachEffect, which reads the name
 * back.
 */
#include "SceneServices.h"

#include <algorithm>
#include <cstring>

namespace simhost {

void SceneObjectsHost::Add(const char* call, int64_t id, int64_t id2, int64_t value)
{
    m_records.Add(Record {"scene", {}}.Text("call", call).Number("id", id).Number("id2", id2).Number("value", value));
}

void SceneObjectsHost::PlayEffect(int objectId, int, int, int effect, int) { Add("PlayEffect", objectId, 0, effect); }

void SceneObjectsHost::SetVisible(int objectId, int visible) { Add("SetVisible", objectId, 0, visible); }

void SceneObjectsHost::SetObjectsState(int firstObjectId, int secondObjectId, int state)
{
    Add("SetObjectsState", firstObjectId, secondObjectId, state);
}

// The attachment point is the model's player id (see SimPlayerModel), the effect a token.
void SceneObjectsHost::AttachEffect(void* attachmentPoint, void* effect)
{
    // Both pointers are cast unchecked, so they must really point to a uint64_t and a std::string.
    // Null gives 0 or an empty text. Here `value` is a text, where the other scene calls record a
    // number.
    const auto* playerId = static_cast<const uint64_t*>(attachmentPoint);
    const auto* name = static_cast<const std::string*>(effect);
    m_records.Add(Record {"scene", {}}
                      .Text("call", "AttachEffect")
                      .Number("id", playerId != nullptr ? static_cast<int64_t>(*playerId) : 0)
                      .Number("id2", 0)
                      .Text("value", name != nullptr ? *name : std::string()));
}

void* EffectHost::CreateEffect(const char* name, int, int, float, int, int)
{
    // Each string has its own allocation, so pointers given out earlier stay valid when the vector
    // grows.
    m_effects.push_back(std::make_unique<std::string>(name != nullptr ? name : ""));
    return m_effects.back().get();
}

int OpenedFile::Read(void* buffer, int size)
{
    if (buffer == nullptr || size <= 0 || m_closed)
        return 0;
    // The position never passes the end, so the subtraction cannot wrap. Ten bytes read four at a
    // time give 4, 4, 2 and then 0.
    const size_t count = std::min(static_cast<size_t>(size), m_contents.size() - m_position);
    std::memcpy(buffer, m_contents.data() + m_position, count);
    m_position += count;
    return static_cast<int>(count);
}

void FileHost::SetFile(const std::string& path, std::optional<std::string> contents)
{
    if (contents)
        m_files[path] = std::move(*contents);
    else
        m_files.erase(path);
}

// An opened file lives as long as the file system, so that a late read finds it.
IFile* FileHost::OpenFile(const char* path, int)
{
    if (path == nullptr)
        return nullptr;
    const auto found = m_files.find(path);
    if (found == m_files.end())
        return nullptr;
    // The opened file gets its own copy and position, so a later SetFile does not change what it
    // reads.
    m_opened.push_back(std::make_unique<OpenedFile>(found->second));
    return m_opened.back().get();
}

int StateInfoHost::CheckState(int stateId, int)
{
    const auto found = m_info.find(stateId);
    return found != m_info.end() ? found->second.check : -1;
}

// The returned text belongs to the table and lasts until SetInfo replaces it. For an unknown state
// `flag` is left untouched.
const char* StateInfoHost::GetStateName(int stateId, int* flag)
{
    const auto found = m_info.find(stateId);
    if (found == m_info.end())
        return "";
    if (flag != nullptr)
        *flag = found->second.flag;
    return found->second.name.c_str();
}

void InfoHost::ShowSpeechBubble(int actorId, int kind, const char* text)
{
    m_records.Add(
        Record {"bubble", {}}.Number("actor", actorId).Number("style", kind).Text("text", text != nullptr ? text : ""));
}

}  // namespace simhost
