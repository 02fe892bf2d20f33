// The settings the application object keeps copies of for the whole run, taken from the store at start-up.
#pragma once

class vdConfig;

namespace vd {

class AppServices;

// The settings the application keeps for the run (backups, navigation, remote files, merge marks and buttons,
// progress, change detection, manual compares, the report layout of the output format); the "do not show again"
// mark of the last run is cleared. Their readers take these copies, not the store.
void InitGlobalSettings(vdConfig& config, AppServices& app);
// The text views' switches: active-line lists and the three scroll synchronisations.
void InitViewSettings(const vdConfig& config, AppServices& app);

} // namespace vd
