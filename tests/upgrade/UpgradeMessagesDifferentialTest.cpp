// The upgrade window takes its messages with the queue read where it lies, its item objects
// found by the template they were made of and its callbacks' format text kept after first
// use. Here random sequences of every upgrade message, family levels set from outside,
// host times, renamed entities and item templates run through the simulated client next to
// a reference that takes each message the plain way: the queue copied out, every item
// object looked through, the view built anew. After every step the host's records, the
// family's level, days and record, the window's block and the names of its shown upgrades
// must be the reference's. At the end of a sequence the window's script tables, tooltips
// and hook answers must be those of a window in a new client that took only the
// reference's last state, and the window must release the objects the reference made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <lua.hpp>

#include "SimHost.h"
#include "UICallbackNames.h"
#include "host/GameUI.h"
#include "host/Tables.h"
#include "model/Family.h"
#include "model/RecordBuilder.h"
#include "protocol/FamilyReply.h"
#include "protocol/UpgradeMessages.h"
#include "support/LinkedFactories.h"
#include "texts/GbkTexts.h"
#include "ui/main/FamilyMainUILogic.h"
#include "ui/upgrade/FamilyUpgradeUILogic.h"
#include "ui/upgrade/UpgradeTables.h"

namespace {

using kinhall::StoreField;

constexpr int kSequences = 400;
constexpr int kSteps = 30;

constexpr int kForge = 501;
constexpr int kLibrary = 601;
constexpr int kTower = 401;
constexpr int kHallQueueId = 1;
constexpr int32_t kStockItems[] = {0, 20200423, 20200424, 20200425, 20200426};
constexpr int32_t kQueuedIds[] = {0, kHallQueueId, kForge, kLibrary, kTower};
constexpr int32_t kLeveledIds[] = {0, kForge, kLibrary, kTower};
constexpr int32_t kCancelledIds[] = {0, kForge, kLibrary, kTower, 7};

constexpr uint8_t kHallRunning = 3;
constexpr uint8_t kHallEnded = 2;
constexpr int kUpgradeCellControl = 1216;
constexpr int kDataPart = 1;
constexpr int kChangedPart = 2;
constexpr int kFamilyInfoPart = 1;

// The host's content, kept so that a new client can be given the same.
struct Content {
    std::map<int, std::string> entityNames = {{kForge, "Forge"}, {kLibrary, "Library"}, {kTower, "Tower"}};
    std::map<int32_t, std::string> itemNames;
};

template <class Row>
std::string RowBytes(const Row& row)
{
    return std::string(reinterpret_cast<const char*>(&row), sizeof row);
}

UpgradeItemRow ItemRow(int level, int item, uint8_t category)
{
    UpgradeItemRow row {};
    StoreField<int16_t>(row.level, static_cast<int16_t>(level));
    StoreField<uint16_t>(row.itemId, static_cast<uint16_t>(item));
    row.category = category;
    row.requirements[0].kind = kHallLevelRequirement;
    StoreField<int32_t>(row.requirements[0].value, level);
    StoreField<int32_t>(row.durationMinutes, 30 * level);
    StoreField<int32_t>(row.upkeep[0].itemId, kStockItems[1 + level % 4]);
    StoreField<int16_t>(row.upkeep[0].amount, static_cast<int16_t>(level));
    return row;
}

HallLevelRow HallRow(int level)
{
    HallLevelRow row {};
    StoreField<int16_t>(row.level, static_cast<int16_t>(level));
    std::snprintf(row.description, sizeof row.description, "hall %d", level);
    StoreField<int16_t>(row.highestItemLevel, static_cast<int16_t>(level + 1));
    StoreField<int16_t>(row.requiredItemCount, 1);
    StoreField<int16_t>(row.requiredItemLevel, static_cast<int16_t>(level));
    StoreField<int32_t>(row.durationMinutes, 60 * level);
    StoreField<int32_t>(row.upkeep[0].itemId, kStockItems[1]);
    StoreField<int16_t>(row.upkeep[0].amount, 5);
    return row;
}

void AddEntity(simhost::SimHost& host, int id, const std::string& name)
{
    const int kind = id == kTower ? 7 : 8;
    const int infoKind = id == kLibrary ? 25 : 24;
    host.Entities().AddEntity({id, kind, name, 3, infoKind, {{1, name + " one"}, {2, name + " two"}}});
}

void Furnish(simhost::SimHost& host, const Content& content)
{
    for (const auto& [id, name] : content.entityNames)
        AddEntity(host, id, name);
    for (const auto& [id, name] : content.itemNames)
        host.Items().Template(id).name = name;
    simhost::SimTable& items = host.Config().Table(table_names::kUpgradeItems);
    for (int level = 1; level <= 3; ++level) {
        items.AddRow({level, RowBytes(ItemRow(level, kForge, 2))});
        items.AddRow({level, RowBytes(ItemRow(level, kLibrary, 4))});
        items.AddRow({level, RowBytes(ItemRow(level, kTower, 2))});
    }
    simhost::SimTable& hall = host.Config().Table(table_names::kHallLevels);
    for (int level = 0; level <= 4; ++level)
        hall.AddRow({level, RowBytes(HallRow(level))});
}

IFamily* FamilyOf() { return CFamilyMainUILogic::Instance()->GetFamily(); }

// A family of the level, as its record comes.
void StartFamily(simhost::SimHost& host, int level)
{
    const auto record = kinhall::testing::FamilyRecordBuilder().Level(level).Build();
    FamilyOf()->SetFamilyRecord(record.get());
    host.Take();
}

std::string Line(const simhost::Record& record) { return simhost::DescribeRecord(record); }

std::vector<std::string> Lines(const std::vector<simhost::Record>& records)
{
    std::vector<std::string> lines;
    for (const simhost::Record& record : records)
        lines.push_back(Line(record));
    return lines;
}

std::string UILine(int id, const std::string& args)
{
    simhost::Record record {"ui", {}};
    record.Number("id", id);
    if (const char* name = FindUICallbackName(id))
        record.Text("name", name);
    record.Text("args", args);
    return Line(record);
}

std::string ItemLine(const char* call, int id)
{
    return Line(simhost::Record {"item", {}}.Text("call", call).Number("id", id));
}

// The steps of a sequence.
struct Message {
    FamilyUpgradeMessage message;
    size_t size;
};
struct SetLevel {
    int level;
};
struct SetTime {
    int64_t seconds;
};
struct RenameEntity {
    int id;
    std::string name;
};
struct RenameItem {
    int32_t id;
    std::string name;
};
struct Step {
    std::optional<Message> message;
    std::optional<SetLevel> level;
    std::optional<SetTime> time;
    std::optional<RenameEntity> entity;
    std::optional<RenameItem> item;
};

class Generator {
public:
    explicit Generator(uint32_t seed) : m_random(seed) {}

