// The date texts of folder rows in the user's folder date format, kept per thread while the format stands.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

namespace vd {

// Makes `format` the one folder rows use from now on; an empty one stands for the format the options preview
// shows for an empty field. Called on the main thread when the settings load or change.
void SetFolderDateFormat(const wxString& format);
// The format folder rows use now.
wxString FolderDateFormat();
// The text of a file time in that format; a 1970 time (a missing file) gives "". bMilliseconds: the seconds are
// followed by the milliseconds.
wxString FolderDateText(const wxDateTime& modified, bool bMilliseconds = false);

} // namespace vd
