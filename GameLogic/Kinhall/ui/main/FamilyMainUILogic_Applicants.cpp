#include "ui/main/FamilyMainUILogic.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include <lua.hpp>

#include "CharStr.h"
#include "FormatTextSafe.h"
#include "Scramble.h"
#include "UICallbackNames.h"
#include "host/Actors.h"
#include "host/GameUI.h"
#include "model/Family.h"
#include "model/FamilyMember.h"
#include "platform/Platform.h"
#include "protocol/FamilyProtocolHandler.h"
#include "texts/GbkTexts.h"
#include "frame/ScriptArguments.h"
#include "frame/ScriptTable.h"
#include "ui/main/MainWindowTexts.h"

namespace {

constexpr size_t kApplicantTitleSize = 256;
constexpr size_t kIdTextSize = 260;
constexpr int kAcceptApplicant = 1;
constexpr int kGender1 = 1;
constexpr int kGender2 = 2;
// The two -1 values differ in direction: as an argument it asks whether the logs changed, as a
// result it says they did not. 0 could not say that, because it is a real count.
constexpr int kChangedLogsQuery = -1;
constexpr int kLogsUnchanged = -1;
constexpr char kPathSeparator = '\\';

// The length of the path's directory part: up to its last separator, which a trail byte
// of a double-byte character never counts as; the whole path without one.
size_t DirectoryLength(const std::string& path)
{
    // Starting from the full size covers a path without a separator. "C:\game\a.exe" gives 7,
    // which is "C:\game" without the trailing separator.
    size_t directory = path.size();
    for (size_t i = 0; i < path.size(); ++i) {
        if (kinhall::StartsDoubleByte(path[i]) && i + 1 < path.size())
            ++i;
        else if (path[i] == kPathSeparator)
            directory = i;
    }
    return directory;
}

}  // namespace

int CFamilyMainUILogic::GetApplicantCount(lua_State* state)
{
    lua_pushnumber(state, m_family != nullptr ? m_family->GetApplicantCount() : 0);
    return 1;
}

int CFamilyMainUILogic::GetApplicantTitle(lua_State* state)
{
    const FamilyApplicant* applicant =
        m_family != nullptr ? m_family->GetApplicantAt(kinhall::ScriptInteger(state, 1)) : nullptr;
    if (applicant == nullptr) {
        lua_pushstring(state, UNSCRAMBLED(gbk::kNoApplicantTitle));
        return 1;
    }
    const uint64_t id = applicant->playerId.get();
    const char* roleName = m_actorMgr != nullptr ? m_actorMgr->GetNameById(LowHalf(id), HighHalf(id)) : nullptr;
    char title[kApplicantTitleSize] = {};
    kinhall::FormatTextSafe(title, sizeof title, true, "%s(%s)", kinhall::FieldText(applicant->name).c_str(),
                            roleName != nullptr ? roleName : "");
    lua_pushstring(state, title);
    return 1;
}

int CFamilyMainUILogic::GetApplicantInfo(lua_State* state)
{
    const FamilyApplicant* applicant =
        m_family != nullptr ? m_family->GetApplicantAt(kinhall::ScriptInteger(state, 1)) : nullptr;
    kinhall::ScriptTable table(m_tableHelper, state);
    if (applicant == nullptr) {
        table.Int(UNSCRAMBLED("nApplicantValid"), 0);
        return table.Pushed();
    }
    // Unsigned, like every id of a command text, so that a script can hand it back.
    char id[kIdTextSize] = {};
    std::snprintf(id, sizeof id, "%" PRIu64, applicant->playerId.get());
    table.Int(UNSCRAMBLED("nApplicantValid"), 1);
    table.Text(UNSCRAMBLED("szApplicantName"), kinhall::FieldText(applicant->name).c_str());
    table.Text(UNSCRAMBLED("szApplicantId"), id);
    table.Text(UNSCRAMBLED("szApplicantJob"), FamilyJobText(applicant->job));
    table.Text(UNSCRAMBLED("szApplicantGender"), FamilyGenderText(applicant->gender == kGender1 ? kGender1 : kGender2));
    table.Int(UNSCRAMBLED("nApplicantLevel"), applicant->level.get());
    table.Text(UNSCRAMBLED("szApplicantText"), kinhall::FieldText(applicant->text).c_str());
    return table.Pushed();
}

