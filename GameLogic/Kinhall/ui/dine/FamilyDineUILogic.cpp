#include "ui/dine/FamilyDineUILogic.h"

#include <lua.hpp>

#include "HostImage.h"
#include "ModuleNames.h"
#include "Scramble.h"
#include "UICallbackNames.h"
#include "frame/Entries.h"
#include "frame/OpenQuestions.h"
#include "frame/ScriptArguments.h"
#include "host/Actors.h"
#include "host/Display.h"
#include "host/GameUI.h"
#include "host/Items.h"
#include "host/Network.h"
#include "host/Remind.h"
#include "host/Scene.h"
#include "host/Tables.h"
#include "host/Time.h"
#include "protocol/FamilyProtocolHandler.h"
#include "ui/MemberPlaceQuestions.h"
#include "ui/dine/DineScript.h"
#include "ui/WindowPeers.h"

namespace {

constexpr char kSourceFile[] = "FamilyDineUILogic";

// The lines under which a missing partner is reported, in look-up order.
constexpr int kGameUILine = 180;
constexpr int kActorMgrLine = 183;
constexpr int kTipHostLine = 186;
constexpr int kTableHelperLine = 189;
constexpr int kItemSystemLine = 192;
constexpr int kConfigLine = 195;
constexpr int kInputLine = 198;
constexpr int kRequestContextLine = 201;
constexpr int kServerTimeLine = 204;
constexpr int kCharacterViewLine = 207;
constexpr int kDisplayLine = 210;
constexpr int kMainLogicLine = 215;
constexpr int kProtocolLine = 218;
constexpr int kProtocolEventsLine = 221;
constexpr int kUIEventsLine = 224;

constexpr int kUILogicTag = 0;

constexpr int kTalkRoomEntered = 1;

// The control of a hook that takes every control's records.
constexpr int kEveryControl = 0;

}  // namespace

// The award cells' objects outlive shutdown, for the host may draw them until the end.
CFamilyDineUILogic::~CFamilyDineUILogic()
{
    // OnShutdown releases the cached items and the digit images but not these, so the reference
    // each cell holds is given back here.
    for (IItem* item : m_cellItems)
        if (item != nullptr)
            item->Release();
}

int CFamilyDineUILogic::OnModulesReady(SystemEvent*)
{
    if (KernelManager() == nullptr)
        return 0;
    const auto reported = [](int line) { return kinhall::ReportedAt {kSourceFile, line}; };
    IEventPublisher<IFamilyProtocolHandlerEvent>* protocolEvents = nullptr;
    IEventPublisher<IFamilyUIEvent>* uiEvents = nullptr;
    // In the order the host's modules are asked for; only the resource manager is not
    // reported when missing.
    const kinhall::PartnerLookUp partners[] = {
        {module_names::kGameUI, &m_gameUI, reported(kGameUILine)},
        {UNSCRAMBLED(module_names::kActorMgr), &m_actorMgr, reported(kActorMgrLine)},
        {UNSCRAMBLED(module_names::kRemind), &m_tipHost, reported(kTipHostLine)},
        {UNSCRAMBLED(module_names::kLuaTableHelper), &m_tableHelper, reported(kTableHelperLine)},
        {UNSCRAMBLED(module_names::kItemSystem), &m_itemSystem, reported(kItemSystemLine)},
        {UNSCRAMBLED(module_names::kConfig), &m_config, reported(kConfigLine)},
        {UNSCRAMBLED(module_names::kInputSystem), &m_input, reported(kInputLine)},
        {UNSCRAMBLED(module_names::kRequestContext), &m_requestContext, reported(kRequestContextLine)},
        {UNSCRAMBLED(module_names::kSync), &m_serverTime, reported(kServerTimeLine)},
        {UNSCRAMBLED(module_names::kCharacterView), &m_characterView, reported(kCharacterViewLine)},
        {UNSCRAMBLED(module_names::kDisplay), &m_display, reported(kDisplayLine)},
        {module_names::kResourceMgr, &m_resources},
        {UNSCRAMBLED(module_names::kFamilyMainUILogic), &m_mainLogic, reported(kMainLogicLine)},
        {UNSCRAMBLED(module_names::kProtocolHandler), &m_protocol, reported(kProtocolLine)},
        {UNSCRAMBLED(module_names::kProtocolEventPublisher), &protocolEvents, reported(kProtocolEventsLine)},
        {UNSCRAMBLED(module_names::kUIEventPublisher), &uiEvents, reported(kUIEventsLine)},
    };
    TakePartners(partners, kinhall::OwnSystemCheck::NotAsked);
    if (protocolEvents != nullptr)
        protocolEvents->AddListener(this, kUILogicTag);
    if (uiEvents != nullptr)
        uiEvents->AddListener(this, kUILogicTag);
    if (m_gameUI != nullptr)
        Register();
    MakeDigitImages();
    TakeTables();
    return 0;
}

