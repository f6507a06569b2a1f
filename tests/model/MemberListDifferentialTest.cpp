// The family data module keeps its member lists in order by moving only what changed. Here
// it runs random families through random sequences of record intakes, member updates,
// joins, leaves, sort changes and changes made to members from outside, next to a
// reference that does what every change asks for in full: a stable sort of the whole
// member list, the online list filtered from it anew and the office rows built and quoted
// again. After every step both lists and every call the host saw must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "ModelHost.h"
#include "QuotedText.h"
#include "RecordBuilder.h"
#include "model/FamilyMember.h"
#include "model/FamilyOffices.h"
#include "model/MemberOrdering.h"

namespace kinhall::testing {
namespace {

// Kept small so that updates, joins and removals often hit a member that exists. It also bounds
// the indexes of the changes from outside.
constexpr int kIdsInPlay = 24;
constexpr uint64_t kOutsiderId = 0x0000000100000999;  // a local player who is no member

// The steps of a sequence.
struct TakeRecord {
    // Shared, so that copying a step does not copy the record and both runs read the same one.
    std::shared_ptr<FamilyRecord> record;
};
struct UpdateMember {
    FamilyMemberRecord record;
};
struct AddMember {
    FamilyMemberRecord record;
};
struct RemoveMember {
    uint64_t id;
};
// Choosing a column also turns its direction round, so choosing the same one twice is not a
// repeat.
struct ChooseColumn {
    int column;
};
// Changes made through a member's own interface, as the main window does.
struct SetOnlineFromOutside {
    // May lie past the end of the list; the step then does nothing in either family.
    int index;
    uint8_t online;
};
struct SetPositionFromOutside {
    int index;
    unsigned position;
};
// A member given another record, its id too, through its own interface.
struct InitFromOutside {
    int index;
    FamilyMemberRecord record;
};
struct RebuildOnline {};
struct OpenSlots {
    int position;
    uint8_t slots;
};
struct SwitchLocalPlayer {
    uint64_t id;
};
using Step = std::variant<TakeRecord, UpdateMember, AddMember, RemoveMember, ChooseColumn, SetOnlineFromOutside,
                          SetPositionFromOutside, InitFromOutside, RebuildOnline, OpenSlots, SwitchLocalPlayer>;

class Generator {
public:
    explicit Generator(uint32_t seed) : m_random(seed) {}

    std::vector<Step> Sequence(int length)
    {
        // A rebuild comes first, so the later steps usually have members to work on. It counts
        // towards the length.
        std::vector<Step> steps = {TakeRecord {Record(kRebuildMode)}};
        while (static_cast<int>(steps.size()) < length)
            steps.push_back(Next());
        return steps;
    }

private:
    // Gives 0 up to bound - 1; the bound must be above zero. The plain remainder is slightly
    // uneven, which does not matter here.
    int Below(int bound) { return static_cast<int>(m_random() % static_cast<uint32_t>(bound)); }

    // One time in six the local player, otherwise one of 100 to 123.
    uint64_t Id() { return Below(6) == 0 ? kLocalPlayerId : 100 + static_cast<uint64_t>(Below(kIdsInPlay)); }

    // Few distinct values per column, so that equal keys are common.
    FamilyMemberRecord Member(uint64_t id)
    {
        // Short names, and longer ones that share their first bytes, differ only past the
        // first 4, 8 or 16 bytes, or fill the field: the name sort decides by a few bytes
        // and puts runs of equal ones in order by the whole names.
        const char* names[] = {"Ann", "Anna", "Bo", "Cy", "\xb0\xa1", "", "a'b",
                               "member-007", "member-070", "member-07", "Annabel", "Annabelle",
                               "abcdefghijklmnopqrstu", "abcdefghijklmnopqrstv", "abcdefghijklmnopqrst",
                               "abcdefghijklmnopqrstuvwxyz01234", "abcdefghijklmnopqrstuvwxyz01233"};
        FamilyMemberRecord record = MakeMember({.id = id,
                                                .name = names[Below(static_cast<int>(std::size(names)))],
                                                .position = Below(8),
                                                .level = Below(4),
                                                .online = Below(2) == 0,
                                                .contribution = Below(5),
                                                .titleMarks = static_cast<uint16_t>(Below(12))});
        record.gender = static_cast<int8_t>(Below(3));
        record.job = static_cast<int8_t>(Below(3));
        record.mapId.set(Below(3) - 1);
        record.column7.set(static_cast<uint32_t>(Below(3)));
        record.column8.set(static_cast<uint32_t>(Below(3)));
        record.column9.set(Below(2) == 0 ? 0u : 0x80000000u);
        record.column10.set(static_cast<uint16_t>(Below(3)));
        record.column11.set(static_cast<uint16_t>(Below(3)));
        record.column12.set(static_cast<uint32_t>(Below(3)));
        record.column13.set(static_cast<uint16_t>(Below(3)));
        record.column14.set(Below(3) - 1);
        record.column15Time.set(Below(3));
        record.lastOnline.set(static_cast<uint32_t>(Below(3)));
        record.column17.set(static_cast<uint16_t>(Below(3)));
        record.column18 = static_cast<uint8_t>(Below(3));
        record.column19 = static_cast<uint8_t>(Below(3));
        record.warScore.set(Below(3) - 1);
        return record;
    }