// The applicant leaves the list only when the answer went out; otherwise the player can
// answer again.
int CFamilyMainUILogic::HandleApplicant(lua_State* state)
{
    if (m_family == nullptr || m_protocol == nullptr)
        return 0;
    const FamilyApplicant* applicant = m_family->GetApplicantAt(kinhall::ScriptInteger(state, 2));
    if (applicant == nullptr)
        return 0;
    const uint64_t id = applicant->playerId.get();
    const int sent = lua_tonumber(state, 1) == kAcceptApplicant
        ? m_protocol->AcceptApplicant(LowHalf(id), HighHalf(id))
        : m_protocol->RefuseApplicant(LowHalf(id), HighHalf(id));
    if (sent == 0)
        return 0;
    m_family->RemoveApplicant(LowHalf(id), HighHalf(id));
    if (m_gameUI != nullptr)
        m_gameUI->FireUIEvent(ui_callback::kUpdateHandleApply, "");
    return 0;
}

int CFamilyMainUILogic::GetFamilyLog(lua_State* state)
{
    if (m_family == nullptr)
        return 0;
    const int n = kinhall::ScriptInteger(state, 1);
    const FamilyLogList& logs = m_family->GetAllLogs();
    if (n == kChangedLogsQuery) {
        // With five logs and the flag set the answer is 5; with the flag clear it is -1, however
        // many logs there are.
        const bool changed = m_family->TakeChangedFlag() != 0;
        lua_pushnumber(state, changed ? static_cast<lua_Number>(logs.size()) : kLogsUnchanged);
        return 1;
    }
    // A row outside the list gives an empty text, not an error.
    const bool inList = n >= 0 && static_cast<size_t>(n) < logs.size();
    lua_pushstring(state, inList ? FormatFamilyLog(logs[static_cast<size_t>(n)]) : "");
    return 1;
}

int CFamilyMainUILogic::GetFamilyLogList(lua_State* state)
{
    // Without the host's table filler the lists answer nothing, not an empty table.
    if (m_family == nullptr || lua_gettop(state) != 1 || m_tableHelper == nullptr)
        return 0;
    const FamilyLogList& logs = m_family->GetLogList(kinhall::ScriptInteger(state, 1));
    kinhall::ScriptTable table(m_tableHelper, state);
    table.Int("nSize", static_cast<int>(logs.size()));
    table.OpenNamed("Msg");
    for (size_t i = 0; i < logs.size(); ++i) {
        table.OpenIndexed(static_cast<int>(i));
        table.Text("szContent", FormatFamilyLog(logs[i]));
        table.Close();
    }
    table.Close();
    return table.Pushed();
}

int CFamilyMainUILogic::GetClientDirectory(lua_State* state)
{
    const std::string path = kinhall::platform::OwnExecutablePath();
    // The explicit length cuts off the file name without changing the path.
    lua_pushlstring(state, path.data(), DirectoryLength(path));
    return 1;
}

int CFamilyMainUILogic::GetInvitationName(lua_State* state)
{
    // The name may fill its field without a terminator, hence the bounded length. Before any
    // invitation the field is zeroed and the result is an empty string.
    lua_pushlstring(state, m_invitation.name, strnlen(m_invitation.name, sizeof m_invitation.name));
    return 1;
}

int CFamilyMainUILogic::SetFamilySetting(lua_State* state)
{
    // Only the low 8 bits are sent, so 256 from a script arrives as 0.
    if (m_protocol != nullptr)
        m_protocol->SetFamilySetting(static_cast<uint8_t>(kinhall::ScriptInteger(state, 1)));
    return 0;
}
