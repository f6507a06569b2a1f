#include "ui/main/FamilyMainUILogic.h"

#include <cstdio>
#include <optional>
#include <string>

#include <lua.hpp>

#include "ByteStream.h"
#include "CharStr.h"
#include "Scramble.h"
#include "TimeUnits.h"
#include "host/Chat.h"
#include "host/Display.h"
#include "host/GameUI.h"
#include "host/Map.h"
#include "host/Tables.h"
#include "frame/CalendarTime.h"
#include "frame/HostRow.h"
#include "frame/ScriptArguments.h"
#include "model/Family.h"
#include "model/FamilyMember.h"
#include "ui/main/MainWindowRows.h"
#include "ui/main/MainWindowTexts.h"

namespace {

constexpr int kMemberListControl = 1101;
constexpr int kOnlineList = 0;
constexpr uint32_t kOnlineColour = 0xFFFFFFFF;
// The top byte is the opacity and the other three are red, green and blue, each 169 here.
constexpr uint32_t kOfflineColour = 0xFFA9A9A9;  // grey
constexpr int kCellTop = 2;
constexpr int kCellHeight = 20;
constexpr int kFontSize = 12;
constexpr int kCellAlign = 5;
constexpr int kImageX = 123;
constexpr int kImageTop = 3;
constexpr int kGender1 = 1;
constexpr size_t kNumberTextSize = 100;
constexpr int kMapNameLimit = 18;

// Positions are relative to the row's left edge: with a row at x 10 the level cell starts at 170.
struct Cell {
    int x;
    int width;
};
constexpr Cell kNameCell {2, 103};
constexpr Cell kLevelCell {160, 50};
constexpr Cell kJobCell {212, 54};
constexpr Cell kExtraCell {268, 97};

constexpr int kRecallTable = 92;
constexpr int kRecallKey = 3;
constexpr int kRecallColumn = 2;
constexpr int kRecallArguments = 2;
constexpr int kRecallWrongCall = 2;
constexpr int kNotRecallable = 0;
constexpr int64_t kSecondsPerDay = kinhall::kSecondsPerDay;

// The member list's extra column: the numbers the sort columns have.
enum class ExtraColumn {
    kPosition = 5,
    kMap = 6,
    kColumn7 = 7,
    kColumn8 = 8,
    kColumn9 = 9,
    kColumn10 = 10,
    kColumn11 = 11,
    kColumn12 = 12,
    kColumn13 = 13,
    kColumn14 = 14,
    kColumn15 = 15,
    kLastOnline = 16,
    kColumn17 = 17,
    kColumn18 = 18,
    kColumn19 = 19,
    kWarScore = 20,
};

// Kept for the process: the settings do not change while the client runs.
RecallSettingsRow g_recallSettings {};

// The text is made with %d, so the value must be narrowed to int first. Values that need the full
// unsigned range belong in UnsignedNumber.
std::string Number(int64_t value)
{
    char text[kNumberTextSize] = {};
    std::snprintf(text, sizeof text, UNSCRAMBLED("%d"), static_cast<int>(value));
    return text;
}

// Keeps large values positive: 3000000000 would come out of Number as -1294967296.
std::string UnsignedNumber(uint32_t value)
{
    char text[kNumberTextSize] = {};
    std::snprintf(text, sizeof text, "%u", value);
    return text;
}

}  // namespace

// Null for a missing family or an index outside the member count. That count is of all members
// even while the online list is shown, so callers must test the result in either case.
IFamilyMember* CFamilyMainUILogic::ShownMemberAt(int index) const
{
    if (m_family == nullptr || index < 0 || index >= m_family->GetMemberCount())
        return nullptr;
    return m_memberListKind == kOnlineList ? m_family->GetOnlineMemberAt(index) : m_family->GetMemberAt(index);
}

