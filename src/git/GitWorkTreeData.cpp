#include "git/GitWorkTreeData.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "foundation/files/FdWrite.h"
#include "foundation/files/OpenForReading.h"
#include "git/GitText.h"
#include "git/Ini.h"

namespace fs = std::filesystem;

namespace vdgit {

namespace {

// What git keeps in a one-line file (HEAD, commondir, a ".git" file) is a path or a name: far less than this.
constexpr std::size_t kLineFileBytes = 64 * 1024;
// A configuration file, whole.
constexpr std::size_t kConfigBytes = 16 * 1024 * 1024;

// Up to `limit` bytes of the file, when it is a regular one: any folder walked may hold a named pipe or a device by
// one of git's names, and opening it to read would wait for a writer that never comes.
bool ReadRegularFile(const fs::path& file, std::size_t limit, std::string& out)
{
    const int fd = korta_util::OpenRegularFile(file.string());
    if (fd < 0)
        return false;
    // In pieces: most of these files are a line long, and the limit is no size to set aside each time.
    out.clear();
    std::string piece(std::min(limit, kLineFileBytes), '\0');
    long long got = 0;
    do {
        const std::size_t wanted = std::min(piece.size(), limit - out.size());
        got = korta_util::ReadFullFromFd(fd, piece.data(), wanted);
        if (got > 0)
            out.append(piece.data(), static_cast<std::size_t>(got));
        if (got != static_cast<long long>(wanted))
            break;
    } while (out.size() < limit);
    ::close(fd);
    return got >= 0;
}

// The first line of a regular file, without its line end; false when there is none to read.
bool ReadFirstLine(const fs::path& file, std::string& line)
{
    if (!ReadRegularFile(file, kLineFileBytes, line) || line.empty())
        return false;
    line.erase(std::min(line.find('\n'), line.size()));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool IsConfigNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
}

// Whether a value's text ends in a backslash that escapes the line's end: not one escaped itself, nor one in a
// comment. A line end's '\r' is dropped from the text first.
bool EndsInContinuation(std::string& raw)
{
    if (!raw.empty() && raw.back() == '\r')
        raw.pop_back();
    bool quoted = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\') {
            if (i + 1 == raw.size())
                return true;
            ++i;
        } else if (raw[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && (raw[i] == '#' || raw[i] == ';')) {
            return false;
        }
    }
    return false;
}

// Whether git's configuration file says "bare" in its [core] section, read as git reads it: a header may have a
// key after it on its line, '#' and ';' begin comments, values may be quoted and go on over lines, a key without a
// value is true, and the last line of the key decides.
bool ConfigSaysBare(const fs::path& config)
{
    std::string text;
    if (!ReadRegularFile(config, kConfigBytes, text))
        return false;
    std::istringstream in(text);
    bool inCore = false;
    bool bare = false;
    for (std::string line; std::getline(in, line);) {
        std::size_t i = line.find_first_not_of(" \t\r");
        if (i != std::string::npos && line[i] == '[') {
            const std::size_t close = line.find(']', i);
            if (close == std::string::npos) {
                inCore = false;
                continue;
            }
            // "[core]" only: "[core \"x\"]" is a subsection and "[core.x]" another section.
            inCore = LowerAscii(line.substr(i + 1, close - i - 1)) == "core";
            i = line.find_first_not_of(" \t\r", close + 1);
        }
        if (i == std::string::npos || line[i] == '#' || line[i] == ';')
            continue;
        std::size_t end = i;
        while (end < line.size() && IsConfigNameChar(line[end]))
            ++end;
        const bool isBare = inCore && LowerAscii(line.substr(i, end - i)) == "bare";
        const std::size_t next = line.find_first_not_of(" \t\r", end);
        if (next == std::string::npos || line[next] == '#' || line[next] == ';') {
            bare = bare || isBare; // no value: true
            continue;
        }
        if (line[next] != '=')
            continue; // not a line git reads as a key
        // A value that ends in a backslash goes on on the next line, whichever key it is: what follows is value,
        // never a key or a section of its own.
        std::string raw = line.substr(next + 1);
        while (EndsInContinuation(raw) && std::getline(in, line)) {
            raw.pop_back();
            raw += line;
        }
        if (isBare)
            bare = IsGitTrue(ParseConfigValue(raw));
    }
    return bare;
}

// Whether HEAD reads as git's: a reference under "refs/" or a commit's hash.
bool IsHeadText(const fs::path& head)
{
    std::string line;
    if (!ReadFirstLine(head, line))
        return false;
    if (line.rfind("ref:", 0) == 0) {
        const std::size_t name = line.find_first_not_of(" \t", 4);
        return name != std::string::npos && line.compare(name, 5, "refs/") == 0;
    }
    const std::size_t digits = line.find_first_not_of("0123456789abcdef");
    return (digits == std::string::npos ? line.size() : digits) >= 40;
}

// Whether git takes the folder's HEAD: a symbolic link by its own text alone, which must lead under "refs/" (a
// branch not made yet, or packed, leaves it dangling); any other HEAD a file whose text IsHeadText takes.
bool IsGitsHead(const fs::path& head)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(head, ec);
    if (fs::is_symlink(status)) {
        const std::string link = fs::read_symlink(head, ec).string();
        return !ec && link.rfind("refs/", 0) == 0;
    }
    return fs::is_regular_file(status) && IsHeadText(head);
}

} // namespace

