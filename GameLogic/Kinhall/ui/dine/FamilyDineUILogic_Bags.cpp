// The stuff and material hand-in bags: proxies of the player's items, their locks, the
// hand-in requests, the award previews and the material exchange.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>

#include "ByteStream.h"
#include "MaterialItems.h"
#include "Scramble.h"
#include "UICallbackNames.h"
#include "frame/ScriptArguments.h"
#include "frame/ScriptTable.h"
#include "host/Actors.h"
#include "host/GameUI.h"
#include "host/Items.h"
#include "host/Network.h"
#include "host/Tables.h"
#include "protocol/FamilyProtocolHandler.h"
#include "protocol/FamilyRequest.h"
#include "ui/dine/DineScript.h"
#include "ui/dine/DineTables.h"
#include "ui/dine/FamilyDineUILogic.h"

namespace {

using kinhall::ScriptInteger;

// The item values the module reads and writes.
constexpr int kStackValue = 2;
// Both this value and the lock below block a move, but this module writes only the lock.
constexpr int kHeldValue = 3;  // set by the host: the item may not move
// PlaceProxy stores the stack size here and ClearBag writes 0 back. While it is set, the same item
// cannot be placed in a second cell.
constexpr int kLockedValue = 4;  // set here while a proxy stands for the item

constexpr int kProxyItemKind = 0;
constexpr int kSourceLinkKind = 1;
// Tells ClearBag to empty the whole bag. It is no valid cell index, so it cannot be mistaken for a
// single cell.
constexpr int kAllCells = -1;
constexpr int kFirstCell = 0;
constexpr int kLastCell = -1;
constexpr int kQuickHandInState = 1;

// The item kinds each hand-in bag takes.
constexpr int kStuffKind = 75;  // the only one with a stuff award
// Accepted into the stuff bag and sent with the hand-in, but PushStuffAward skips it, so adding
// one leaves the preview unchanged.
constexpr int kOtherStuffKind = 76;
constexpr int kMaterialKind = 188;

// What each hand-in request sends along.
constexpr uint32_t kStuffCommitKind = 18;
constexpr uint32_t kMaterialCommitKind = 32;
// The size of HandIn's array on the stack. Its loop stops at this number, so proxies beyond it are
// not part of the request.
constexpr int kMaxHandInEntries = 128;

constexpr int kMaxMaterialPoints = 100;
constexpr int kMaxStuffAwards = 2;
// Applied once to the total over all cells, not cell by cell.
constexpr int kStuffExtraDivisor = 10;

// The exchangeable materials, by the window's index 1 to 3.
constexpr uint32_t kExchangeItems[] = {kinhall::material_items::kWood, kinhall::material_items::kMortar,
                                       kinhall::material_items::kStone};
// The script counts from 1, the array from 0.
constexpr int kFirstExchangeIndex = 1;

bool IsStuffKind(int kind) { return kind == kStuffKind || kind == kOtherStuffKind; }

// Every bag other than the stuff bag is judged as the material bag, so callers first make sure
// that they have one of the two.
bool FitsBag(int bag, int kind) { return bag == dine_bags::kStuff ? IsStuffKind(kind) : kind == kMaterialKind; }

bool IsHandInBag(int bag) { return bag == dine_bags::kStuff || bag == dine_bags::kMaterial; }

// The host's record of an item; absent fields read as 0.
struct ItemFacts {
    // Tells a missing record apart from a record whose fields happen to be 0.
    bool hasRecord = false;
    uint32_t itemId = 0;
    int kind = 0;
    int awardKey = 0;
};

// Reads the fields at fixed offsets of the host's raw record. A null item or a missing record
// gives kind 0, which fits neither bag, so callers can pass the result on to FitsBag without a
// check of their own.
ItemFacts FactsOf(IItem* item)
{
    ItemFacts facts;
    const void* record = item != nullptr ? item->GetRecord() : nullptr;
    if (record == nullptr)
        return facts;
    kinhall::ByteReader reader(record, item_record::kSize);
    facts.hasRecord = true;
    facts.itemId = reader.U32(item_record::kItemIdOffset);
    facts.kind = reader.U16(item_record::kKindOffset);
    facts.awardKey = reader.I16(item_record::kAwardKeyOffset);
    return facts;
}

// A drop refuses any count set; the quick move only counts above 0.
bool IsHeld(IItem* item) { return item->GetValue(kHeldValue) != 0 || item->GetValue(kLockedValue) != 0; }
// The two tests part on negative values: at -1 a drop is refused, while the quick move goes ahead.
bool IsMoveForbidden(IItem* item) { return item->GetValue(kHeldValue) > 0 || item->GetValue(kLockedValue) > 0; }

// The source of a proxy in a hand-in cell, with the cell it stays in; null unless the
// proxy, its view, its link and the linked item all exist.
struct ProxySource {
    IItem* proxy = nullptr;
    IItem* source = nullptr;
    int sourceCell = 0;
};

// Follows proxy, view, link and item, stopping at the first null. Callers test only the source:
// when it is set, the proxy is set as well.
ProxySource SourceOf(IItem* proxy)
{
    IItemView* view = proxy != nullptr ? proxy->GetView() : nullptr;
    IItemLink* link = view != nullptr ? view->GetLink() : nullptr;
    IItem* source = link != nullptr ? link->GetItem() : nullptr;
    if (source == nullptr)
        return {};
    // The cell is the one in the player's bag that PlaceProxy stored with the link, not the
    // proxy's own cell.
    return {proxy, source, view->GetLinkCell()};
}

// Sums of doubles are truncated toward zero into the int range.
int TruncatedSum(double value)
{
    constexpr double kLowest = -2147483648.0;
    constexpr double kHighest = 2147483647.0;
    // Written as a negated comparison so that NaN lands here too: NaN gives 0, and values at or
    // below the limit give the lowest int.
    if (!(value > kLowest))
        return std::isnan(value) ? 0 : INT32_MIN;
    // Converting an out-of-range double to int is undefined, hence the bound before the cast. 7.9
    // becomes 7 and -7.9 becomes -7.
    return value >= kHighest ? INT32_MAX : static_cast<int>(std::trunc(value));
}

// The exchangeable material a script's index names, if any: the index is held against the
// window's range before it becomes a place in the table.
std::optional<uint32_t> ExchangeItemAt(lua_State* state, int argument)
{
    constexpr int kLastExchangeIndex = kFirstExchangeIndex + static_cast<int>(std::size(kExchangeItems)) - 1;
    const int index = ScriptInteger(state, argument);
    if (index < kFirstExchangeIndex || index > kLastExchangeIndex)
        return std::nullopt;
    return kExchangeItems[index - kFirstExchangeIndex];
}

// The smaller of what was earned and what is still allowed, never below 0. Earned 30 with room 15
// gives 15; a room of -3, when the limit is already passed, gives 0.
int CappedAward(int64_t earned, int64_t room)
{
    const int64_t shown = std::min(earned, room);
    return shown < 1 ? 0 : static_cast<int>(std::min<int64_t>(shown, INT32_MAX));
}

}  // namespace

