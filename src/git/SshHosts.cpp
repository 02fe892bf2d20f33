// Reading the user's SSH configuration and known hosts, fingerprints of scanned keys, and the host-key
// question before a clone.
#include "git/SshHosts.h"

#include <algorithm>
#include <array>
#include <cwctype>

#include <openssl/evp.h>
#include <wx/defs.h>
#include <wx/thread.h>

#include "foundation/files/WholeFile.h"
#include "foundation/services/Prompt.h"
#include "foundation/text/StringList.h"
#include "git/GitProcess.h"
#include "git/GitText.h"
#include "git/GitWrapper.h"

namespace vdgit {

namespace {

// A fixed ASCII set, independent of the locale: other Unicode spaces, such as a no-break space,
// count as text. Line ends are in it, though Fields splits at blanks and tabs only.
bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

std::wstring Trim(const std::wstring& s)
{
    // [a, b) is the part kept. The second loop stops at a, so a text of blanks alone ends with a
    // == b and gives an empty string. "  ab " leaves a = 2, b = 4.
    std::size_t a = 0, b = s.size();
    while (a < b && IsBlank(s[a]))
        ++a;
    while (b > a && IsBlank(s[b - 1]))
        --b;
    return s.substr(a, b - a);
}

bool StartsNoCase(const std::wstring& s, const std::wstring& prefix)
{
    // A text equal to the prefix passes too, and nothing is said about the character after it.
    // Callers that need a whole word must test that character themselves, as SSHGetConfig does.
    return s.size() >= prefix.size() && LowerCase(s.substr(0, prefix.size())) == LowerCase(prefix);
}

// The non-empty lines of a text; "\r" and "\n" both end a line.
std::vector<std::wstring> Lines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    std::wstring line;
    for (wchar_t c : text) {
        if (c == L'\n' || c == L'\r') {
            // "\r\n" ends a line twice, and the empty piece between the two is dropped here:
            // "a\r\n\r\nb" gives "a" and "b". Positions in the result are therefore not line
            // numbers of the file.
            if (!line.empty())
                lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // The last line counts even when no line end follows it.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Empty without an SSH folder: no file relative to the working folder is ever read.
std::wstring SshFile(const std::wstring& sshHome, const wchar_t* name)
{
    if (sshHome.empty())
        return {};
    // "/home/u" and "/home/u/" both lead to "/home/u/.ssh/" plus the name.
    std::wstring folder = sshHome;
    if (!folder.empty() && folder.back() != L'/')
        folder += L'/';
    return folder + L".ssh/" + name;
}

bool ReadText(const std::wstring& path, std::wstring& text)
{
    std::string bytes;
    // The empty path SshFile gives without a folder is refused before any file is touched. `text`
    // stays as it was when reading fails.
    if (path.empty() || !korta_util::ReadFileBytes(wxString(path), bytes, 0))
        return false;
    text = FromBytes(bytes);
    return true;
}

// Strict Base64: the whole text, padded to whole groups.
bool DecodeBase64(const std::wstring& text, std::string& out)
{
    static const std::wstring alphabet = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (text.empty() || text.size() % 4 != 0)
        return false;
    out.clear();
    for (std::size_t i = 0; i < text.size(); i += 4) {
        // Each group of four characters collects 24 bits, six per character, the first character
        // highest. "TWFu" holds 19, 22, 5 and 46, which make 0x4D616E, the bytes of "Man".
        unsigned value = 0;
        int pad = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const wchar_t c = text[i + j];
            // '=' is padding only in the last two places of the last group. Anywhere else it falls
            // through to the alphabet search, which does not hold it, and the text is refused.
            if (c == L'=' && i + 4 == text.size() && j >= 2) {
                ++pad;
                // Padding still shifts, so the bytes sit in the same places as in a full group.
                // "TQ==" gives 0x4D0000, and with pad == 2 only the top byte, "M", is written.
                value <<= 6;
                continue;
            }
            const std::size_t at = alphabet.find(c);
            // A character after padding, as in "TQ=A", is refused as well. `out` may already hold
            // the bytes of earlier groups then, so it counts only when the result is true.
            if (at == std::wstring::npos || pad > 0)
                return false;
            value = (value << 6) | static_cast<unsigned>(at);
        }
        out += static_cast<char>((value >> 16) & 0xff);
        if (pad < 2)
            out += static_cast<char>((value >> 8) & 0xff);
        if (pad < 1)
            out += static_cast<char>(value & 0xff);
    }
    return true;
}

std::wstring Md5Fingerprint(const std::string& key)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    // A digest that fails gives a text in place of the fingerprint, the same one GetFingerprint
    // uses for a key that does not decode, so the question still has something to show.
    if (EVP_Digest(key.data(), key.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 || length != 16)
        return L"(invalid key)";
    std::wstring out;
    // Two hex digits and the terminator fit. The 16 bytes with their colons make 47 characters.
    wchar_t pair[4];
    for (unsigned i = 0; i < length; ++i) {
        std::swprintf(pair, 4, L"%02x", digest[i]);
        if (i)
            out += L':';
        out += pair;
    }
    return out;
}

// A key line of a scan split at blanks and tabs.
std::vector<std::wstring> Fields(const std::wstring& line)
{
    std::vector<std::wstring> fields;
    std::wstring field;
    for (wchar_t c : line) {
        if (c == L' ' || c == L'\t') {
            // Runs of blanks make no empty fields, so the field numbers used by the callers hold
            // however the columns are spaced.
            if (!field.empty())
                fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty())
        fields.push_back(field);
    return fields;
}

// The host of "[user@]host[:path]" or "[user@]host[/path]".
std::wstring HostOf(const std::wstring& text)
{
    // Cutting at the first ':' or '/' comes before the search for '@', so an '@' in the path is
    // never taken for the end of the user name. "git@box:2222/x.git" gives "git@box", then "box";
    // the port goes with the path.
    const std::size_t end = text.find_first_of(L":/");
    const std::wstring head = text.substr(0, end);
    const std::size_t at = head.rfind(L'@');
    return at == std::wstring::npos ? head : head.substr(at + 1);
}

} // namespace

std::wstring SSHGetConfig(const std::wstring& sshHome, const std::wstring& host, const std::wstring& key)
{
    std::wstring text;
    if (key.empty() || !ReadText(SshFile(sshHome, L"config"), text))
        return {};
    bool inBlock = false;
    for (const std::wstring& raw : Lines(text)) {
        const std::wstring line = Trim(raw);
        // The blank after "host" tells a block's first line from a "HostName" line, which begins
        // with the same four letters.
        if (line.size() > 4 && StartsNoCase(line, L"host") && IsBlank(line[4])) {
            const std::wstring pattern = Trim(line.substr(5));
            // The whole rest of the line is compared as one name: wildcards and lists of several
            // names are not expanded.
            if (LowerCase(pattern) == LowerCase(host)) {
                inBlock = true;
                continue;
            }
            // The next block of another name ends the search, so a later block for the same alias
            // is not looked at once one was found.
            if (inBlock)
                return {};
            continue;
        }
        // The first line with the key wins. The blank required after it keeps a key from matching
        // a longer one that begins with it, and the value is all that follows, trimmed.
        if (inBlock && line.size() > key.size() && StartsNoCase(line, key) && IsBlank(line[key.size()]))
            return Trim(line.substr(key.size() + 1));
    }
    return {};
}

bool SSHSetConfig(const std::wstring& sshHome, const std::wstring& host, const std::wstring& key,
                  const std::wstring& value)
{
    const std::wstring path = SshFile(sshHome, L"config");
    std::wstring existing;
    if (ReadText(path, existing))
        return false;
    // The shape SSHGetConfig reads back: the tab goes in its trim, and one blank parts key from
    // value.
    const std::string text = ToBytes(L"Host " + host + L"\n\t" + key + L" " + value + L"\n");
    return korta_util::SetFileContent(wxString(path), text, nullptr, 1) == 1;
}

bool SSHFindKnownHost(const std::wstring& sshHome, const std::wstring& hostName)
{
    std::wstring text;
    if (sshHome.empty() || hostName.empty() || !ReadText(SshFile(sshHome, L"known_hosts"), text))
        return false;
    for (const std::wstring& raw : Lines(text)) {
        std::size_t start = 0;
        while (start < raw.size() && IsBlank(raw[start]))
            ++start;
        const std::wstring line = raw.substr(start);
        // The size test makes sure there is a character after the name to look at. That character
        // must be a blank or tab, or "box" would be found in a line for "box.lan". Case counts
        // here, unlike in the configuration.
        if (line.size() > hostName.size() && line.compare(0, hostName.size(), hostName) == 0 &&
            (line[hostName.size()] == L' ' || line[hostName.size()] == L'\t'))
            return true;
    }
    return false;
}

bool SSHAddToKnownHosts(const std::wstring& sshHome, const std::wstring& host, const std::wstring& scanned)
{
    if (sshHome.empty() || host.empty())
        return false;
    std::wstring lines;
    for (const std::wstring& raw : Lines(scanned)) {
        const std::vector<std::wstring> fields = Fields(raw);
        // A scan line is host, key type and key. Only these three are written back, with single
        // blanks, so SSHFindKnownHost finds the line on the next clone.
        if (fields.size() >= 3 && fields[0] == host)
            lines += fields[0] + L" " + fields[1] + L" " + fields[2] + L"\n";
    }
    // With no line for this host the file is neither written nor created, and the caller learns
    // that nothing was added.
    if (lines.empty())
        return false;
    const std::string bytes = ToBytes(lines);
    return korta_util::WriteToFile(SshFile(sshHome, L"known_hosts").c_str(), bytes.data(),
                                   static_cast<unsigned long>(bytes.size()), 1, 1) == 1;
}

std::wstring GetGitCloneSSHHost(const std::wstring& sshHome, const std::vector<std::wstring>& args,
                                std::wstring* keyFile, std::wstring* sHostOrg)
{
    if (args.empty())
        return {};
    // Takes both "git clone ..." and "clone ...". A lone "git" stays at index 0 and fails the test
    // for the verb.
    std::size_t verb = StartsNoCase(args[0], L"git") && args.size() > 1 ? 1 : 0;
    if (LowerCase(args[verb]) != L"clone")
        return {};
    // The URL is the first argument after the verb that is neither an option nor an option's value
    // ("--" ends the options).
    static const CStringListW kValued{L"--depth", L"-b", L"--branch", L"-o", L"--origin", L"-u", L"--upload-pack",
                                      L"--reference", L"--reference-if-able", L"--separate-git-dir", L"-c",
                                      L"--config", L"--template", L"-j", L"--jobs", L"--filter", L"--shallow-since",
                                      L"--shallow-exclude", L"--server-option", L"--bundle-uri"};
    std::wstring url;
    for (std::size_t i = verb + 1; i < args.size(); ++i) {
        if (args[i] == L"--") {
            if (i + 1 < args.size())
                url = args[i + 1];
            break;
        }
        // Skips the value too, so in "clone --depth 1 git@box:x.git" the "1" is not taken for the
        // URL. An option written with its value, "--depth=1", is one argument and is passed over
        // by its '-' below.
        if (std::find(kValued.begin(), kValued.end(), args[i]) != kValued.end()) {
            ++i;
            continue;
        }
        if (!args[i].empty() && args[i][0] != L'-') {
            url = args[i];
            break;
        }
    }
    // An absolute path is a local clone. The early returns up to here and below leave `keyFile`
    // and `sHostOrg` untouched.
    if (url.empty() || url[0] == L'/')
        return {};
    std::wstring rest = url;
    if (StartsNoCase(url, L"ssh:")) {
        std::size_t i = 4;
        while (i < url.size() && url[i] == L'/')
            ++i;
        rest = url.substr(i);
    } else {
        for (const wchar_t* scheme : {L"file:", L"git:", L"http:", L"https:"})
            if (StartsNoCase(url, scheme))
                return {};
        // A short form needs its ':' before any '/'; without one git takes a local path.
        const std::size_t colon = url.find(L':');
        if (colon == std::wstring::npos || url.find(L'/') < colon)
            return {};
    }
    std::wstring host = HostOf(rest);
    if (host.empty())
        return {};
    if (sHostOrg)
        *sHostOrg = host;
    // Both lookups need the name as written, since that is what the "Host" line holds; after
    // `host` becomes the "HostName" value it would no longer find the block.
    const std::wstring alias = host;
    const std::wstring real = SSHGetConfig(sshHome, alias, L"HostName");
    if (!real.empty())
        host = real;
    if (keyFile)
        *keyFile = SSHGetConfig(sshHome, alias, L"IdentityFile");
    return host;
}

std::wstring GetFingerprint(const std::wstring& scanned)
{
    std::wstring result;
    for (const std::wstring& raw : Lines(scanned)) {
        const std::wstring line = Trim(raw);
        if (line.empty() || line[0] == L'#')
            continue;
        const std::vector<std::wstring> fields = Fields(line);
        // A line without a third field has no key and adds nothing, not even "(invalid key)".
        if (fields.size() < 3)
            continue;
        std::string key;
        const std::wstring print = DecodeBase64(fields[2], key) ? Md5Fingerprint(key) : L"(invalid key)";
        if (!result.empty())
            result += L' ';
        result += print;
    }
    return result;
}

bool ConfirmCloneHost(CGitWrapper& git, const std::vector<std::wstring>& args)
{
    const std::wstring home = git.GetSSHPath();
    const std::wstring host = GetGitCloneSSHHost(home, args, nullptr, nullptr);
    // Known hosts and commands that are not an SSH clone end here, before any scan is run.
    if (host.empty() || SSHFindKnownHost(home, host))
        return true;
    if (host[0] == L'-')
        return false; // a "host" that ssh would read as an option

    // The question belongs on the main thread; a clone run from a worker goes on as after No, so ssh
    // itself refuses the host it does not know.
    if (!wxThread::IsMain())
        return true;
    std::wstring keys;
    // "--" ends the tool's options, so the host is read as a host. The scan runs only after the
    // thread check, as its result serves nothing but the question.
    if (!git.InvokeGitTool(keys, L"ssh-keyscan", {L"--", host}, L"", nullptr) || keys.empty())
        return true; // nothing to show: ssh itself refuses the unknown host
    const std::wstring message = L"The server's host key is not cached.\n\nServer: " + host + L"\nFingerprint: " +
                                 GetFingerprint(keys) +
                                 L"\n\nIf you trust this host, click 'Yes' to add the key(s) to the known host key "
                                 L"cache and continue connecting.";
    vd::Prompt& prompt = vd::GetPrompt();
    const int answer = prompt.MessageBox(message, L"Veldane", wxYES_NO | wxCANCEL);
    if (answer == wxID_CANCEL)
        return false;
    // The notice appears only when the keys were really written. If that fails, the clone still
    // goes on as after No.
    if (answer == wxID_YES && SSHAddToKnownHosts(home, host, keys))
        prompt.MessageBox(L"Fingerprint added to the known hosts cache!", L"Veldane", wxOK | wxICON_INFORMATION);
    return true;
}

} // namespace vdgit
