// The family UI events: the commands of the family windows' scripts, host event
// (2600, 1301), as the UI-event publisher raises them on every listener. A UI logic
// derives from TFamilyUIEventHelper<IFamilyUIEvent> and overrides what it handles.
// Texts are valid only during the call and may be null.
#pragma once

#include <cstdint>

#include "protocol/EventPublisher.h"

// The command types the scripts send (the event's first parameter).
namespace family_ui_command {

inline constexpr int kCreateFamily = 7001;
inline constexpr int kRefreshFamily = 7002;
inline constexpr int kSelectMemberList = 7003;
inline constexpr int kSortMembers = 7004;
inline constexpr int kLeaveFamily = 7005;
inline constexpr int kKickMember = 7006;
inline constexpr int kAppointMember = 7007;
inline constexpr int kInvitePlayer = 7008;
inline constexpr int kAcceptInvitation = 7009;
inline constexpr int kRefuseInvitation = 7010;
inline constexpr int kNotify = 7011;
inline constexpr int kSelectExtraColumn = 7012;
inline constexpr int kSetNotice = 7013;
inline constexpr int kSetDeclaration = 7014;
inline constexpr int kApplyJoinFamilyWithText = 7015;
// 7016 to 7019 are sent by the scripts but mean nothing here.
inline constexpr int kSortFamilyList = 7020;
inline constexpr int kFamilyList = 7021;  // number 0: show all families, else open the list
inline constexpr int kApplyJoinFamily = 7022;
inline constexpr int kCancelFamilyApplication = 7023;
inline constexpr int kSearchFamily = 7024;

}  // namespace family_ui_command

// Operations keep this order: it is the slot order of the interface.
class IFamilyUIEvent : public IEvent {
public:
    virtual void OnCreateFamily(int kind, const char* name) = 0;
    virtual void OnRefreshFamily() = 0;
    virtual void OnFamilyUINotify() = 0;
    virtual void OnSelectMemberList(int which) = 0;
    virtual void OnSortMembers(int column) = 0;
    virtual void OnLeaveFamily() = 0;
    virtual void OnKickMember(uint32_t idLo, uint32_t idHi) = 0;
    virtual void OnAppointMember(uint32_t idLo, uint32_t idHi, int position) = 0;
    virtual void OnInvitePlayer(uint32_t idLo, uint32_t idHi) = 0;
    virtual void OnAcceptInvitation() = 0;
    virtual void OnRefuseInvitation() = 0;
    virtual void OnSetNotice(const char* text) = 0;
    virtual void OnSetDeclaration(const char* text) = 0;
    virtual void OnOpenFamilyList() = 0;
    virtual void OnShowAllFamilies() = 0;
    virtual void OnSortFamilyList(int column) = 0;
    virtual void OnSelectExtraColumn(int column) = 0;
    virtual void OnApplyJoinFamily() = 0;
    virtual void OnApplyJoinFamilyWithText(const char* text) = 0;
    virtual void OnCancelFamilyApplication() = 0;
    virtual void OnSearchFamily(const char* text) = 0;

protected:
    ~IFamilyUIEvent() = default;
};

// Every family UI event with an empty body.
template <class Event, int kEnabled = 1>
class TFamilyUIEventHelper : public Event {
public:
    int IsEnabled() override { return kEnabled; }
    void OnCreateFamily(int, const char*) override {}
    void OnRefreshFamily() override {}
    void OnFamilyUINotify() override {}
    void OnSelectMemberList(int) override {}
    void OnSortMembers(int) override {}
    void OnLeaveFamily() override {}
    void OnKickMember(uint32_t, uint32_t) override {}
    void OnAppointMember(uint32_t, uint32_t, int) override {}
    void OnInvitePlayer(uint32_t, uint32_t) override {}
    void OnAcceptInvitation() override {}
    void OnRefuseInvitation() override {}
    void OnSetNotice(const char*) override {}
    void OnSetDeclaration(const char*) override {}
    void OnOpenFamilyList() override {}
    void OnShowAllFamilies() override {}
    void OnSortFamilyList(int) override {}
    void OnSelectExtraColumn(int) override {}
    void OnApplyJoinFamily() override {}
    void OnApplyJoinFamilyWithText(const char*) override {}
    void OnCancelFamilyApplication() override {}
    void OnSearchFamily(const char*) override {}

protected:
    ~TFamilyUIEventHelper() = default;
};