// Null when the item system, its bag set or the bag is missing. A bag that is not null therefore
// also proves that m_itemSystem is set, which PlaceProxy relies on.
IBag* CFamilyDineUILogic::Bag(int bag)
{
    IBagSet* bags = m_itemSystem != nullptr ? m_itemSystem->GetBagSet() : nullptr;
    return bags != nullptr ? bags->GetBag(bag, 0) : nullptr;
}

void CFamilyDineUILogic::RefreshBag(int bag)
{
    Fire(bag == dine_bags::kStuff ? ui_callback::kUpdateFamilyDineStuffDlg : ui_callback::kUpdateFamilyMaterialDlg);
}

// Removes one proxy, or all of them, and frees the items they stand for. The player's items never
// left their own bag, so nothing has to be moved back.
void CFamilyDineUILogic::ClearBag(int cell, int bag)
{
    if (IBag* target = Bag(bag)) {
        // A proxy whose link is broken has no source to reach, so there is nothing to unlock.
        const auto unlockSource = [](IItem* proxy) {
            if (IItem* source = SourceOf(proxy).source)
                source->SetValue(kLockedValue, 0);
        };
        if (cell == kAllCells) {
            // The unlocking has to come before Clear: the proxies hold the only links to their
            // sources, and without them the items would stay locked.
            for (int i = 0; i < target->GetCellCount(); ++i)
                unlockSource(target->GetItem(i));
            target->Clear();
        } else if (IItem* proxy = target->GetItem(cell)) {
            // The same order for a single cell: unlock through the proxy, then remove it.
            unlockSource(proxy);
            target->RemoveItem(cell);
        }
    }
    // Fired even when the bag is missing or the cell was empty, so the window is redrawn in every
    // case.
    RefreshBag(bag);
}