// Whether git takes the folder for a repository's data: HEAD, with "objects" and "refs" beside it or in the
// repository a linked work tree shares ("commondir"). An empty or half-made ".git" git passes over for the
// repository around it, and so must the cache, or that repository's lines would be filed under the wrong root.
// GIT_OBJECT_DIRECTORY is not followed for "objects": git runs without it, but in the work tree the environment
// names, which is told apart before this is asked. A "commondir" or "config" that is there but no regular file (a
// named pipe, a device) makes no repository either: git would read it as it starts and wait there.
bool HoldsRepositoryData(const fs::path& data)
{
    std::error_code ec;
    if (!fs::is_directory(data, ec) || !IsGitsHead(data / "HEAD"))
        return false;
    for (const char* read : {"commondir", "config"})
        if (const fs::file_status st = fs::status(data / read, ec); fs::exists(st) && !fs::is_regular_file(st))
            return false;
    fs::path common = data;
    if (std::string line; ReadFirstLine(data / "commondir", line))
        common = fs::path(line).is_relative() ? data / line : fs::path(line);
    return fs::is_directory(common / "objects", ec) && fs::is_directory(common / "refs", ec);
}

namespace {

// Whether a ".git" file's repository data is one git works in: repository data, and not a bare repository's. A
// stale submodule's, a removed linked work tree's or a bare one's would make a root whose status fails, and the
// files of its folder would drop out of the repository around it. A linked work tree's data ("commondir") is a
// work tree's even when the repository it shares is bare.
bool IsWorkTreeData(const fs::path& data)
{
    std::error_code ec;
    if (!HoldsRepositoryData(data))
        return false;
    return fs::exists(data / "commondir", ec) || !ConfigSaysBare(data / "config");
}

} // namespace

bool IsFolderGitWorksIn(const fs::path& folder)
{
    if (HoldsRepositoryData(folder / ".git"))
        return true;
    // git's own form of a ".git" file: "gitdir: " and the path of the repository's data, relative to the folder
    // as a submodule writes it.
    constexpr std::string_view kGitFileStart = "gitdir: ";
    std::string line;
    if (!ReadFirstLine(folder / ".git", line) || line.rfind(kGitFileStart, 0) != 0)
        return false;
    fs::path data(line.substr(kGitFileStart.size()));
    if (data.is_relative())
        data = folder / data;
    return IsWorkTreeData(data);
}

} // namespace vdgit
