// The remote dialogs' remembered settings as the options hold them.
#pragma once

#include "net/NetWindows.h"

class vdConfig;

korta::RemoteDialogDefaults RemoteDialogDefaultsFrom(const vdConfig& config);