    int Below(int bound) { return static_cast<int>(m_random() % static_cast<uint32_t>(bound)); }

    template <class T, size_t N>
    T Pick(const T (&values)[N])
    {
        return values[Below(static_cast<int>(N))];
    }

    Step Next()
    {
        Step step;
        switch (Below(12)) {
        case 0: step.level = SetLevel {Below(5)}; break;
        case 1: step.time = SetTime {1262304000 + Below(100000)}; break;
        case 2: step.entity = RenameEntity {Pick(kEntityIds), Name()}; break;
        case 3: step.item = RenameItem {Pick(kStockItems), Name()}; break;
        default: step.message = NextMessage(); break;
        }
        return step;
    }

private:
    static constexpr int kEntityIds[] = {kForge, kLibrary, kTower};

    std::string Name()
    {
        const char* names[] = {"Forge", "Mill", "Well", "\xb0\xa1\xb0\xa1", ""};
        return Pick(names);
    }

    FamilyUpgradeBlock Block()
    {
        FamilyUpgradeBlock block {};
        const uint8_t states[] = {0, kHallEnded, kHallRunning, kHallRunning};
        block.hallState = Pick(states);
        block.hallElapsedSeconds.set(Below(4000));
        block.hallFigure.set(Below(50));
        block.daysUnmaintained = static_cast<uint8_t>(Below(3));
        // Past the stock's and the queue's room now and then: the counts read as the room.
        block.stockCount = static_cast<uint8_t>(Below(kMaterialEntries + 2));
        for (MaterialStockEntry& entry : block.stock) {
            entry.itemId.set(Pick(kStockItems));
            entry.amount.set(Below(900));
        }
        block.itemLevels.count = static_cast<uint8_t>(Below(4));
        for (int i = 0; i < block.itemLevels.count; ++i) {
            block.itemLevels.entries[i].itemId.set(Pick(kLeveledIds));
            block.itemLevels.entries[i].level = static_cast<uint8_t>(1 + Below(3));
        }
        block.queueCount = static_cast<uint8_t>(Below(kMaxQueuedUpgrades + 2));
        for (UpgradeQueueEntry& entry : block.queue) {
            entry.itemId.set(Pick(kQueuedIds));
            entry.targetLevel = static_cast<uint8_t>(1 + Below(4));
            entry.elapsedSeconds.set(Below(3000));
        }
        return block;
    }

