// The mail-client probe: when the Windows profile names a mail client, the mail library
// is loaded and its entry points are looked up. Nothing in the library sends mail.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kinhall {

class MapiMailer {
public:
    static constexpr const char* kEntryPointNames[] = {
        "MAPIAddress",  "MAPIDetails",     "MAPIFindNext",      "MAPIFreeBuffer", "MAPILogoff",  "MAPILogon",
        "MAPIReadMail", "MAPIResolveName", "MAPISendDocuments", "MAPISendMail",   "MAPISaveMail"};
    static constexpr int kEntryPoints = 11;
    static constexpr int kTexts = 7;
    static constexpr int kClientText = 5;

    explicit MapiMailer(int32_t first);

    // True when the profile's "MAIL"/"MAPI" key is present and not "0".
    static bool MailClientPresent();

    bool Ready() const { return m_ready != 0; }
    void* EntryPoint(int index) const { return m_entryPoints[static_cast<size_t>(index)]; }
    const std::string& Text(int index) const { return m_texts[static_cast<size_t>(index)]; }

private:
    uint8_t m_ready = 0;
    std::array<void*, kEntryPoints> m_entryPoints {};
    [[maybe_unused]] int32_t m_first;
    [[maybe_unused]] int32_t m_second = 0;
    std::array<std::string, kTexts> m_texts;
};

}  // namespace kinhall
