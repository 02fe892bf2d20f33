#include "support/TempHome.h"

namespace vdtest {

TempHome::TempHome()
    : homeEnv_("HOME", home_.path().string()), tmpEnv_("TMPDIR", tmp_.path().string()), rootEnv_("VDXROOT", {})
{
}

} // namespace vdtest
