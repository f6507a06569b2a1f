// The family list window and applying to a family.
//
// The class spreads over two files by concern: FamilyListUILogic.cpp (partners,
// registration, list pages, sorting, searching, drawing), _Apply.cpp (the selection, the
// detail texts and the applications).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/UILogic.h"
#include "ui/list/ListedFamily.h"

class IActorMgr;
class IDisplay;
class IFamilyMainUILogic;
class IFamilyProtocolHandler;
class IGameUI;
class ILuaTableHelper;
class IRemindSystem;
class ITimer;
struct CellDraw;
struct ListRowClicked;
struct lua_State;

// The virtual destructor lets an object be destroyed through a pointer to this interface.
class IFamilyListUILogic : public IModule {
public:
    virtual ~IFamilyListUILogic() = default;
};

class CFamilyListUILogic final : public kinhall::UILogic<CFamilyListUILogic, IFamilyListUILogic> {
public:
    // UI commands
    void OnOpenFamilyList() override;
    void OnShowAllFamilies() override;
    void OnSortFamilyList(int column) override;
    void OnSearchFamily(const char* text) override;
    void OnApplyJoinFamily() override;
    void OnApplyJoinFamilyWithText(const char* text) override;
    void OnCancelFamilyApplication() override;

    // Replies
    void OnFamilyListResult(const FamilyListMessage* message) override;
    void OnFamilyDetailResult(const FamilyDetail* detail) override;
    void OnFamilyApplyAnswer(const ApplyAnswerMessage* message) override;
    void OnApplyJoinFamilyResult(const ApplyResultMessage* message) override;
    void OnApplyJoinFamilyWithTextResult(const ApplyResultMessage* message) override;
    void OnApplyJoinFamilyFailed(int result) override;

private:
    using Self = CFamilyListUILogic;

    // The last click in a list, as the host reported it.
    struct Selection {
        // No click yet is recognised by this 0: it differs from the family list's control id, so
        // IsShownRow fails although row 0 may exist.
        int32_t controlId = 0;
        int32_t rowIndex = 0;
        int32_t further[2] = {};
    };

    // Script functions
    int GetSelectedFamilyInfo(lua_State* state);
    int GetFamilyListState(lua_State* state);
    int SetFamilySearchText(lua_State* state);
    int GetFamilySearchText(lua_State* state);
    int LoadSampleFamilyList(lua_State* state);

    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);

    void Register();
    void RefreshFamilyListUI();
    void RefreshFamilyDetailUI();
    void ShowApplyTextWindow();
    void ShowTip(int textId);
    void ApplyPendingSearch();
    void TakeListPage(const FamilyListMessage& message);
    // The family list control's two hooks, drawing a row and clicking one, with their parts.
    int DrawFamilyRow(const CellDraw& record);
    void DrawJoinCell(const CellDraw& record, const kinhall::ListedFamily& row);
    void DrawCell(const CellDraw& record, int cellX, int width, const char* text);
    int OnFamilyRowClicked(const ListRowClicked& record);

    bool IsShownRow(int32_t controlId, int32_t rowIndex) const;
    const kinhall::ListedFamily& ShownFamily(int32_t rowIndex) const;
    void ShowAllFamilies();
    // The selected row of the shown list; null without a valid selection.
    const kinhall::ListedFamily* SelectedRow() const;
    uint64_t SelectedFamilyId() const;
    bool IsInFamily() const;
    bool HasApplied(uint64_t id) const;
    void ForgetApplication(uint64_t id);

    // Looked up in OnModulesReady and not owned. A module may be missing, so code that uses one
    // tests it or relies on a caller that did.
    ITimer* m_clock = nullptr;
    IGameUI* m_gameUI = nullptr;
    ILuaTableHelper* m_tableHelper = nullptr;
    IDisplay* m_display = nullptr;
    IActorMgr* m_actorMgr = nullptr;
    IRemindSystem* m_tipHost = nullptr;
    IFamilyMainUILogic* m_mainLogic = nullptr;
    IFamilyProtocolHandler* m_protocol = nullptr;

    std::vector<kinhall::ListedFamily> m_allFamilies;
    // The shown list as places in m_allFamilies: showing, searching and sorting move no rows.
    std::vector<uint32_t> m_shownFamilies;
    // Detail texts by family id, kept when the selection moves on. Id 0 is not stored, so looking
    // up "no family" finds nothing.
    std::map<uint64_t, std::string> m_details;
    Selection m_selection;
    // Families the player has applied to. An accepted list page replaces them; replies in between
    // add one, remove one or clear them.
    std::vector<uint64_t> m_appliedFamilies;
    // Clock value of the last list request sent by OnOpenFamilyList, 0 before the first. Requests
    // made after application replies do not touch it.
    uint32_t m_lastListRequest = 0;
    // Set by script and emptied when the search runs or all families are shown.
    std::string m_pendingSearch;

public:
    // Start-up and shutdown are the two host events handled here; further rows go before the empty
    // last entry.
    static constexpr EventMapEntry<CFamilyListUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyListUILogic::OnModulesReady},
        {host_events::kShutdown, &CFamilyListUILogic::OnShutdown},
        {},
    };
};