    std::shared_ptr<FamilyRecord> Record(uint8_t mode)
    {
        FamilyRecordBuilder builder;
        builder.Mode(mode).Level(1 + Below(4));
        // One record in ten has the family id 0, for which no office rows are sent to the UI.
        if (Below(10) == 0)
            builder.FamilyId(0);
        for (int i = Below(4); i > 0; --i)
            builder.OfficePair(static_cast<uint8_t>(2 + Below(4)), static_cast<uint8_t>(Below(4)));
        // Ids may repeat in a record, as a faulty server may send them.
        for (int i = Below(kIdsInPlay + 4); i > 0; --i)
            builder.Member(Member(Id()));
        return std::shared_ptr<FamilyRecord>(builder.Build());
    }

    Step Next()
    {
        // Twelve of the 21 draws have their own case; the other nine fall to the default, so
        // member updates are the most common step.
        switch (Below(21)) {
        // Two records in three are merges, which update known members in place; the rest rebuild
        // the list.
        case 0: return TakeRecord {Record(Below(3) == 0 ? kRebuildMode : kMergeMode)};
        case 1:
        case 2: return ChooseColumn {1 + Below(kLastSortColumn)};
        case 3: return AddMember {Member(Id())};
        case 4:
        // The id may belong to nobody, so refused removals are covered as well.
        case 5: return RemoveMember {Id()};
        case 6: return SetOnlineFromOutside {Below(kIdsInPlay), static_cast<uint8_t>(Below(2))};
        case 7: return SetPositionFromOutside {Below(kIdsInPlay), static_cast<unsigned>(Below(8))};
        case 8: return RebuildOnline {};
        case 9: return OpenSlots {2 + Below(4), static_cast<uint8_t>(Below(5))};
        case 10: return SwitchLocalPlayer {Below(2) == 0 ? kOutsiderId : kLocalPlayerId};
        // The new id may already belong to another member, which leaves two members with one id.
        case 11: return InitFromOutside {Below(kIdsInPlay), Member(Id())};
        default: return UpdateMember {Member(Id())};
        }
    }

    std::mt19937 m_random;
};

// What the host had seen after one step.
struct Seen {
    std::vector<uint64_t> members;
    std::vector<uint64_t> online;
    Journal calls;
    std::vector<std::string> names;
    bool operator==(const Seen&) const = default;
};

// Puts each call on a line of its own, so that two descriptions can be compared line by line.
std::string Describe(const Seen& seen)
{
    std::string text = "members";
    for (uint64_t id : seen.members)
        text += " " + std::to_string(id);
    text += "\nonline";
    for (uint64_t id : seen.online)
        text += " " + std::to_string(id);
    for (const std::string& call : seen.calls)
        text += "\n" + call;
    for (const std::string& name : seen.names)
        text += "\nname " + name;
    return text;
}

// The host both families run in, one after the other: the modules are single instances.
class Observed {
public:
    Observed()
    {
        // The host keeps pointers into this object, so an Observed has to stay where it was built.
        // RunAll holds it as a local and gives the families a reference.
        host.ui.journal = &m_journal;
        host.tipHost.journal = &m_journal;
    }

