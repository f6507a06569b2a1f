// One neutral implementation of each host interface (include/kernel.h, include/host/*.h):
// every operation does nothing and answers 0, null or the empty text. The doubles of the
// tests, fuzz targets and benchmarks derive from these and override only what they record
// or answer differently:
//
//   class CountingRelay : public Neutral<IRelay> {
//   public:
//       int SendRoute(int, int, const void*, int, int, int, int) override
//       {
//           ++routed;
//           return 1;
//       }
//       int routed = 0;
//   };
//
// A service whose interface precedes IModule in the host's object (IActorMgr, ISync,
// ITimer) carries its IModule part beside it; register it as static_cast<IModule*>(&double).
#pragma once

#include <cstdint>
#include <type_traits>

#include "host/Actors.h"
#include "host/Chat.h"
#include "host/Display.h"
#include "host/Entities.h"
#include "host/GameUI.h"
#include "host/Info.h"
#include "host/Items.h"
#include "host/Map.h"
#include "host/Network.h"
#include "host/Remind.h"
#include "host/Scene.h"
#include "host/Tables.h"
#include "host/Territory.h"
#include "host/Time.h"
#include "kernel.h"

namespace kinhall::testing {

// The IModule part of a module double, for any interface derived from IModule (the
// library's own interfaces too, when a test stands in for one of its modules).
template <class Interface>
class NeutralModule : public Interface {
public:
    // Virtual, so that deleting a derived double through a NeutralModule pointer runs the derived
    // destructor too.
    virtual ~NeutralModule() = default;

