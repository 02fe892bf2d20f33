// The remote inputs of a text or table compare, fetched into local copies by the compare worker before it
// reads them.
#pragma once

#include <string>

class vdCompareSession;
class vdSessionDetails;

namespace vd {

// Downloads each remote input among the first `inputs` into a new local copy, the one before removed; without
// `again` only the inputs that have no copy yet. False, with the compare's error set, when one could not be
// downloaded: then the pane has no copy at all, so nothing stale is compared as the server's file. Worker
// thread only.
bool FetchRemoteInputs(vdCompareSession& session, int inputs, bool again);
// The file a pane's input is read from: a remote pane's local copy, else its name.
std::wstring ComparedPath(const vdSessionDetails& details, int pane);

} // namespace vd