    // Hands over everything seen since the last call and starts afresh, so the calls and names in
    // one result belong to one step.
    Seen Take(std::vector<uint64_t> members, std::vector<uint64_t> online)
    {
        Seen seen {std::move(members), std::move(online), std::move(m_journal), {}};
        // After a move the journal is valid but its content is unspecified; this makes sure that
        // it is empty for the next step.
        m_journal.clear();
        for (const RememberedName& name : host.chat.names)
            seen.names.push_back(name.name + " " + std::to_string(name.id));
        host.chat.names.clear();
        return seen;
    }

    ModelHost host;

private:
    Journal m_journal;
};

std::vector<uint64_t> IdsOf(const std::vector<IFamilyMember*>& members)
{
    std::vector<uint64_t> ids;
    for (const IFamilyMember* member : members)
        ids.push_back(member->GetId());
    return ids;
}

// The family as every change asks for it in full.
class ReferenceFamily {
public:
    explicit ReferenceFamily(Observed& observed) : m_observed(observed) {}

    void Apply(const Step& step)
    {
        std::visit([this](const auto& s) { Do(s); }, step);
    }

    Seen Take() { return m_observed.Take(IdsOf(Members()), IdsOf(m_online)); }

private:
    std::vector<IFamilyMember*> Members() const
    {
        std::vector<IFamilyMember*> members;
        for (const auto& member : m_members)
            members.push_back(member.get());
        return members;
    }

    // Read from the host each time. A switch of the local player therefore moves nobody by itself;
    // it shows at the next sort.
    uint64_t LocalId() const { return m_observed.host.localPlayer.roleId; }

    MemberOrder Order() const { return MemberOrder(m_column, m_descending[m_column], LocalId()); }

    // Members with equal keys keep the order they had before, so the outcome depends on the
    // earlier steps too. That history is what the module under test has to reproduce.
    void StableSort(std::vector<IFamilyMember*>& list) const
    {
        const MemberOrder order = Order();
        std::stable_sort(list.begin(), list.end(), [&order](const IFamilyMember* a, const IFamilyMember* b) {
            return order.Before(*a->GetRecord(), *b->GetRecord());
        });
    }

    void SortMembers()
    {
        std::vector<IFamilyMember*> order = Members();
        StableSort(order);
        std::vector<std::unique_ptr<CFamilyMember>> sorted;
        for (IFamilyMember* member : order) {
            // Entries already moved out are null and cannot match a member, so each search finds
            // the one remaining owner. The members themselves do not move in memory, which keeps
            // the pointers in m_online good.
            const auto owned = std::find_if(m_members.begin(), m_members.end(),
                                            [member](const auto& candidate) { return candidate.get() == member; });
            sorted.push_back(std::move(*owned));
        }
        m_members = std::move(sorted);
    }

    void RebuildOnlineList()
    {
        m_online.clear();
        for (IFamilyMember* member : Members())
            if (member->CheckOnline())
                m_online.push_back(member);
        // The filtered list is not always in order already: a change from outside or a switch of
        // the local player leaves the member list unsorted until the next full sort. Ties still
        // follow the member list.
        StableSort(m_online);
    }

    void PushOfficialInfo()
    {
        if (m_record.familyId.get() == 0)
            return;
        const int level = std::max(m_record.familyLevel.get(), 0);
        IGameUI& ui = m_observed.host.ui;
        for (const FamilyOfficialSlot& row : BuildOfficialRows(Members(), level, m_record))
            ui.FireUIEvent(ui_callback::kSetFamilyOfficialInfo, "%d, %d, %d, %d, '%s'", level, row.positionIndex,
                           row.slotIndex, row.state, EscapeQuoted(row.name.c_str()).c_str());
        ui.FireUIEvent(ui_callback::kUpdateMaterialNum, "");
    }

    void MembersChanged()
    {
        // Sorting has to come first, because the online list and the office rows are both built
        // from the member list in its order.
        SortMembers();
        RebuildOnlineList();
        PushOfficialInfo();
    }

    // Ids may repeat, and then the first in list order is meant, so the current sorting decides
    // which of the two gets updated.
    CFamilyMember* Find(uint64_t id) const
    {
        for (const auto& member : m_members)
            if (member->GetId() == id)
                return member.get();
        return nullptr;
    }

