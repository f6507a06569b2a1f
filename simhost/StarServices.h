// The simulated client's services of the territory's dressing: the information host's
// speech bubbles and shown names, the file system serving the files a scenario gives,
// and the scene objects. Each records what the library asked of it.
#pragma once

#include <map>
#include <string>

#include "HostService.h"
#include "ModuleNames.h"
#include "Records.h"
#include "host/Files.h"
#include "host/Info.h"
#include "host/SceneObjects.h"

namespace simhost {

// Names are shown as they are; a bubble is the record `bubble {actor, style, text}` (the
// bubble's kind is `style`: `kind` names the record).
class InfoHost final : public HostService<IInfoSystem> {
public:
    InfoHost(int id, RecordLog& records) : HostService(module_names::kInfo, id), m_records(records) {}

    const char* ToDisplayName(const char* name, int, int, int) override { return name; }
    const char* ToDisplayFamilyName(const char* name) override { return name; }
    void ShowSpeechBubble(int actorId, int kind, const char* text) override;

private:
    RecordLog& m_records;
};

// Serves the texts a scenario gives by path; a file read is a copy of the text.
class FileHost final : public HostService<IFileSystem> {
public:
    explicit FileHost(int id) : HostService(module_names::kFileSystem, id) {}

    void SetFile(const std::string& path, std::string text) { m_files[path] = std::move(text); }
    void RemoveFile(const std::string& path) { m_files.erase(path); }

    IFile* OpenFile(const char* path, int mode) override;

private:
    class OpenedFile final : public IFile {
    public:
        int GetSize() override { return static_cast<int>(text.size()); }
        int Read(void* buffer, int size) override;
        void Close() override {}

        std::string text;
    };

    std::map<std::string, std::string> m_files;
    OpenedFile m_opened;  // one file is open at a time
};

// Records `scene {call, id, id2, value}`.
class SceneObjectsHost final : public HostService<ISceneObjects> {
public:
    SceneObjectsHost(int id, RecordLog& records) : HostService(module_names::kSceneObjects, id), m_records(records) {}

    void PlayEffect(int objectId, int, int, int effectId, int) override;
    void SetVisible(int objectId, int visible) override;

private:
    RecordLog& m_records;
};

}  // namespace simhost