    Message NextMessage()
    {
        Message made {};
        FamilyUpgradeMessage& message = made.message;
        const uint8_t type = static_cast<uint8_t>(1 + Below(10));
        message.type = static_cast<UpgradeMessageType>(type);
        made.size = 1;
        switch (message.type) {
        case UpgradeMessageType::kStartItem:
        case UpgradeMessageType::kUpgradeData:
        case UpgradeMessageType::kStartHall:
            message.block.block = Block();
            made.size = sizeof(UpgradeBlockMessage);
            break;
        case UpgradeMessageType::kLevelsChanged:
            message.levelsChanged.count = static_cast<uint8_t>(Below(4));
            for (int i = 0; i < message.levelsChanged.count; ++i) {
                message.levelsChanged.levels[i].itemId.set(Pick(kLeveledIds));
                message.levelsChanged.levels[i].level = static_cast<uint8_t>(1 + Below(3));
            }
            made.size = offsetof(LevelsChangedMessage, levels) + sizeof(ItemLevelEntry) * message.levelsChanged.count;
            break;
        case UpgradeMessageType::kCancel:
            message.cancelled.itemId.set(Pick(kCancelledIds));
            made.size = sizeof(UpgradeCancelledMessage);
            break;
        case UpgradeMessageType::kMaterialSum:
            for (MaterialStockEntry& entry : message.materialSum.materials.stock) {
                entry.itemId.set(Pick(kStockItems));
                entry.amount.set(Below(900));
            }
            made.size = sizeof(MaterialSumMessage);
            break;
        default: break;
        }
        return made;
    }

    std::mt19937 m_random;
};

std::string ReplyOf(const Message& message)
{
    std::string reply(family_reply::kSubOperationOffset, '\0');
    reply[family_reply::kOperationOffset] = static_cast<char>(FamilyOp::kUpgrade);
    reply.append(reinterpret_cast<const char*>(&message.message), message.size);
    return reply;
}

// The window as it took its messages before: every step done in full.
class PlainWindow {
public:
    explicit PlainWindow(int level) : level(level) {}

    void Take(const FamilyUpgradeMessage& message)
    {
        switch (message.type) {
        case UpgradeMessageType::kStartItem:
        case UpgradeMessageType::kStartHall:
            block = message.block.block;
            RefreshView();
            return Fire(ui_callback::kOpenFamilyUpgradeDlg, kChangedPart);
        case UpgradeMessageType::kUpgradeData:
            block = message.block.block;
            days = block.daysUnmaintained;
            RefreshView();
            for (int i = 0; i < std::min<int>(block.stockCount, kMaterialEntries); ++i)
                MakeOnce(block.stock[i].itemId.get());
            return Fire(ui_callback::kOpenFamilyUpgradeDlg, kDataPart);
        case UpgradeMessageType::kLevelsChanged: return ChangeLevels(message.levelsChanged);
        case UpgradeMessageType::kFamilyLevelDown:
            level = Level() - 1;
            return Fire(ui_callback::kOpenFamilyUpgradeDlg, kChangedPart);
        case UpgradeMessageType::kHallFinished:
            level = Level() + 1;
            block.hallState = kHallEnded;
            block.hallElapsedSeconds.set(0);
            RefreshView();
            return Fire(ui_callback::kOpenFamilyUpgradeDlg, kChangedPart);
        case UpgradeMessageType::kCancel: return Cancel(message.cancelled.itemId.get());
        case UpgradeMessageType::kMaterialSum:
            std::memcpy(record.materialReserved, &message.materialSum.materials, sizeof message.materialSum.materials);
            expected.push_back(UILine(ui_callback::kUpdateMaterialNum, ""));
            return;
        default: return;
        }
    }

