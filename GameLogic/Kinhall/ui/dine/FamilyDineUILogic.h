// The family banquet window: the banquet time and state, the guessing game with its
// countdown, the stuff and material hand-in bags, the kitchen and menu tables; also the
// member-place questions and the talk-room script functions.
//
// The class spreads over several files by concern: FamilyDineUILogic.cpp (partners,
// registration, shutdown, the own interface, the item cache, the non-banquet script
// functions), _Guess.cpp (time, dishes, guessing game), _Bags.cpp (hand-in bags, awards,
// exchange), _Views.cpp (kitchen and menu tables, cells, tooltips, flags).
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "FamilyQueries.h"
#include "protocol/DineMessages.h"
#include "ui/UILogic.h"

class IActorMgr;
class IBag;
class IConfigSystem;
class IDataTable;
class IDisplay;
class IFamily;
class IFamilyMainUILogic;
class IFamilyProtocolHandler;
class IGameUI;
class IImage;
class IInputSystem;
class IItem;
class IItemSystem;
class IItemView;
class ILuaTableHelper;
class IRemindSystem;
class IRequestContext;
class IResourceMgr;
class ISync;
struct CellDraw;
struct CellFlagsQuery;
struct WidgetDraw;
struct ItemDropped;
struct ItemRightClicked;
struct NumberChosen;
struct TooltipQuery;
struct lua_State;

// The guessing round's states.
enum class GuessState : uint8_t {
    // The starting value. The countdown still draws in this state, but it neither freezes nor
    // sends an answer.
    kNone = 0,
    // Set by OpenGuessRound. The numbers of this enum reach the window script as nState, so
    // renumbering them changes what the script reads.
    kRunning = 1,
    kHurried = 2,  // the server shortened the time
    // Entered when the server reports an answer or when the countdown runs out. The time keeps
    // counting, but no further automatic answer goes out.
    kAnswered = 3,
    // Set with the round's result; from here on DrawGuessCountdown leaves m_guessTimeLeft alone.
    kClosed = 4,
};

class CFamilyDineUILogic final : public kinhall::UILogic<CFamilyDineUILogic, IFamilyDineUILogic> {
public:
    // One image for each decimal digit. DrawDigit indexes the array unchecked, so a caller must
    // pass 0 to 9.
    static constexpr int kDigits = 10;
    static constexpr int kCachedCells = 5;

    ~CFamilyDineUILogic() override;

    FamilyDineTime GetDineTime() override { return m_dineTime; }

    // Family protocol events
    void OnFamilyInfo(FamilyInfoRecord record) override;
    void OnFamilyInfoUpdate(FamilyInfoUpdateRecord record) override;
    void OnFamilyDineMessage(const DineMessage* message) override;
    void OnFamilyDineFailed(const DineMessage* message) override;
    // Takes only the material sum from these messages and ignores the other types.
    void OnFamilyUpgradeMessage(const FamilyUpgradeMessage* message) override;

private:
    using Self = CFamilyDineUILogic;