void CFamilyDineUILogic::Register()
{
    using enum kinhall::WithoutLogic;
    // Scrambled: the names the library would rather not show in its binary; plain: the
    // names the host's own scripts also spell plainly.
    const kinhall::ScriptRow scripts[] = {
        Change<&Self::CommitStuffItems>(UNSCRAMBLED("lua_Dinner_CommitStuffItem")),
        Change<&Self::RequestDineInfo>(UNSCRAMBLED("lua_Dinner_ReqDinnerInfo")),
        Change<&Self::SendGuessAnswer>(UNSCRAMBLED("lua_Dinner_SendGuessAnswer")),
        Change<&Self::SetDineTime>(UNSCRAMBLED("lua_Dinner_SetDinnerTime")),
        Change<&Self::SendDineChoice>(UNSCRAMBLED("lua_Dinner_SendDinnerChoice")),
        Change<&Self::SetDineDays>(UNSCRAMBLED("lua_Dinner_SetDinnerDays")),
        Query<&Self::GetDineTimeTable, EmptyTable>(UNSCRAMBLED("lua_Dinner_GetDinnerTime")),
        Query<&Self::GetMenuInfo, EmptyTable>(UNSCRAMBLED("lua_Dinner_GetMenuInfo")),
        Query<&Self::GetKitchenInfo, EmptyTable>(UNSCRAMBLED("lua_Dinner_GetKitchenInfo")),
        Query<&Self::GetStuffItemInfo, EmptyTable>(UNSCRAMBLED("lua_Dinner_GetStuffItemInfo")),
        Query<&Self::GetStuffAward, EmptyTable>(UNSCRAMBLED("lua_Dinner_GetStuffAwardInfo")),
        Query<&Self::GetGuessResult, EmptyTable>(UNSCRAMBLED("lua_Dinner_GetGuessResult")),
        Query<&Self::GetGuessCounts, EmptyTable>(UNSCRAMBLED("lua_Dinner_GetGuessCounts")),
        Change<&Self::ClearStuffBag>("lua_Dinner_ClearAllStuffItem"),
        Change<&Self::ExchangeMaterial>("lua_Material_MaterialExchange"),
        Change<&Self::CommitMaterials>("lua_Material_CommitMaterial"),
        Change<&Self::ClearMaterialBag>("lua_Material_ClearAllItem"),
        Change<&Self::UpdateMaterialSum>("lua_Material_UpdateSum"),
        Query<&Self::GetMaterialAward, EmptyTable>("lua_Material_GetAwardInfo"),
        Change<&Self::AgateAddUpperLimit>("lua_AgateAddUpperLimit"),
        Change<&Self::SetTalkRoomId>("lua_ZellTalk_SetTalkRoomID"),
        Change<&Self::EnterFamilyTalkRoom>("lua_ZellTalk_EnterFamilyTalkRoom"),
    };
    RegisterScripts(m_gameUI, scripts);
    const kinhall::HookRow hooks[] = {
        Draw<HookDrawWidget, &Self::DrawGuessCountdown>(kEveryControl),
        Act<HookItemDrop, &Self::OnItemDropped>(kEveryControl),
        Draw<HookDrawCell, &Self::DrawCell>(dine_controls::kDimmableCells),
        Draw<HookDrawCell, &Self::DrawCell>(dine_controls::kDishChoiceCells),
        Draw<HookDrawCell, &Self::DrawCell>(dine_controls::kMenuCells),
        Draw<HookDrawCell, &Self::DrawCell>(dine_bags::kStuff),
        Draw<HookDrawCell, &Self::DrawCell>(dine_controls::kAwardCells),
        Act<HookItemRightClick, &Self::OnItemRightClicked>(kEveryControl),
        Draw<HookQueryCellFlags, &Self::QueryCellFlags>(kEveryControl),
        Draw<HookTooltipText, &Self::GetCellTooltip>(kEveryControl),
        Act<HookNumberChosen, &Self::OnNumberChosen>(kEveryControl),
    };
    RegisterHooks(m_gameUI, hooks);
}

// Images are made only with the display present: the factory draws through it.
void CFamilyDineUILogic::MakeDigitImages()
{
    if (m_gameUI == nullptr || m_display == nullptr)
        return;
    const char* const paths[kDigits] = {
        UNSCRAMBLED("ui\\family\\dine_digit0.tga"), UNSCRAMBLED("ui\\family\\dine_digit1.tga"),
        UNSCRAMBLED("ui\\family\\dine_digit2.tga"), UNSCRAMBLED("ui\\family\\dine_digit3.tga"),
        UNSCRAMBLED("ui\\family\\dine_digit4.tga"), UNSCRAMBLED("ui\\family\\dine_digit5.tga"),
        UNSCRAMBLED("ui\\family\\dine_digit6.tga"), UNSCRAMBLED("ui\\family\\dine_digit7.tga"),
        UNSCRAMBLED("ui\\family\\dine_digit8.tga"), UNSCRAMBLED("ui\\family\\dine_digit9.tga"),
    };
    // The index in paths is the digit itself, so paths[7] must be the image of 7 and the order of
    // the paths matters.
    for (int digit = 0; digit < kDigits; ++digit)
        m_digitImages[digit] = kinhall::CreateHostImage(m_display, paths[digit]);
}

