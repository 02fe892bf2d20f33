// The remote dialogs' remembered settings as the options hold them, read at start-up and written back at shut-down.
#pragma once

#include "net/NetWindows.h"

class vdConfig;

korta::RemoteDialogDefaults RemoteDialogDefaultsFrom(const vdConfig& config);
void StoreRemoteDialogDefaults(vdConfig& config, const korta::RemoteDialogDefaults& dialogs);
