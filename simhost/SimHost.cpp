/*
 * Runs a simulated client around the library's modules. Construction wires the services to the
 * kernel and manager; Start creates the modules, and from then on events, hooks and clock steps
 * are passed in until Shutdown releases them. The phase only moves from configuring to running to
 * ended, so a host is good for one run. Event calls go through Deliver, which returns the modules
 * reached and their answers, while the services write what they observe to one shared record log.
 */
#include "SimHost.h"

#include <cstring>

#include <lua.hpp>

namespace simhost {

namespace {

// The service ids, apart from the ids of the modules the manager owns.
enum ServiceId {
    // The ids run on from kFirstServiceId by position, so inserting an entry shifts all those
    // after it.
    kUIId = kFirstServiceId,
    kTablesId,
    kTipsId,
    kChatId,
    kActorsId,
    kServerClockId,
    kTimerId,
    kNetworkId,
    kRelayId,
    kNetClientId,
    kDisplayId,
    kMapsId,
    kConfigId,
    kEntitiesId,
    kItemsId,
    kTerritoryId,
    kResourcesId,
    kSceneObjectsId,
    kEffectsId,
    kFilesId,
    kStateInfoId,
    kRequestContextId,
    kWeatherId,
    kCameraId,
    kItemSystemId,
    kInfoId,
    kInputId,
    kCharacterViewId,
};

// Copies the text with its terminator into a block of exactly that size, so "abc" takes four bytes
// and a read past the end leaves the allocation.
std::unique_ptr<char[]> TerminatedCopy(const char* text)
{
    const size_t length = std::strlen(text);
    auto copy = std::make_unique<char[]>(length + 1);
    std::memcpy(copy.get(), text, length + 1);
    return copy;
}

}  // namespace

void SimHost::LuaCloser::operator()(lua_State* state) const { lua_close(state); }

// Members are built in the order the class declares them. The kernel is therefore given a
// reference to a manager that does not exist yet and must not use it while being built. The Lua
// state precedes the UI host that takes it, and m_items precedes m_itemSystem.
SimHost::SimHost(const FactoryTable& factories)
    : m_factories(factories),
      m_lua(luaL_newstate()),
      m_kernel(m_manager, m_logger, m_reporter),
      m_ui(kUIId, m_lua.get(), m_records, m_errors),
      m_tables(kTablesId, m_errors),
      m_tips(kTipsId, m_records),
      m_chat(kChatId, m_records),
      m_actors(kActorsId, m_records),
      m_serverClock(kServerClockId),
      m_timer(kTimerId),
      m_network(kNetworkId, m_records),
      m_relay(kRelayId, m_records),
      m_netClient(kNetClientId, m_records),
      m_display(kDisplayId, m_records),
      m_maps(kMapsId),
      m_config(kConfigId),
      m_entities(kEntitiesId, m_records),
      m_items(kItemsId),
      m_itemSystem(kItemSystemId, m_items, m_records),
      m_territory(kTerritoryId, m_records),
      m_resources(kResourcesId),
      m_sceneObjects(kSceneObjectsId, m_records),
      m_effects(kEffectsId),
      m_files(kFilesId),
      m_stateInfo(kStateInfoId),
      m_requestContext(kRequestContextId),
      m_weather(module_names::kSceneWeather, kWeatherId),
      m_camera(module_names::kSceneCamera, kCameraId),
      m_info(kInfoId, m_records),
      m_input(kInputId),
      m_characterView(kCharacterViewId),
      m_manager(m_dispatcher, m_records)
{
    luaL_openlibs(m_lua.get());
    m_manager.SetKernel(&m_kernel);
    // For this one event p2 carries a pointer to the actor's data, which the actor service is
    // shown as well.
    m_manager.SetPostObserver([this](int category, int id, intptr_t, intptr_t p2) {
        if (HostEvent {category, id} == host_events::kPlaceSceneActor)
            m_actors.OnPlaceActor(reinterpret_cast<const void*>(p2));
    });
    m_manager.AddModuleClass(kIconModuleClass, [this] { return new IconModule(m_records); });
    AddServices();
}

SimHost::~SimHost()
{
    // A host dropped while running still delivers the shutdown event and releases its modules,
    // before any member is destroyed.
    if (Running())
        Shutdown();
}

void SimHost::AddServices()
{
    IModule* services[] = {&m_ui,        &m_tables,   &m_tips,    &m_chat,     &m_actors,
                           &m_serverClock, &m_timer,  &m_network, &m_relay,    &m_netClient,
                           &m_display,   &m_maps,     &m_config,  &m_entities, &m_items,
                           &m_territory, &m_resources, &m_sceneObjects, &m_effects, &m_files,
                           &m_stateInfo, &m_requestContext, &m_weather, &m_camera, &m_itemSystem, &m_info,
                           &m_input, &m_characterView};
    for (IModule* service : services) {
        // Each service is initialised before it is added to the manager.
        service->Init(&m_kernel, &m_manager);
        m_manager.AddService(service);
    }
}

bool SimHost::SetMissing(const std::string& name)
{
    if (Started())
        return false;
    m_manager.SetMissing(name);
    return true;
}

std::vector<Reached> SimHost::Start()
{
    if (Started())
        return {};
    // Set before any factory runs, so a nested Start or SetMissing is already refused.
    m_phase = Phase::Running;
    for (size_t i = 0; i < kLibraryModules.size(); ++i) {
        if (m_factories[i] == nullptr)
            continue;
        IModule* module = m_factories[i](&m_kernel, &m_manager, kLibraryModules[i].moduleName);
        if (module == nullptr)
            continue;
        // Adoption comes first because it gives the module its id, under which its subscriptions
        // are later listed.
        m_libraryIds.push_back(m_manager.Adopt(module));
        // A module that is no event listener is kept all the same, just without subscriptions.
        if (auto* listener = dynamic_cast<IEventListener*>(module))
            listener->RegisterEvents(&m_dispatcher);
    }
    // Sent after the loop, so the first event finds every module created and subscribed.
    return Deliver(host_events::kAllModulesCreated);
}

std::vector<Reached> SimHost::Deliver(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3)
{
    return Named(m_dispatcher.Deliver(category, id, p1, p2, p3));
}

std::vector<Reached> SimHost::Reply(std::string_view message)
{
    // Exactly the message's bytes, so that a read past its end is a read past the block.
    auto copy = std::make_unique<unsigned char[]>(message.size());
    // An empty view may hold a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!message.empty())
        std::memcpy(copy.get(), message.data(), message.size());
    return Deliver(host_events::kProtocolMessage, 0, reinterpret_cast<intptr_t>(copy.get()),
                   static_cast<intptr_t>(message.size()));
}

std::vector<Reached> SimHost::Command(int type, int number, const char* text)
{
    const std::unique_ptr<char[]> copy = text != nullptr ? TerminatedCopy(text) : nullptr;
    return Deliver(host_events::kFamilyUICommand, type, number, reinterpret_cast<intptr_t>(copy.get()));
}

std::vector<Reached> SimHost::Answer(int textId, int button, int value)
{
    return Deliver(host_events::kMessageBoxAnswered, textId, button, value);
}

std::optional<int> SimHost::Hook(int kind, int controlId, std::string_view bytes, std::string* left)
{
    const size_t size = HookRecordSize(kind);
    // No value means that no hook was called, which differs from an answer of 0.
    if (size == 0 || bytes.size() > size)
        return std::nullopt;
    // Its own allocation of exactly the record's size, so that a read past it is caught.
    const auto record = std::make_unique<char[]>(size);
    // make_unique zero-fills the block, so with a 16-byte record and 4 bytes given, the other 12
    // stay zero.
    if (!bytes.empty())
        std::memcpy(record.get(), bytes.data(), bytes.size());
    const int answer = m_ui.CallHooks(kind, controlId, record.get(), HookTarget(kind, record.get()));
    // Copied after the hooks have run, so it holds their changes, and at full record size even
    // when fewer bytes were passed in.
    if (left != nullptr)
        left->assign(record.get(), size);
    return answer;
}

void SimHost::SetWidget(int widgetId, int x, int y)
{
    for (SimWidget& widget : m_widgets)
        if (widget.Id() == widgetId) {
            // Assigned in place, so a pointer to this widget from an earlier hook stays valid. The
            // deque likewise keeps its elements where they are when one is added at the end.
            widget = SimWidget(widgetId, x, y);
            return;
        }
    m_widgets.emplace_back(widgetId, x, y);
}

// A widget draw goes to the widget the scenario placed under the record's widget id;
// without one the hook gets no widget.
void* SimHost::HookTarget(int kind, const void* record)
{
    if (kind != HookDrawWidget)
        return nullptr;
    WidgetDraw draw {};
    // Copied out because the record is raw bytes; it must be at least as long as a WidgetDraw.
    std::memcpy(&draw, record, sizeof draw);
    for (SimWidget& widget : m_widgets)
        if (widget.Id() == draw.widgetId)
            return static_cast<IUIWidget*>(&widget);
    return nullptr;
}

void SimHost::Update(int elapsedMs)
{
    // Clocks move before the modules, so an Update that asks for the time sees the new one.
    m_serverClock.Advance(elapsedMs);
    m_timer.Advance(elapsedMs);
    for (const int id : m_manager.OwnedIds())
        if (auto* animated = dynamic_cast<IUpdateAble*>(m_manager.FindById(id)))
            animated->Update(elapsedMs);
}

std::vector<Reached> SimHost::Shutdown()
{
    if (!Running())
        return {};
    // Delivered while the modules still exist, so they can react and their names can be looked up
    // for the result.
    std::vector<Reached> reached = Deliver(host_events::kShutdown);
    m_manager.ReleaseAll();
    m_libraryIds.clear();
    // Ended still counts as started, so Start cannot run a second time.
    m_phase = Phase::Ended;
    return reached;
}

std::vector<ModuleView> SimHost::Modules() const
{
    std::vector<ModuleView> views;
    // Lists only modules made by Start, in creation order, skipping ids the manager no longer
    // finds.
    for (const int id : m_libraryIds)
        if (IModule* module = m_manager.FindById(id))
            views.push_back({module->GetName(), id, m_dispatcher.EventsOf(id)});
    return views;
}

std::vector<Reached> SimHost::Named(const std::vector<Delivery>& deliveries) const
{
    std::vector<Reached> reached;
    for (const Delivery& delivery : deliveries) {
        // Names are looked up after delivery, so a module that is gone by then is reported with an
        // empty name but keeps its id and result.
        IModule* module = m_manager.FindById(delivery.moduleId);
        reached.push_back({module != nullptr ? module->GetName() : "", delivery.moduleId, delivery.result});
    }
    return reached;
}

}  // namespace simhost
