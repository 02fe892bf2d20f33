// The file extension lists window's edits of its working copy: rows of a kind, merge by pattern, removal, and the
// active session's pattern.
#include "app/FileExtensionListEdit.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include "foundation/compare/CompareMode.h"
#include "foundation/text/CaseFold.h"
#include "foundation/encoding/EncodingSniffing.h"

namespace korta_util {

std::vector<stFilesExtensions> ExtensionsOfKind(const vdxList<stFilesExtensions>& list, unsigned short kind)
{
    std::vector<stFilesExtensions> rows;
    // GetNext moves pos on as it hands out the entry, so the loop has no step of its own; rows
    // receives copies, and changing them leaves list as it was.
    for (VDX_POSITION pos = list.GetHeadPosition(); pos;)
        if (const stFilesExtensions& e = list.GetNext(pos); e.wAutodetect == kind)
            rows.push_back(e);
    return rows;
}

bool SameExtensionPattern(const wxString& a, const wxString& b)
{
    return vd::EqualNoCase(a.ToStdWstring(), b.ToStdWstring());
}

bool MergeExtension(vdxList<stFilesExtensions>& list, const stFilesExtensions& entry)
{
    // Only an empty pattern is refused here: "*." would be merged, so IsEmptyExtensionPattern has
    // to be asked separately.
    if (entry.sExt.empty())
        return false;
    for (VDX_POSITION pos = list.GetHeadPosition(); pos;) {
        stFilesExtensions& e = list.GetNext(pos);
        if (SameExtensionPattern(e.sExt, entry.sExt)) {
            e.wAutodetect = entry.wAutodetect;
            e.sDesc = entry.sDesc;
            // sType is display text derived from the kind, so it must change along with
            // wAutodetect.
            e.sType = GetAutodetectTypeDesc(entry.wAutodetect);
            return true;
        }
    }
    stFilesExtensions added = entry;
    added.sType = GetAutodetectTypeDesc(entry.wAutodetect);
    list.AddTail(added);
    return true;
}

bool RemoveExtension(vdxList<stFilesExtensions>& list, const wxString& pattern)
{
    // Only the first match is left out: removing "*.c" from "*.c", "*.C" keeps "*.C".
    vdxList<stFilesExtensions> kept;
    bool removed = false;
    for (VDX_POSITION pos = list.GetHeadPosition(); pos;) {
        const stFilesExtensions& e = list.GetNext(pos);
        if (!removed && SameExtensionPattern(e.sExt, pattern))
            removed = true;
        else
            kept.AddTail(e);
    }
    // CopyExtensionMap empties its destination first, so the entries must come from a separate
    // list.
    if (removed)
        CopyExtensionMap(kept, list);
    return removed;
}

wxString ActiveFramePattern(int compareMode, const wxString& firstFile)
{
    if (!IsTSModes(compareMode, 0) && !IsBSModes(compareMode))
        return wxString();
    if (firstFile.empty() || !wxFileExists(firstFile))
        return wxString();
    // "a.tar.gz" gives "*.gz"; a name without an extension gives "*.", which
    // IsEmptyExtensionPattern counts as empty.
    return "*." + wxFileName(firstFile).GetExt();
}

bool IsEmptyExtensionPattern(const wxString& pattern) { return pattern.length() <= kShortestExtensionPattern; }

wxString StorableExtensionField(const wxString& text)
{
    wxString field = text;
    // WriteList puts character 7 between fields and a line feed after each entry; either one
    // inside a field would make ParseExtensions split it wrongly. A "\r\n" becomes two blanks.
    for (const wxUniChar c : {wxUniChar('\r'), wxUniChar('\n'), wxUniChar(7)})
        field.Replace(wxString(c), " ");
    return field;
}

} // namespace korta_util
