// The one report a UI logic makes about a partner module it did not find.
#pragma once

class IKernel;

namespace kinhall {

// One line on the kernel's logger naming the source file and line of the look-up;
// nothing without a kernel or a logger.
void LogMissingPartner(IKernel* kernel, const char* sourceFile, int line);

// The same line for any condition the module does not handle.
void LogAssertion(IKernel* kernel, const char* sourceFile, int line);

}  // namespace kinhall