    // The name of a shown upgrade, as the window formats it; none for an empty place.
    std::optional<std::string> ShownName(int place, const Content& content) const
    {
        const UpgradeQueueEntry& entry = view[place];
        const int32_t id = entry.itemId.get();
        char text[32] = {};
        if (id == 0)
            return std::nullopt;
        if (id == kHallQueueId)
            std::snprintf(text, sizeof text, gbk::kHallLevelFormat, static_cast<int>(entry.targetLevel));
        else {
            const auto named = content.entityNames.find(id);
            if (named == content.entityNames.end())
                return std::nullopt;
            std::snprintf(text, sizeof text, gbk::kUpgradeLevelNameFormat, static_cast<int>(entry.targetLevel),
                          named->second.c_str());
        }
        return std::string(text);
    }

    // The family's level as it is read: a level stored below 0 reads as 0.
    int Level() const { return std::max(level, 0); }

    FamilyUpgradeBlock block {};
    UpgradeQueueEntry view[kMaxQueuedUpgrades] {};
    FamilyRecord record {};
    std::vector<int32_t> made;  // the templates of the item objects made, in order
    std::vector<std::string> expected;
    int level;  // as stored
    // The view names the hall's next level as it was when the view was last built.
    int viewLevel = level;
    int days = 0;

private:
    void Fire(int callbackId, int part) { expected.push_back(UILine(callbackId, std::to_string(part))); }

    std::vector<UpgradeQueueEntry> Queue() const
    {
        const int count = std::min<int>(block.queueCount, kMaxQueuedUpgrades);
        return {block.queue, block.queue + count};
    }

    void Keep(const std::vector<UpgradeQueueEntry>& kept)
    {
        std::memset(block.queue, 0, sizeof block.queue);
        block.queueCount = static_cast<uint8_t>(kept.size());
        std::copy(kept.begin(), kept.end(), block.queue);
    }

    void RefreshView()
    {
        std::memset(view, 0, sizeof view);
        const std::vector<UpgradeQueueEntry> queue = Queue();
        std::copy(queue.begin(), queue.end(), view);
        if (queue.size() < kMaxQueuedUpgrades && block.hallState == kHallRunning) {
            UpgradeQueueEntry& hall = view[queue.size()];
            hall.itemId.set(kHallQueueId);
            hall.targetLevel = static_cast<uint8_t>(Level() + 1);
            hall.elapsedSeconds = block.hallElapsedSeconds;
        }
        if (view[1].elapsedSeconds.get() != 0 && view[1].elapsedSeconds.get() < view[0].elapsedSeconds.get())
            std::swap(view[0], view[1]);
        viewLevel = level;
        record.queueCount = static_cast<uint8_t>(queue.size());
        std::copy(queue.begin(), queue.end(), record.queue);
        record.hallElapsedSeconds = block.hallElapsedSeconds;
        Fire(ui_callback::kUpdateFamilyMainUI, kFamilyInfoPart);
    }

    void MakeOnce(int32_t itemId)
    {
        if (itemId == 0 || std::find(made.begin(), made.end(), itemId) != made.end())
            return;
        made.push_back(itemId);
        expected.push_back(ItemLine("make", itemId));
    }

    void ChangeLevels(const LevelsChangedMessage& message)
    {
        std::vector<UpgradeQueueEntry> queue = Queue();
        for (int change = 0; change < message.count; ++change) {
            const ItemLevelEntry& changed = message.levels[change];
            for (int i = 0; i < std::min<int>(block.itemLevels.count, kMaxItemLevels); ++i)
                if (block.itemLevels.entries[i].itemId.get() == changed.itemId.get())
                    block.itemLevels.entries[i].level = changed.level;
            const auto finished = std::find_if(queue.begin(), queue.end(), [&changed](const UpgradeQueueEntry& entry) {
                return entry.itemId.get() == changed.itemId.get();
            });
            if (finished != queue.end())
                queue.erase(finished);
        }
        Keep(queue);
        RefreshView();
        Fire(ui_callback::kOpenFamilyUpgradeDlg, kChangedPart);
    }

