/*
 * Writes an assertion line with source file and line number to the kernel's logger; both functions
 * share one body, so a missing partner is logged in the same form as any other assertion.
 */
#include "frame/MissingPartner.h"

#include "kernel.h"

namespace kinhall {

namespace {
constexpr char kLogChannel[] = "VellmoorLog";
constexpr char kLogFormat[] = "Assert File:%s Line:%d";
}  // namespace

void LogMissingPartner(IKernel* kernel, const char* sourceFile, int line) { LogAssertion(kernel, sourceFile, line); }

void LogAssertion(IKernel* kernel, const char* sourceFile, int line)
{
    ILogger* logger = kernel != nullptr ? kernel->GetLogger() : nullptr;
    if (logger != nullptr)
        logger->Log(kLogChannel, kLogFormat, sourceFile, line);
}

}  // namespace kinhall
