/*
 * Runs a table of version pairs through the comparison that decides whether a current version
 * meets a minimum, with three possible outcomes: new enough, too old, or no answer.
 */
#include "game/remote/UpdateController.h"

#include <gtest/gtest.h>
#include <vector>

namespace partida {
namespace {

TEST(UpdateController, ComparesVersionsComponentByComponent) {
    struct Case {
        const char* current;
        const char* min;
        // An optional that holds false still counts as true in a condition, so a caller has to
        // look at the value as well as its presence.
        std::optional<bool> upToDate;
    };
    // The first component that differs decides: 1.4.2 against 1.5 ends at 4 below 5. Two to four
    // components are accepted, and one malformed component on either side leaves the pair without
    // an answer.
    const std::vector<Case> cases = {
        {"1.4.2", "1.4.2", true},
        {"1.4.2", "1.5", false},
        {"1.4", "1.4.0", false}, // a missing build counts below 0
        {"1.4.0", "1.4", true},
        {"1.10.0", "1.9.0", true}, // numbers, not text
        {"1.9.0", "1.10.0", false},
        {"2.0", "0.0.0", true},
        {"1.2.3.4", "0.0.0", true},
        {"1.2.3.4", "1.2.3.5", false},
        {"1.2.3", "1.2.3.0", false},
        {" 1 . +4 .\t2 ", "1.4.2", true}, // white space and plus signs around components
        {"2147483647.0", "2147483646.9", true},
        // Not versions: the check then ends without an answer.
        {"1.4.2", "1.5-beta", std::nullopt},
        {"1.5-beta", "1.4", std::nullopt},
        {"1", "0.0", std::nullopt},
        {"1.2.3.4.5", "0.0", std::nullopt},
        {"1..2", "0.0", std::nullopt},
        {"1.2.", "0.0", std::nullopt},
        {"", "0.0", std::nullopt},
        {"1.-2", "0.0", std::nullopt},
        {"1.+-2", "0.0", std::nullopt},
        {"1.+ 2", "0.0", std::nullopt},
        {"1.2 3", "0.0", std::nullopt},
        {"2147483648.0", "0.0", std::nullopt}, // beyond 2^31 - 1
        {"1.99999999999999999999", "0.0", std::nullopt},
        {"1.0x10", "0.0", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpdateController::IsVersionGreaterOrEqual(c.current, c.min), c.upToDate)
            << c.current << " vs " << c.min;
    }
}

} // namespace
} // namespace partida
