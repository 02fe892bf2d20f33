// Find duplicates' helpers: name splitting, permission text, the name validators, the ignore options and the
// desktop trash.
#include "duplicates/FDUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <wx/intl.h>
#include <wx/utils.h>

#include "duplicates/DuplicateCriteria.h"
#include "duplicates/TarMembers.h"
#include "foundation/files/UserFolders.h"
#include "foundation/text/SystemError.h"

namespace {

// What stands in a shortened path for the folders left out.
const wxString kShortenedMarker = "(...)/";

// Longest name or path a validator accepts.
constexpr size_t kMaxValidatedLength = 255;
// Where the system keeps its configuration.
const wchar_t* const kSystemConfigFolder = L"/etc";
// Names tried for one file in the trash before giving up: a trash holding this many copies of a name is broken.
constexpr int kMaxTrashNameTries = 100000;
// The folders of a trash and the ending of its information files.
const char* const kTrashFiles = "/files";
const char* const kTrashInfo = "/info";
const char* const kTrashInfoExt = ".trashinfo";

std::string Bytes(const wxString& s) { return std::string(s.fn_str()); }

bool IsFolder(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A private folder of the user, made with its parents when missing.
bool MakeFolders(const std::string& path)
{
    if (IsFolder(path))
        return true;
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash)))
        return false;
    return mkdir(path.c_str(), 0700) == 0 || (errno == EEXIST && IsFolder(path));
}

