#include "MapiMailer.h"

#include "platform/Platform.h"

namespace kinhall {

namespace {
constexpr char kMailLibrary[] = "MAPI32.dll";
constexpr char kMailClientName[] = "outlook";
}  // namespace

bool MapiMailer::MailClientPresent()
{
    // The key is read into room for one character and its terminator: only its first
    // character decides.
    const std::string value = platform::ReadProfileString("MAIL", "MAPI", "0").substr(0, 1);
    return value != "0";
}

MapiMailer::MapiMailer(int32_t first) : m_first(first)
{
    if (!MailClientPresent())
        return;
    void* library = platform::LoadSystemLibrary(kMailLibrary);
    for (int i = 0; i < kEntryPoints; ++i)
        m_entryPoints[static_cast<size_t>(i)] = platform::FindEntryPoint(library, kEntryPointNames[i]);
    m_ready = 1;
    m_texts[kClientText] = kMailClientName;
}

}  // namespace kinhall
