// Find duplicates' helpers: name splitting, permission text, the name validators and the ignore options.
#include "duplicates/FDUtils.h"

#include <unistd.h>

#include <wx/utils.h>

#include "duplicates/DuplicateCriteria.h"

namespace {

// Longest name or path a validator accepts.
constexpr size_t kMaxValidatedLength = 255;
// Where the system keeps its configuration.
const wchar_t* const kSystemConfigFolder = L"/etc";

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
        data = wxGetHomeDir() + "/.local/share";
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
