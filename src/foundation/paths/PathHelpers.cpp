// Path-string helpers: separators, folders and elements, splitting and joining, relative paths, folder chains.
#include "foundation/paths/PathHelpers.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <sys/stat.h>
#include <wx/filename.h>

#include "foundation/paths/NativePath.h"
#include "foundation/paths/RemotePath.h"

namespace korta_util {

namespace {

// Takes both separators, unlike the helpers below that look for "/" alone; swapping one test for
// the other changes which texts are split.
bool IsSep(wxUniChar c) { return c == '/' || c == '\\'; }

// Splits with the toolkit's native rules; the extension comes without its ".".
void SplitNative(const wxString& sPath, wxString* pVol, wxString* pFolder, wxString* pName, wxString* pExt,
                 bool* pHasExt = nullptr)
{
    wxFileName::SplitPath(sPath, pVol, pFolder, pName, pExt, pHasExt, wxPATH_NATIVE);
}

// The folder joined with an empty name: one trailing separator, and nothing for an empty folder.
wxString FolderWithSep(const wxString& sFolder)
{
    if (sFolder.empty())
        return wxString();
    return sFolder.EndsWith("/") ? sFolder : sFolder + "/";
}

wxString NameAndExt(const wxString& sName, const wxString& sExt, bool bHasExt)
{
    // bHasExt keeps a final dot: "file." splits into "file" and an empty extension, and without
    // the flag the joined name would lose its ".".
    return (bHasExt || !sExt.empty()) ? sName + "." + sExt : sName;
}

// Copies at most iSize characters; a part as long as the buffer fills it without a terminator.
void CopyPart(const wxString& sPart, wxChar* pBuffer, int iSize)
{
    if (!pBuffer || iSize <= 0)
        return;
    const std::size_t n = std::min<std::size_t>(sPart.length(), static_cast<std::size_t>(iSize));
    for (std::size_t i = 0; i < n; ++i)
        pBuffer[i] = sPart[i];
    if (n < static_cast<std::size_t>(iSize))
        pBuffer[n] = 0;
}

bool IsExistingFolder(const std::string& sNative)
{
    struct stat st {};
    return ::stat(sNative.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsExistingNonFolder(const std::string& sNative)
{
    struct stat st {};
    return ::stat(sNative.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

} // namespace

wxString AddRemoveSlashes(wxString szToProcess, int bAdd, int bToBegin)
{
    // An empty text stays empty even when adding, so that "no path" does not turn into the root
    // "/".
    if (szToProcess.empty())
        return szToProcess;
    if (bAdd) {
        if (bToBegin) {
            if (szToProcess[0] != '/')
                szToProcess.Prepend("/");
        } else if (szToProcess.Last() != '/') {
            szToProcess.Append("/");
        }
        return szToProcess;
    }
    // One slash goes per call: "a//" becomes "a/".
    if (bToBegin) {
        if (szToProcess[0] == '/')
            szToProcess.Remove(0, 1);
    } else if (szToProcess.Last() == '/') {
        szToProcess.RemoveLast();
    }
    return szToProcess;
}

wxString AddRemoveBackSlashes(wxString szToProcess, bool bAdd, bool bToBegin)
{
    // Works on "/" like the function it calls; a "\" in the text is neither added nor removed.
    return AddRemoveSlashes(std::move(szToProcess), bAdd, bToBegin);
}

void RemoveBothSlashes(wxString& sPath)
{
    // Two at most, of either kind: "a//" and "a/\" become "a", "a///" becomes "a/", and a lone "/"
    // becomes empty.
    for (int i = 0; i < 2 && !sPath.empty() && IsSep(sPath.Last()); ++i)
        sPath.RemoveLast();
}

void RemoveNameFromPath(wxString& wsPath)
{
    const int pos = wsPath.Find('/', true);
    // A slash at position 0 is no cut point, as cutting there would leave nothing: "/name" stays
    // whole. With a trailing slash just that slash goes, "/a/b/" giving "/a/b".
    if (pos > 0)
        wsPath.Truncate(static_cast<std::size_t>(pos));
}

// "/a/b/" becomes "/a" with the name "b".
void VD_GetParentDir(wxString& sPathToUpdate, wxString* psName)
{
    if (!sPathToUpdate.empty() && sPathToUpdate.Last() == '/')
        sPathToUpdate.RemoveLast();
    const int pos = sPathToUpdate.Find('/', true);
    // "/a" and "a" have no parent to cut to. psName is then left untouched, so the caller must
    // preset it, but a trailing slash has already gone from the path.
    if (pos < 1)
        return;
    if (psName)
        *psName = sPathToUpdate.Mid(static_cast<std::size_t>(pos) + 1);
    sPathToUpdate.Truncate(static_cast<std::size_t>(pos));
}

wxString TrimLastPathElement(const wxString& sPath)
{
    wxString vol, folder, name, ext;
    SplitNative(sPath, &vol, &folder, &name, &ext);
    // A name or extension means that the path does not end in a separator, so the folder part is
    // the answer: "/a/b.txt" gives "/a/".
    if (!name.empty() || !ext.empty())
        return FolderWithSep(folder);
    if (folder.empty())
        return wxString();
    // From here the path ended in a separator and its last element is the end of the folder part.
    // "/a/b/" leaves "/a/b", which is cut at position 2 to "/a" and returned as "/a/".
    std::size_t searchEnd = folder.length();
    const bool endsWithSep = IsSep(folder.Last());
    if (endsWithSep)
        --searchEnd; // pass over the final separator of a doubled one
    std::size_t cut = wxString::npos;
    // The index is unsigned, so the test comes before the decrement; position 0 is still visited
    // and an empty range runs no round.
    for (std::size_t i = searchEnd; i-- > 0;) {
        if (IsSep(folder[i])) {
            cut = i;
            break;
        }
    }
    if (cut == wxString::npos)
        folder.clear();
    else
        folder.Truncate(endsWithSep ? cut + 1 : cut);
    return FolderWithSep(folder);
}

wxString LastPathElement(const wxString& sPath)
{
    wxString vol, folder, name, ext;
    bool hasExt = false;
    SplitNative(sPath, &vol, &folder, &name, &ext, &hasExt);
    if (!name.empty() || !ext.empty())
        return NameAndExt(name, ext, hasExt);
    // For a path ending in separators the element sits at the end of the folder part: "/a/b//" is
    // stripped to "/a/b" and the second split finds "b".
    while (!folder.empty() && IsSep(folder.Last()))
        folder.RemoveLast();
    wxString vol2, folder2;
    SplitNative(folder, &vol2, &folder2, &name, &ext, &hasExt);
    wxString result = NameAndExt(name, ext, hasExt);
    // With no element left, the volume stands for the path.
    if (result.empty() && !vol.empty())
        return vol;
    return result;
}

// The position of the slash before iStartPos. iStartPos itself comes back when there is none, so a
// caller tells "not found" by comparing the two. In "/ab/cd" both 5 and 4 give 3, and 3 gives 0.
int GetPrevSlash(const wchar_t* ptcszPath, int iStartPos)
{
    if (!ptcszPath)
        return iStartPos;
    const int len = static_cast<int>(std::wcslen(ptcszPath));
    // A start beyond the text would read outside it; starts of 1 or less are returned unsearched,
    // even when the text begins with a slash.
    if (iStartPos >= len || len <= 1 || iStartPos <= 1)
        return iStartPos;
    int i = ptcszPath[iStartPos] == L'/' ? iStartPos - 1 : iStartPos;
    for (; i >= 0; --i)
        if (ptcszPath[i] == L'/')
            return i;
    return iStartPos;
}

// A part whose buffer is null or whose size is not positive is skipped, so callers can ask for
// some parts only. Sizes count characters, and a part that fills its buffer has no zero after it.
int KORTA_SplitPath(const wxChar* pwsFullpath, wxChar* pwsDrive, int iDrive, wxChar* pwsPath, int iPath,
                    wxChar* pwsName, int iName, wxChar* pwsExt, int iExt)
{
    if (!pwsFullpath)
        return -1;
    wxString vol, folder, name, ext;
    SplitNative(pwsFullpath, &vol, &folder, &name, &ext);
    CopyPart(vol, pwsDrive, iDrive);
    CopyPart(folder, pwsPath, iPath);
    CopyPart(name, pwsName, iName);
    // The split drops the dot, and it is put back here so that name and extension can simply be
    // set side by side, as GetFileName does.
    CopyPart(ext.empty() ? wxString() : "." + ext, pwsExt, iExt);
    return 0;
}

int KORTA_SplitPath(const wxChar* pwsFullpath, wxChar* pwsDrive, wxChar* pwsPath, wxChar* pwsName, wxChar* pwsExt)
{
    // Fixed sizes of the Windows-style callers' buffers.
    constexpr int kDrive = 3, kPath = 260, kName = 256, kExt = 256;
    return KORTA_SplitPath(pwsFullpath, pwsDrive, kDrive, pwsPath, kPath, pwsName, kName, pwsExt, kExt);
}

bool KORTA_MakePath(wxChar* pwsResultPath, int iPathLength, const wxChar* pwsDrive, const wxChar* pwsPath,
                    const wxChar* pwsName, const wxChar* pwsExt)
{
    if (!pwsResultPath || iPathLength <= 0)
        return false;
    const wxString ext = pwsExt ? pwsExt : L"";
    wxFileName fn;
    // An empty extension is passed as none at all; otherwise "a" would come out as "a.".
    fn.Assign(pwsDrive ? pwsDrive : L"", pwsPath ? pwsPath : L"", pwsName ? pwsName : L"", ext, !ext.empty(),
              wxPATH_NATIVE);
    const wxString full = fn.GetFullPath();
    // Room for the zero is set aside first, so a long path is cut to iPathLength - 1 characters
    // and the result still counts as success.
    const std::size_t n = std::min<std::size_t>(full.length(), static_cast<std::size_t>(iPathLength - 1));
    for (std::size_t i = 0; i < n; ++i)
        pwsResultPath[i] = full[i];
    pwsResultPath[n] = 0;
    return true;
}

bool KORTA_MakePath(wxChar* pwsResultPath, const wxChar* pwsDrive, const wxChar* pwsPath, const wxChar* pwsName,
                    const wxChar* pwsExt)
{
    constexpr int kResultSize = 4096; // the callers' fixed result buffer
    return KORTA_MakePath(pwsResultPath, kResultSize, pwsDrive, pwsPath, pwsName, pwsExt);
}

wxString GetFileName(const wxChar* pwcszFullpath)
{
    if (!pwcszFullpath || !*pwcszFullpath)
        return wxString();
    constexpr int kPart = 256;
    // One place more than the size passed on, and zeroed: a part of 256 characters or more fills
    // its 256 places without a terminator, and the extra zero ends it.
    wxChar name[kPart + 1] = {0};
    wxChar ext[kPart + 1] = {0};
    KORTA_SplitPath(pwcszFullpath, nullptr, 0, nullptr, 0, name, kPart, ext, kPart);
    return wxString(name) + wxString(ext);
}

bool GetFileSPathAndName(const wchar_t* pwcszFilePath, wxString* psPath, wxString* psName, int /*bAddSlash*/)
{
    if (!pwcszFilePath || !*pwcszFilePath)
        return false;
    wxString vol, folder, name, ext;
    bool hasExt = false;
    SplitNative(pwcszFilePath, &vol, &folder, &name, &ext, &hasExt);
    if (psPath)
        *psPath = FolderWithSep(folder);
    if (psName)
        *psName = NameAndExt(name, ext, hasExt);
    // Tells that at least one output was asked for. On a null or empty path the function has left
    // earlier with both outputs unchanged.
    return psName != nullptr || psPath != nullptr;
}

void GetRelativePath(const wxString& sFramePath, const wxString& sFilePath, wxString& sRelativePath)
{
    // Cleared before the inputs are read, so sRelativePath must not be the same object as either
    // of them. It stays empty when the file path does not extend the frame path.
    sRelativePath.clear();
    if (sFramePath.empty() || sFilePath.length() <= sFramePath.length() || !sFilePath.StartsWith(sFramePath))
        return;
    // "/a" and "/a/b/c" leave "/b/c", and the slash in front goes next, giving "b/c".
    sRelativePath = sFilePath.Mid(sFramePath.length());
    if (sRelativePath.StartsWith("/"))
        sRelativePath.Remove(0, 1);
}

void RemoveExtraSlases(wxString& strInput)
{
    if (IsFTPFile(strInput.wc_str(), nullptr))
        return;
    // One pass over the characters: a folder result asks this for every row it types.
    std::wstring result;
    // The two extra places are for the slashes that may be added at the ends.
    result.reserve(strInput.length() + 2);
    // Starting with a slash makes back() valid from the first round and swallows leading ones from
    // the input: "a//b" and "//a/b" both become "/a/b/", and an empty text becomes "/".
    result += L'/';
    for (const wchar_t* p = strInput.wc_str(); *p; ++p)
        if (*p != L'/' || result.back() != L'/')
            result += *p;
    if (result.back() != L'/')
        result += L'/';
    strInput = result;
}

// Replaces n elements with "..." after passing over nStartPos slashes beyond the first. With n = 2
// and nStartPos = 1, "/home/user/docs/a.txt" is cut between the slashes at 5 and 15 and becomes
// "/home/.../a.txt". On false the text and the pointer are unchanged.
bool AbbreviatePathW(wchar_t*& pwszPath, int n, int nStartPos)
{
    if (!pwszPath || !*pwszPath || n <= 0)
        return false;
    const std::wstring text(pwszPath);
    std::size_t start = text.find(L'/');
    if (start == std::wstring::npos)
        return false;
    for (int step = 0; step < nStartPos; ++step) {
        start = text.find(L'/', start + 1);
        if (start == std::wstring::npos)
            return false;
    }
    if (start + 1 == text.length())
        return false;
    std::size_t end = start;
    for (int k = 0; k < n; ++k) {
        end = text.find(L'/', end + 1);
        if (end == std::wstring::npos)
            return false;
    }
    // Two slashes side by side have nothing between them to shorten.
    if (end - start < 2)
        return false;
    const std::wstring shortened = text.substr(0, start + 1) + L"..." + text.substr(end);
    // The old buffer must come from new[], as it is freed below and the caller owns the new one;
    // other copies of the old pointer become invalid. Allocating first keeps the old text if new
    // throws.
    auto* copy = new wchar_t[shortened.length() + 1];
    std::wmemcpy(copy, shortened.c_str(), shortened.length() + 1);
    delete[] pwszPath;
    pwszPath = copy;
    return true;
}

int TestPaths(const wchar_t* pwcszPath1, const wchar_t* pwcszPath2, bool bTestLength)
{
    // A missing path is no path at all: it only equals another missing one.
    if (!pwcszPath1 || !pwcszPath2)
        return (pwcszPath1 == pwcszPath2) ? 0 : (pwcszPath1 ? 1 : -1);
    // Compares over the length of the second path, so the order of arguments matters: "/a/b"
    // against "/a" gives 0, the reverse does not. An empty second path matches whatever the first
    // is.
    if (bTestLength)
        return std::wcsncmp(pwcszPath1, pwcszPath2, std::wcslen(pwcszPath2));
    return std::wcscmp(pwcszPath1, pwcszPath2);
}

int TestPaths(const char* pcszPath1, const char* pcszPath2, bool bTestLength)
{
    if (!pcszPath1 || !pcszPath2)
        return (pcszPath1 == pcszPath2) ? 0 : (pcszPath1 ? 1 : -1);
    if (bTestLength)
        return std::strncmp(pcszPath1, pcszPath2, std::strlen(pcszPath2));
    return std::strcmp(pcszPath1, pcszPath2);
}

bool IsHTMLFileW(const wxChar* pwsFileName)
{
    if (!pwsFileName || !*pwsFileName)
        return false;
    const wxString lower = wxString(pwsFileName).Lower();
    // Judged by how the address begins, not by its extension: "page.html" is no web address here.
    return lower.StartsWith("http://") || lower.StartsWith("https://") || lower.StartsWith("www.");
}

int make_redir(const wchar_t* path, mode_t mode)
{
    if (!path)
        return 0;
    const wxString text(path);
    // A folder is made per slash, so text after the last one is taken as a file name: "/a/b/c"
    // makes "/a/" and "/a/b/", and "c" needs a slash after it to be made too.
    for (std::size_t i = 0; i < text.length(); ++i) {
        if (text[i] != '/')
            continue;
        const std::string prefix = PathToNative(text.Left(i + 1));
        if (IsExistingNonFolder(prefix) || IsExistingFolder(prefix))
            continue;
        // Another process may make the folder between the test and this call, so EEXIST is
        // accepted when a folder is there now. On failure the folders already made stay.
        if (::mkdir(prefix.c_str(), mode) != 0 && !(errno == EEXIST && IsExistingFolder(prefix)))
            return -1;
    }
    return 0;
}

void RemoveAsteriskQuestion(wxString& sUpdateString)
{
    // "?" is looked for when there is no "*" in the text.
    int wildcard = sUpdateString.Find('*');
    if (wildcard == wxNOT_FOUND)
        wildcard = sUpdateString.Find('?');
    if (wildcard == wxNOT_FOUND)
        return;
    // "\" alone separates here: "C:\logs\*.txt" becomes "C:\logs\".
    const int sep = sUpdateString.Left(static_cast<std::size_t>(wildcard)).Find('\\', true);
    // Without a separator in front of the pattern nothing of the text names a folder.
    sUpdateString.Truncate(sep == wxNOT_FOUND ? 0 : static_cast<std::size_t>(sep) + 1);
}

wxString RemoveSpaces(wxString sLine)
{
    wxString result;
    bool afterOpeningQuote = false;
    for (std::size_t i = 0; i < sLine.length(); ++i) {
        const wxUniChar c = sLine[i];
        if (c != ' ') {
            result += c;
            // A quote directly after an opening one closes it; another character drops the flag,
            // so spaces behind it are removed.
            afterOpeningQuote = (c == '"' && !afterOpeningQuote);
            continue;
        }
        if (!afterOpeningQuote)
            continue;
        std::size_t j = i + 1;
        while (j < sLine.length() && sLine[j] == ' ')
            ++j;
        // A run of spaces is kept if it reaches a quote or the end of the text. The flag stays set
        // meanwhile, so all spaces of the run are kept, while a space between the quote and a
        // letter goes.
        if (j == sLine.length() || sLine[j] == '"')
            result += ' ';
    }
    return result;
}

bool VD_GetSpecialFolderName(wchar_t* /*pszFolder*/, int /*ai_nFolder*/) { return true; }

bool IsSafeRelativeName(const wxString& sRelative)
{
    if (sRelative.StartsWith("/") || sRelative.StartsWith("\\") || sRelative.Find(wxUniChar(0)) != wxNOT_FOUND)
        return false;
    wxString element;
    // Whole elements are compared: "a/../b" and "a\..\b" are refused, "a..b" passes.
    auto elementIsSafe = [](const wxString& e) { return e != "." && e != ".."; };
    for (wxUniChar c : sRelative) {
        if (IsSep(c)) {
            if (!elementIsSafe(element))
                return false;
            element.clear();
            continue;
        }
        element += c;
    }
    // No separator closes the last element, so it is tested here; without this "a/.." would pass.
    return elementIsSafe(element);
}

bool IsPathUnder(const wxString& sBase, const wxString& sPath)
{
    namespace fs = std::filesystem;
    if (sBase.empty() || sPath.empty())
        return false;
    std::error_code ec;
    // Existing parts are resolved, so a planted link cannot lead out of the base.
    const fs::path base = fs::weakly_canonical(fs::absolute(PathToNative(sBase), ec), ec);
    if (ec)
        return false;
    const fs::path path = fs::weakly_canonical(fs::absolute(PathToNative(sPath), ec), ec);
    if (ec)
        return false;
    // Compared element by element, not as text: for the base "/a/b", "/a/b/c" gives "c" and is
    // under it, "/a/bc" gives "../bc" and is not. The base itself gives "." and counts as under.
    const fs::path rel = path.lexically_relative(base);
    return !rel.empty() && *rel.begin() != "..";
}

// Resolves links in the folder part alone. If "/lnk" leads to "/data", "/lnk/f" becomes "/data/f",
// and "f" stays as named even when it is a link itself.
wxString InRealFolder(const wxString& sPath)
{
    const std::size_t slash = sPath.find_last_of('/');
    if (slash == wxString::npos || slash + 1 == sPath.length())
        return sPath;
    const wxString folder = slash == 0 ? wxString("/") : sPath.Left(slash);
    // With a null buffer realpath allocates the result, which must be released with free. It fails
    // for a folder that does not exist, and the path then comes back as given.
    char* real = ::realpath(PathToNative(folder).c_str(), nullptr);
    if (!real)
        return sPath;
    wxString resolved = NativeToPath(real);
    std::free(real);
    // The root already ends in a slash and must not get a second one.
    if (!resolved.EndsWith("/"))
        resolved += '/';
    return resolved + sPath.Mid(slash + 1);
}

bool Find(const CStringListW& lst, const wxString& sItem, bool bPaths)
{
    const std::wstring item = sItem.ToStdWstring();
    for (const std::wstring& entry : lst) {
        // As paths the comparison is exact too: no prefix test.
        if (bPaths ? TestPaths(entry.c_str(), item.c_str(), false) == 0 : entry == item)
            return true;
    }
    return false;
}

void AddUniquePatlsthToList(CStringListW& lst, const wxString& sItem, bool bPaths)
{
    // Searches the whole list per call, so filling a long list this way takes quadratic time; the
    // order of first appearance is kept.
    if (!Find(lst, sItem, bPaths))
        lst.push_back(sItem.ToStdWstring());
}

} // namespace korta_util
