// Builds the family requests and sends them to the game server.
#pragma once

#include <cstdint>
#include <string>

#include "frame/Module.h"
#include "protocol/FamilyEvents.h"
#include "protocol/FamilyRequest.h"

class INetwork;
class IRelay;
class ISync;

// Every operation returns 0 when it refuses its arguments (nothing is sent), otherwise 1
// when the request went out and 0 when it did not. The relay requests (SetMemberPosition,
// LeaveFamily, KickMember, ChangeFamilyName) return what the relay answered. 64-bit ids
// are passed as their low and high halves.
class IFamilyProtocolHandler : public IModule {
public:
    // Kind 1 to 3; the name must fit 31 bytes.
    virtual int CreateFamily(const char* name, int kind) = 0;
    virtual int InvitePlayer(uint32_t idLow, uint32_t idHigh) = 0;
    // a to d: the first 16 bytes of the invitation received.
    virtual int AcceptInvitation(uint32_t a, uint32_t b, uint32_t c, uint32_t d) = 0;
    virtual int RefuseInvitation(uint32_t a, uint32_t b, uint32_t c, uint32_t d) = 0;
    // Sub-operation 1 asks for the whole family record, 2 for the member list; the server
    // is asked for nothing else.
    virtual int RequestFamilyData(uint8_t part) = 0;
    virtual int RequestFamilyRecord() = 0;
    virtual int RequestMemberList() = 0;
    virtual int RequestFamilyExtraInfo() = 0;
    // Position 0 to 7; 0 removes the member from the family.
    virtual int SetMemberPosition(uint32_t idLow, uint32_t idHigh, int position) = 0;
    virtual int LeaveFamily() = 0;
    virtual int KickMember(uint32_t idLow, uint32_t idHigh) = 0;
    // Notice and declaration: at most 360 bytes.
    virtual int SetNotice(const char* text) = 0;
    virtual int SetDeclaration(const char* text) = 0;
    virtual int RequestFamilyList() = 0;
    // The requests about a listed family or an applicant refuse an id of 0.
    virtual int RequestFamilyDetail(uint32_t idLow, uint32_t idHigh) = 0;
    virtual int ApplyJoinFamily(uint32_t idLow, uint32_t idHigh) = 0;
    // The text: at most 40 bytes.
    virtual int ApplyJoinFamilyWithText(uint32_t idLow, uint32_t idHigh, const char* text) = 0;
    virtual int CancelFamilyApplication(uint32_t idLow, uint32_t idHigh) = 0;
    virtual int AcceptApplicant(uint32_t idLow, uint32_t idHigh) = 0;
    virtual int RefuseApplicant(uint32_t idLow, uint32_t idHigh) = 0;
    virtual int EnterTerritory(uint32_t idLow, uint32_t idHigh, uint32_t value) = 0;
    virtual int SetFamilySettingPair(uint8_t a, uint8_t b) = 0;
    virtual int AnswerQuestion(uint32_t questionId, uint32_t answer) = 0;
    virtual int RequestToAnswer() = 0;
    virtual int SetFamilySetting(uint8_t value) = 0;
    virtual int RequestDineInfo() = 0;
    virtual int SendDineChoice(uint32_t value) = 0;
    // 0 to 255 dishes.
    virtual int SelectDineDishes(int count, const uint32_t* dishes) = 0;
    virtual int AnswerGuess(uint8_t roundKey, uint8_t answer) = 0;
    virtual int SetDineTime(FamilyDineTime time) = 0;
    // 0 to kMaxCommitItems entries.
    virtual int CommitDineStuff(const CommitItem* items, int count, uint32_t context, uint32_t kind) = 0;
    virtual int CommitMaterial(const CommitItem* items, int count, uint32_t context, uint32_t kind) = 0;
    virtual int ExchangeMaterial(uint32_t a, uint32_t b, uint32_t c) = 0;
    virtual int SetTalkRoomId(uint32_t room) = 0;
    virtual int StartItemUpgrade(uint32_t item) = 0;
    virtual int RequestUpgradeData() = 0;
    virtual int StartHallUpgrade() = 0;
    virtual int RequestFriendValues() = 0;
    virtual int CancelUpgrade(uint32_t item) = 0;
    virtual int RequestMaterialSum() = 0;
    virtual int RequestWageInfo() = 0;
    virtual int SetWageSetting(uint8_t value) = 0;
    virtual int ExchangeJade(uint32_t amount) = 0;
    virtual int RequestClaimableWage() = 0;
    virtual int GiveFlower(uint32_t idLow, uint32_t idHigh) = 0;
    // At most 47 bytes, sent as they are.
    virtual int SetStarSpeech(const char* text) = 0;
    virtual int DrawStarPortrait() = 0;
    virtual int RequestFamilyLamp(uint8_t subOperation) = 0;
    virtual int AddMemberUpperLimit(uint16_t count) = 0;
    // The name must fit 31 bytes.
    virtual int ChangeFamilyName(const std::string& name) = 0;
    // Kind 1, 2 or 3: a slot of position 3, 4 or 5.
    virtual int AddOfficialSlot(int kind) = 0;
    virtual ~IFamilyProtocolHandler() = default;
};

