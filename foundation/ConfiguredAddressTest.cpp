/*
 * Sends a table of addresses through ConfiguredAddress::Open, with a recorder in the browser's
 * place, and checks what was opened and what was logged.
 */
#include "foundation/ConfiguredAddress.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/services/Services.h"

namespace starcue {
namespace {

class ConfiguredAddressTest : public engine::testing::EngineTest {};

TEST_F(ConfiguredAddressTest, OnlyAbsoluteHttpsAddressesReachTheBrowserAndRefusalsAreLogged) {
    // Installed before the first Open, so the addresses are only noted down.
    auto& opener = engine::Services::SetUrlOpener(std::make_unique<engine::RecordingUrlOpener>());
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://privacy.corvanelab.example/policy", true},
        {"HTTPS://chat.corvanelab.example/invite", true},
        {"http://privacy.corvanelab.example/policy", false},
        {"https://", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;end", false},
        {"//corvanelab.example/policy", false},
        {"https://corvanelab.example/a b", false},
        {"", false},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(ConfiguredAddress::Open(c.url), c.opened) << c.url;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.opened ? 0 : 1) << c.url;
    }
    // Accepted addresses arrive in order, with their spelling unchanged.
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://privacy.corvanelab.example/policy",
                                                        "HTTPS://chat.corvanelab.example/invite"}));
}

}  // namespace
}  // namespace starcue
