// The platform layer against the real system: Win32 under wine, POSIX natively.
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#ifdef _WIN32
#include <windows.h>
#undef DeleteFile
#else
#include <stdlib.h>
#endif

namespace {

namespace fs = std::filesystem;
namespace platform = kinhall::platform;

// A name of its own in the temporary folder, so that test runs side by side do not meet.
fs::path ScratchFile(const std::string& name)
{
    return fs::temp_directory_path() / ("kinhall-" + std::to_string(std::random_device {}()) + "-" + name);
}

void WriteFile(const fs::path& path, const std::string& contents)
{
    // The stream is a temporary, so the file is closed when this statement ends and callers can
    // read or delete it at once. Binary mode keeps "\n" from becoming two bytes on Windows.
    std::ofstream(path, std::ios::binary) << contents;
}

TEST(PlatformFlag, ExchangeStoresTheValueAndGivesTheOldOne)
{
    struct Case {
        long before;
        long stored;
    };
    // Covers setting a clear flag, setting one that is already set, and clearing it. In the middle
    // case the old value 1 is what tells the caller that the flag was taken.
    for (const Case c : {Case {0, 1}, Case {1, 1}, Case {1, 0}}) {
        volatile long flag = c.before;
        EXPECT_EQ(platform::ExchangeFlag(&flag, c.stored), c.before);
        EXPECT_EQ(flag, c.stored);
    }
}

TEST(PlatformFiles, DeleteRemovesAFileAndReportsAMissingOne)
{
    const fs::path path = ScratchFile("delete.log");
    WriteFile(path, "x");
    ASSERT_TRUE(fs::exists(path));

    EXPECT_TRUE(platform::DeleteFile(path.string().c_str()));
    EXPECT_FALSE(fs::exists(path));
    // The same path again, now with no file behind it, is the failing case.
    EXPECT_FALSE(platform::DeleteFile(path.string().c_str()));
}

TEST(PlatformTime, NowIsTheLocalCalendarDate)
{
    const auto today = [] {
        const std::time_t now = std::time(nullptr);
        const std::tm local = *std::localtime(&now);
        return std::to_string(local.tm_year + 1900) + "-" + std::to_string(local.tm_mon + 1) + "-" +
               std::to_string(local.tm_mday);
    };
    // The date is taken on both sides of the call because midnight may fall in between. If Now
    // runs just after it, the result equals the later date and not the earlier one.
    const std::string before = today();
    const platform::LocalDateTime now = platform::Now();
    const std::string after = today();

    const std::string date = std::to_string(now.year) + "-" + std::to_string(now.month) + "-" + std::to_string(now.day);
    EXPECT_TRUE(date == before || date == after) << date;
    EXPECT_LE(now.hour, 23);
    EXPECT_LE(now.minute, 59);
    // 60 leaves room for a leap second, which the C calendar time allows.
    EXPECT_LE(now.second, 60);
    EXPECT_LE(now.millisecond, 999);
}

// One key in the profile the platform layer reads, removed again at the end.
class ProfileKey {
public:
    // On Windows the key goes into the user's real profile. Elsewhere a WIN.INI is written to a
    // scratch folder and KINHALL_PROFILE_DIR points there, so the object must outlive the reads
    // that depend on it.
    ProfileKey(const char* section, const char* key, const char* value) : m_section(section), m_key(key)
    {
#ifdef _WIN32
        WriteProfileStringA(section, key, value);
#else
        // Opening an output stream does not create missing folders, so this has to come before the
        // write.
        fs::create_directories(m_folder);
        WriteFile(m_folder / "WIN.INI", std::string("[") + section + "]\n" + key + "=" + value + "\n");
        setenv("KINHALL_PROFILE_DIR", m_folder.c_str(), 1);
#endif
    }
    ~ProfileKey()
    {
#ifdef _WIN32
        // A null value makes Windows delete the key rather than store an empty one.
        WriteProfileStringA(m_section.c_str(), m_key.c_str(), nullptr);
#else
        unsetenv("KINHALL_PROFILE_DIR");
        fs::remove_all(m_folder);
#endif
    }
    // A copy would remove the key or the folder while the first object still needs it.
    ProfileKey(const ProfileKey&) = delete;
    ProfileKey& operator=(const ProfileKey&) = delete;

private:
    std::string m_section;
    std::string m_key;
#ifndef _WIN32
    fs::path m_folder = ScratchFile("profile");
#endif
};

TEST(PlatformProfile, ReadsTheKeyOfItsSectionAndFallsBackOtherwise)
{
    const ProfileKey key("KinhallTest", "Probe", "1");

    // The stored "1" differs from the fallback "0", so the result shows which of the two was
    // returned.
    EXPECT_EQ(platform::ReadProfileString("KinhallTest", "Probe", "0"), "1");
    EXPECT_EQ(platform::ReadProfileString("KinhallTest", "Other", "0"), "0");
    EXPECT_EQ(platform::ReadProfileString("KinhallOther", "Probe", "0"), "0");
}

TEST(PlatformLibraries, NoEntryPointWithoutALibrary)
{
    EXPECT_EQ(platform::FindEntryPoint(nullptr, "MAPILogon"), nullptr);
}

#ifdef _WIN32
TEST(PlatformLibraries, LoadsOnlyFromTheSystemFolder)
{
    void* kernel = platform::LoadSystemLibrary("kernel32.dll");
    ASSERT_NE(kernel, nullptr);
    EXPECT_NE(platform::FindEntryPoint(kernel, "GetTickCount"), nullptr);
    EXPECT_EQ(platform::FindEntryPoint(kernel, "NoSuchEntryPoint"), nullptr);

    // A loadable module beside the program, where a plain LoadLibrary looks first.
    const fs::path beside = fs::path(platform::OwnExecutablePath()).parent_path() / "kinhall-beside.dll";
    // A copy left by an earlier run would make copy_file fail, as it does not overwrite by
    // default.
    fs::remove(beside);
    fs::copy_file(platform::OwnExecutablePath(), beside);
    EXPECT_EQ(platform::LoadSystemLibrary("kinhall-beside.dll"), nullptr);
    // The plain load succeeds on the same file, so the null result above comes from where the
    // platform layer looks and not from a file that cannot be loaded.
    HMODULE found = LoadLibraryA("kinhall-beside.dll");
    EXPECT_NE(found, nullptr);
    // Windows does not delete a module that is still loaded, so it is released before the file is
    // removed.
    FreeLibrary(found);
    fs::remove(beside);
}
#else
TEST(PlatformLibraries, LoadsNoLibraryOffWindows)
{
    // This library is present on common Linux systems, so null here does not simply mean that the
    // file was not found.
    EXPECT_EQ(platform::LoadSystemLibrary("libc.so.6"), nullptr);
}
#endif

TEST(PlatformProgram, OwnPathNamesThisTestProgram)
{
    // stem drops the ".exe" of the Windows build, so one name fits both platforms.
    EXPECT_EQ(fs::path(platform::OwnExecutablePath()).stem(), "test_platform");
}

}  // namespace
