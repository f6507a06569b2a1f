// A fuzz target run by hand keeps its findings (crash-*, leak-*, timeout-*, ...) under the
// build tree, as scripts/fuzz does, rather than in whatever folder it was started from:
// unless the command line names an -artifact_prefix of its own, one is added before
// libFuzzer reads its flags. KINHALL_FUZZ_ARTIFACT_PREFIX is set by fuzz/CMakeLists.txt.
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr char kPrefixFlag[] = "-artifact_prefix=";

bool NamesAPrefix(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kPrefixFlag, sizeof kPrefixFlag - 1) == 0)
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (NamesAPrefix(*argc, *argv))
        return 0;
    const std::filesystem::path prefix(KINHALL_FUZZ_ARTIFACT_PREFIX);
    std::error_code ignored;
    std::filesystem::create_directories(prefix.parent_path(), ignored);
    // libFuzzer keeps reading the arguments after this returns: they live to the end.
    static std::string flag = kPrefixFlag + prefix.string();
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    // Right after the program's name, so that no -ignore_remaining_args=1 passes it over.
    arguments.insert(arguments.begin() + 1, flag.data());
    arguments.push_back(nullptr);
    *argc += 1;
    *argv = arguments.data();
    return 0;
}
