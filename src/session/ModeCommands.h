// The main frame's compare-mode commands and the mode each puts a session into.
#pragma once

// 0 for a command that is no mode command.
int ModeOfCommand(int iCommandId);
