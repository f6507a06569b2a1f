// The library partners a window's logic talks to, as doubles for the windows' test hosts:
// a protocol module that writes each request into the journal, and a stand-in main logic
// that hands out the family data module.
#pragma once

#include <initializer_list>
#include <string>

#include "ByteStream.h"
#include "protocol/FamilyProtocolHandler.h"
#include "support/CallJournal.h"
#include "support/NeutralHost.h"
#include "ui/main/FamilyMainUILogic.h"

namespace kinhall::testing {

// Every request the logic hands over, as a journal line of the operation's name and
// arguments; `result` is what each operation answers.
class JournalProtocol : public NeutralModule<IFamilyProtocolHandler>, public Journaled {
public:
    int result = 1;

    int CreateFamily(const char*, int kind) override { return Request("CreateFamily", {kind}); }
    int InvitePlayer(uint32_t lo, uint32_t hi) override { return Request("InvitePlayer", {lo, hi}); }
    int AcceptInvitation(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override
    {
        return Request("AcceptInvitation", {a, b, c, d});
    }
    int RefuseInvitation(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override
    {
        return Request("RefuseInvitation", {a, b, c, d});
    }
    int RequestFamilyData(uint8_t part) override { return Request("RequestFamilyData", {part}); }
    int RequestFamilyRecord() override { return Request("RequestFamilyRecord", {}); }
    int RequestMemberList() override { return Request("RequestMemberList", {}); }
    int RequestFamilyExtraInfo() override { return Request("RequestFamilyExtraInfo", {}); }
    int SetMemberPosition(uint32_t lo, uint32_t hi, int position) override
    {
        return Request("SetMemberPosition", {lo, hi, position});
    }
    int LeaveFamily() override { return Request("LeaveFamily", {}); }
    int KickMember(uint32_t lo, uint32_t hi) override { return Request("KickMember", {lo, hi}); }
    int SetNotice(const char* text) override { return TextRequest("SetNotice", text); }
    int SetDeclaration(const char* text) override { return TextRequest("SetDeclaration", text); }
    int RequestFamilyList() override { return Request("RequestFamilyList", {}); }
    int RequestFamilyDetail(uint32_t lo, uint32_t hi) override { return Request("RequestFamilyDetail", {lo, hi}); }
    int ApplyJoinFamily(uint32_t lo, uint32_t hi) override { return Request("ApplyJoinFamily", {lo, hi}); }
    int ApplyJoinFamilyWithText(uint32_t lo, uint32_t hi, const char*) override
    {
        return Request("ApplyJoinFamilyWithText", {lo, hi});
    }
    int CancelFamilyApplication(uint32_t lo, uint32_t hi) override
    {
        return Request("CancelFamilyApplication", {lo, hi});
    }
    int AcceptApplicant(uint32_t lo, uint32_t hi) override { return Request("AcceptApplicant", {lo, hi}); }
    int RefuseApplicant(uint32_t lo, uint32_t hi) override { return Request("RefuseApplicant", {lo, hi}); }
    int EnterTerritory(uint32_t lo, uint32_t hi, uint32_t value) override
    {
        return Request("EnterTerritory", {lo, hi, value});
    }
    int SetFamilySettingPair(uint8_t a, uint8_t b) override { return Request("SetFamilySettingPair", {a, b}); }
    int AnswerQuestion(uint32_t question, uint32_t answer) override
    {
        return Request("AnswerQuestion", {question, answer});
    }
    int RequestToAnswer() override { return Request("RequestToAnswer", {}); }
    int SetFamilySetting(uint8_t value) override { return Request("SetFamilySetting", {value}); }
    int RequestDineInfo() override { return Request("RequestDineInfo", {}); }
    int SendDineChoice(uint32_t value) override { return Request("SendDineChoice", {value}); }
    int SelectDineDishes(int count, const uint32_t*) override { return Request("SelectDineDishes", {count}); }
    int AnswerGuess(uint8_t key, uint8_t answer) override { return Request("AnswerGuess", {key, answer}); }
    int SetDineTime(FamilyDineTime) override { return Request("SetDineTime", {}); }
    int CommitDineStuff(const CommitItem*, int count, uint32_t, uint32_t) override
    {
        return Request("CommitDineStuff", {count});
    }
    int CommitMaterial(const CommitItem*, int count, uint32_t, uint32_t) override
    {
        return Request("CommitMaterial", {count});
    }
    int ExchangeMaterial(uint32_t a, uint32_t b, uint32_t c) override { return Request("ExchangeMaterial", {a, b, c}); }
    int SetTalkRoomId(uint32_t room) override { return Request("SetTalkRoomId", {room}); }
    int StartItemUpgrade(uint32_t item) override { return Request("StartItemUpgrade", {item}); }
    int RequestUpgradeData() override { return Request("RequestUpgradeData", {}); }
    int StartHallUpgrade() override { return Request("StartHallUpgrade", {}); }
    int RequestFriendValues() override { return Request("RequestFriendValues", {}); }
    int CancelUpgrade(uint32_t item) override { return Request("CancelUpgrade", {item}); }
    int RequestMaterialSum() override { return Request("RequestMaterialSum", {}); }
    int RequestWageInfo() override { return Request("RequestWageInfo", {}); }
    int SetWageSetting(uint8_t value) override { return Request("SetWageSetting", {value}); }
    int ExchangeJade(uint32_t amount) override { return Request("ExchangeJade", {amount}); }
    int RequestClaimableWage() override { return Request("RequestClaimableWage", {}); }
    int GiveFlower(uint32_t lo, uint32_t hi) override { return Request("GiveFlower", {lo, hi}); }
    int SetStarSpeech(const char* text) override { return TextRequest("SetStarSpeech", text); }
    int DrawStarPortrait() override { return Request("DrawStarPortrait", {}); }
    int RequestFamilyLamp(uint8_t sub) override { return Request("RequestFamilyLamp", {sub}); }
    int AddMemberUpperLimit(uint16_t count) override { return Request("AddMemberUpperLimit", {count}); }
    int ChangeFamilyName(const std::string& name) override { return TextRequest("ChangeFamilyName", name.c_str()); }
    int AddOfficialSlot(int kind) override { return Request("AddOfficialSlot", {kind}); }

private:
    int Request(const char* operation, std::initializer_list<long long> arguments)
    {
        Note(operation + Words(arguments));
        return result;
    }
    int TextRequest(const char* operation, const char* text)
    {
        Note(std::string(operation) + " " + (text ? text : "(null)"));
        return result;
    }
};

// Formats a log as "log <event code>".
class FamilyHandingMainLogic : public NeutralModule<IFamilyMainUILogicEx> {
public:
    IFamily* GetFamily() override { return family; }
    void PostNoticeToChat() override {}
    int GetMyMemberValue() override { return 0; }
    int GetMyTerritoryContribution() override { return 0; }
    const char* FormatFamilyLog(const FamilyLogEntry* entry) override
    {
        text = "log " + std::to_string(static_cast<int16_t>(entry->wEvent.get()));
        return text.c_str();
    }

    IFamily* family = nullptr;
    std::string text;
};

}  // namespace kinhall::testing
