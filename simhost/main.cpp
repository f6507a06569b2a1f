// kinhall-host: loads the library like the game client and runs a Lua scenario against it.
//
//   kinhall-host [--trace] [--library PATH] SCENARIO.lua
//   kinhall-host --help
//
// A scenario that returns ends the program with 0; a Lua error ends it with 1 and the
// message on standard error; a program that cannot start (usage, no scenario file it can
// read, no library) ends with 2.
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <variant>

#include <lua.hpp>

#include "ScenarioApi.h"
#include "SharedLibrary.h"
#include "SimHost.h"

namespace {

constexpr int kScenarioPassed = 0;
constexpr int kScenarioFailed = 1;
constexpr int kCannotRun = 2;

constexpr char kUsage[] =
    "usage: kinhall-host [--trace] [--library PATH] SCENARIO.lua\n"
    "       kinhall-host --help\n"
    "Runs a Lua scenario against the Kinhall library in the simulated game client.\n"
    "  --trace         print every record as it happens\n"
    "  --library PATH  load this build of the library (a bare file name: from the current folder)\n"
    "Exit status: 0 the scenario returned, 1 it raised an error, 2 the program could not start.\n";

struct Options {
    bool help = false;
    bool trace = false;
    std::string library = KINHALL_LIBRARY_PATH;
    std::string scenario;
};

// The dynamic loader would search the system's folders for a bare file name; a user who
// names the library that way means the one in the current folder.
std::string LibraryPath(const std::string& given)
{
#ifdef _WIN32
    constexpr char kCurrentFolder[] = ".\\";
#else
    constexpr char kCurrentFolder[] = "./";
#endif
    if (given.find_first_of("/\\") != std::string::npos)
        return given;
    return kCurrentFolder + given;
}

// The options, or what is wrong with the command line.
std::variant<Options, std::string> ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" && argc == 2)
            options.help = true;
        else if (argument == "--help")
            return std::string("--help goes alone");
        else if (argument == "--trace")
            options.trace = true;
        else if (argument == "--library" && i + 1 < argc)
            options.library = LibraryPath(argv[++i]);
        else if (argument == "--library")
            return std::string("--library needs a path");
        else if (argument[0] == '-')
            return "unknown option " + argument;
        else if (!options.scenario.empty())
            return "one scenario at a time, not " + options.scenario + " and " + argument;
        else
            options.scenario = argument;
    }
    if (options.scenario.empty() && !options.help)
        return std::string("no scenario given");
    return options;
}

int AddTraceback(lua_State* state)
{
    const char* message = lua_tostring(state, 1);
    lua_getglobal(state, "debug");
    lua_getfield(state, -1, "traceback");
    lua_pushstring(state, message != nullptr ? message : "(error object is not a text)");
    lua_pushinteger(state, 2);
    lua_call(state, 2, 1);
    return 1;
}

// A scenario finds the Lua files beside it with require, wherever it is run from.
void SearchScenarioFolderFirst(lua_State* state, const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    lua_getglobal(state, "package");
    lua_getfield(state, -1, "path");
    const char* searched = lua_tostring(state, -1);
    const std::string extended = folder + "/?.lua;" + (searched != nullptr ? searched : "");
    lua_pop(state, 1);
    lua_pushlstring(state, extended.data(), extended.size());
    lua_setfield(state, -2, "path");
    lua_pop(state, 1);
}

// Runs the scenario file; the error message when it raised one.
std::optional<std::string> RunScenario(lua_State* state, const std::string& path)
{
    SearchScenarioFolderFirst(state, path);
    lua_pushcfunction(state, AddTraceback);
    if (luaL_loadfile(state, path.c_str()) != 0 || lua_pcall(state, 0, 0, -2) != 0) {
        const char* message = lua_tostring(state, -1);
        std::string error = message != nullptr ? message : "error";
        lua_pop(state, 2);
        return error;
    }
    lua_pop(state, 1);
    return std::nullopt;
}

// A folder opens as a file on some systems and only fails when read, so the scenario is
// read from before it counts as there.
bool Readable(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    file.peek();
    return file.is_open() && !file.bad();
}

int Run(const Options& options)
{
    if (!Readable(options.scenario)) {
        std::fprintf(stderr, "kinhall-host: cannot open the scenario %s\n", options.scenario.c_str());
        return kCannotRun;
    }
    const simhost::SharedLibrary library(options.library);
    if (!library.Loaded()) {
        std::fprintf(stderr, "kinhall-host: %s\n", library.Error().c_str());
        return kCannotRun;
    }
    std::string missing;
    const std::optional<simhost::FactoryTable> factories = simhost::ResolveFactories(library, missing);
    if (!factories) {
        std::fprintf(stderr, "kinhall-host: the library exports no %s\n", missing.c_str());
        return kCannotRun;
    }

    // Ends before the library is unloaded: the modules' code lives there.
    simhost::SimHost host(*factories);
    simhost::InstallScenarioApi(host);
    if (options.trace)
        host.SetRecordObserver([](const simhost::Record& record) {
            std::printf("trace: %s\n", simhost::DescribeRecord(record).c_str());
        });

    std::optional<std::string> error = RunScenario(host.Lua(), options.scenario);
    // A scenario that does not shut down is shut down here, and what fails then counts.
    host.Shutdown();
    if (std::optional<std::string> late = host.Errors().Take())
        error = error ? *error + "\n" + *late : *late;
    std::fflush(stdout);
    if (error) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return kScenarioFailed;
    }
    return kScenarioPassed;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::variant<Options, std::string> parsed = ParseOptions(argc, argv);
    if (const std::string* problem = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "kinhall-host: %s\n%s", problem->c_str(), kUsage);
        return kCannotRun;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.help) {
        std::fputs(kUsage, stdout);
        return kScenarioPassed;
    }
    return Run(options);
}