bool CFamilyDineUILogic::PlaceProxy(int targetBag, int targetCell, IItem* source, int sourceCell, int count)
{
    IBag* target = Bag(targetBag);
    // m_itemSystem needs no test of its own here, since Bag returns null without it.
    IItem* proxy = target != nullptr ? m_itemSystem->CreateItem(kProxyItemKind, source->GetTemplateId()) : nullptr;
    IItemView* view = proxy != nullptr ? proxy->GetView() : nullptr;
    // Covers a missing bag, a failed creation and a proxy without a view. The link lives in the
    // view, and without it neither ClearBag nor HandIn could find the source. The proxy is in no
    // bag yet, so it is released here.
    if (view == nullptr) {
        if (proxy != nullptr)
            proxy->Release();
        RefreshBag(targetBag);
        return false;
    }
    target->PutItem(targetCell, proxy, count);
    // Stores the player's cell beside the link; HandIn sends it to the server as the item's place.
    view->SetLink(kSourceLinkKind, sourceCell);
    // The whole stack stays put, whatever part of it is handed in.
    source->SetValue(kLockedValue, source->GetValue(kStackValue));
    RefreshBag(targetBag);
    return true;
}

// Without the item system there is no bag: nothing is placed, the windows still refresh.
int CFamilyDineUILogic::OnItemDropped(const ItemDropped& record)
{
    if (record.sourceBag == dine_bags::kPlayer && IsHandInBag(record.targetBag))
        return DropIntoHandInBag(record, record.targetBag);
    // Dragging a proxy back to the player's bag just removes it. The target cell is not used,
    // because the real item is still where it was.
    if (IsHandInBag(record.sourceBag) && record.targetBag == dine_bags::kPlayer) {
        ClearBag(record.sourceCell, record.sourceBag);
        return 1;
    }
    return 0;
}

// A refused item answers 1; a drop that places, asks or finds nothing answers 0.
int CFamilyDineUILogic::DropIntoHandInBag(const ItemDropped& record, int targetBag)
{
    IBag* player = Bag(dine_bags::kPlayer);
    IItem* source = player != nullptr ? player->GetItem(record.sourceCell) : nullptr;
    // Checked before the target cell is touched, so a drop with no usable source or bag changes
    // nothing.
    if (source == nullptr || source->GetView() == nullptr || Bag(targetBag) == nullptr)
        return 0;
    // Also refuses an item that already has a proxy, since its lock is set. The target cell still
    // keeps what it held.
    if (IsHeld(source))
        return 1;
    // Frees the item whose proxy occupied the cell, so the new proxy can take its place without
    // leaving that item locked.
    ClearBag(record.targetCell, targetBag);
    if (!FitsBag(targetBag, FactsOf(source).kind))
        return 0;
    const int stack = source->GetValue(kStackValue);
    // A stack of 20 opens the number box, a single item is placed at once, and a stack value of 0
    // or less does nothing.
    if (stack > 1)
        OpenNumberBox(stack, record.sourceCell, targetBag, record.targetCell);
    else if (stack == 1)
        PlaceProxy(targetBag, record.targetCell, source, record.sourceCell, 1);
    return 0;
}

