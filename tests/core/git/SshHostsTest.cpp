// SSH files before a clone: known hosts, host aliases, the host of a clone, fingerprints checked against
// ssh-keygen, and the question asked (with the fingerprint) before git may meet an unknown host.
#include "git/SshHosts.h"

#include <filesystem>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/defs.h>

#include "support/GitTestRepo.h"
#include "support/RecordingPrompt.h"

namespace fs = std::filesystem;
using vdtest::TestRepo;

namespace {

// Checks what is settled about a host before git clones over SSH, using home folders made for the
// test. The first tests cover the parts: finding a host in known_hosts, working out the host from
// a clone's arguments and the config's aliases, and turning scanned keys into fingerprints. The
// last test joins them in InvokeGit, with a key scanner that prints a key made on the spot. Its
// blocks share one home and run in order: the host stays unknown until an answer of Yes stores its
// key, and the last block relies on that.
std::wstring W(const fs::path& p)
{
    return TestRepo::Wide(p.string());
}

TEST(SshHosts, KnownHostsLines)
{
    vdtest::TempDir home;
    home.write(".ssh/known_hosts", "other.org ssh-rsa AAAA\n"
                                   "   \texample.org\tssh-ed25519 AAAB\n"
                                   "first.org,second.org ssh-rsa AAAC\n"
                                   "|1|c2FsdA==|aGFzaA== ssh-rsa AAAD\n"
                                   "[ported.org]:2222 ssh-rsa AAAE\r\n");
    // A host is found when it equals the whole first field, case included; blanks before the field
    // and a tab after it do not matter. Comma lists, hashed names and the bracketed form with a
    // port are not taken apart, so first.org and ported.org count as unknown here.
    const struct {
        const wchar_t* host;
        bool known;
    } rows[] = {{L"example.org", true}, {L"other.org", true},  {L"Example.org", false}, {L"first.org", false},
                {L"ported.org", false}, {L"example", false},   {L"", false}};
    for (const auto& row : rows)
        EXPECT_EQ(vdgit::SSHFindKnownHost(W(home.path()), row.host), row.known) << row.host;
    EXPECT_FALSE(vdgit::SSHFindKnownHost(L"", L"example.org"));
}

TEST(SshHosts, CloneHostsAndAliases)
{
    vdtest::TempDir home;
    home.write(".ssh/config", "Host work\n    HostName git.work.example\n    IdentityFile ~/.ssh/work_key\n"
                              "Host other\n    HostName wrong.example\n");
    const std::wstring h = W(home.path());
    // An empty host means that no SSH host is involved. The leading "git" is optional, the 1 after
    // --depth is not taken for the address, and a slash before the colon makes "./local/dir:x" a
    // path and not a host.
    const struct {
        CStringListW args;
        const wchar_t* host;
    } rows[] = {
        {{L"clone", L"work:team/repo.git"}, L"git.work.example"},
        {{L"git", L"clone", L"ssh://user@host.example:2222/r.git", L"dest"}, L"host.example"},
        {{L"clone", L"SSH://host.example/r.git"}, L"host.example"},
        {{L"clone", L"--depth", L"1", L"me@short.example:r.git"}, L"short.example"},
        {{L"clone", L"--", L"me@short.example:r"}, L"short.example"},
        {{L"clone", L"https://host.example/r.git"}, L""},
        {{L"clone", L"file:///srv/r.git"}, L""},
        {{L"clone", L"git://host.example/r.git"}, L""},
        {{L"clone", L"/srv/r.git"}, L""},
        {{L"clone", L"./local/dir:x"}, L""},
        {{L"fetch", L"work:team/repo.git"}, L""},
        {{L"clone"}, L""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(vdgit::GetGitCloneSSHHost(h, row.args, nullptr, nullptr), row.host) << row.args.back();
    std::wstring key, original;
    EXPECT_EQ(vdgit::GetGitCloneSSHHost(h, {L"clone", L"work:r"}, &key, &original), L"git.work.example");
    // The key path comes back as the config spells it, with ~ not expanded, and the last argument
    // receives the alias as it was typed.
    EXPECT_EQ(key, L"~/.ssh/work_key");
    EXPECT_EQ(original, L"work");
    // Host names and option names in the config are matched without regard to case.
    EXPECT_EQ(vdgit::SSHGetConfig(h, L"WORK", L"hostname"), L"git.work.example");
    EXPECT_EQ(vdgit::SSHGetConfig(h, L"work", L"User"), L""); // the block ends at the next Host
    // This home already has a config file, and the call is refused. The same call succeeds below,
    // where .ssh exists but holds no config yet.
    EXPECT_FALSE(vdgit::SSHSetConfig(h, L"x", L"HostName", L"y"));
    vdtest::TempDir fresh;
    fs::create_directories(fresh / ".ssh");
    ASSERT_TRUE(vdgit::SSHSetConfig(W(fresh.path()), L"x", L"HostName", L"y"));
    EXPECT_EQ(vdtest::readBytes(fresh / ".ssh/config"), "Host x\n\tHostName y\n");
}

// A real key and what ssh-keygen gives as its MD5 fingerprint.
struct RealKey {
    std::string line;        // "type base64 comment"
    std::string fingerprint; // "aa:bb:..."
};

// Makes a key pair under the given name and returns its public line without the line end, together
// with the fingerprint. The checks are EXPECT and not ASSERT because ASSERT cannot be used in a
// function that returns a value.
RealKey MakeKey(const vdtest::TempDir& dir, const char* name)
{
    const std::string path = (dir / name).string();
    EXPECT_EQ(vdgit::RunProcess({"ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", path}, "", {}).exitCode, 0);
    RealKey key{vdtest::readBytes(path + ".pub"), {}};
    key.line.erase(key.line.find_last_not_of('\n') + 1);
    // MD5 has to be asked for, as ssh-keygen lists SHA256 by default.
    const std::string listed = vdgit::RunProcess({"ssh-keygen", "-l", "-E", "md5", "-f", path + ".pub"}, "", {}).out;
    const std::size_t at = listed.find("MD5:");
    EXPECT_NE(at, std::string::npos) << listed;
    // Skips the four characters of "MD5:" and takes 47: sixteen bytes as two hex digits each make
    // 32, plus 15 colons.
    key.fingerprint = listed.substr(at + 4, 47);
    return key;
}

TEST(SshHosts, FingerprintsAsSshKeygenGivesThem)
{
    vdtest::TempDir dir;
    const RealKey a = MakeKey(dir, "a");
    const RealKey b = MakeKey(dir, "b");
    // Two good keys stand among lines that must not upset the result: a comment, an empty line,
    // leading blanks and a tab as separator. "AA=A" has its padding in the middle and is reported
    // as an invalid key, while the line with too few fields adds nothing.
    const std::wstring scan = L"# host.example:22 SSH-2.0-OpenSSH\nhost.example " + TestRepo::Wide(a.line) +
                              L"\n\n  host.example\t" + TestRepo::Wide(b.line) + L"\nhost.example ssh-rsa AA=A\n" +
                              L"short line\n";
    EXPECT_EQ(vdgit::GetFingerprint(scan),
              TestRepo::Wide(a.fingerprint + " " + b.fingerprint) + L" (invalid key)");
    EXPECT_EQ(vdgit::GetFingerprint(L""), L"");
}

// A git folder whose key-scanning tool prints a known key for any host.
struct FakeScanner {
    vdtest::TempDir bin;
    RealKey key;
    FakeScanner()
    {
        key = MakeKey(bin, "host_key");
        // The folder is used as the git folder, so it needs a git beside the scanner script; the
        // link leads to the installed one.
        EXPECT_EQ(::symlink("/usr/bin/git", (bin / "git").c_str()), 0);
        bin.write("ssh-keyscan", "#!/bin/sh\n[ \"$1\" = -- ] && shift\necho '# '\"$1\"':22 SSH-2.0-Fake'\n"
                                 "echo \"$1 " + key.line + "\"\n");
        fs::permissions(bin / "ssh-keyscan", fs::perms::owner_all);
    }
};

TEST(SshHosts, UnknownHostIsAskedAboutWithItsFingerprint)
{
    TestRepo r;
    FakeScanner scanner;
    CGitWrapper& git = r.wrapper;
    git.SetGitFolder(W(scanner.bin.path()), nullptr);
    git.m_sGitSSHPath = W(r.home.home().path()) + L"/";
    // Port 1 on the local machine is expected to be closed, so the clone fails even when git is
    // allowed to run. The result therefore tells whether git ran, 0 if it did and 1 if it was held
    // back, and not whether the clone worked.
    const CStringListW clone{L"clone", L"ssh://127.0.0.1:1/r.git", W(r.dir / "dest")};
    std::wstring out, error;
    {
        // Headless, nobody answers: the safe answer, nothing runs.
        EXPECT_EQ(git.InvokeGit(out, clone, r.Root(), false, &error, true, false, nullptr, nullptr), 1);
        EXPECT_FALSE(fs::exists(r.dir / "dest"));
    }
    {
        vdtest::RecordingPrompt prompt(wxID_CANCEL);
        EXPECT_EQ(git.InvokeGit(out, clone, r.Root(), false, &error, true, false, nullptr, nullptr), 1);
        ASSERT_EQ(prompt.asked, 1);
        EXPECT_NE(prompt.message.find(L"Server: 127.0.0.1\nFingerprint: " + TestRepo::Wide(scanner.key.fingerprint)),
                  std::wstring::npos);
        EXPECT_FALSE(fs::exists(r.dir / "dest"));
        EXPECT_FALSE(fs::exists(r.home.home() / ".ssh/known_hosts"));
    }
    {
        // No lets git go on but stores nothing, so the host is still unknown to the blocks that
        // follow.
        vdtest::RecordingPrompt prompt(wxID_NO);
        // git runs and ssh, meeting a host it does not know (and a closed port), refuses.
        EXPECT_EQ(git.InvokeGit(out, clone, r.Root(), false, &error, true, false, nullptr, nullptr), 0);
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_FALSE(fs::exists(r.home.home() / ".ssh/known_hosts"));
    }
    fs::create_directories(r.home.home() / ".ssh");
    {
        // From a worker nothing is asked and nothing is trusted: ssh refuses the unknown host.
        vdtest::RecordingPrompt prompt(wxID_YES);
        // -1 is neither of the results checked here, so a worker that never stored one would show.
        // The join comes before the result is read.
        int result = -1;
        std::thread worker([&] { result = git.InvokeGit(out, clone, r.Root(), false, nullptr, true, false, nullptr,
                                                        nullptr); });
        worker.join();
        EXPECT_EQ(result, 0);
        EXPECT_EQ(prompt.asked, 0);
        EXPECT_FALSE(fs::exists(r.home.home() / ".ssh/known_hosts"));
    }
    {
        vdtest::RecordingPrompt prompt(wxID_YES);
        EXPECT_EQ(git.InvokeGit(out, clone, r.Root(), false, &error, true, false, nullptr, nullptr), 0);
        // Two prompts are counted: the question about the host and then the notice that its key
        // was stored.
        ASSERT_EQ(prompt.asked, 2);
        EXPECT_EQ(prompt.messages[1], L"Fingerprint added to the known hosts cache!");
        // The key's comment, the part after the last blank, is not stored; host, key type and key
        // are.
        EXPECT_EQ(vdtest::readBytes(r.home.home() / ".ssh/known_hosts"),
                  "127.0.0.1 " + scanner.key.line.substr(0, scanner.key.line.rfind(' ')) + "\n");
    }
    {
        // Cancel would hold git back if the question came up again, and the count would show it.
        vdtest::RecordingPrompt prompt(wxID_CANCEL);
        git.InvokeGit(out, clone, r.Root(), false, &error, true, false, nullptr, nullptr);
        EXPECT_EQ(prompt.asked, 0); // known now
        // A host that ssh would read as an option is never run.
        EXPECT_EQ(git.InvokeGit(out, {L"clone", L"ssh://-oProxyCommand=touch${IFS}pwned/r", W(r.dir / "d2")},
                                r.Root(), false, &error, true, false, nullptr, nullptr),
                  1);
        EXPECT_FALSE(fs::exists(r.dir / "d2"));
    }
}

} // namespace
