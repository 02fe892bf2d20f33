// The folder options a session's compare runs by, handed from its record to its folder controller.
#pragma once

class CDirModes;
class vdSessionDetails;

// The controller compares by the session's folder options as they are when the compare starts.
void TakeFolderOptions(const vdSessionDetails& d, CDirModes& dm);
