// Bringing paths from the command line, address fields, saved sessions and drops into one form.
#include "foundation/paths/InputPaths.h"

#include <cwchar>

#include "foundation/paths/NativePath.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/text/SubstringHelpers.h"

namespace korta_util {

namespace {

// Buffers of the fixed-size callers hold this many characters.
constexpr std::size_t kPathBuffer = 4096;

// Rewrites a path element by element: the first element is copied as it is, "." elements go, ".."
// takes the element before it (never the first one), every other element stays, the empty one too.
class PathNormaliser {
public:
    PathNormaliser(bool bBackslashSeparates, std::size_t nMaxLength)
        : backslash_(bBackslashSeparates), max_(nMaxLength)
    {
    }

    wxString Run(const wxString& sText)
    {
        for (wxUniChar c : sText) {
            if (c == '"')
                continue;
            if (c == '/' || (backslash_ && c == '\\'))
                Separator();
            else
                element_ += c;
        }
        if (!seenSeparator_)
            Append(element_);
        else if (!element_.empty())
            Element(false);
        return result_;
    }

private:
    void Append(const wxString& s)
    {
        for (wxUniChar c : s) {
            if (result_.length() >= max_)
                return;
            result_ += c;
        }
    }

    void Separator()
    {
        if (!seenSeparator_) {
            Append(element_);
            element_.clear();
            seenSeparator_ = true;
            WriteSeparator();
            return;
        }
        Element(true);
        element_.clear();
    }

    void WriteSeparator()
    {
        const std::size_t before = result_.length();
        Append("/");
        if (result_.length() > before)
            lastSep_ = static_cast<int>(before);
    }

    void Element(bool bSeparatorFollows)
    {
        if (element_ == ".")
            return;
        if (element_ == "..") {
            BackOneElement();
            return;
        }
        Append(element_);
        if (bSeparatorFollows)
            WriteSeparator();
    }

    void BackOneElement()
    {
        if (lastSep_ < 0)
            return;
        const int prev = GetPrevSlash(result_.wc_str(), lastSep_);
        if (lastSep_ <= 1 || prev == lastSep_) {
            result_.Truncate(static_cast<std::size_t>(lastSep_) + 1);
            return;
        }
        result_.Truncate(static_cast<std::size_t>(prev) + 1);
        lastSep_ = prev;
    }

    bool backslash_;
    std::size_t max_;
    wxString result_;
    wxString element_;
    bool seenSeparator_ = false;
    int lastSep_ = -1;
};

// A byte of the UTF-8 text, never made a character: a byte of 0x80 or above is no character alone, and
// the toolkit stops on it with an assertion.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Percent escapes as bytes, read as UTF-8 (the form desktops put in file URIs), else in the locale's
// encoding. False when an escape stands for a "/" or a zero, which no file name can hold.
bool DecodeUriPath(const wxString& sEncoded, wxString& sPath)
{
    const std::string utf8 = sEncoded.utf8_string();
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const int hi = (utf8[i] == '%' && i + 2 < utf8.size()) ? HexValue(utf8[i + 1]) : -1;
        const int lo = hi >= 0 ? HexValue(utf8[i + 2]) : -1;
        if (lo < 0) {
            bytes += utf8[i];
            continue;
        }
        const char byte = static_cast<char>(hi * 16 + lo);
        if (byte == '/' || byte == '\0')
            return false;
        bytes += byte;
        i += 2;
    }
    sPath = wxString::FromUTF8(bytes.c_str(), bytes.size());
    if (sPath.empty() && !bytes.empty())
        sPath = NativeToPath(bytes);
    return true;
}

// A local file URI as a path: "file:" then "//" with an empty host or "localhost", or the path at once.
bool FileUriToPath(const wxString& sLine, wxString& sPath)
{
    wxString rest = sLine.Mid(wxString("file:").length());
    if (rest.StartsWith("//")) {
        rest = rest.Mid(2);
        if (rest.Lower().StartsWith("localhost/"))
            rest = rest.Mid(wxString("localhost").length());
    }
    if (!rest.StartsWith("/"))
        return false;
    return DecodeUriPath(rest, sPath);
}

} // namespace

wxString TestForFullPath(const wxString& sPathToTest)
{
    if (sPathToTest.Find("FTP::") != wxNOT_FOUND)
        return sPathToTest;
    const wxString text = RemoveQuotes(sPathToTest);
    if (text.empty())
        return text;
    if (IsHTMLFileW(text.wc_str()))
        return sPathToTest;
    return PathNormaliser(true, kPathBuffer).Run(text);
}

int TestForFullPathW(wxChar* pwcszPathToTest, int& bEmptyFile, int& bWWWFile, int& bFTPFile, int nMaxPathLength,
                     int bFromFMS)
{
    bWWWFile = 0;
    bFTPFile = 0;
    if (!pwcszPathToTest || nMaxPathLength < static_cast<int>(kPathBuffer))
        return 0;
    RemoveQuotesW(pwcszPathToTest, nMaxPathLength);
    if (!bFromFMS && IsHTMLFileW(pwcszPathToTest)) {
        bWWWFile = 1;
        return 1;
    }
    if (IsFTPFile(pwcszPathToTest, nullptr)) {
        bFTPFile = 1;
        return 1;
    }
    bEmptyFile = 0;
    if (std::wcscmp(pwcszPathToTest, kEmptyFilePlaceholder) == 0) {
        bEmptyFile = 1;
        return 0;
    }
    const std::size_t length = std::wcslen(pwcszPathToTest);
    const wxString work(pwcszPathToTest, std::min(length, kPathBuffer - 1));
    if (work.empty())
        return 0;
    const wxString result = PathNormaliser(false, static_cast<std::size_t>(nMaxPathLength) - 1).Run(work);
    std::wmemset(pwcszPathToTest, 0, static_cast<std::size_t>(nMaxPathLength));
    for (std::size_t i = 0; i < result.length(); ++i)
        pwcszPathToTest[i] = static_cast<wxChar>(result[i].GetValue());
    return 0;
}

int RemoveQuotesW(wxChar* pwszPathToTest, int nBufferLength)
{
    if (!pwszPathToTest || nBufferLength <= 0)
        return 0;
    const std::size_t size = static_cast<std::size_t>(nBufferLength);
    std::size_t read = 0, written = 0;
    for (; read < size && pwszPathToTest[read]; ++read)
        if (pwszPathToTest[read] != L'"')
            pwszPathToTest[written++] = pwszPathToTest[read];
    if (written < size)
        pwszPathToTest[written] = 0;
    return (read == size && written == 0) ? 0 : 1;
}

wxArrayString DroppedPaths(const wxString& sDropped)
{
    wxArrayString paths;
    wxString rest = sDropped;
    while (!rest.empty()) {
        wxString after;
        wxString line = rest.BeforeFirst('\n', &after);
        rest = after;
        if (line.EndsWith("\r"))
            line.RemoveLast();
        if (line.empty() || line.StartsWith("#")) // a URI list's comment lines
            continue;
        // The system reads a path up to its first zero: such a line names another file than it shows.
        if (line.Find(wxUniChar(0)) != wxNOT_FOUND)
            continue;
        wxString path = line;
        if (line.Lower().StartsWith("file:") && !FileUriToPath(line, path))
            continue;
        RemoveFTPTrashFromPath(path);
        paths.Add(path);
    }
    return paths;
}

void NormalizeDroppedPath(wxString& sDroppedPath)
{
    const wxArrayString paths = DroppedPaths(sDroppedPath);
    sDroppedPath = paths.empty() ? wxString() : paths[0];
}

} // namespace korta_util