void CFamilyDineUILogic::ReleaseDigitImages()
{
    for (IImage*& image : m_digitImages) {
        // The loop variable refers to the array slot, so writing null clears the member and a
        // second call finds nothing to release.
        if (image != nullptr)
            image->Release();
        image = nullptr;
    }
}

void CFamilyDineUILogic::TakeTables()
{
    // Recipes, items and stuff awards come from the configuration, level factors and material
    // awards from the resource manager. If one source is missing, the tables of the other are
    // still taken.
    if (m_config != nullptr) {
        m_recipeTable = m_config->GetTable(UNSCRAMBLED(table_names::kDineRecipes));
        m_itemTable = m_config->GetTable(UNSCRAMBLED(table_names::kItems));
        m_stuffAwardTable = m_config->GetTable(UNSCRAMBLED(table_names::kDineStuffAwards));
    }
    if (m_resources != nullptr) {
        m_levelFactorTable = m_resources->GetTable(resource_tables::kLevelFactors);
        m_materialAwardTable = m_resources->GetTable(resource_tables::kMaterialAwards);
    }
}

// The cell objects of the award control, the bags and the banquet data stay: the host
// may still show them.
int CFamilyDineUILogic::OnShutdown(SystemEvent*)
{
    // Registrations are withdrawn before the items and images go, so that no hook is left that
    // could ask for them. A null game UI means nothing was registered.
    if (m_gameUI != nullptr)
        m_gameUI->UnregisterAll(GetId());
    ReleaseCachedItems();
    ReleaseDigitImages();
    return 0;
}

int CFamilyDineUILogic::OnNothingToDo(SystemEvent*) { return 0; }

int CFamilyDineUILogic::OnMapEntered(SystemEvent* event)
{
    // The two map events are read through different record types, EnteredMapRecord here and
    // ChangedMapRecord in OnMapChanged, so the handlers cannot be merged as they are.
    TakeMapKind(IsFamilyTerritory<EnteredMapRecord>(event->param1));
    return 0;
}

int CFamilyDineUILogic::OnMapChanged(SystemEvent* event)
{
    TakeMapKind(IsFamilyTerritory<ChangedMapRecord>(event->param1));
    return 0;
}

void CFamilyDineUILogic::TakeMapKind(bool territory) { m_onTerritoryMap = territory ? 1 : 0; }

// Creates the item of an id at the first request and keeps it for later ones. The cache owns the
// result: a caller must not release it, and the pointer is good only until ReleaseCachedItems.
IItem* CFamilyDineUILogic::FindItem(int itemId)
{
    // The map adds a null entry for a new id, and the reference stores the created item in it. An
    // entry still null is tried again at the next call.
    IItem*& cached = m_itemCache[itemId];
    if (cached == nullptr && m_itemSystem != nullptr)
        cached = m_itemSystem->CreateItem(dine_items::kShown, itemId);
    return cached;
}

void CFamilyDineUILogic::ReleaseCachedItems()
{
    for (auto& [id, item] : m_itemCache)
        if (item != nullptr)
            item->Release();
    // Dropping the entries keeps FindItem from returning released pointers and a second call from
    // releasing them again.
    m_itemCache.clear();
}

void CFamilyDineUILogic::Fire(int callbackId)
{
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(callbackId, "");
}

void CFamilyDineUILogic::ShowTip(int textId)
{
    if (m_tipHost != nullptr)
        m_tipHost->ShowTip(textId, kTipReserved);
}

// The question stays open until its first answer; the finance logic, which answers it,
// closes it in the library's open questions and buys the places only then.
void CFamilyDineUILogic::AskMemberPlaces(int places)
{
    // For 5 places the second row matches and text 55154 is shown; a number without a row, such as
    // 3, asks nothing.
    for (const kinhall::MemberPlaceQuestion& question : kinhall::kMemberPlaceQuestions) {
        if (question.places != places)
            continue;
        // Tested before Ask, so that no question is opened that the player could not see.
        if (m_tipHost == nullptr)
            return;
        // Opened before it is shown, so that an answer finds it open.
        kinhall::OpenQuestions::OfLibrary().Ask(question.textId, question.places);
        m_tipHost->ShowTip(question.textId, kTipReserved);
    }
}

void CFamilyDineUILogic::RaiseEnterTalkRoom(int room) { Raise(host_events::kEnterFamilyTalkRoom, room, kTalkRoomEntered); }

int CFamilyDineUILogic::AgateAddUpperLimit(lua_State* state)
{
    AskMemberPlaces(kinhall::ScriptInteger(state, 1));
    return 0;
}

int CFamilyDineUILogic::SetTalkRoomId(lua_State* state)
{
    if (m_protocol != nullptr)
        m_protocol->SetTalkRoomId(static_cast<uint32_t>(kinhall::ScriptInteger(state, 1)));
    return 0;
}

int CFamilyDineUILogic::EnterFamilyTalkRoom(lua_State* state)
{
    RaiseEnterTalkRoom(kinhall::ScriptInteger(state, 1));
    return 0;
}