    std::unique_ptr<CFamilyMember> Made(const FamilyMemberRecord& record) const
    {
        auto member = std::make_unique<CFamilyMember>();
        // Set before Init, so that the record is read under the current local player. Update does
        // not set it.
        CFamilyMember::SetCachedLocalId(LocalId());
        member->Init(record);
        return member;
    }

    // Returns 0 and makes no calls when the id is unknown; otherwise it does the full sort and
    // push and returns 1. The record intake and AddMember rely on this result to decide whether to
    // make a member.
    int Update(const FamilyMemberRecord& record)
    {
        CFamilyMember* member = Find(MemberIdOf(record));
        if (member == nullptr)
            return 0;
        member->Init(record);
        MembersChanged();
        return 1;
    }

    void Do(const TakeRecord& step)
    {
        m_record = *step.record;
        m_observed.host.ui.FireUIEvent(ui_callback::kSetFamilyUILog, "-1, ''");
        const bool merge = m_record.intakeMode == kMergeMode;
        if (!merge) {
            m_members.clear();
            m_online.clear();
        }
        for (int i = 0; i < m_record.memberCount.get(); ++i) {
            const FamilyMemberRecord& record = m_record.members[i];
            if (merge && Update(record) != 0)
                continue;
            auto member = Made(record);
            if (member->GetId() == LocalId())
                m_members.insert(m_members.begin(), std::move(member));
            else
                m_members.push_back(std::move(member));
        }
        MembersChanged();
    }

    void Do(const UpdateMember& step) { Update(step.record); }

    void Do(const AddMember& step)
    {
        // The name is remembered before it is known whether the member is new, so it is noted for
        // updates through this step too, but not for a plain UpdateMember.
        m_observed.host.chat.RememberName(step.record.name, LowHalf(MemberIdOf(step.record)),
                                          HighHalf(MemberIdOf(step.record)), kRememberNameFlag);
        if (Update(step.record) != 0)
            return;
        // Appended at the back even for the local player, unlike in the record intake; the sort
        // then finds the place.
        m_members.push_back(Made(step.record));
        MembersChanged();
    }

    void Do(const RemoveMember& step)
    {
        const auto found = std::find_if(m_members.begin(), m_members.end(),
                                        [&step](const auto& member) { return member->GetId() == step.id; });
        if (found == m_members.end())
            return;
        // Has to come before the erase below, which destroys the member and would leave its
        // pointer in the online list.
        m_online.erase(std::remove(m_online.begin(), m_online.end(), found->get()), m_online.end());
        m_members.erase(found);
        MembersChanged();
    }

    void Do(const ChooseColumn& step)
    {
        m_column = step.column;
        // Each column remembers its own direction. All start as not descending, so the first
        // choice of a column makes it descending, and coming back to it later turns it round
        // again.
        m_descending[step.column] = !m_descending[step.column];
        SortMembers();
        // The online list is sorted as it stands and not filtered again, so a member whose online
        // state was changed from outside stays in or out until the list is rebuilt. No office rows
        // are sent.
        StableSort(m_online);
    }

    void Do(const SetOnlineFromOutside& step)
    {
        // Only the member changes. Neither list is touched here, so both keep their order until a
        // later step sorts or rebuilds them.
        if (step.index < static_cast<int>(m_members.size()))
            m_members[step.index]->SetOnline(step.online);
    }

    void Do(const SetPositionFromOutside& step)
    {
        if (step.index < static_cast<int>(m_members.size()))
            m_members[step.index]->SetPosition(step.position);
    }

    void Do(const InitFromOutside& step)
    {
        // This can change the id as well as every sort key, and still nothing is sorted here.
        if (step.index < static_cast<int>(m_members.size()))
            m_members[step.index]->Init(step.record);
    }

    void Do(const RebuildOnline&) { RebuildOnlineList(); }

    void Do(const OpenSlots& step)
    {
        // Changes the held copy of the record, so the opened slots last until the next record
        // replaces it.
        OpenOfficeSlots(m_record, step.position, step.slots);
        PushOfficialInfo();
    }

    void Do(const SwitchLocalPlayer& step) { m_observed.host.localPlayer.roleId = step.id; }

