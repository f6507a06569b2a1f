/*
 * Receives one host event per family window command, reads its three parameters as a command type,
 * a number and a text, and raises the matching operation on the registered listeners. The switch
 * in OnFamilyUIEvent decides the operation; the three commands that name a player take a detour
 * through RaiseMemberCommand, which must first turn the text into a 64-bit id. The listener list
 * is the only state used here, so listeners have to be added before a command arrives to see it.
 */
#include "protocol/FamilyUIEventPublisher.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>

#include "protocol/FamilyRecords.h"

namespace {

using Event = IFamilyUIEvent;
namespace command = family_ui_command;

constexpr int kShowAllFamilies = 0;

// The scripts write member and player ids as unsigned decimal ("8589934593" is the id
// 0x0000000200000001). Anything else, a trailing character or an overflow included, is no
// id: a member must never be kicked, appointed or invited by a half-read id.
std::optional<uint64_t> ParseId(const char* text)
{
    // Checked before strlen, which must not be given null; the scripts' text may be missing.
    if (text == nullptr)
        return std::nullopt;
    const char* end = text + std::strlen(text);
    uint64_t id = 0;
    const auto [stop, error] = std::from_chars(text, end, id);
    // Both tests are needed: "12x" parses without an error but stops at the x, while
    // 18446744073709551616 consumes every digit and reports overflow. An empty text, a sign or a
    // leading space fails as an error. "0" passes as id 0.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return id;
}

}  // namespace

int CFamilyUIEventPublisher::AddListener(IFamilyUIEvent* listener, int tag)
{
    return m_listeners.AddListener(listener, tag);
}

void CFamilyUIEventPublisher::RemoveListener(IFamilyUIEvent* listener) { m_listeners.RemoveListener(listener); }

int CFamilyUIEventPublisher::OnFamilyUIEvent(SystemEvent* event)
{
    if (event == nullptr)
        return 0;
    const int type = static_cast<int>(event->param1);
    const int number = static_cast<int>(event->param2);
    // Only a pointer into the event, not a copy, so a listener that needs the text later must copy
    // it.
    const char* text = reinterpret_cast<const char*>(event->param3);

    switch (type) {
    case command::kCreateFamily: m_listeners.Publish(&Event::OnCreateFamily, number, text); break;
    case command::kRefreshFamily: m_listeners.Publish(&Event::OnRefreshFamily); break;
    case command::kSelectMemberList: m_listeners.Publish(&Event::OnSelectMemberList, number); break;
    case command::kSortMembers: m_listeners.Publish(&Event::OnSortMembers, number); break;
    case command::kLeaveFamily: m_listeners.Publish(&Event::OnLeaveFamily); break;
    case command::kKickMember:
    case command::kAppointMember:
    // For these three the text holds the id; number is used by the appointment alone, as the
    // position.
    case command::kInvitePlayer: RaiseMemberCommand(type, number, text); break;
    case command::kAcceptInvitation: m_listeners.Publish(&Event::OnAcceptInvitation); break;
    case command::kRefuseInvitation: m_listeners.Publish(&Event::OnRefuseInvitation); break;
    case command::kNotify: m_listeners.Publish(&Event::OnFamilyUINotify); break;
    case command::kSelectExtraColumn: m_listeners.Publish(&Event::OnSelectExtraColumn, number); break;
    case command::kSetNotice: m_listeners.Publish(&Event::OnSetNotice, text); break;
    case command::kSetDeclaration: m_listeners.Publish(&Event::OnSetDeclaration, text); break;
    case command::kApplyJoinFamilyWithText: m_listeners.Publish(&Event::OnApplyJoinFamilyWithText, text); break;
    case command::kSortFamilyList: m_listeners.Publish(&Event::OnSortFamilyList, number); break;
    case command::kFamilyList:
        // Number 0 raises OnShowAllFamilies; 1, -1 or another value raises OnOpenFamilyList.
        m_listeners.Publish(number == kShowAllFamilies ? &Event::OnShowAllFamilies : &Event::OnOpenFamilyList);
        break;
    case command::kApplyJoinFamily: m_listeners.Publish(&Event::OnApplyJoinFamily); break;
    case command::kCancelFamilyApplication: m_listeners.Publish(&Event::OnCancelFamilyApplication); break;
    case command::kSearchFamily: m_listeners.Publish(&Event::OnSearchFamily, text); break;
    default: break;
    }
    return 0;
}

void CFamilyUIEventPublisher::RaiseMemberCommand(int type, int number, const char* text)
{
    const std::optional<uint64_t> id = ParseId(text);
    // Without a valid id the command is dropped silently and no listener hears of it.
    if (!id)
        return;
    // Listeners take the id as two 32-bit halves, low first: "8589934593" arrives as 1, 2. The
    // final else stands for the invitation, so a further command routed here needs its own branch.
    if (type == command::kKickMember)
        m_listeners.Publish(&Event::OnKickMember, LowHalf(*id), HighHalf(*id));
    else if (type == command::kAppointMember)
        m_listeners.Publish(&Event::OnAppointMember, LowHalf(*id), HighHalf(*id), number);
    else
        m_listeners.Publish(&Event::OnInvitePlayer, LowHalf(*id), HighHalf(*id));
}
