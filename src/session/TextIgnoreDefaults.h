// The text ignore options a new session takes from the settings.
#pragma once

#include "foundation/compare/TextIgnoreOptions.h"

class vdConfig;

// Reads them into `options`; the old from/to-line pair, which a session's set-up turns into a rule, is not read.
void ReadTextIgnoreDefaults(const vdConfig& config, stTMSIgnoreOptions& options);