    void Cancel(int32_t id)
    {
        if (id == 0)
            block.hallState = kHallEnded;
        else {
            std::vector<UpgradeQueueEntry> queue = Queue();
            std::erase_if(queue, [id](const UpgradeQueueEntry& entry) {
                return entry.itemId.get() == 0 || entry.itemId.get() == id;
            });
            Keep(queue);
        }
        RefreshView();
        Fire(ui_callback::kOpenFamilyUpgradeDlg, kChangedPart);
    }
};

template <class T>
std::string BytesOf(const T& value)
{
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string Described(const std::optional<std::string>& name) { return name ? "'" + *name + "'" : "none"; }
std::string Described(const char* name) { return name != nullptr ? "'" + std::string(name) + "'" : "none"; }

// A script function's answer: its table's fields in key order, or the value itself.
std::string CallScript(lua_State* state, const char* name, std::initializer_list<int> arguments)
{
    lua_getglobal(state, name);
    for (int argument : arguments)
        lua_pushnumber(state, argument);
    if (lua_pcall(state, static_cast<int>(arguments.size()), 1, 0) != 0) {
        std::string error = std::string("error ") + lua_tostring(state, -1);
        lua_pop(state, 1);
        return error;
    }
    std::map<std::string, std::string> fields;
    if (lua_istable(state, -1)) {
        for (lua_pushnil(state); lua_next(state, -2) != 0; lua_pop(state, 1)) {
            lua_pushvalue(state, -2);
            const std::string key = lua_tostring(state, -1);
            lua_pop(state, 1);
            fields[key] = lua_isnumber(state, -1) ? std::to_string(lua_tonumber(state, -1)) : lua_tostring(state, -1);
        }
    }
    lua_pop(state, 1);
    std::string text = name;
    for (const auto& [key, value] : fields)
        text += " " + key + "=" + value;
    return text;
}

// Everything the window shows from its state: its script tables, and for each place the
// cell hooks' answers, the tooltip and what the host was asked to draw.
std::vector<std::string> Shown(simhost::SimHost& host)
{
    lua_State* state = host.Lua();
    std::vector<std::string> shown = {
        CallScript(state, "lua_GetHallInfo", {}),       CallScript(state, "lua_GetUpgradeProgress", {}),
        CallScript(state, "lua_GetUpkeepList", {}),     CallScript(state, "lua_GetItemDetail", {0, 0}),
        CallScript(state, "lua_GetItemDetail", {1, 0}), CallScript(state, "lua_GetItemDetail", {1, 1}),
        CallScript(state, "lua_GetItemDetail", {1, 2}),
    };
    for (int category : {0, 1}) {
        CallScript(state, "lua_SelectUpgradeItem", {category, 0});
        for (int cell = 0; cell < 3; ++cell) {
            CellFlagsQuery flags {};
            flags.controlId = kUpgradeCellControl;
            std::string left;
            const std::optional<int> flagged =
                host.Hook(HookQueryCellFlags, kUpgradeCellControl, BytesOf(flags).substr(0, 4), &left);
            shown.push_back("flags " + std::to_string(flagged.value_or(-1)) + " " +
                            std::to_string(static_cast<int>(left[offsetof(CellFlagsQuery, flags) + 1])));
            const int32_t query[] = {kUpgradeCellControl, cell};
            const std::optional<int> served = host.Hook(HookTooltipText, kUpgradeCellControl, BytesOf(query), &left);
            shown.push_back("tooltip " + std::to_string(served.value_or(-1)) + " " +
                            std::string(left.c_str() + offsetof(TooltipQuery, text)));
            CellDraw draw {};
            draw.controlId = kUpgradeCellControl;
            draw.index = cell;
            const std::optional<int> drawn = host.Hook(HookDrawCell, kUpgradeCellControl, BytesOf(draw));
            shown.push_back("draw " + std::to_string(drawn.value_or(-1)));
            for (const std::string& line : Lines(host.Take()))
                shown.push_back(line);
        }
    }
    return shown;
}

// The client the sequence runs in.
class Client {
public:
    explicit Client(const Content& content, int level)
    {
        Furnish(host, content);
        host.Start();
        StartFamily(host, level);
    }

    CFamilyUpgradeUILogic* Window() const { return CFamilyUpgradeUILogic::Instance(); }

    simhost::SimHost host {simhost::testing::kLinkedFactories};
};

std::string Compared(Client& client, PlainWindow& plain, const Content& content)
{
    std::string differences;
    const auto expect = [&differences](bool same, const std::string& what) {
        if (!same)
            differences += what + "\n";
    };
    const std::vector<std::string> seen = Lines(client.host.Take());
    if (seen != plain.expected) {
        differences += "records\n";
        for (const std::string& line : seen)
            differences += "  seen " + line + "\n";
        for (const std::string& line : plain.expected)
            differences += "  expected " + line + "\n";
    }
    plain.expected.clear();
    IFamily* family = FamilyOf();
    expect(family->GetFamilyLevel() == plain.Level(), "family level");
    expect(family->GetDaysUnmaintained() == plain.days, "days unmaintained");
    const FamilyRecord* record = family->GetFamilyRecord();
    expect(record->queueCount == plain.record.queueCount, "record's queue count");
    expect(BytesOf(record->queue) == BytesOf(plain.record.queue), "record's queue");
    expect(record->hallElapsedSeconds.get() == plain.record.hallElapsedSeconds.get(), "record's hall time");
    expect(BytesOf(record->materialReserved) == BytesOf(plain.record.materialReserved), "record's materials");
    expect(BytesOf(client.Window()->UpgradeBlock()) == BytesOf(plain.block), "block");
    for (int place = 0; place < kMaxQueuedUpgrades; ++place) {
        const std::string shown = Described(client.Window()->FormatQueueEntryName(place));
        const std::string expected = Described(plain.ShownName(place, content));
        expect(shown == expected, "shown upgrade " + std::to_string(place) + ": " + shown + " vs " + expected);
    }
    return differences;
}

void Apply(const Step& step, Client& client, PlainWindow& plain, Content& content)
{
    if (step.message) {
        client.host.Reply(ReplyOf(*step.message));
        plain.Take(step.message->message);
    }
    if (step.level) {
        FamilyOf()->SetFamilyLevel(step.level->level);
        plain.level = step.level->level;
    }
    if (step.time)
        client.host.SetServerTime(step.time->seconds);
    if (step.entity) {
        content.entityNames[step.entity->id] = step.entity->name;
        AddEntity(client.host, step.entity->id, step.entity->name);
    }
    if (step.item) {
        content.itemNames[step.item->id] = step.item->name;
        client.host.Items().Template(step.item->id).name = step.item->name;
    }
}

// A window in a new client that took only the plain window's last state: its block, at
// the family level its view was built at, and the family's level and days since.
std::vector<std::string> ShownAfterOneMessage(const Content& content, const PlainWindow& plain, int64_t seconds)
{
    Client fresh(content, plain.viewLevel);
    fresh.host.SetServerTime(seconds);
    FamilyOf()->SetDaysUnmaintained(plain.days);
    Message replaced {};
    replaced.message.block.type = UpgradeMessageType::kStartHall;
    replaced.message.block.block = plain.block;
    replaced.size = sizeof(UpgradeBlockMessage);
    fresh.host.Reply(ReplyOf(replaced));
    FamilyOf()->SetFamilyLevel(plain.level);
    fresh.host.Take();
    return Shown(fresh.host);
}

TEST(UpgradeMessagesDifferential, EveryInputSeenAsThePlainWindowWouldShowIt)
{
    for (uint32_t seed = 1; seed <= kSequences; ++seed) {
        Generator generator(seed);
        Content content;
        const int level = generator.Below(5);
        int64_t seconds = 1262304000;
        std::vector<std::string> shown;
        std::vector<std::string> released;
        PlainWindow plain(level);
        {
            Client client(content, level);
            client.host.SetServerTime(seconds);
            for (int i = 0; i < kSteps; ++i) {
                const Step step = generator.Next();
                if (step.time)
                    seconds = step.time->seconds;
                Apply(step, client, plain, content);
                const std::string differences = Compared(client, plain, content);
                ASSERT_TRUE(differences.empty()) << "seed " << seed << " step " << i << "\n" << differences;
            }
            shown = Shown(client.host);
            client.host.Shutdown();
            for (const simhost::Record& record : client.host.Take())
                if (record.kind == "item")
                    released.push_back(Line(record));
        }
        std::vector<std::string> expectedReleases;
        for (int32_t id : plain.made)
            expectedReleases.push_back(ItemLine("release", id));
        EXPECT_EQ(released, expectedReleases) << "seed " << seed;
        ASSERT_EQ(shown, ShownAfterOneMessage(content, plain, seconds)) << "seed " << seed;
    }
}

}  // namespace