    Observed& m_observed;
    FamilyRecord m_record {};
    int m_column = kFirstSortColumn;
    // Indexed by the column number itself, which is why there is one place more than the last
    // column.
    bool m_descending[kLastSortColumn + 1] = {};
    std::vector<std::unique_ptr<CFamilyMember>> m_members;
    // Does not own anything: each pointer belongs to an entry of m_members and has to be dropped
    // before that entry is.
    std::vector<IFamilyMember*> m_online;
};

// The family data module itself.
class RealFamily {
public:
    explicit RealFamily(Observed& observed) : m_observed(observed), m_family(*observed.host.family) {}

    void Apply(const Step& step)
    {
        std::visit([this](const auto& s) { Do(s); }, step);
    }

    // Reads both lists through the public getters, as a user of the module would see them.
    Seen Take()
    {
        std::vector<uint64_t> members;
        for (int i = 0; i < m_family.GetMemberCount(); ++i)
            members.push_back(m_family.GetMemberAt(i)->GetId());
        std::vector<uint64_t> online;
        for (int i = 0; i < m_family.GetOnlineMemberCount(); ++i)
            online.push_back(m_family.GetOnlineMemberAt(i)->GetId());
        return m_observed.Take(std::move(members), std::move(online));
    }

private:
    void Do(const TakeRecord& step) { m_family.SetFamilyRecord(step.record.get()); }
    void Do(const UpdateMember& step) { m_family.UpdateMember(step.record); }
    void Do(const AddMember& step) { m_family.AddMember(step.record); }
    void Do(const RemoveMember& step) { m_family.RemoveMember(LowHalf(step.id), HighHalf(step.id)); }
    void Do(const ChooseColumn& step) { m_family.SetSortColumn(step.column); }
    void Do(const SetOnlineFromOutside& step)
    {
        if (IFamilyMember* member = m_family.GetMemberAt(step.index))
            member->SetOnline(step.online);
    }
    void Do(const SetPositionFromOutside& step)
    {
        if (IFamilyMember* member = m_family.GetMemberAt(step.index))
            member->SetPosition(step.position);
    }
    void Do(const InitFromOutside& step)
    {
        if (IFamilyMember* member = m_family.GetMemberAt(step.index))
            member->Init(step.record);
    }
    void Do(const RebuildOnline&) { m_family.RebuildOnlineList(); }
    void Do(const OpenSlots& step)
    {
        OfficeSlotAnswer answer {};
        answer.position = static_cast<uint8_t>(step.position);
        answer.slotCount.set(static_cast<uint16_t>(step.slots));
        m_family.UpdateOfficialSlots(&answer);
    }
    void Do(const SwitchLocalPlayer& step) { m_observed.host.localPlayer.roleId = step.id; }

    Observed& m_observed;
    IFamily& m_family;
};

template <class Family>
std::vector<Seen> RunAll(const std::vector<Step>& steps)
{
    // A new host for each run, so both families start from the same state. It is declared before
    // the family, which holds a reference to it, and so outlives it.
    Observed observed;
    Family family(observed);
    std::vector<Seen> seen;
    for (const Step& step : steps) {
        family.Apply(step);
        // Taken after each step and not only at the end, so that a wrong order which a later sort
        // would repair is still noticed.
        seen.push_back(family.Take());
    }
    return seen;
}

TEST(MemberListDifferential, EveryStepShowsWhatAFullSortShows)
{
    constexpr uint32_t kSequences = 150;
    // 150 sequences of 80 steps put each family through 12,000 steps.
    constexpr int kSteps = 80;
    for (uint32_t seed = 1; seed <= kSequences; ++seed) {
        const std::vector<Step> steps = Generator(seed).Sequence(kSteps);
        const std::vector<Seen> expected = RunAll<ReferenceFamily>(steps);
        const std::vector<Seen> seen = RunAll<RealFamily>(steps);
        for (size_t i = 0; i < steps.size(); ++i) {
            if (seen[i] == expected[i])
                continue;
            // The kind is the position in the Step variant, counted from 0: 0 is a record intake,
            // 3 a removal.
            ADD_FAILURE() << "sequence " << seed << ", step " << i << " (kind " << steps[i].index() << ")\nexpected:\n"
                          << Describe(expected[i]) << "\nseen:\n"
                          << Describe(seen[i]);
            // Stops at the first difference, because the steps after it start from states that
            // already differ and would only add noise.
            return;
        }
    }
}

}  // namespace
}  // namespace kinhall::testing
