/*
 * Turns the member list and the record's office pairs into the rows of the office list.
 * BuildOfficialRows sorts the holders by office, then adds vacant and locked slots up to what the
 * family level allows. OfficeRowTexts keeps those rows with their names escaped for the scripts
 * and reuses the escaped names from one build to the next. The per-office tables here share one
 * index, the position counted from the leader's, so they must keep the same order and length.
 */
#include "model/FamilyOffices.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "QuotedText.h"
#include "Scramble.h"
#include "model/FamilyMember.h"
#include "texts/GbkTexts.h"

namespace {

// Turned into text once, when the library is loaded.
const std::array<const char*, kLastPosition + 1> kPositionNames = {
    UNSCRAMBLED(gbk::kPositionMember),  UNSCRAMBLED(gbk::kPositionElite),    UNSCRAMBLED(gbk::kPositionLeader),
    UNSCRAMBLED(gbk::kPositionSubLeader), UNSCRAMBLED(gbk::kPositionElder),  UNSCRAMBLED(gbk::kPositionSteward),
    UNSCRAMBLED(gbk::kPositionGuardian), UNSCRAMBLED(gbk::kPositionApprentice),
};

using OfficeCounts = std::array<int, kOfficePositions>;

// The most slots the list shows per office position; families from level 3 on have more.
constexpr int kLargeFamilyLevel = 3;
constexpr OfficeCounts kSmallFamilyCapacity = {1, 1, 1, 4};
// Example: the second office shows one slot below level 3 and two from level 3 on.
constexpr OfficeCounts kLargeFamilyCapacity = {1, 2, 4, 8};

constexpr const char* kPositionIcons[kOfficePositions] = {"/P056", "/P057", "/P058", "/P059"};
constexpr char kTitleMarkIcon[] = "/P060";

// Only valid for a position that passed IsOfficePosition; any other would index outside the
// tables.
int OfficeIndex(int position) { return position - kPositionLeader; }

// The server's count may exceed the array, so every loop over the pairs uses this capped one.
int UsedOfficePairs(const FamilyRecord& record) { return std::min<int>(record.officePairCount, kMaxOfficePairs); }

// A position named by two pairs takes the later count; one without a pair has none open.
OfficeCounts OpenedSlots(const FamilyRecord& record)
{
    OfficeCounts opened {};
    for (int i = 0; i < UsedOfficePairs(record); ++i) {
        const OfficeSlotPair& pair = record.officePairs[i];
        if (IsOfficePosition(pair.position))
            opened[OfficeIndex(pair.position)] = pair.slots;
    }
    return opened;
}

// One title-mark icon from 5 marks on, two from 10, three from 20.
constexpr uint16_t kMarksPerIcon[] = {5, 10, 20};

// Counts the thresholds reached: 4 marks give 0 icons, 12 give 2, and 20 or more give 3.
int TitleMarkIcons(uint16_t titleMarkCount)
{
    int icons = 0;
    for (uint16_t threshold : kMarksPerIcon)
        icons += titleMarkCount >= threshold ? 1 : 0;
    return icons;
}

// The length is bounded by the record's name field, so a name that fills it without a terminator
// is not read beyond its end.
std::string NameOf(const IFamilyMember& member)
{
    const char* name = member.GetName();
    return std::string(name, strnlen(name, sizeof FamilyMemberRecord::name));
}

}  // namespace

const char* FamilyPositionName(int position)
{
    // kLastPosition itself is valid, as the table has one entry more than that number.
    if (position < 0 || position > kLastPosition)
        return "";
    return kPositionNames[position];
}

// Slot numbers restart at 0 in each office. Example: the fourth office of a level 3 family with 5
// opened slots and 3 holders gets slots 0 to 2 occupied, 3 and 4 vacant, 5 first locked, 6 and 7
// locked.
std::vector<FamilyOfficialSlot> BuildOfficialRows(const std::vector<IFamilyMember*>& members, int familyLevel,
                                                  const FamilyRecord& record)
{
    std::array<std::vector<const IFamilyMember*>, kOfficePositions> holders;
    // Holders of one office keep the order of the member list, which decides their slot numbers.
    for (const IFamilyMember* member : members)
        if (member != nullptr && IsOfficePosition(member->GetPosition()))
            holders[OfficeIndex(member->GetPosition())].push_back(member);

    const OfficeCounts opened = OpenedSlots(record);
    const OfficeCounts& capacity = familyLevel >= kLargeFamilyLevel ? kLargeFamilyCapacity : kSmallFamilyCapacity;
    std::vector<FamilyOfficialSlot> rows;
    for (int office = 0; office < kOfficePositions; ++office) {
        int slot = 0;
        for (const IFamilyMember* holder : holders[office])
            rows.push_back({office, slot++, kSlotOccupied, NameOf(*holder)});
        const int held = static_cast<int>(holders[office].size());
        // With more holders than opened slots the difference is negative; it is held at 0 and
        // every holder still gets a row.
        const int vacant = std::max(opened[office] - held, 0);
        for (int i = 0; i < vacant; ++i)
            rows.push_back({office, slot++, kSlotVacant, {}});
        // Capacity only adds locked rows and never cuts others: 5 opened slots where 4 are the
        // capacity give five rows and none locked.
        const int locked = std::max(capacity[office] - (held + vacant), 0);
        for (int i = 0; i < locked; ++i)
            rows.push_back({office, slot++, i == 0 ? kSlotFirstLocked : kSlotLocked, {}});
    }
    return rows;
}

void OfficeRowTexts::Build(const std::vector<IFamilyMember*>& members, uint64_t membersRevision, int familyLevel,
                           const FamilyRecord& record)
{
    std::vector<Row> rows;
    for (FamilyOfficialSlot& slot : BuildOfficialRows(members, familyLevel, record)) {
        // A name already in the previous rows brings its escaped text along, so only new names are
        // escaped. The old rows must stay untouched until the loop ends.
        const auto quoted = std::find_if(m_rows.begin(), m_rows.end(),
                                         [&slot](const Row& row) { return row.slot.name == slot.name; });
        // Must come before the slot is moved into the new row, since the move may leave its name
        // empty.
        std::string quotedName = quoted != m_rows.end() ? quoted->quotedName : kinhall::EscapeQuoted(slot.name.c_str());
        rows.push_back({std::move(slot), std::move(quotedName)});
    }
    m_rows = std::move(rows);
    // The inputs are stored along with the rows, so they describe the build these rows came from.
    m_membersRevision = membersRevision;
    m_familyLevel = familyLevel;
    m_officePairCount = record.officePairCount;
    m_officePairs = PairsOf(record);
    m_built = true;
}

// A position without a pair in use leaves the record as it was; no pair is added.
void OpenOfficeSlots(FamilyRecord& record, int position, uint8_t slots)
{
    for (int i = 0; i < UsedOfficePairs(record); ++i) {
        if (record.officePairs[i].position == position) {
            record.officePairs[i].slots = slots;
            return;
        }
    }
}

// Example: a leader with 12 marks gets "/P056/P060/P060"; a plain member with 4 marks gets an
// empty text.
std::string TitleIcons(int position, uint16_t titleMarkCount)
{
    std::string icons;
    if (IsOfficePosition(position))
        icons += kPositionIcons[OfficeIndex(position)];
    for (int i = TitleMarkIcons(titleMarkCount); i > 0; --i)
        icons += kTitleMarkIcon;
    return icons;
}
