// The simulated client's scene services: the scene objects and their effects, the file
// system, the names of player states, the request context and the speech bubbles. Each records what the
// library asked of it where a scenario looks at it ("scene"), and is configured by the
// scene calls (SceneCalls.h).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HostService.h"
#include "ModuleNames.h"
#include "Records.h"
#include "host/Info.h"
#include "host/Network.h"
#include "host/Scene.h"

namespace simhost {

// A host module that the library finds and keeps but never calls.
class KeptHostModule final : public HostService<IModule> {
public:
    using HostService::HostService;
};

class SceneObjectsHost final : public ISceneObjects, public HostService<IModule> {
public:
    SceneObjectsHost(int id, RecordLog& records) : HostService(module_names::kSceneObjects, id), m_records(records) {}

    void PlayEffect(int objectId, int, int, int effect, int) override;
    void SetVisible(int objectId, int visible) override;
    void SetObjectsState(int firstObjectId, int secondObjectId, int state) override;
    void AttachEffect(void* attachmentPoint, void* effect) override;

private:
    void Add(const char* call, int64_t id, int64_t id2, int64_t value);

    RecordLog& m_records;
};

class EffectHost final : public HostService<IEffectMgr> {
public:
    explicit EffectHost(int id) : HostService(module_names::kEffectMgr, id) {}

    // The effect is its name, which AttachEffect records.
    void* CreateEffect(const char* name, int, int, float, int, int) override;

private:
    std::vector<std::unique_ptr<std::string>> m_effects;
};

// A file read from its start; reads after Close give nothing.
class OpenedFile final : public IFile {
public:
    explicit OpenedFile(std::string contents) : m_contents(std::move(contents)) {}

    int GetSize() override { return static_cast<int>(m_contents.size()); }
    int Read(void* buffer, int size) override;
    void Close() override { m_closed = true; }

private:
    std::string m_contents;
    size_t m_position = 0;
    bool m_closed = false;
};

// Files are texts the scenario gives; none exists until then.
class FileHost final : public HostService<IFileSystem> {
public:
    explicit FileHost(int id) : HostService(module_names::kFileSystem, id) {}

    void SetFile(const std::string& path, std::optional<std::string> contents);
    IFile* OpenFile(const char* path, int mode) override;

private:
    std::map<std::string, std::string> m_files;
    std::vector<std::unique_ptr<OpenedFile>> m_opened;
};

struct StateInfo {
    int check = 0;  // what CheckState answers
    std::string name;
    int flag = 0;  // what GetStateName sets
};

// A state without info fails every check and has no name.
class StateInfoHost final : public HostService<IStateInfo> {
public:
    explicit StateInfoHost(int id) : HostService(module_names::kStateInfo, id) {}

    void SetInfo(std::map<int, StateInfo> info) { m_info = std::move(info); }
    int CheckState(int stateId, int check) override;
    const char* GetStateName(int stateId, int* flag) override;

private:
    std::map<int, StateInfo> m_info;
};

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

class RequestContextHost final : public HostService<IRequestContext> {
public:
    explicit RequestContextHost(int id) : HostService(module_names::kRequestContext, id) {}

    void SetValue(uint32_t value) { m_value = value; }
    uint32_t GetValue() override { return m_value; }

private:
    uint32_t m_value = 0;
};

}  // namespace simhost
