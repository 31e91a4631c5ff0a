/*
 * Supplies the default boot hook that the fixture's Boot runs after Engine::Init.
 */
#include "FrameworkTestSupport.h"

#include "game/framework/FrameworkStandIns.h"

namespace framework_test {

void FrameworkFixture::BootGame() { game::RegisterFrameworkStandIns(); }

}  // namespace framework_test
