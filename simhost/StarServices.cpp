/*
 * Turns speech bubbles and scene object calls into records, and serves scenario files from memory.
 * OpenFile copies a stored text into the one OpenedFile member, from which Read then copies bytes.
 */
#include "StarServices.h"

#include <algorithm>
#include <cstring>

namespace simhost {

void InfoHost::ShowSpeechBubble(int actorId, int kind, const char* text)
{
    m_records.Add(
        Record {"bubble", {}}.Number("actor", actorId).Number("style", kind).Text("text", text != nullptr ? text : ""));
}

IFile* FileHost::OpenFile(const char* path, int)
{
    const auto found = m_files.find(path != nullptr ? path : "");
    if (found == m_files.end())
        return nullptr;
    // The copy keeps an open file unchanged when the scenario sets or removes its path. The next
    // successful open replaces the text behind the same pointer.
    m_opened.text = found->second;
    return &m_opened;
}

int FileHost::OpenedFile::Read(void* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    // Reading starts at the first byte each time; asking for 10 bytes of a 4-byte text copies and
    // returns 4.
    const size_t count = std::min(static_cast<size_t>(size), text.size());
    std::memcpy(buffer, text.data(), count);
    return static_cast<int>(count);
}

void SceneObjectsHost::PlayEffect(int objectId, int, int, int effectId, int)
{
    m_records.Add(Record {"scene", {}}.Text("call", "PlayEffect").Number("id", objectId).Number("value", effectId));
}

void SceneObjectsHost::SetVisible(int objectId, int visible)
{
    m_records.Add(Record {"scene", {}}.Text("call", "SetVisible").Number("id", objectId).Number("value", visible));
}

}  // namespace simhost
