/*
 * Runs the same monkey command against three starting points: a plain launch, the middle save and
 * the late save.
 */
#include "support/Play.h"

namespace vallum {
namespace {

using Monkey = Play;

TEST_F(Monkey, CannotBreakANewGame) {
    Launch();
    Run("monkey 1500");
}

TEST_F(Monkey, CannotBreakAMiddleGame) {
    Start("middle");
    Run("monkey 1500");
}

TEST_F(Monkey, CannotBreakALateGame) {
    Start("late");
    Run("monkey 1500");
}

}  // namespace
}  // namespace vallum