int CFamilyMainUILogic::DrawMemberRow(const CellDraw& record)
{
    if (m_display == nullptr || m_family == nullptr || m_resources == nullptr || m_gender1RowImage == nullptr
        || m_otherGenderRowImage == nullptr || m_rowMarkImage == nullptr || record.controlId != kMemberListControl
        || !IsInFamily())
        return 0;
    const IFamilyMember* member = ShownMemberAt(record.index);
    if (member == nullptr)
        return 0;
    const uint32_t colour = member->IsOnline() ? kOnlineColour : kOfflineColour;
    const auto draw = [&](const Cell& cell, const char* text) {
        m_display->DrawText(record.x + cell.x, record.y + kCellTop, cell.width, kCellHeight, text, kFontSize, 0,
                            colour, kCellAlign);
    };
    draw(kNameCell, member->GetName());
    IImage* image = member->GetGender() == kGender1 ? m_gender1RowImage : m_otherGenderRowImage;
    image->Draw(record.x + kImageX, record.y + kImageTop, 0);
    draw(kLevelCell, Number(member->GetLevel()).c_str());
    draw(kJobCell, member->GetJobText());
    const std::optional<std::string> extra = ExtraColumnText(*member);
    if (extra)
        draw(kExtraCell, extra->c_str());
    // The host's answer for a drawn row is still 0: the row keeps its own drawing too.
    return 0;
}

std::optional<std::string> CFamilyMainUILogic::ExtraColumnText(const IFamilyMember& member) const
{
    const FamilyMemberRecord& record = *member.GetRecord();
    switch (static_cast<ExtraColumn>(m_extraColumn)) {
    case ExtraColumn::kPosition: return member.GetPositionName();
    case ExtraColumn::kMap: {
        if (m_mapData == nullptr)
            return std::nullopt;
        const char* name = m_mapData->GetMapName(member.GetMapId());
        char shown[kMapNameLimit + 1] = {};
        kinhall::CopyTruncated(shown, kMapNameLimit, name != nullptr ? name : "", true);
        return std::string(shown);
    }
    case ExtraColumn::kColumn7: return UnsignedNumber(record.column7.get());
    case ExtraColumn::kColumn8: return Number(static_cast<int32_t>(record.column8.get()));
    case ExtraColumn::kColumn9: return Number(static_cast<int32_t>(record.column9.get()));
    case ExtraColumn::kColumn10: return Number(record.column10.get());
    case ExtraColumn::kColumn11: return Number(record.column11.get());
    case ExtraColumn::kColumn12: return Number(static_cast<int32_t>(record.column12.get()));
    case ExtraColumn::kColumn13: return Number(record.column13.get());
    case ExtraColumn::kColumn14: return Number(record.column14.get());
    case ExtraColumn::kColumn15: return kinhall::MemberDateText(record.column15Time.get());
    case ExtraColumn::kLastOnline: return std::string(member.GetLastOnlineText());
    case ExtraColumn::kColumn17: return Number(record.column17.get());
    case ExtraColumn::kColumn18: return Number(record.column18);
    case ExtraColumn::kColumn19: return Number(record.column19);
    case ExtraColumn::kWarScore: return Number(record.warScore.get());
    default: return std::nullopt;
    }
}

int CFamilyMainUILogic::SetSelectedMemberIndex(lua_State* state)
{
    m_selectedIndex = kinhall::ScriptInteger(state, 1);
    // The index is taken over as given, but the remembered id changes only if a member stands in
    // that row.
    const IFamilyMember* member = LocalPlayer() != nullptr ? ShownMemberAt(m_selectedIndex) : nullptr;
    if (member != nullptr)
        m_selectedId = member->GetId();
    return 0;
}

// A selected member who is no longer shown gives 0, the first row.
int CFamilyMainUILogic::GetSelectedMemberIndex(lua_State* state)
{
    m_selectedIndex = 0;
    const int count = m_family != nullptr ? m_family->GetMemberCount() : 0;
    for (int i = 0; i < count; ++i) {
        // The row is searched anew by id each time, because the member may have moved or the other
        // list may now be shown.
        const IFamilyMember* member = ShownMemberAt(i);
        if (member != nullptr && member->GetId() == m_selectedId)
            m_selectedIndex = i;
    }
    lua_pushnumber(state, m_selectedIndex);
    return 1;
}

