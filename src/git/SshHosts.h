// The user's SSH files for a clone: the host a clone addresses, whether its key is known, the
// fingerprints of scanned keys, adding trusted keys, and the question asked before an unknown host.
#pragma once

#include <string>
#include <vector>

class CGitWrapper;

namespace vdgit {

// The value of a key in the "Host" block of the alias in the SSH configuration of the folder `sshHome`
// (which holds ".ssh"); empty when there is none.
std::wstring SSHGetConfig(const std::wstring& sshHome, const std::wstring& host, const std::wstring& key);
// Writes a first SSH configuration; false, changing nothing, when one exists.
bool SSHSetConfig(const std::wstring& sshHome, const std::wstring& host, const std::wstring& key,
                  const std::wstring& value);
// Whether a plain known-hosts line names the host (exactly, followed by a blank or tab).
bool SSHFindKnownHost(const std::wstring& sshHome, const std::wstring& hostName);
// Appends the scanned key lines of `host` to the known-hosts file (created when missing); other lines of
// the scan (comments, other hosts) are not added.
bool SSHAddToKnownHosts(const std::wstring& sshHome, const std::wstring& host, const std::wstring& scanned);
// The SSH host a clone command's arguments address (after the alias's "HostName"), or empty for any
// other command or URL. `keyFile` gets the alias's "IdentityFile", `sHostOrg` the host as written.
std::wstring GetGitCloneSSHHost(const std::wstring& sshHome, const std::vector<std::wstring>& args,
                                std::wstring* keyFile, std::wstring* sHostOrg);
// The MD5 fingerprints ("aa:bb:...") of the key lines of a scan, separated by one blank; a key that is
// not valid Base64 gives "(invalid key)".
std::wstring GetFingerprint(const std::wstring& scanned);

// Before a clone from an SSH host whose key is not known: scans its keys and asks the user, with the
// fingerprints, through the program's prompt. Yes adds the keys, No lets git run (and ssh refuse the
// unknown host), Cancel stops the run: false. Off the main thread nothing is asked and the run goes on
// as after No. Any other command: true at once.
bool ConfirmCloneHost(CGitWrapper& git, const std::vector<std::wstring>& args);

} // namespace vdgit
