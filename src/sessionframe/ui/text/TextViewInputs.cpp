// vdTextView: a path confirmed in a text pane's path box becomes that pane's input, checked first so that a
// typing slip leaves the pane with the file it had.
#include "sessionframe/ui/text/TextView.h"
#include "foundation/compare/PaneNumbers.h"
#include "sessionframe/ui/MDIChildFrame.h"
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include "config/Config.h"
#include "foundation/compare/CompareMode.h"
#include "foundation/files/FileTests.h"
#include "foundation/files/OpenForReading.h"
#include "foundation/paths/ArchiveKind.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/paths/RemotePath.h"
#include "foundation/services/AppServices.h"
#include "foundation/services/MessageBoxButtons.h"
#include "foundation/services/Prompt.h"
#include "model/CompareModes.h"
#include "session/PaneHistory.h"
#include "session/SessionDetails.h"
#include "table/TableMode.h"
#include "sessionframe/ui/TextCompareFrm.h"
#include "sessionframe/ui/table/TableView.h"
#include "sessionframe/ui/folder/FolderView.h"
#include "table/ui/TableCompareFrm.h"
#include "text/TextModes.h"
#include "widgets/ui/VdxComboBox.h"
#include "widgets/ui/FileErrorDialog.h"

namespace {

// The placeholder that names an empty file rather than a path.
constexpr const wchar_t* kEmptyFilePlaceholder = L"%EMPTY_FILE%";

} // namespace

int vdTextView::OnEnterPath(int pane, bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent)
{
    return EnterTextPath(pane, bIgnoreExisting, bCombo, bIgnoreAbsent, false, false);
}

int vdTextView::EnterTextPath(int pane, bool bIgnoreExisting, bool bCombo, bool bIgnoreAbsent, bool bStartUp,
                              bool bDisableAutoCompare)
{
    if (!Record())
        return 0;
    vdSessionDetails& d = *Record();
    CTextModes* tm = m_frame.IsTSOrGitMode(0) ? m_frame.GetTextModes() : nullptr;
    const int mode = m_frame.GetCompareMode();
    if (!tm || pane < 1 || pane > 3 || (pane == 3 && mode != VD_MODE_TEXT_3WAY && mode != VD_MODE_GIT))
        return 0;
    const auto box = static_cast<unsigned char>(pane);
    std::wstring text;
    tm->GetWindowTextC(box, text);
    if (bCombo && text == vd::ClearHistoryEntry().ToStdWstring()) {
        m_frame.PathBoxes().TestClearHistory(pane);
        return 1;
    }
    const std::wstring current = d.SelectFileName(box, 0);
    // The box shows a titled pane's title, or the path itself: either names the file the pane has.
    if (d.IsFileNameSet(pane) && !bIgnoreExisting &&
        (wxString(text).IsSameAs(current, false) || wxString(text).IsSameAs(d.GetFileName(pane), false)))
        return 1;
    if (text.empty())
        return 1;
    const wxString input = m_frame.Inputs().CompletedInput(text);
    std::wstring path = korta_util::AddRemoveSlashes(input, 0, 0).ToStdWstring();
    if (path.empty())
        path = input.ToStdWstring(); // the root folder

    // Refused before anything is touched: the loader would empty the pane of the file it shows. The box then
    // shows what the pane holds again.
    const bool remote = korta_util::IsFTPFile(path.c_str(), nullptr) || korta_util::IsHTMLFileW(path.c_str());
    const bool absent = !remote && path != kEmptyFilePlaceholder && !korta_util::IsFileExistW(path.c_str(), true);
    const bool folder = absent && wxDirExists(path);
    // Cut to what a slot holds, a longer name would load some other file or page.
    const bool tooLong = path.size() > kSessionFileNameChars;
    if (folder || tooLong || (absent && !bStartUp)) {
        if (folder)
            m_frame.Inputs().WarnFolderInFilePane();
        else if (!bIgnoreAbsent)
            m_frame.Inputs().FileNotExist(path);
        // A name the pane had let go of is refused once and then forgotten: kept, it would be taken again at
        // each Go after the box was emptied.
        if (!d.IsFileNameSet(pane))
            d.SetFileName(pane, std::wstring());
        tm->SetWindowTextC(box, d.IsFileNameSet(pane) ? current : std::wstring());
        return 0;
    }
    m_frame.Inputs().ForgetRemoteInput(pane);
    m_frame.SetGoBtnState(VD_GO_READY, false);
    std::wstring buffer = path;
    const bool compare = !vd::TextViewSettings().m_bRescanOnRefresh;
    // The loader puts the name in the box and at the head of the pane's history.
    if (tm->LoadFileText(box, &buffer, true, bCombo, false, compare, false, bStartUp, false, bDisableAutoCompare)) {
        m_frame.UpdateTabCaption(false);
        return 1;
    }
    return d.IsFileNameSet(pane) ? 1 : 0;
}
