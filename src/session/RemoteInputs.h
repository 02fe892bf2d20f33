// The remote inputs of compares, servers' files and web pages, fetched into local copies by the compare worker
// before it reads them.
#pragma once

#include <string>

#include <wx/string.h>

class vdCompareSession;
class vdSessionDetails;

namespace vd {

// The pane names a server's file at url: compared through the local copy each compare fetches; a copy of
// another address is forgotten.
void SetRemoteFile(vdSessionDetails& details, int pane, const std::wstring& url);
// Downloads the pane's server file into a new local copy, the one before removed; false, with no copy left and
// error saying why, when it could not. Worker thread only.
bool FetchRemoteFile(vdSessionDetails& details, int pane, wxString& error);
// "The remote file ... could not be downloaded: ...".
wxString NotDownloadedText(const std::wstring& url, const wxString& error);
// Downloads each remote input among the first `inputs` into a new local copy, the one before removed; without
// `again` only the inputs that have no copy yet. False, with the compare's error set, when one could not be
// downloaded: then the pane has no copy at all, so nothing stale is compared as the server's file. Worker
// thread only.
bool FetchRemoteInputs(vdCompareSession& session, int inputs, bool again);
// Downloads each web page named among the first `inputs` into a local copy of the session, which becomes the
// pane's file while the session keeps the page's address. False, with the compare's error set, when one could
// not be had whole; a stop of the compare aborts it. Worker thread only.
bool FetchWebPages(vdCompareSession& session, int inputs);
// The file a pane's input is read from: a remote pane's local copy, else its name.
std::wstring ComparedPath(const vdSessionDetails& details, int pane);

} // namespace vd