    // Both pointers are dropped, so GetOwner still answers null after Init. `override` on each
    // body ties it to the interface: a changed signature in IModule stops the build instead of
    // leaving a stray method here.
    int Init(IKernel*, IModuleManager*) override { return 0; }
    // Release and Destroy leave the object alive. A double is often a local or a member, as the
    // logger inside FakeKernel is, so its lifetime belongs to whoever declared it; an override
    // that deleted itself would destroy such an object twice.
    void Release() override {}
    void Destroy() override {}
    IModuleManager* GetOwner() override { return nullptr; }
    void SetName(const char*) override {}
    // SetName keeps nothing: after SetName("x") this still answers "". The literal has static
    // storage, so the pointer stays valid even after the double is gone.
    const char* GetName() override { return ""; }
    void SetId(int) override {}
    // SetId is not remembered, so after SetId(7) this still answers 0. Where ids tell modules
    // apart, as in RecordingDispatcher's matching of withdrawals, each double needs its own
    // answer.
    int GetId() override { return 0; }
    int IsEnabled() override { return 0; }
    int GetVersion() override { return 0; }
    // The event calls of a module double end here, the ViaOwner forms included. Nothing is passed
    // on to a module manager, so FakeModuleManager::posted does not grow from them.
    int SendEventViaOwner(int, int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    int PostEventViaOwner(int, int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    int SendEvent(int, int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    int PostEvent(int, int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    // The sending form takes one intptr_t more than the posting form, eight against seven here.
    // The event pairs in this class and the pairs of IKernel and IModuleManager differ in the same
    // way, so a signature cannot be copied from one form to the other.
    int SendKernelMessage(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override
    {
        return 0;
    }
    int PostKernelMessage(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    int OnMessage(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
};

// Neutral<I> is the neutral double of host interface I; there is one for each below.
template <class Interface>
class Neutral;

// Doubles whose service interface stands apart from IModule, such as IActorMgr and ISync, inherit
// this one as their second base. The primary template has no body, so naming Neutral for an
// interface without a specialization does not yield a usable type.
template <>
class Neutral<IModule> : public NeutralModule<IModule> {};

// Kernel side.

template <>
class Neutral<IKernel> : public IKernel {
public:
    // FakeKernel overrides this and GetLogger; GetModuleById and GetReporter stay null there, so
    // code that uses either needs a further override.
    IModuleManager* GetModuleManager() override { return nullptr; }
    IModule* GetModuleById(int) override { return nullptr; }
    int SendMessage(int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override
    {
        return 0;
    }
    int PostMessage(int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    IReporter* GetReporter() override { return nullptr; }
    ILogger* GetLogger() override { return nullptr; }
};

template <>
class Neutral<IModuleManager> : public IModuleManager {
public:
    IModule* FindModule(const char*) override { return nullptr; }
    int HasModule(const char*) override { return 0; }
    IModule* CreateModule(const char*) override { return nullptr; }
    // Neither release call touches any registration, so a module given to FakeModuleManager::Add
    // can still be found after it was released.
    void ReleaseModule(const char*, int) override {}
    void ReleaseModuleById(int) override {}
    // FakeModuleManager records PostEvent but inherits this body, so an event that is sent rather
    // than posted leaves no trace in `posted`.
    int SendEvent(int, int, int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
    int PostEvent(int, int, int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
};

template <>
class Neutral<IEventDispatcher> : public IEventDispatcher {
public:
    // The listener is not kept, so no event reaches it through this double. RecordingDispatcher
    // stores the rows and delivers from them.
    void Subscribe(int, int, int, IEventListener*) override {}
    void Unsubscribe(int, int, int) override {}
};

template <>
class Neutral<ILogger> : public ILogger {
public:
    // The caller still evaluates the arguments, but the format is never read, so a format that
    // does not fit its arguments goes unnoticed here. RecordingLogger does format them.
    void Log(const char*, const char*, ...) override {}
};

template <>
class Neutral<IReporter> : public IReporter {
public:
    void Report(int, const char*, int, const char*, ...) override {}
};

// Actors.

template <>
class Neutral<IActor> : public IActor {
public:
    int IsReady(int) override { return 0; }
    void SetFlag(int, int) override {}
};

template <>
class Neutral<IPlayer> : public IPlayer {
public:
    const char* GetName() override { return ""; }
    uint64_t GetRoleId() override { return 0; }
    int GetAttribute(int, int) override { return 0; }
    unsigned char GetCamp() override { return 0; }
    // The parts of a player are null, not neutral doubles. A test that follows them has to return
    // its own Neutral<IPlayerStates> or Neutral<IPlayerModel> and keep it alive while it is in
    // use.
    IPlayerStates* GetStates() override { return nullptr; }
    IPlayerModel* GetModel() override { return nullptr; }
};

template <>
class Neutral<IPlayerStates> : public IPlayerStates {
public:
    int HasState(int) override { return 0; }
    void ClearState(int) override {}
    // A count of 0 agrees with HasState and GetStateAt: a loop over the states runs no rounds.
    // Override the three together, or the count and the states contradict each other.
    int GetStateCount() override { return 0; }
    int GetStateAt(int) override { return 0; }
};

template <>
class Neutral<IPlayerModel> : public IPlayerModel {
public:
    void* GetAttachmentPoint(int, int, int, int) override { return nullptr; }
};

// The two bases are separate subobjects, so converting the double to IModule* may move the
// pointer. static_cast makes that adjustment; a cast by way of void* would not, and calls would
// then go through the wrong table. NeutralModule<IActorMgr> would not do here, since that template
// needs an interface derived from IModule.
template <>
class Neutral<IActorMgr> : public IActorMgr, public Neutral<IModule> {
public:
    IPlayer* GetMainPlayer() override { return nullptr; }
    IPlayer* FindPlayerById(uint32_t, uint32_t) override { return nullptr; }
    const char* GetNameById(uint32_t, uint32_t) override { return ""; }
    IActor* FindActor(int) override { return nullptr; }
    IActor* FindActorForTitle(int) override { return nullptr; }
    void RefreshActor(IActor*) override {}
    void RemoveActor(int, int) override {}
    // Each call answers the same 0, so two allocations cannot be told apart. A test that creates
    // several actors needs an override that counts.
    int AllocFakeActorId() override { return 0; }
};

// Chat.

template <>
class Neutral<IChatSystem> : public NeutralModule<IChatSystem> {
public:
    void AddChannelLine(int, int, const char*, int, int, int, int, int, int, int, int, int, int, int) override {}
    void AddSystemLine(const char*, intptr_t) override {}
    // The answer is empty text, not the text passed in, so a message that goes through the neutral
    // filter comes out as "". To follow a message further, override this to return its first
    // argument.
    const char* FilterText(const char*, int, int, int) override { return ""; }
    void RememberName(const char*, uint32_t, uint32_t, int) override {}
    int GetRecallState(uint32_t, uint32_t) override { return 0; }
    void ReportNotRecallable(uint32_t, uint32_t, int, int) override {}
    void RecallMember(uint32_t, uint32_t, int) override {}
};

// Display.

template <>
class Neutral<IImage> : public IImage {
public:
    void Draw(int, int, int) override {}
    void DrawFrame(int, int, int, int, int) override {}
    // With no frames, code that takes a remainder or a quotient by this count needs a check for
    // zero or an override with a positive count.
    int GetFrameCount() override { return 0; }
    void Release() override {}
};

template <>
class Neutral<IDisplay> : public NeutralModule<IDisplay> {
public:
    void DrawText(int, int, int, int, const char*, int, int, uint32_t, int) override {}
};

// Entities.

template <>
class Neutral<IUpgradeEntity> : public IUpgradeEntity {
public:
    const char* GetName() override { return ""; }
    // The pointer carries no type, so an override has to return a record laid out as the caller
    // reads it, and one that outlives the reading.
    const void* GetLevelInfo(int) override { return nullptr; }
    void Draw(const void*, int, int, int, int, int, int, int) override {}
    int GetMaxLevel() override { return 0; }
    const void* GetInfo() override { return nullptr; }
};

template <>
class Neutral<IEntitySystem> : public NeutralModule<IEntitySystem> {
public:
    IUpgradeEntity* GetEntity(int, int, int) override { return nullptr; }
    // Count 0, id 0 and a null entity together describe an empty set. If only the count is raised
    // to 2, both positions still give id 0 and a null entity.
    int GetEntityCount(int) override { return 0; }
    int GetEntityIdAt(int, int) override { return 0; }
    int GetLevelValue(int, int) override { return 0; }
};

// UI and scripts.

template <>
class Neutral<IUIWindow> : public IUIWindow {
public:
    unsigned char GetFlags() override { return 0; }
};

template <>
class Neutral<IInfoSystem> : public NeutralModule<IInfoSystem> {
public:
    const char* ToDisplayName(const char*, int, int, int) override { return ""; }
    const char* ToDisplayFamilyName(const char*) override { return ""; }
    void ShowSpeechBubble(int, int, const char*) override {}
};

template <>
class Neutral<IGameUI> : public NeutralModule<IGameUI> {
public:
    void FireUIEvent(int, const char*, ...) override {}
    // The function pointer is dropped, as is the callback in RegisterHook. A test that wants to
    // call into the library as a script would must store them in an override.
    void RegisterLuaFunction(const char*, ScriptFunction, int) override {}
    void RegisterHook(int, UIHookCallback, int, int, int, int, int) override {}
    void UnregisterAll(int) override {}
    void ShowMessageBox(const char*, const char*, int, int, int, int, int, int, const char*) override {}
    IUIWindow* FindWindow(const char*) override { return nullptr; }
};

template <>
class Neutral<ILuaTableHelper> : public NeutralModule<ILuaTableHelper> {
public:
    // The Lua state is not touched in any of these, so its stack keeps its height and a null state
    // will do. An override that really opens tables has to keep opening and closing in balance.
    void SetIntField(lua_State*, const char*, int, int) override {}
    void SetTextField(lua_State*, const char*, const char*, int) override {}
    void OpenNamedTable(lua_State*, const char*) override {}
    void OpenIndexTable(lua_State*, int) override {}
    void CloseTable(lua_State*, int) override {}
};

// Items, maps, tips, territory.

template <>
class Neutral<IItemLogic> : public NeutralModule<IItemLogic> {
public:
    const char* GetItemName(int) override { return ""; }
    int GetItemKind(int) override { return 0; }
};

template <>
class Neutral<IMapData> : public NeutralModule<IMapData> {
public:
    const char* GetMapName(int) override { return ""; }
    int GetSceneRecordCount(int, int) override { return 0; }
    const void* GetSceneRecord(int, int, int) override { return nullptr; }
};

template <>
class Neutral<IRemindSystem> : public NeutralModule<IRemindSystem> {
public:
    void ShowTip(int, int) override {}
    // FormatArguments in CallJournal.h turns such an argument list into text for a double that
    // records tips.
    void ShowTipFormatted(int, int, const char*, ...) override {}
    void ShowConfirm(int, int, int, int, const char*, ...) override {}
};

template <>
class Neutral<ITerritorySystem> : public NeutralModule<ITerritorySystem> {
public:
    void SetFamilyFlag(int) override {}
};

// Network.

template <>
class Neutral<INetwork> : public NeutralModule<INetwork> {
public:
    int SendProtocol(int, int, const void*, int, int, int, int) override { return 0; }
};

template <>
class Neutral<IRelay> : public NeutralModule<IRelay> {
public:
    // FakeRelay answers 1 unless a test changes its result, while this answers 0; swapping one for
    // the other can change the path the caller takes.
    int SendRoute(int, int, const void*, int, int, int, int) override { return 0; }
};

template <>
class Neutral<INetClient> : public NeutralModule<INetClient> {
public:
    // Code that fills the buffer before Send needs an override. The call passes no size, so the
    // storage returned must hold the largest record the test writes.
    void* GetSendBuffer() override { return nullptr; }
    int Send(int, int, int, int) override { return 0; }
};

// Tables.

template <>
class Neutral<IDataTable> : public IDataTable {
public:
    const void* FindRow(int, int) override { return nullptr; }
    const void* GetRowAt(int) override { return nullptr; }
    int GetRowCount() override { return 0; }
};

template <>
class Neutral<IResourceMgr> : public NeutralModule<IResourceMgr> {
public:
    // Null means no table at all. Returning a Neutral<IDataTable> instead gives a table that
    // exists but has 0 rows, which is a different case for the caller.
    IDataTable* GetTable(int) override { return nullptr; }
    const void* FindRow(int, int, int) override { return nullptr; }
    const void* GetRecord(int) override { return nullptr; }
};

template <>
class Neutral<IConfigSystem> : public NeutralModule<IConfigSystem> {
public:
    IDataTable* GetTable(const char*) override { return nullptr; }
};

// Clocks. An unknown server time leaves both values alone.

template <>
class Neutral<ISync> : public ISync, public Neutral<IModule> {
public:
    // The caller's variables keep what they held, so they need values before the call. FakeSync
    // writes both.
    void GetServerTime(int*, int*) override {}
};

template <>
class Neutral<ITimer> : public ITimer, public Neutral<IModule> {
public:
    // Time stands still: two readings differ by 0 - 0 = 0, so a wait for time to pass does not end
    // with this double.
    unsigned int GetTime() override { return 0; }
};

// The scene.

template <>
class Neutral<ISceneObjects> : public ISceneObjects, public Neutral<IModule> {
public:
    // This service also has its IModule part beside it, so registering the double takes the same
    // static_cast as for IActorMgr.
    void PlayEffect(int, int, int, int, int) override {}
    void SetVisible(int, int) override {}
    void SetObjectsState(int, int, int) override {}
    void AttachEffect(void*, void*) override {}
};

template <>
class Neutral<IEffectMgr> : public NeutralModule<IEffectMgr> {
public:
    void* CreateEffect(const char*, int, int, float, int, int) override { return nullptr; }
};

template <>
class Neutral<IFile> : public IFile {
public:
    // Together with Read this is an empty file: a loop that reads until it receives 0 bytes stops
    // at the first call, with its buffer unchanged.
    int GetSize() override { return 0; }
    int Read(void*, int) override { return 0; }
    void Close() override {}
};

template <>
class Neutral<IFileSystem> : public NeutralModule<IFileSystem> {
public:
    IFile* OpenFile(const char*, int) override { return nullptr; }
};

template <>
class Neutral<IStateInfo> : public NeutralModule<IStateInfo> {
public:
    // Answers -1, unlike the zero, null or empty answers of the other doubles here, so a test that
    // counts on 0 has to override it.
    int CheckState(int, int) override { return -1; }
    // The int behind the pointer is not written and keeps the caller's value.
    const char* GetStateName(int, int*) override { return ""; }
};

template <>
class Neutral<IRequestContext> : public NeutralModule<IRequestContext> {
public:
    uint32_t GetValue() override { return 0; }
};

template <>
class Neutral<IUIWidget> : public IUIWidget {
public:
    // Neither coordinate is written, so the caller sees its own starting values.
    void GetPosition(int*, int*) override {}
};

// Every double is whole: an operation added to an interface gets its neutral body here.
template <class... Interfaces>
inline constexpr bool kEveryDoubleWhole = (!std::is_abstract_v<Neutral<Interfaces>> && ...);
// One abstract double makes the whole fold false. If IFile gained a pure virtual operation,
// Neutral<IFile> would turn abstract and each source that includes this header would stop
// compiling, not just the tests that create the double. A new virtual with a body of its own
// passes unnoticed, and a new interface is checked only once it is added to this list.
static_assert(kEveryDoubleWhole<IModule, IKernel, IModuleManager, IEventDispatcher, ILogger, IReporter, IActor,
                                IPlayer, IActorMgr, IChatSystem, IImage, IDisplay, IUpgradeEntity, IEntitySystem,
                                IUIWindow, IInfoSystem, IGameUI, ILuaTableHelper, IItemLogic, IMapData, IRemindSystem,
                                ITerritorySystem, INetwork, IRelay, INetClient, IDataTable, IResourceMgr,
                                IConfigSystem, ISync, ITimer, IPlayerStates, IPlayerModel, ISceneObjects,
                                IEffectMgr, IFile, IFileSystem, IStateInfo, IRequestContext, IUIWidget>);

}  // namespace kinhall::testing