// Without the input system the box opens at the screen's origin.
void CFamilyDineUILogic::OpenNumberBox(int stack, int sourceCell, int targetBag, int targetCell)
{
    int x = 0;
    int y = 0;
    if (m_input != nullptr)
        m_input->GetCursorPos(&x, &y);
    // The arguments must match the eight numbers of the format in count and order. A stack of 20
    // in player cell 7, dropped on cell 3, sends 20, 20, 1, 7, the target bag, 3 and the cursor
    // position.
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kOpenNumInput, UNSCRAMBLED("%d, %d, %d, %d, %d, %d, %d, %d"), stack, stack,
                              1, sourceCell, targetBag, targetCell, x, y);
}

// The box may answer long after it opened: everything the drop checked is checked again.
int CFamilyDineUILogic::OnNumberChosen(const NumberChosen& record)
{
    if (!IsHandInBag(record.targetBag) || record.sourceBag != dine_bags::kPlayer)
        return 0;
    IBag* player = Bag(dine_bags::kPlayer);
    IItem* source = player != nullptr ? player->GetItem(record.sourceCell) : nullptr;
    if (source == nullptr)
        return 1;
    const bool fits = FitsBag(record.targetBag, FactsOf(source).kind);
    const bool countFits = record.count >= 1 && record.count <= source->GetValue(kStackValue);
    if (!fits || IsHeld(source) || !countFits)
        return 1;
    // A proxy already in the target cell goes first; an empty cell needs no clearing (and
    // no refresh of its own: placing refreshes the bag).
    if (IBag* target = Bag(record.targetBag); target != nullptr && target->GetItem(record.targetCell) != nullptr)
        ClearBag(record.targetCell, record.targetBag);
    PlaceProxy(record.targetBag, record.targetCell, source, record.sourceCell, record.count);
    return 1;
}

int CFamilyDineUILogic::OnItemRightClicked(const ItemRightClicked& record)
{
    constexpr int kDishChoiceCells = 10;
    if (IsHandInBag(record.bagOrControl)) {
        ClearBag(record.cell, record.bagOrControl);
        return 1;
    }
    // Cells from 10 up are not taken as a dish choice.
    if (record.bagOrControl == dine_controls::kDishChoiceCells && record.cell < kDishChoiceCells) {
        // ChooseDishFromCell checks the player's rank itself. The click counts as handled even
        // when that check stops the choice.
        ChooseDishFromCell(record.cell);
        return 1;
    }
    // The item system must be tested here, because QuickHandIn uses it without a check.
    if (record.bagOrControl == dine_bags::kPlayer && m_itemSystem != nullptr)
        return QuickHandIn(record.cell);
    return 0;
}

bool CFamilyDineUILogic::IsWindowShown(const char* windowPath)
{
    constexpr unsigned char kShownFlag = 0x80;
    IUIWindow* window = m_gameUI != nullptr ? m_gameUI->FindWindow(windowPath) : nullptr;
    // The window must exist and have the flag bit set; a window that is loaded but hidden counts
    // as not shown.
    return window != nullptr && (window->GetFlags() & kShownFlag) != 0;
}

// The whole stack goes into the first free cell of the open window's bag: the stuff
// window first, for an item the host marks ready, then the material window.
int CFamilyDineUILogic::QuickHandIn(int cell)
{
    IItem* source = m_itemSystem->GetBagItem(dine_bags::kPlayer, cell);
    // While the stuff window is shown, the click ends here with 1 even if the item was not placed,
    // so the material window is not tried.
    if (source != nullptr && IsWindowShown(UNSCRAMBLED("UI.gameui.dlgFamilyDineStuff"))) {
        const bool ready = source->GetState() == kQuickHandInState;
        if (!IsMoveForbidden(source) && ready)
            QuickPlace(dine_bags::kStuff, source, cell);
        return 1;
    }
    // An empty player cell answers 0, even with either window open.
    if (!IsWindowShown(UNSCRAMBLED("UI.gameui.dlgFamilyMaterial")) || source == nullptr)
        return 0;
    // Unlike the stuff window, this one does not ask for the ready state.
    if (!IsMoveForbidden(source))
        QuickPlace(dine_bags::kMaterial, source, cell);
    return 1;
}

