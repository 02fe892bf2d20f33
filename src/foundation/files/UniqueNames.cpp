// Free names for files written beside existing ones: numbered, underscored, CSV and bracketed forms.
#include "foundation/files/UniqueNames.h"

#include <limits>
#include <wx/filename.h>

#include "foundation/files/FileTests.h"
#include "foundation/paths/PathHelpers.h"

namespace korta_util {

namespace {

// Candidates GetUniqueFileName tries before giving up.
constexpr int kUnderscoreTries = 1000;

bool ExistsAs(const wxString& sPath, bool bFolder)
{
    return bFolder ? PathExists(sPath.wc_str()) != 0 : IsFileExistW(sPath.wc_str(), true);
}

wxString Join(const wxString& sVolume, const wxString& sFolder, const wxString& sName, const wxString& sExt)
{
    wxFileName fn;
    fn.Assign(sVolume, sFolder, sName, sExt, !sExt.empty(), wxPATH_NATIVE);
    return fn.GetFullPath();
}

// Takes the run of digits off the end of the name as the start number. A run too long for a number
// stays part of the name and counting starts at 0.
unsigned long long TakeTrailingNumber(wxString& sName)
{
    std::size_t start = sName.length();
    while (start > 0 && sName[start - 1] >= '0' && sName[start - 1] <= '9')
        --start;
    unsigned long long number = 0;
    if (start == sName.length() || !sName.Mid(start).ToULongLong(&number, 10) ||
        number >= std::numeric_limits<unsigned long long>::max() / 2)
        return 0;
    sName.Truncate(start);
    return number;
}

} // namespace

wxString CreateFileName(wxString& sFilePath, unsigned short wType, wxString* sNameToCheck1, wxString* sNameToCheck2,
                        bool bChkName, bool bTreatAsDir)
{
    if (!ExistsAs(sFilePath, bTreatAsDir))
        return sFilePath;
    wxString volume, folder, name, ext;
    wxFileName::SplitPath(sFilePath, &volume, &folder, &name, &ext, wxPATH_NATIVE);
    const wxString fullName = name;
    unsigned long long number = TakeTrailingNumber(name);
    // A converted PDF first tries its own name with the text extension (doc7.pdf -> doc7.txt).
    bool plainFirst = false;
    if ((wType & VD_NAME_PDF_TO_TEXT) && ext.IsSameAs("pdf", false)) {
        ext = "txt";
        plainFirst = true;
    }
    auto taken = [&](const wxString& candidate) {
        if (ExistsAs(candidate, bTreatAsDir))
            return true;
        return bChkName && ((sNameToCheck1 && candidate == *sNameToCheck1) ||
                            (sNameToCheck2 && candidate == *sNameToCheck2));
    };
    if (plainFirst) {
        const wxString candidate = Join(volume, folder, fullName, ext);
        if (!taken(candidate))
            return candidate;
    }
    for (;;) {
        ++number;
        const wxString candidate = Join(volume, folder, name + wxString::Format("%llu", number), ext);
        if (!taken(candidate))
            return candidate;
    }
}

bool GetUniqueFileName(wxString& sUpdatedPath, const wxString& taken)
{
    if (!IsFileExistW(sUpdatedPath.wc_str(), true) && sUpdatedPath != taken)
        return true;
    // Split without the fixed part buffers, so a long folder is never cut into a wrong place.
    wxString volume, folder, name, ext;
    wxFileName::SplitPath(sUpdatedPath, &volume, &folder, &name, &ext, wxPATH_NATIVE);
    const wxString base = Join(volume, folder, name, wxString());
    const wxString dotExt = ext.empty() ? wxString() : "." + ext;
    for (int n = 0; n < kUnderscoreTries; ++n) {
        const wxString candidate = base + wxString::Format("_%d", n) + dotExt;
        if (make_redir(candidate.wc_str()) == 0 && !IsFileExistW(candidate.wc_str(), true) && candidate != taken) {
            sUpdatedPath = candidate;
            return true;
        }
    }
    return false;
}

bool UpdateSaveName(wxString& sUpdatedName, int iNonTxtMode, const wxString& taken)
{
    // The table view's mode for a document that is not delimited text, saved as CSV.
    constexpr int kSpreadsheetMode = 2;
    if (sUpdatedName.empty())
        return false;
    if (iNonTxtMode != kSpreadsheetMode)
        return true;
    wxString ext;
    wxFileName::SplitPath(sUpdatedName, nullptr, nullptr, nullptr, &ext, wxPATH_NATIVE);
    if (ext.IsSameAs("csv", false))
        return false;
    sUpdatedName += ".csv";
    return GetUniqueFileName(sUpdatedName, taken);
}

bool GetUniqueNameByNum(const wxString& sOldName, wxString& sNewName, bool bFile)
{
    sNewName.clear();
    if (sOldName.empty())
        return false;
    if (!ExistsAs(sOldName, !bFile)) {
        sNewName = sOldName;
        return true;
    }
    wxString base = sOldName;
    wxString ext;
    if (bFile) {
        // The first "." of the last element, not a leading one: arch.part1.rar -> arch + part1.rar.
        const int slash = sOldName.Find('/', true);
        const std::size_t elementStart = slash == wxNOT_FOUND ? 0 : static_cast<std::size_t>(slash) + 1;
        const std::size_t dot = sOldName.find('.', elementStart + 1);
        if (dot != wxString::npos) {
            base = sOldName.Left(dot);
            ext = sOldName.Mid(dot + 1);
        }
    } else if (base.EndsWith("/")) {
        base.RemoveLast();
    }
    for (unsigned long long n = 0;; ++n) {
        wxString candidate = base + wxString::Format(" (%llu)", n);
        if (!ext.empty())
            candidate += "." + ext;
        if (!ExistsAs(candidate, !bFile)) {
            sNewName = candidate;
            return true;
        }
    }
}

} // namespace korta_util
