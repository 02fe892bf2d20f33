// MainFrameToolCommands: the help commands. The help index shows the program's own help pages in the help window; the
// online help and the user forum are the maker's web pages, opened in the desktop's browser.
#include <wx/filename.h>

#include "app/ui/MainFrameToolCommands.h"
#include "app/ui/ThemedHelpController.h"
#include "app/ui/VeldaneXFrame.h"
#include "config/Config.h"
#include "foundation/ui/DesktopOpener.h"

namespace {

// The maker's pages: settings of the build.
const char kOnlineHelpAddress[] = "https://www.veldane.example/help";
const char kUserForumAddress[] = "https://www.veldane.example/forum";

// The help window's parts: tool bar, flat tool bar, contents, index, search, bookmarks and opening files.
constexpr int kHelpWindowStyle = 127;

} // namespace

const wxString MainFrameToolCommands::kHelpIndexPage = "UsingVeldane.html";

bool MainFrameToolCommands::ShowHelpPage(const wxString& page)
{
    // Made at the first page asked for: its module and the toolkit's HTML library stay out of a run without help.
    if (!m_helpCtrl)
        m_helpCtrl = ThemedHelpController::Make(kHelpWindowStyle);
    ThemedHelpController* help = m_helpCtrl.get();
    if (!help)
        return false;
    // The pages ship in the shared data folder; the book is read once, when first asked for.
    if (!m_bHelpBookAdded) {
        const wxFileName book(vdConfig::Instance()->SharePath(true) + "help", "veldane.hhp");
        if (!book.FileExists() || !help->AddBook(book))
            return false;
        m_bHelpBookAdded = true;
    }
    return help->Display(page);
}

void MainFrameToolCommands::OnIndex(wxCommandEvent&) { ShowHelpPage(kHelpIndexPage); }

void MainFrameToolCommands::OnOnlineHelp(wxCommandEvent&) { DisplayHelpTopic(); }

void MainFrameToolCommands::OnUserForumsSupport(wxCommandEvent&) { vd::OpenInDefaultBrowser(kUserForumAddress); }

void MainFrameToolCommands::DisplayHelpTopic()
{
    // One online help for the whole program; the dialogs' Help buttons open it too.
    vd::OpenInDefaultBrowser(kOnlineHelpAddress);
}