class CFamilyProtocolHandler final : public kinhall::Module<CFamilyProtocolHandler, IFamilyProtocolHandler>,
    public CUtility,
    public CLogHelper {
public:
    int CreateFamily(const char* name, int kind) override;
    int InvitePlayer(uint32_t idLow, uint32_t idHigh) override;
    int AcceptInvitation(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override;
    int RefuseInvitation(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override;
    int RequestFamilyData(uint8_t part) override;
    int RequestFamilyRecord() override;
    int RequestMemberList() override;
    int RequestFamilyExtraInfo() override;
    int SetMemberPosition(uint32_t idLow, uint32_t idHigh, int position) override;
    int LeaveFamily() override;
    int KickMember(uint32_t idLow, uint32_t idHigh) override;
    int SetNotice(const char* text) override;
    int SetDeclaration(const char* text) override;
    int RequestFamilyList() override;
    int RequestFamilyDetail(uint32_t idLow, uint32_t idHigh) override;
    int ApplyJoinFamily(uint32_t idLow, uint32_t idHigh) override;
    int ApplyJoinFamilyWithText(uint32_t idLow, uint32_t idHigh, const char* text) override;
    int CancelFamilyApplication(uint32_t idLow, uint32_t idHigh) override;
    int AcceptApplicant(uint32_t idLow, uint32_t idHigh) override;
    int RefuseApplicant(uint32_t idLow, uint32_t idHigh) override;
    int EnterTerritory(uint32_t idLow, uint32_t idHigh, uint32_t value) override;
    int SetFamilySettingPair(uint8_t a, uint8_t b) override;
    int AnswerQuestion(uint32_t questionId, uint32_t answer) override;
    int RequestToAnswer() override;
    int SetFamilySetting(uint8_t value) override;
    int RequestDineInfo() override;
    int SendDineChoice(uint32_t value) override;
    int SelectDineDishes(int count, const uint32_t* dishes) override;
    int AnswerGuess(uint8_t roundKey, uint8_t answer) override;
    int SetDineTime(FamilyDineTime time) override;
    int CommitDineStuff(const CommitItem* items, int count, uint32_t context, uint32_t kind) override;
    int CommitMaterial(const CommitItem* items, int count, uint32_t context, uint32_t kind) override;
    int ExchangeMaterial(uint32_t a, uint32_t b, uint32_t c) override;
    int SetTalkRoomId(uint32_t room) override;
    int StartItemUpgrade(uint32_t item) override;
    int RequestUpgradeData() override;
    int StartHallUpgrade() override;
    int RequestFriendValues() override;
    int CancelUpgrade(uint32_t item) override;
    int RequestMaterialSum() override;
    int RequestWageInfo() override;
    int SetWageSetting(uint8_t value) override;
    int ExchangeJade(uint32_t amount) override;
    int RequestClaimableWage() override;
    int GiveFlower(uint32_t idLow, uint32_t idHigh) override;
    int SetStarSpeech(const char* text) override;
    int DrawStarPortrait() override;
    int RequestFamilyLamp(uint8_t subOperation) override;
    int AddMemberUpperLimit(uint16_t count) override;
    int ChangeFamilyName(const std::string& name) override;
    int AddOfficialSlot(int kind) override;

private:
    int OnModulesReady(SystemEvent* event);
    int OnConnected(SystemEvent* event);

    // The one road to the network module; 1 when the record was taken.
    int Send(FamilyProtocol protocol, const void* record);
    int Send(const FamilyRequest& request) { return Send(FamilyProtocol::kFamily, &request); }
    // The relay's own answer, or 0 without a relay.
    int SendAlongRoute(FamilyProtocolRoute route, const FamilyRequest& request);

    int SendText(FamilyRequestCode code, const char* text, size_t fieldSize);
    int SendApplication(FamilyRequestCode code, uint32_t idLow, uint32_t idHigh);
    int SendInvitationAnswer(uint32_t a, uint32_t b, uint32_t c, uint32_t d, FamilyAnswer answer);
    int SendApplicantAnswer(uint32_t idLow, uint32_t idHigh, FamilyAnswer answer);
    int SendItemCommit(uint8_t target, const CommitItem* items, int count, uint32_t context, uint32_t kind);
    int SendCode(FamilyRequestCode code);
    int SendCodeWithZero(FamilyRequestCode code);
    int SendCodeWithU32(FamilyRequestCode code, uint32_t value);
    int SendCodeWithU8(FamilyRequestCode code, uint8_t value);

    INetwork* m_network = nullptr;
    ISync* m_sync = nullptr;
    IRelay* m_relay = nullptr;

public:
    static constexpr EventMapEntry<CFamilyProtocolHandler> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyProtocolHandler::OnModulesReady},
        {host_events::kConnected, &CFamilyProtocolHandler::OnConnected},
        {},
    };
};
