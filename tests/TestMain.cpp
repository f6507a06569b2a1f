// The main of every test program.
//
// Under Windows GoogleTest gives each thread that uses one of its thread-locals a watcher
// thread, which waits for that thread to end. The first test of a program starts the
// main thread's watcher, and in a program that runs one short test (CTest runs each test
// in a process of its own) the process can end while the watcher is still starting. Wine
// kills a thread in that state with a signal whose handler finds no thread block yet, and
// the whole process dies of a segmentation fault after every test has passed. So the
// watcher is started here, before any test, and the program goes on only once the thread
// has attached to the program: from then on it is an ordinary waiting thread, which
// process exit ends cleanly.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <cstdio>

namespace {

HANDLE g_threadAttached = nullptr;

void NTAPI NoteThreadAttach(PVOID, DWORD reason, PVOID)
{
    if (reason == DLL_THREAD_ATTACH && g_threadAttached != nullptr)
        SetEvent(g_threadAttached);
}

}  // namespace

// Called by the loader in every new thread once the thread is set up, before it runs.
extern "C" __attribute__((section(".CRT$XLY"), used)) const PIMAGE_TLS_CALLBACK kinhall_test_thread_attach =
    NoteThreadAttach;

namespace {

// Reaching the current thread's result reporter makes GoogleTest start the watcher.
bool StartGoogleTestWatcher()
{
    g_threadAttached = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (g_threadAttached == nullptr)
        return false;
    {
        testing::TestPartResultArray ignored;
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &ignored);
    }
    constexpr DWORD kStartTimeoutMs = 60'000;
    const bool attached = WaitForSingleObject(g_threadAttached, kStartTimeoutMs) == WAIT_OBJECT_0;
    CloseHandle(g_threadAttached);
    g_threadAttached = nullptr;
    return attached;
}

}  // namespace
#endif

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
#ifdef _WIN32
    if (!StartGoogleTestWatcher()) {
        std::fputs("GoogleTest's watcher thread did not start\n", stderr);
        return 1;
    }
#endif
    return RUN_ALL_TESTS();
}
