/*
 * Creates both folders before setting the variables that take their paths, as the members'
 * declaration order demands.
 */
#include "support/TempHome.h"

namespace vdtest {

TempHome::TempHome() : TempHome("vdtest-") {}

TempHome::TempHome(const std::string& prefix)
    : home_(prefix), tmp_(prefix), homeEnv_("HOME", home_.path().string()), tmpEnv_("TMPDIR", tmp_.path().string()),
      rootEnv_("VDXROOT", {})
{
}

} // namespace vdtest
