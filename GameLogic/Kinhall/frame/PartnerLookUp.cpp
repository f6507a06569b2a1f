/*
 * Runs partner look-ups: a row picks its manager, then its stored function fills the slot or takes
 * the owner's step.
 */
#include "frame/PartnerLookUp.h"

#include "frame/MissingPartner.h"

namespace kinhall {

void PartnerLookUp::Take(IKernel* kernel, IModuleManager* given) const
{
    IModuleManager* manager = given;
    if (m_asked == AskedManager::KernelAnew)
        manager = kernel != nullptr ? kernel->GetModuleManager() : nullptr;
    // Runs with a null manager too, so that a slot still holding an old partner is set to null.
    const bool found = m_run(m_target, manager, m_name);
    if (!found && m_missing.sourceFile != nullptr)
        LogMissingPartner(kernel, m_missing.sourceFile, m_missing.line);
}

void TakePartners(IKernel* kernel, IModuleManager* manager, std::span<const PartnerLookUp> rows)
{
    for (const PartnerLookUp& row : rows)
        row.Take(kernel, manager);
}

}  // namespace kinhall