// True when nothing at all (file, folder, dangling link) has that name.
bool NameFree(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// The path as the trash's information file writes it: bytes outside the unreserved characters of URLs as %XX,
// "/" kept.
std::string EscapedForTrash(const std::string& path)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (isalnum(c) || strchr("-_.!~*'()/", c))
            out += static_cast<char>(c);
        else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string LocalTimeNow()
{
    const time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    char text[32];
    strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// The highest folder above the file on the file system that holds it.
std::string MountTopOf(const std::string& filePath, dev_t device)
{
    std::string top = filePath.substr(0, filePath.rfind('/'));
    while (!top.empty()) {
        const size_t slash = top.rfind('/');
        const std::string parent = slash == 0 ? std::string("/") : top.substr(0, slash);
        struct stat st;
        if (stat(parent.c_str(), &st) != 0 || st.st_dev != device)
            break;
        if (parent == "/")
            return parent;
        top = parent;
    }
    return top.empty() ? std::string("/") : top;
}

// The trash of another mount: its shared ".Trash/<uid>" when the administrator made one (a sticky folder, not a
// link), else the user's own ".Trash-<uid>", made when missing.
bool MountTrash(const std::string& top, std::string& trash)
{
    const std::string base = top == "/" ? std::string() : top;
    const std::string uid = std::to_string(static_cast<unsigned long>(getuid()));
    struct stat st;
    const std::string shared = base + "/.Trash";
    if (lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        trash = shared + "/" + uid;
        if (MakeFolders(trash + kTrashFiles) && MakeFolders(trash + kTrashInfo))
            return true;
    }
    trash = base + "/.Trash-" + uid;
    if (!MakeFolders(trash) || lstat(trash.c_str(), &st) != 0 || st.st_uid != getuid())
        return false;
    return MakeFolders(trash + kTrashFiles) && MakeFolders(trash + kTrashInfo);
}

bool OnlyDots(const wxString& s)
{
    for (wxUniChar c : s)
        if (c != '.')
            return false;
    return true;
}

// The common frame of the three validators: length, control characters, the bad characters below 64 and above.
int Validate(const wxString& sText, const wchar_t* badLow, const wchar_t* badHigh, bool answerCharacter)
{
    if (sText.empty() || sText.length() > kMaxValidatedLength)
        return -1;
    if (OnlyDots(sText))
        return answerCharacter ? '.' : -1;
    for (wxUniChar uc : sText) {
        const wchar_t c = static_cast<wchar_t>(uc.GetValue());
        if (c < 32)
            return -1;
        const bool bad = (c < 64 && wcschr(badLow, c)) || (c >= 64 && wcschr(badHigh, c));
        if (bad)
            return answerCharacter ? static_cast<int>(c) : -1;
    }
    return 0;
}

} // namespace

wxString vdxFDUtils::GetFileName(const wxString& sFilePath)
{
    const size_t slash = sFilePath.rfind('/');
    return slash == wxString::npos ? sFilePath : sFilePath.substr(slash + 1);
}

wxString vdxFDUtils::GetParentFolderPath(const wxString& sFilePath)
{
    const size_t slash = sFilePath.rfind('/');
    return slash == wxString::npos ? sFilePath : sFilePath.substr(0, slash);
}

wxString vdxFDUtils::GetExtensionFromName(const wxString& sFileName)
{
    const size_t dot = sFileName.rfind('.');
    return dot == wxString::npos ? wxString() : sFileName.substr(dot);
}

wxString vdxFDUtils::GetFileNameWithoutExtension(const wxString& sFilePath)
{
    const wxString name = GetFileName(sFilePath);
    const size_t dot = name.rfind('.');
    return dot == wxString::npos || dot == 0 ? name : name.substr(0, dot);
}

std::uint32_t vdxFDUtils::DecimalToOctal(std::uint32_t uiDecimal)
{
    std::uint32_t result = 0;
    for (std::uint32_t place = 1; uiDecimal != 0; uiDecimal /= 8, place *= 10)
        result += (uiDecimal % 8) * place;
    return result;
}

wxString vdxFDUtils::GetFilePermissions(std::uint32_t uiPermissions)
{
    wxString text = "---------";
    const std::uint32_t d = DecimalToOctal(uiPermissions & 0777) % 1000;
    const std::uint32_t digits[3] = {d / 100, d / 10 % 10, d % 10};
    for (int i = 0; i < 3; ++i) {
        std::uint32_t v = digits[i];
        if (v > 3) { text[i * 3] = 'r'; v -= 4; }
        if (v > 1) { text[i * 3 + 1] = 'w'; v -= 2; }
        if (v != 0) text[i * 3 + 2] = 'x';
    }
    return text;
}

bool vdxFDUtils::IsValidDecimal(const wxString& sText)
{
    bool point = false;
    for (const wxUniChar c : sText) {
        if (c == '.' && !point)
            point = true;
        else if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool vdxFDUtils::IsValidMinMaxSize(const wxString& sText, const wxString& sUnit)
{
    const std::uint64_t bound = sUnit == _("KB") ? kMostKilobytes : sUnit == _("MB") ? kMostMegabytes : 0;
    if (bound == 0)
        return true;
    // Read digit by digit and stopped past the bound, so a long run of digits cannot wrap round.
    std::uint64_t value = 0;
    for (const wxUniChar c : sText) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + static_cast<std::uint64_t>(c.GetValue() - '0');
        if (value > bound)
            return false;
    }
    return true;
}

wxString vdxFDUtils::WithDecimalPoint(const wxString& sText, const wxString& sLocaleSeparator)
{
    if (sLocaleSeparator.length() != 1 || sLocaleSeparator == ".")
        return sText;
    wxString text(sText);
    text.Replace(sLocaleSeparator, ".");
    return text;
}

int vdxFDUtils::IsValidFolderPath(const wxString& sText) { return Validate(sText, L"\"*<>", L"", false); }
int vdxFDUtils::IsValidFolderName(const wxString& sText) { return Validate(sText, L"\"<>", L"", true); }
int vdxFDUtils::IsValidFileName(const wxString& sText) { return Validate(sText, L"\"/:<>", L"\\|", true); }

bool IsPathInFolder(const wxString& sPath, const wxString& sFolder)
{
    if (sFolder.empty() || !sPath.StartsWith(sFolder))
        return false;
    return sPath.length() == sFolder.length() || sFolder.Last() == '/' || sPath[sFolder.length()] == '/';
}

wxString vdxFDUtils::UserTrashPath()
{
    wxString data;
    if (!wxGetEnv("XDG_DATA_HOME", &data) || data.empty())
        data = korta_util::GetHomeDirectory(-1) + "/.local/share";
    return data + "/Trash";
}

bool vdxFDUtils::IsRecyclebinPath(const wxString& sFilePath)
{
    if (IsPathInFolder(sFilePath, UserTrashPath()))
        return true;
    const wxString ownTrash = wxString::Format(".Trash-%lu", static_cast<unsigned long>(getuid()));
    size_t start = 0;
    while (start < sFilePath.length()) {
        size_t end = sFilePath.find('/', start);
        if (end == wxString::npos)
            end = sFilePath.length();
        const wxString part = sFilePath.substr(start, end - start);
        if (part == ".Trash" || part == ownTrash)
            return true;
        start = end + 1;
    }
    return false;
}

bool vdxFDUtils::IsSystemPath(const wxString& sFilePath) { return IsPathInFolder(sFilePath, kSystemConfigFolder); }

bool vdxFDUtils::ApplyIgnoreOptions(const vdxDuplicateCriteria& criteria, const wxString& sFullPath,
                                    std::uint64_t ullSize)
{
    if (criteria.m_bIgnoreSystemFiles && IsSystemPath(sFullPath))
        return false;
    if (criteria.m_bIgnoreZeroByte && ullSize == 0)
        return false;
    if (criteria.m_bIgnoreRecyclebinFiles && IsRecyclebinPath(sFullPath))
        return false;
    return true;
}

void vdxFDUtils::GetShortenPath(wxString& sPath, int nWidth, const std::function<int(const wxString&)>& measure)
{
    if (sPath.empty() || nWidth <= 0 || measure(sPath) <= nWidth)
        return;
    wxString whole = sPath;
    if (whole.EndsWith("/"))
        whole.RemoveLast();
    struct Segment {
        wxString text;
        int width;
        bool kept;
        bool removed = false;
    };
    // A member of a tar archive is told by the archive's name as much as by its own: neither gives way.
    // A path whose archive is not on disk (gone since it was searched) is told by its first ".tar/" alone.
    size_t tar = FindTarArchive(whole);
    if (tar == wxString::npos)
        tar = FindTarSlash(whole, 0);
    const size_t archiveEnd = tar == wxString::npos ? wxString::npos : tar + 5;
    std::vector<Segment> segments;
    size_t start = 0;
    while (start < whole.length()) {
        size_t slash = whole.find('/', start);
        const size_t end = slash == wxString::npos ? whole.length() : slash + 1;
        const wxString text = whole.substr(start, end - start);
        // The first two parts always stay, so that the start stays readable.
        segments.push_back({text, measure(text), segments.size() < 2 || end == archiveEnd});
        start = end;
    }
    if (segments.size() < 4)
        return;
    segments.back().kept = true;
    std::vector<size_t> left(segments.size());
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = i;
    const int markerWidth = measure(kShortenedMarker);
    for (;;) {
        // The middle one goes first, or the one nearest it that may go: the start and the names stay readable.
        const size_t middle = left.size() / 2;
        size_t pick = left.size();
        for (size_t d = 0; pick == left.size() && d <= middle; ++d)
            for (const size_t at : {middle - d, middle + d})
                if (pick == left.size() && at < left.size() && !segments[left[at]].kept)
                    pick = at;
        if (pick == left.size())
            break;
        segments[left[pick]].removed = true;
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        int width = 0;
        for (const size_t i : left)
            width += segments[i].width;
        if (nWidth >= width + 2 * markerWidth)
            break;
    }
    wxString shortened;
    for (size_t i = 0; i < segments.size(); ++i) {
        if (!segments[i].removed)
            shortened += segments[i].text;
        else if (!segments[i - 1].removed)
            shortened += kShortenedMarker;
    }
    sPath = shortened;
}

bool vdxFDUtils::IsTrashPathExist(wxString& sTrashPath, bool* pbFlat)
{
    if (pbFlat)
        *pbFlat = false;
    sTrashPath = UserTrashPath();
    const std::string standard = Bytes(sTrashPath);
    if (IsFolder(standard + kTrashFiles) && IsFolder(standard + kTrashInfo))
        return true;
    const wxString flat = korta_util::GetHomeDirectory(-1) + "/.Trash";
    if (IsFolder(Bytes(flat))) {
        sTrashPath = flat;
        if (pbFlat)
            *pbFlat = true;
        return true;
    }
    // A desktop that never trashed anything has no trash yet; it is made as the desktop would make it.
    return MakeFolders(standard + kTrashFiles) && MakeFolders(standard + kTrashInfo);
}

wxString vdxFDUtils::GetFileCopyName(int nNumber)
{
    if (nNumber == 1)
        return " (copy)";
    if (nNumber == 2)
        return " (another copy)";
    const char* ending = "th";
    const int lastTwo = nNumber % 100;
    if (lastTwo < 11 || lastTwo > 13) {
        switch (nNumber % 10) {
        case 1: ending = "st"; break;
        case 2: ending = "nd"; break;
        case 3: ending = "rd"; break;
        default: break;
        }
    }
    return wxString::Format(" (%i%s copy)", nNumber, ending);
}

unsigned vdxFDUtils::GetTotalFiles(const wxString& sFolder)
{
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(sFolder.fn_str()), closedir);
    if (!dir)
        return 0;
    unsigned count = 0;
    const std::string folder = Bytes(sFolder);
    while (dirent* entry = readdir(dir.get())) {
        struct stat st;
        if (entry->d_name[0] != '.' && lstat((folder + "/" + entry->d_name).c_str(), &st) == 0 &&
            !S_ISDIR(st.st_mode))
            ++count;
    }
    return count;
}

namespace {

bool MoveToFlatTrash(const std::string& trash, const wxString& sFilePath, wxString& sError, wxString* psTrashedAs)
{
    wxString name = vdxFDUtils::GetFileName(sFilePath);
    wxString base = vdxFDUtils::GetFileNameWithoutExtension(sFilePath);
    const wxString ext = vdxFDUtils::GetExtensionFromName(name);
    const unsigned total = vdxFDUtils::GetTotalFiles(wxString(trash.c_str(), *wxConvFileName));
    int n = 1;
    // A name that already carries a copy suffix is numbered on from that suffix.
    if (base.Contains("copy)")) {
        for (int k = n; k - n <= static_cast<int>(total); ++k) {
            const size_t at = base.find(vdxFDUtils::GetFileCopyName(k));
            if (at != wxString::npos) {
                base = base.substr(0, at);
                n = k;
                break;
            }
        }
    }
    std::string target = trash + "/" + Bytes(name);
    for (int tries = 0; !NameFree(target); ++tries, ++n) {
        if (tries == kMaxTrashNameTries) {
            sError = _("The trash holds too many files of this name.");
            return false;
        }
        name = base + vdxFDUtils::GetFileCopyName(n) + ext;
        target = trash + "/" + Bytes(name);
    }
    if (rename(sFilePath.fn_str(), target.c_str()) != 0) {
        sError = korta_util::SystemErrorText(errno);
        return false;
    }
    if (psTrashedAs)
        *psTrashedAs = wxString(target.c_str(), *wxConvFileName);
    return true;
}

} // namespace

bool vdxFDUtils::MoveToTrash(const wxString& sTrashPath, bool bFlat, const wxString& sFilePath, wxString& sError,
                             wxString* psTrashedAs)
{
    const std::string file = Bytes(sFilePath);
    struct stat fileStat, trashStat;
    if (lstat(file.c_str(), &fileStat) != 0) {
        sError = korta_util::SystemErrorText(errno);
        return false;
    }
    std::string trash = Bytes(sTrashPath);
    if (stat(trash.c_str(), &trashStat) != 0) {
        sError = korta_util::SystemErrorText(errno);
        return false;
    }
    // The path the information file names: absolute in the home trash, relative to the mount's top elsewhere.
    std::string recorded = file;
    if (fileStat.st_dev != trashStat.st_dev) {
        // A move across file systems would copy the whole file; each mount keeps a trash of its own instead.
        const std::string top = MountTopOf(file, fileStat.st_dev);
        if (!MountTrash(top, trash)) {
            sError = _("The trash of the drive that holds the file could not be made.");
            return false;
        }
        recorded = file.substr(top == "/" ? 1 : top.length() + 1);
        bFlat = false;
    }
    if (bFlat)
        return MoveToFlatTrash(trash, sFilePath, sError, psTrashedAs);

    const wxString name = GetFileName(sFilePath);
    const wxString stem = GetFileNameWithoutExtension(sFilePath);
    const wxString ext = GetExtensionFromName(name);
    wxString trashed = name;
    int info = -1;
    for (int n = 2;; ++n) {
        const std::string infoPath = trash + kTrashInfo + "/" + Bytes(trashed) + kTrashInfoExt;
        if (NameFree(trash + kTrashFiles + "/" + Bytes(trashed))) {
            // Made exclusively, so two programs trashing files of one name at once never share a name.
            info = open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (info >= 0)
                break;
            if (errno != EEXIST) {
                sError = korta_util::SystemErrorText(errno);
                return false;
            }
        }
        if (n == kMaxTrashNameTries) {
            sError = _("The trash holds too many files of this name.");
            return false;
        }
        trashed = stem + "." + wxString::Format("%d", n) + ext;
    }
    const std::string infoPath = trash + kTrashInfo + "/" + Bytes(trashed) + kTrashInfoExt;
    const std::string text = "[Trash Info]\nPath=" + EscapedForTrash(recorded) + "\nDeletionDate=" + LocalTimeNow() + "\n";
    const bool written = write(info, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const int writeError = errno;
    close(info);
    if (!written) {
        unlink(infoPath.c_str());
        sError = korta_util::SystemErrorText(writeError);
        return false;
    }
    const std::string target = trash + kTrashFiles + "/" + Bytes(trashed);
    if (rename(file.c_str(), target.c_str()) != 0) {
        const int moveError = errno;
        // The file stayed: an information file would announce a trashed file that is not there.
        unlink(infoPath.c_str());
        sError = korta_util::SystemErrorText(moveError);
        return false;
    }
    if (psTrashedAs)
        *psTrashedAs = wxString(target.c_str(), *wxConvFileName);
    return true;
}

FoundFileState CheckFoundFile(const wxString& sPath, std::uint64_t ullSize, std::int64_t llModified)
{
    struct stat st;
    if (lstat(sPath.fn_str(), &st) != 0)
        return FoundFileState::Gone;
    if (static_cast<std::uint64_t>(st.st_size) != ullSize || static_cast<std::int64_t>(st.st_mtime) != llModified)
        return FoundFileState::Changed;
    return FoundFileState::Same;
}