    // Script functions, in the order they are registered.
    int CommitStuffItems(lua_State* state);
    int RequestDineInfo(lua_State* state);
    int SendGuessAnswer(lua_State* state);
    int SetDineTime(lua_State* state);
    int SendDineChoice(lua_State* state);
    int SetDineDays(lua_State* state);
    int GetDineTimeTable(lua_State* state);
    int GetMenuInfo(lua_State* state);
    int GetKitchenInfo(lua_State* state);
    int GetStuffItemInfo(lua_State* state);
    int GetStuffAward(lua_State* state);
    int GetGuessResult(lua_State* state);
    int GetGuessCounts(lua_State* state);
    int ClearStuffBag(lua_State* state);
    int ExchangeMaterial(lua_State* state);
    int CommitMaterials(lua_State* state);
    int ClearMaterialBag(lua_State* state);
    int UpdateMaterialSum(lua_State* state);
    int GetMaterialAward(lua_State* state);
    int AgateAddUpperLimit(lua_State* state);
    int SetTalkRoomId(lua_State* state);
    int EnterFamilyTalkRoom(lua_State* state);

    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);
    int OnNothingToDo(SystemEvent* event);
    int OnMapEntered(SystemEvent* event);
    int OnMapChanged(SystemEvent* event);

    // Module frame
    void Register();
    void MakeDigitImages();
    void ReleaseDigitImages();
    void TakeTables();
    void TakeMapKind(bool territory);
    // The cached item object of the template; made (and cached) when missing.
    IItem* FindItem(int itemId);
    void ReleaseCachedItems();
    void AskMemberPlaces(int places);
    void RaiseEnterTalkRoom(int room);
    void Fire(int callbackId);
    void ShowTip(int textId);

    // Time, dishes and guessing game
    void TakeDineMessage(const DineMessage& message);
    void OpenGuessRound(const GuessRoundMessage& message);
    void HurryGuessRound();
    void CloseGuessRound(const GuessResultMessage& message);
    void SelectDineDishes(int count, const uint32_t* dishes);
    void ChooseDishFromCell(int cell);
    bool IsLocalPlayerLeading();
    int DrawGuessCountdown(const WidgetDraw& record, void* target);
    void DrawDigit(int digit, int x, int y);
    void AnswerGuess(uint8_t answer);

    // Hand-in bags
    IBag* Bag(int bag);
    void ClearBag(int cell, int bag);
    void RefreshBag(int bag);
    // False, with nothing placed or locked, when the proxy cannot be made with a view.
    bool PlaceProxy(int targetBag, int targetCell, IItem* source, int sourceCell, int count);
    int OnItemDropped(const ItemDropped& record);
    int DropIntoHandInBag(const ItemDropped& record, int targetBag);
    void OpenNumberBox(int stack, int sourceCell, int targetBag, int targetCell);
    int OnNumberChosen(const NumberChosen& record);
    int OnItemRightClicked(const ItemRightClicked& record);
    int QuickHandIn(int cell);
    void QuickPlace(int targetBag, IItem* source, int sourceCell);
    bool IsWindowShown(const char* windowPath);
    void HandIn(int bag);
    int AwardFactor();

    // Kitchen, menu and cell views
    int KitchenLevel() const;
    int FamilyStuffCount(int itemId) const;
    int StuffCount() const;
    int DrawCell(const CellDraw& record);
    int DrawCachedCell(const CellDraw& record);
    int GetCellTooltip(TooltipQuery& record);
    int QueryCellFlags(CellFlagsQuery& record);
    IItem* DishItemOfRow(int rowId);

    // The points already earned, as last received. The material preview shows at most 100 minus
    // this.
    int32_t m_materialPoints = 0;
    IGameUI* m_gameUI = nullptr;
    IActorMgr* m_actorMgr = nullptr;
    IRemindSystem* m_tipHost = nullptr;
    ILuaTableHelper* m_tableHelper = nullptr;
    IConfigSystem* m_config = nullptr;
    IItemSystem* m_itemSystem = nullptr;
    IInputSystem* m_input = nullptr;
    IRequestContext* m_requestContext = nullptr;
    IDisplay* m_display = nullptr;
    IModule* m_characterView = nullptr;
    ISync* m_serverTime = nullptr;
    IResourceMgr* m_resources = nullptr;
    IFamilyProtocolHandler* m_protocol = nullptr;
    IFamilyMainUILogic* m_mainLogic = nullptr;
    IDataTable* m_recipeTable = nullptr;
    IDataTable* m_itemTable = nullptr;
    IDataTable* m_stuffAwardTable = nullptr;
    IDataTable* m_levelFactorTable = nullptr;
    IDataTable* m_materialAwardTable = nullptr;
    uint8_t m_onTerritoryMap = 0;
    FamilyDineTime m_dineTime {};
    // The banquet state from the server. The script sees it only on weekend days; on the others it
    // gets 0.
    int8_t m_dineState = 1;
    DineInfoBlock m_dineInfo {};
    // Updated by the kInfo message alone. The stuff preview shows at most 2 minus this.
    uint8_t m_stuffAwardCount = 0;
    // Kept for the whole round: it supplies the key sent with an answer, the other player's id and
    // both scores.
    GuessRound m_guessRound {};
    // 0 both before a result and for a lost round, so it means something only together with
    // m_guessState.
    int8_t m_guessResult = 0;
    int8_t m_guessAnswer = 0;
    // 0 when a round opens, 100 once it is hurried, then the server's value when it closes.
    int8_t m_guessValue = 0;
    std::map<int32_t, IItem*> m_itemCache;
    // A point on the 32-bit tick counter, which wraps; compare it through TicksUntil, not with a
    // plain less-than.
    uint32_t m_guessDeadline = 0;
    // Milliseconds, recomputed at each draw until the round closes. It may be zero or negative
    // after the deadline.
    int32_t m_guessTimeLeft = 0;
    GuessState m_guessState = GuessState::kNone;
    // An entry may be null; DrawDigit then draws nothing for that digit.
    std::array<IImage*, kDigits> m_digitImages {};
    std::array<IItem*, kCachedCells> m_cellItems {};

public:
    static constexpr EventMapEntry<CFamilyDineUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyDineUILogic::OnModulesReady},
        {host_events::kShutdown, &CFamilyDineUILogic::OnShutdown},
        {host_events::kNetworkStep, &CFamilyDineUILogic::OnNothingToDo},
        {host_events::kMapEntered, &CFamilyDineUILogic::OnMapEntered},
        {host_events::kMapChanged, &CFamilyDineUILogic::OnMapChanged},
        {},
    };
};
