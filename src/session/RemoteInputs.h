// The remote inputs of compares, servers' files and web pages, fetched into local copies by the compare worker
// before it reads them, and saved local copies sent back to their servers.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include <wx/string.h>

class vdCompareSession;
class vdSessionDetails;

namespace vd {

class TableRemoteSides;

// The pane names a server's file at url: compared through the local copy each compare fetches; a copy of
// another address is forgotten.
void SetRemoteFile(vdSessionDetails& details, int pane, const std::wstring& url);
// The pane's server file was saved as url on account (empty: keep the one it has): the pane names that file from
// now on, compared through the same local copy, which holds the bytes sent there.
void MoveRemoteFile(vdSessionDetails& details, int pane, const std::wstring& url, const std::wstring& account);
// Downloads the pane's server file into a new local copy, the one before removed; false, with no copy left and
// error saying why, when it could not; a set `stop` ends the wait. Worker thread only.
bool FetchRemoteFile(vdSessionDetails& details, int pane, wxString& error,
                     const std::atomic<bool>* stop = nullptr);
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
// Whether the pane shows a server's file compared through a local copy.
bool HasRemoteCopy(const vdSessionDetails& details, int pane);
// Sends the pane's saved local copy to url, or to the address it was fetched from when url is empty, the windows
// kept drawn until it ended. False, the user told why under caption, when it did not arrive whole: the local copy
// stays, and the caller keeps the changes it holds as unsaved. Main thread only.
bool UploadRemoteCopy(vdSessionDetails& details, int pane, const std::wstring& url, const std::wstring& caption);

// The servers of a table session's sides as the record names them, for its controller's saves.
std::unique_ptr<TableRemoteSides> RemoteSidesOf(vdSessionDetails& details);

} // namespace vd
