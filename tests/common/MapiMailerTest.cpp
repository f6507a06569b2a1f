// Off Windows the mail-client probe reads the profile named by KINHALL_PROFILE_DIR; on
// Windows the profile is the system's, which the platform tests cover.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MapiMailer.h"
#include "TempFolder.h"
#include "support/Environment.h"

#ifndef _WIN32
namespace kinhall::testing {
namespace {

TEST(MapiMailer, IsReadyOnlyWhenTheProfileNamesAMailClient)
{
    struct Case {
        const char* description;
        std::optional<std::string> profile;  // WIN.INI, none when absent
        bool ready;
    };
    const Case cases[] = {
        {"MAPI=1", "[Mail]\r\nMAPI=1\r\n", true},
        {"MAPI=1 after other sections", "[fonts]\nMAPI=0\n[MAIL]\nCMC=1\nmapi = 1\n", true},
        {"MAPI=2", "[MAIL]\nMAPI=2\n", true},  // anything but "0" names a client
        {"MAPI=0", "[MAIL]\nMAPI=0\n", false},
        {"key missing", "[MAIL]\nCMC=1\n", false},
        {"key in another section", "[Windows]\nMAPI=1\n", false},
        {"no profile file", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        TempFolder folder;
        if (c.profile)
            folder.Write("WIN.INI", *c.profile);
        const ScopedEnvironment profile("KINHALL_PROFILE_DIR", folder.Path().string().c_str());

        const MapiMailer mailer(0);
        EXPECT_EQ(mailer.Ready(), c.ready);
        for (int i = 0; i < MapiMailer::kTexts; ++i)
            EXPECT_EQ(mailer.Text(i), c.ready && i == MapiMailer::kClientText ? "outlook" : "") << "text " << i;
        // There is no mail library to load here, so no entry point is ever found.
        for (int i = 0; i < MapiMailer::kEntryPoints; ++i)
            EXPECT_EQ(mailer.EntryPoint(i), nullptr) << MapiMailer::kEntryPointNames[i];
    }
}

}  // namespace
}  // namespace kinhall::testing
#endif