void CFamilyDineUILogic::QuickPlace(int targetBag, IItem* source, int sourceCell)
{
    IBag* target = Bag(targetBag);
    if (target == nullptr || !FitsBag(targetBag, FactsOf(source).kind))
        return;
    // A free cell holds no proxy, so no ClearBag is needed before placing.
    const int freeCell = target->FindFreeCell(kFirstCell, kLastCell);
    // A negative cell means the bag is full, and the item then stays unlocked and unplaced.
    if (freeCell >= 0)
        PlaceProxy(targetBag, freeCell, source, sourceCell, source->GetValue(kStackValue));
}

void CFamilyDineUILogic::HandIn(int bag)
{
    if (m_itemSystem == nullptr)
        return;
    CommitItem entries[kMaxHandInEntries] {};
    int count = 0;
    const uint32_t context = m_requestContext != nullptr ? m_requestContext->GetValue() : 0;
    if (IBag* handIn = Bag(bag)) {
        for (int cell = 0; cell < handIn->GetCellCount() && count < kMaxHandInEntries; ++cell) {
            const ProxySource found = SourceOf(handIn->GetItem(cell));
            if (found.source == nullptr)
                continue;
            CommitItem& entry = entries[count++];
            entry.itemId.set(static_cast<uint32_t>(found.source->GetTemplateId()));
            entry.bag = dine_bags::kPlayer;
            entry.cell = static_cast<uint8_t>(found.sourceCell);
            entry.count.set(static_cast<uint32_t>(found.proxy->GetValue(kStackValue)));
        }
    }
    if (m_protocol == nullptr)
        return;
    if (bag == dine_bags::kStuff)
        m_protocol->CommitDineStuff(entries, count, context, kStuffCommitKind);
    else
        m_protocol->CommitMaterial(entries, count, context, kMaterialCommitKind);
}

// The factor of the last row whose minimum level the player's level is above.
int CFamilyDineUILogic::AwardFactor()
{
    IPlayer* player = m_actorMgr != nullptr ? m_actorMgr->GetMainPlayer() : nullptr;
    if (player == nullptr || m_levelFactorTable == nullptr)
        return 0;
    const int level = player->GetAttribute(kPlayerAttributeLevel, 0);
    // Searching from the end relies on rows sorted by rising minimum level. The comparison is
    // strict: with minimums 1, 30 and 60, a level 60 player gets the row of 30 and a level 61
    // player the row of 60.
    for (int index = m_levelFactorTable->GetRowCount() - 1; index >= 0; --index) {
        const auto row = kinhall::ReadRow<LevelFactorRow>(m_levelFactorTable->GetRowAt(index));
        if (row && kinhall::LoadField<int32_t>(row->minimumLevel) < level)
            return kinhall::LoadField<int32_t>(row->factor);
    }
    return 0;
}

