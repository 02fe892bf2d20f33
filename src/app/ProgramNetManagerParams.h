// What the main window's remote-file manager is made with: the events the window wants, the account store and
// the remote dialogs' remembered state from the options, and no transfer queue brought up by itself.
#pragma once

#include "net/NetManager.h"

class vdConfig;
class wxEvtHandler;
class wxWindow;

korta::NET_MANAGER_PARAMS ProgramNetManagerParams(const vdConfig& config, wxEvtHandler* handler, wxWindow* window);
