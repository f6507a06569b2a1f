// Positions, the office list and the title marks of the family.
//
// Positions 2..5 hold offices. Each has a number of office slots that grows with the
// family level and with the slots the family has opened; the office list shows every
// slot of the four positions, holders first, then opened vacant slots, then locked ones.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "protocol/FamilyRecords.h"

class IFamilyMember;

// The position byte of a member, 0..7.
enum FamilyPosition : int {
    kPositionLeader = 2,
    kPositionSubLeader = 3,
    kPositionElder = 4,
    kPositionSteward = 5,
};
inline constexpr int kLastPosition = 7;
inline constexpr int kOfficePositions = 4;  // positions 2..5, office index 0..3

enum OfficialSlotState : int32_t {
    kSlotOccupied = 1,
    kSlotVacant = 2,     // opened, no holder
    kSlotFirstLocked = 3,
    kSlotLocked = 4,     // every locked slot after the first
};

struct FamilyOfficialSlot {
    int32_t positionIndex;  // 0..3 for positions 2..5
    int32_t slotIndex;
    int32_t state;          // OfficialSlotState
    std::string name;       // the holder's name for an occupied slot, else empty
};

// Whether members of the position hold an office (positions 2..5).
constexpr bool IsOfficePosition(int position) { return position >= kPositionLeader && position <= kPositionSteward; }

// The title of a position; the empty text outside 0..7.
const char* FamilyPositionName(int position);

// The office rows of the members (in list order) for a family of that level with the
// record's opened-slot pairs.
std::vector<FamilyOfficialSlot> BuildOfficialRows(const std::vector<IFamilyMember*>& members, int familyLevel,
                                                  const FamilyRecord& record);

// The office rows with the holders' names as quoted script arguments, as last sent to
// the UI scripts. They are built again only when what they are built from changed: the
// members (by their list's revision), the family level or the opened slots; a holder's
// name that was quoted before is not quoted again.
class OfficeRowTexts {
public:
    struct Row {
        FamilyOfficialSlot slot;
        std::string quotedName;
    };

    const std::vector<Row>& Rows(const std::vector<IFamilyMember*>& members, uint64_t membersRevision,
                                 int familyLevel, const FamilyRecord& record)
    {
        if (!BuiltFrom(membersRevision, familyLevel, record))
            Build(members, membersRevision, familyLevel, record);
        return m_rows;
    }

private:
    // The opened-slot pairs as one word, the unused ones with them: a change of those
    // only builds the same rows again.
    static uint64_t PairsOf(const FamilyRecord& record)
    {
        static_assert(sizeof record.officePairs == sizeof(uint64_t));
        uint64_t pairs = 0;
        std::memcpy(&pairs, record.officePairs, sizeof pairs);
        return pairs;
    }

    bool BuiltFrom(uint64_t membersRevision, int familyLevel, const FamilyRecord& record) const
    {
        return m_built && membersRevision == m_membersRevision && familyLevel == m_familyLevel &&
               record.officePairCount == m_officePairCount && PairsOf(record) == m_officePairs;
    }
    void Build(const std::vector<IFamilyMember*>& members, uint64_t membersRevision, int familyLevel,
               const FamilyRecord& record);

    bool m_built = false;
    uint64_t m_membersRevision = 0;
    int m_familyLevel = 0;
    uint8_t m_officePairCount = 0;
    uint64_t m_officePairs = 0;
    std::vector<Row> m_rows;
};

// Gives the opened-slot count to the first used pair of that position, when there is one.
void OpenOfficeSlots(FamilyRecord& record, int position, uint8_t slots);

// The picture codes of a member's position and title-mark count.
std::string TitleIcons(int position, uint16_t titleMarkCount);
