#include "ui/main/FamilyMainUILogic.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <lua.hpp>

#include "ByteStream.h"
#include "FormatTextSafe.h"
#include "QuotedText.h"
#include "Scramble.h"
#include "UICallbackNames.h"
#include "host/Chat.h"
#include "host/GameUI.h"
#include "host/Network.h"
#include "host/Remind.h"
#include "model/Family.h"
#include "model/FamilyMember.h"
#include "protocol/FamilyMessages.h"
#include "protocol/FamilyReply.h"
#include "protocol/FamilyProtocolHandler.h"
#include "texts/GbkTexts.h"
#include "frame/Entries.h"
#include "frame/ScriptArguments.h"

namespace {

constexpr int kNoticeLineSize = 1000;
constexpr size_t kElectionTextSize = 260;
constexpr int kElectionProtocol = 50;
constexpr int kElectionSendTimeout = 10000;
constexpr int kTipNotEnoughAgate = 55213;
constexpr int32_t kRenameAgateCost = 5000;

enum class ElectionCommand { kAskState = 1, kVoteFor = 2, kVoteAgainst = 3 };
constexpr uint8_t kVoteFor = 1;
constexpr uint8_t kVoteAgainst = 0;

}  // namespace

int CFamilyMainUILogic::OnProtocolMessage(SystemEvent* event)
{
    if (event == nullptr || event->param2 == 0 || event->param3 <= 0)
        return 0;
    const std::optional<ReplyHeader> reply =
        ReadReplyHeader(reinterpret_cast<const void*>(event->param2), static_cast<size_t>(event->param3));
    if (!reply || !reply->subOperation || !reply->Succeeded())
        return 0;
    const uint8_t type = *reply->subOperation;
    const bool electionState = type == static_cast<uint8_t>(ElectionType::kVote)
        || type == static_cast<uint8_t>(ElectionType::kVoteClosed);
    if (reply->operation == FamilyOp::kElection && electionState) {
        ElectionAnswer answer;
        kinhall::ByteReader(reply->payload).CopyOut(0, &answer, sizeof answer);
        ShowElection(answer);
    } else if (reply->operation == FamilyOp::kTerritoryOpen
               && type == static_cast<uint8_t>(TerritoryOpenType::kOpened)) {
        m_territoryFlag = 1;
    }
    return 0;
}

void CFamilyMainUILogic::ShowElection(const ElectionAnswer& answer)
{
    if (m_gameUI == nullptr)
        return;
    char text[kElectionTextSize] = {};
    const size_t nameLength = strnlen(answer.candidateName, sizeof answer.candidateName);
    if (nameLength == 0) {
        std::snprintf(text, sizeof text, "%d, %d", 1, 0);
    } else {
        const std::string name = kinhall::EscapeQuoted(std::string(answer.candidateName, nameLength).c_str());
        kinhall::FormatTextSafe(text, sizeof text, true, "%d, %d, '%s', %d, %d, %d", 1, 1, name.c_str(),
                                answer.value1.get(), answer.value2.get(),
                                answer.value3);
    }
    // The text is the argument text itself; a per-cent sign of the name is no format.
    m_gameUI->FireUIEvent(ui_callback::kUpdateGuildMasterElecUI, "%s", text);
}

int CFamilyMainUILogic::GuildMasterElect(lua_State* state)
{
    const int32_t command = kinhall::ScriptInteger(state, 1);
    if (m_netClient == nullptr || command <= 0)
        return 0;
    ElectionRequest request {};
    request.operation.set(static_cast<uint16_t>(FamilyOp::kElection));
    switch (static_cast<ElectionCommand>(command)) {
    case ElectionCommand::kAskState: request.type = ElectionType::kAskState; break;
    case ElectionCommand::kVoteFor:
        request.type = ElectionType::kVote;
        request.vote = kVoteFor;
        break;
    case ElectionCommand::kVoteAgainst:
        request.type = ElectionType::kVote;
        request.vote = kVoteAgainst;
        break;
    default: return 0;  // no election request of that number: nothing goes out
    }
    void* buffer = m_netClient->GetSendBuffer();
    if (buffer == nullptr)
        return 0;
    // The whole request is written, zeroes included, so no byte of an earlier message of
    // the shared buffer goes along as the vote.
    std::memcpy(buffer, &request, sizeof request);
    m_netClient->Send(kElectionProtocol, kElectionSendTimeout, 0, 0);
    return 0;
}

int CFamilyMainUILogic::GetMyGuildWarScore(lua_State* state)
{
    int32_t score = 0;
    const IFamilyMember* self = m_family != nullptr ? m_family->GetSelf() : nullptr;
    if (self != nullptr && self->GetRecord() != nullptr)
        score = self->GetRecord()->warScore.get();
    lua_pushnumber(state, score);
    return 1;
}

int CFamilyMainUILogic::IsIamFamilyLeader(lua_State* state)
{
    lua_pushnumber(state, IsLeader() ? 1 : 0);
    return 1;
}

int CFamilyMainUILogic::ChangeFamilyName(lua_State* state)
{
    if (lua_gettop(state) != 1 || m_family == nullptr || m_protocol == nullptr || m_tipHost == nullptr
        || !m_family->HasFamily())
        return 0;
    // Exactly 5000 agate is enough; 4999 brings the tip and nothing is sent.
    if (m_family->GetFamilyAgate() < kRenameAgateCost) {
        ShowTip(kTipNotEnoughAgate);
        return 0;
    }
    // The type is tested first because lua_tolstring would also turn a number into a string and
    // accept it as a name.
    if (lua_type(state, 1) != LUA_TSTRING)
        return 0;
    size_t length = 0;
    const char* name = lua_tolstring(state, 1, &length);
    m_protocol->ChangeFamilyName(std::string(name, length));
    return 0;
}

// The host asks for it: a call of its own, whose chat line may run the scripts.
void CFamilyMainUILogic::PostNoticeToChat()
{
    kinhall::Entries::Change(this, [this] { PostNotice(); });
}

void CFamilyMainUILogic::PostNotice()
{
    if (m_chatHost == nullptr || m_family == nullptr)
        return;
    const char* notice = m_family->GetNotice();
    if (notice == nullptr)
        return;
    char line[kNoticeLineSize] = {};
    const int fitted = *notice == '\0'
        ? kinhall::FormatTextSafe(line, sizeof line, false, "%s", UNSCRAMBLED(gbk::kEmptyNoticeLine))
        : kinhall::FormatTextSafe(line, sizeof line, false, UNSCRAMBLED(gbk::kNoticeLineFormat), notice);
    if (fitted == 0)
        return;
    AddFamilyChannelLine(line);
}

const IFamilyMember* CFamilyMainUILogic::MyMember()
{
    if (m_family == nullptr || !m_family->HasFamily() || LocalPlayer() == nullptr)
        return nullptr;
    return FindMember(GetMainPlayerId());
}

int CFamilyMainUILogic::GetMyMemberValue()
{
    const IFamilyMember* me = MyMember();
    return me != nullptr ? me->GetColumn8Value() : 0;
}

int CFamilyMainUILogic::GetMyTerritoryContribution()
{
    const IFamilyMember* me = MyMember();
    return me != nullptr ? me->GetTerritoryContribution() : 0;
}