int CFamilyDineUILogic::GetMaterialAward(lua_State* state)
{
    int sum = 0;
    int64_t points = 0;
    IBag* bag = m_materialAwardTable != nullptr ? Bag(dine_bags::kMaterial) : nullptr;
    if (bag != nullptr) {
        const int factor = AwardFactor();
        for (int cell = 0; cell < bag->GetCellCount(); ++cell) {
            const ProxySource found = SourceOf(bag->GetItem(cell));
            const ItemFacts facts = FactsOf(found.source);
            if (!facts.hasRecord || facts.kind != kMaterialKind || facts.itemId == 0)
                continue;
            const auto row = kinhall::ReadRow<MaterialAwardRow>(
                m_materialAwardTable->FindRow(static_cast<int>(facts.itemId), kItemIdColumn));
            if (!row)
                continue;
            const int n = found.proxy->GetValue(kStackValue);
            sum = TruncatedSum(static_cast<double>(kinhall::LoadField<float>(row->award)) * factor * n + sum);
            points += static_cast<int64_t>(kinhall::LoadField<uint16_t>(row->points)) * n;
        }
    }
    kinhall::ScriptTable table(m_tableHelper, state);
    table.Int(UNSCRAMBLED("nSum"), sum);
    table.Int(UNSCRAMBLED("nPoint"), CappedAward(points, static_cast<int64_t>(kMaxMaterialPoints) - m_materialPoints));
    return table.Pushed();
}

int CFamilyDineUILogic::GetStuffAward(lua_State* state)
{
    int sum = 0;
    int64_t count = 0;
    int64_t extra = 0;
    IBag* bag = m_stuffAwardTable != nullptr ? Bag(dine_bags::kStuff) : nullptr;
    if (bag != nullptr) {
        const int factor = AwardFactor();
        for (int cell = 0; cell < bag->GetCellCount(); ++cell) {
            const ProxySource found = SourceOf(bag->GetItem(cell));
            const ItemFacts facts = FactsOf(found.source);
            if (!facts.hasRecord || facts.kind != kStuffKind || facts.awardKey == 0)
                continue;
            const auto row = kinhall::ReadRow<StuffAwardRow>(m_stuffAwardTable->FindRow(facts.awardKey, kAwardKeyColumn));
            if (!row)
                continue;
            const int n = found.proxy->GetValue(kStackValue);
            sum = TruncatedSum(static_cast<double>(kinhall::LoadField<float>(row->award)) * factor * n + sum);
            count += static_cast<int64_t>(kinhall::LoadField<uint16_t>(row->count)) * n;
            extra += static_cast<int64_t>(kinhall::LoadField<uint16_t>(row->extra)) * n;
        }
    }
    kinhall::ScriptTable table(m_tableHelper, state);
    table.Int(UNSCRAMBLED("nSum"), sum);
    table.Int(UNSCRAMBLED("nPoint"), CappedAward(count, static_cast<int64_t>(kMaxStuffAwards) - m_stuffAwardCount));
    table.Int(UNSCRAMBLED("nExtra"),
              static_cast<int>(std::clamp<int64_t>(extra / kStuffExtraDivisor, INT32_MIN, INT32_MAX)));
    return table.Pushed();
}

int CFamilyDineUILogic::CommitStuffItems(lua_State*)
{
    HandIn(dine_bags::kStuff);
    return 0;
}

int CFamilyDineUILogic::CommitMaterials(lua_State*)
{
    HandIn(dine_bags::kMaterial);
    return 0;
}

int CFamilyDineUILogic::ClearStuffBag(lua_State*)
{
    ClearBag(kAllCells, dine_bags::kStuff);
    return 0;
}

int CFamilyDineUILogic::ClearMaterialBag(lua_State*)
{
    ClearBag(kAllCells, dine_bags::kMaterial);
    return 0;
}

// The same index twice, and any count, go to the server as they are.
int CFamilyDineUILogic::ExchangeMaterial(lua_State* state)
{
    if (m_protocol == nullptr)
        return 0;
    const std::optional<uint32_t> from = ExchangeItemAt(state, 1);
    const std::optional<uint32_t> to = ExchangeItemAt(state, 2);
    const int count = ScriptInteger(state, 3);
    if (!from || !to)
        return 0;
    m_protocol->ExchangeMaterial(*from, *to, static_cast<uint32_t>(count));
    return 0;
}

int CFamilyDineUILogic::UpdateMaterialSum(lua_State*)
{
    if (m_protocol != nullptr)
        m_protocol->RequestMaterialSum();
    return 0;
}
