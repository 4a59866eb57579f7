/*
 * Checks that a broken contract ends the process with a message naming source file, line and
 * reason. Each death check runs its statement in a child process and matches what it prints to the
 * error stream, so the test itself goes on afterwards.
 */
#include "engine/core/Verify.h"

#include "engine/core/Platform.h"
#include "engine/scene/Ref.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

// The checks hold in release builds too (this suite runs in every preset).
class VerifyDeathTest : public ::testing::Test {
  protected:
    // This style starts the test binary anew for each death check instead of just forking, which
    // holds up when other threads are running.
    VerifyDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(VerifyDeathTest, ABrokenContractStopsWithOneLineNamingThePlace) {
    EXPECT_DEATH(PARTIDA_VERIFY(1 + 1 == 3, "arithmetic"),
                 "^tests/engine/VerifyTest.cpp:[0-9]+: contract broken: arithmetic\n$");
    // Needs a process without a platform, so no harness may be created in this test.
    EXPECT_DEATH(Platform::Current(), "^engine/core/Platform.cpp:[0-9]+: contract broken: "
                                      "Platform::Current\\(\\) with no platform installed\n$");
}

TEST_F(VerifyDeathTest, TheSceneTreesContractsAreChecked) {
    SceneHarness ui(HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES "/layouts"));
    Element& root = ui.GetScene().Root();
    Element& child = ui.GetScene().CreateElement("Child", root);
    EXPECT_DEATH(root.Child(1),
                 "engine/scene/Element.h:[0-9]+: contract broken: Child\\(1\\) of 1 children");
    EXPECT_DEATH(child.ComponentAt(0), "contract broken: ComponentAt\\(0\\) of 0 components");

    Ref<Element> ref(child);
    EXPECT_EQ(&*ref, &child);
    // The Ref does not keep the element alive: destroying the child empties it, and the next read
    // stops the process.
    child.Destroy();
    EXPECT_DEATH(ref->Name(), "engine/scene/Ref.h:[0-9]+: contract broken: a Ref read while empty");
    EXPECT_DEATH(*Ref<Label>(), "a Ref read while empty");
}

} // namespace
} // namespace partida
