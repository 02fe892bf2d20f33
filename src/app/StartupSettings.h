// The settings the application object keeps copies of for the whole run, taken from the store at start-up.
#pragma once

class vdConfig;

namespace vd {

class AppServices;

// The backup, Unicode-result, progress, manual-compare and remote-download choices; the "do not show again"
// mark of the last run is cleared. Settings without a copy are read from the store where they are used.
void InitGlobalSettings(vdConfig& config, AppServices& app);
// The text views' switches: active-line lists and the three scroll synchronisations.
void InitViewSettings(const vdConfig& config, AppServices& app);

} // namespace vd
