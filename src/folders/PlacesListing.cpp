// Listing a folder for the places file list.
#include "folders/PlacesListing.h"

#include <algorithm>
#include <set>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/translation.h>

namespace vd {

namespace {

// The filter as a whole must be one of these forms. "*.*" counts as no filter, so files without a
// dot are listed as well.
bool NoFiltering(const wxString& filter)
{
    const wxString f = filter.Strip(wxString::both);
    return f.empty() || f == "*" || f == "*.*";
}

bool Hidden(const wxString& name) { return name.StartsWith("."); }

} // namespace

bool PlacesEntryNames(const wxString& folder, const wxString& filter, std::vector<wxString>& names)
{
    // Cleared before the folder is opened, so a failed call leaves no names from an earlier one.
    names.clear();
    wxDir dir(folder);
    if (!dir.IsOpened())
        return false;
    std::vector<wxString> collected;
    wxString name;
    // Without a filter one pass collects files and folders together. With one, this pass takes the
    // folders only, and the files follow pattern by pattern.
    const int kinds = NoFiltering(filter) ? wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN : wxDIR_DIRS | wxDIR_HIDDEN;
    for (bool more = dir.GetFirst(&name, wxEmptyString, kinds); more; more = dir.GetNext(&name))
        collected.push_back(name);
    if (!NoFiltering(filter)) {
        // A file matching several patterns is listed once.
        std::set<wxString> matched;
        wxStringTokenizer patterns(filter, ";");
        while (patterns.HasMoreTokens()) {
            const wxString pattern = patterns.GetNextToken().Strip(wxString::both);
            if (pattern.empty())
                continue;
            for (bool more = dir.GetFirst(&name, pattern, wxDIR_FILES); more; more = dir.GetNext(&name))
                if (matched.insert(name).second)
                    collected.push_back(name);
        }
    }
    // Put in by hand, because Hidden would drop a ".." among the collected names.
    std::vector<wxString> folders{".."};
    std::vector<wxString> files;
    // The collected names are bare, so the folder goes in front for the disk test below, without
    // doubling a separator it already ends with.
    const wxString base = folder.EndsWith(wxFILE_SEP_PATH) ? folder : folder + wxFILE_SEP_PATH;
    for (const wxString& entry : collected) {
        if (Hidden(entry))
            continue;
        (wxDirExists(base + entry) ? folders : files).push_back(entry);
    }
    // Compares character values, so capitals come first: "Zeta" stands before "alpha".
    std::sort(folders.begin(), folders.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    std::sort(files.begin(), files.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    names = std::move(folders);
    names.insert(names.end(), files.begin(), files.end());
    return true;
}

wxString PlacesSizeText(unsigned long long bytes)
{
    if (bytes < 1024)
        return wxString::Format("%llu %s", bytes, wxGetTranslation("bytes"));
    // One decimal and steps of 1024: 1536 bytes read as 1.5 KB.
    return wxFileName::GetHumanReadableSize(wxULongLong(bytes), wxGetTranslation("Not available"), 1,
                                            wxSIZE_CONV_TRADITIONAL);
}

std::vector<int> ParsePlacesColumnWidths(const wxString& stored)
{
    // The null escape character switches off wxSplit's escaping, so a backslash in the text stays
    // an ordinary character.
    const wxArrayString pieces = wxSplit(stored, '|', '\0');
    std::vector<wxString> kept;
    // Empty pieces are dropped before the columns are counted, so later widths move up: "|50||70"
    // gives 50, 70, 0, 0.
    for (const wxString& p : pieces)
        if (!p.empty())
            kept.push_back(p);
    if (kept.empty())
        return {};
    std::vector<int> widths(4, 0);
    for (std::size_t i = 0; i < 4 && i < kept.size(); ++i) {
        long value = 0;
        // ToLong succeeds only if the whole piece is a number; "12px" leaves the column at 0.
        if (kept[i].ToLong(&value))
            widths[i] = static_cast<int>(value);
    }
    return widths;
}

wxString FormatPlacesColumnWidths(const std::vector<int>& widths)
{
    // Bars go only between the numbers, and an empty vector gives an empty text, which
    // ParsePlacesColumnWidths reads back as no widths.
    wxString text;
    for (std::size_t i = 0; i < widths.size(); ++i)
        text << (i ? "|" : "") << wxString::Format("%d", widths[i]);
    return text;
}

wxString PlacesFilterOrAllFiles(const wxString& stored)
{
    return stored.empty() || !stored.Contains("|") ? _("All files (*)|*") : stored;
}

} // namespace vd