int CFamilyMainUILogic::GetExtraColumn(lua_State* state)
{
    lua_pushnumber(state, m_extraColumn);
    return 1;
}

bool CFamilyMainUILogic::LoadRecallSettings()
{
    if (kinhall::LoadField<int32_t>(g_recallSettings.loaded) != 0)
        return true;
    IDataTable* table = m_resources != nullptr ? m_resources->GetTable(kRecallTable) : nullptr;
    const auto row = table != nullptr ? kinhall::ReadRow<RecallSettingsRow>(table->FindRow(kRecallKey, kRecallColumn))
                                      : std::nullopt;
    if (!row)
        return false;
    g_recallSettings = *row;
    return true;
}

int CFamilyMainUILogic::GetRecallState(lua_State* state)
{
    if (lua_gettop(state) != kRecallArguments || m_chatHost == nullptr) {
        lua_pushnumber(state, kRecallWrongCall);
        return 1;
    }
    const IFamilyMember* member = ShownMemberAt(kinhall::ScriptInteger(state, 2));
    if (member == nullptr) {
        lua_pushnumber(state, kRecallWrongCall);
        return 1;
    }
    const FamilyMemberRecord& record = *member->GetRecord();
    kinhall::DateTimeRecord last {};
    // The time is unsigned on the wire: one past 2038 is still a recent one.
    kinhall::TimeToDateTime(record.lastOnline.get(), &last);
    if (!LoadRecallSettings())
        return 0;
    kinhall::DateTimeRecord start {};
    kinhall::DateTimeRecord end {};
    kinhall::DateTimeRecord now {};
    const bool windowKnown =
        kinhall::PackedToDateTime(kinhall::LoadField<uint32_t>(g_recallSettings.windowStart), &start)
        && kinhall::PackedToDateTime(kinhall::LoadField<uint32_t>(g_recallSettings.windowEnd), &end);
    // Without the server's time nobody can be called back now.
    if (!windowKnown || !kinhall::ServerDateTime(m_serverClock, &now)) {
        lua_pushnumber(state, kNotRecallable);
        return 1;
    }
    const int64_t nowTime = kinhall::DateTimeToTime(now);
    const int64_t startTime = kinhall::DateTimeToTime(start);
    if (!(nowTime > startTime && nowTime < kinhall::DateTimeToTime(end))) {
        lua_pushnumber(state, kNotRecallable);
        return 1;
    }
    const int64_t awaySince = startTime - kinhall::LoadField<int32_t>(g_recallSettings.leadDays) * kSecondsPerDay;
    const uint64_t id = member->GetId();
    if (member->CheckOnline() || kinhall::DateTimeToTime(last) >= awaySince
        || record.level.get() < kinhall::LoadField<int32_t>(g_recallSettings.minimumLevel)) {
        m_chatHost->ReportNotRecallable(LowHalf(id), HighHalf(id), 0, 0);
        lua_pushnumber(state, kNotRecallable);
        return 1;
    }
    lua_pushnumber(state, m_chatHost->GetRecallState(LowHalf(id), HighHalf(id)));
    return 1;
}

int CFamilyMainUILogic::CallMemberBack(lua_State* state)
{
    if (lua_gettop(state) != kRecallArguments || m_chatHost == nullptr)
        return 0;
    // The index counts in the list now shown, so it must come from the same list the script sees.
    const IFamilyMember* member = ShownMemberAt(kinhall::ScriptInteger(state, 2));
    if (member != nullptr)
        m_chatHost->RecallMember(LowHalf(member->GetId()), HighHalf(member->GetId()), kMemberListControl);
    return 0;
}
