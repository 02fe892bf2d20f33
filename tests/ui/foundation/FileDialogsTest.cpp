// The session file dialogs and the folder chooser, answered in place of a user.
#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/file.h>
#include <wx/filename.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "ModalAnswers.h"
#include "foundation/FileDialogPlan.h"
#include "foundation/ui/FileDialogs.h"
#include "foundation/ui/WindowAppServices.h"

namespace {

// A temporary folder removed with its contents at the end of the test.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vd-dialogs-XXXXXX").string();
        path_ = wxString::FromUTF8(mkdtemp(pattern.data()));
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_.utf8_string()); }
    const wxString& Path() const { return path_; }

private:
    wxString path_;
};

struct Seen {
    wxString title;
    wxString directory;
    wxString file;
    wxString wildcard;
    long style = 0;
    int level = -1;
};

// Records what a file dialog shows. The desktop's dialog reports a chosen path only when a person
// picks one, so the answers here confirm or cancel what the dialog was opened with.
std::function<void(wxDialog*)> Record(Seen& seen, vd::AppServices& services)
{
    return [&seen, &services](wxDialog* dialog) {
        auto* files = wxDynamicCast(dialog, wxFileDialog);
        ASSERT_NE(files, nullptr);
        seen.title = files->GetMessage();
        seen.directory = files->GetDirectory();
        seen.file = files->GetFilename();
        seen.wildcard = files->GetWildcard();
        seen.style = files->GetWindowStyle();
        seen.level = services.m_iDisableOnActivate.load();
    };
}

class FileDialogs : public testing::Test {
protected:
    void SetUp() override
    {
        vd::InstallAppServices(&services);
        wxFileName::Mkdir(tmp.Path() + "/d");
        wxFileName::Mkdir(tmp.Path() + "/e");
        wxFile().Create(tmp.Path() + "/d/x.txt");
    }
    void TearDown() override { vd::InstallAppServices(nullptr); }

    ScratchFolder tmp;
    vd::WindowAppServices services;
};

TEST_F(FileDialogs, OpenStartsAtTheRememberedFileUnderTheGuard)
{
    wxString remembered = tmp.Path() + "/d/x.txt";
    wxChar buffer[vd::kFileNameBufferChars] = L"old";
    bool cancelled = false;
    Seen seen;
    vdtest::ModalAnswers answers(wxID_OK, Record(seen, services));
    EXPECT_EQ(korta_util::KORTA_GetOpenFileNameW(2, remembered, buffer, &cancelled), 1);
    EXPECT_EQ(seen.title, "Open second file");
    EXPECT_EQ(seen.directory, tmp.Path() + "/d");
    EXPECT_EQ(seen.file, "x.txt");
    EXPECT_EQ(seen.wildcard, "All files (*.*)|*|Text files (*.txt)|*.txt");
    EXPECT_TRUE(seen.style & wxFD_OPEN);
    EXPECT_TRUE(seen.style & wxFD_FILE_MUST_EXIST);
    EXPECT_EQ(seen.level, 1) << "shown under the activation guard";
    EXPECT_EQ(services.m_iDisableOnActivate.load(), 0);
    EXPECT_EQ(remembered, tmp.Path() + "/d") << "the remembered path becomes the dialog's folder";
    EXPECT_NE(wxString(buffer), "old") << "the buffer receives the dialog's path";
    EXPECT_FALSE(cancelled);
}

TEST_F(FileDialogs, CancelledOpenSetsTheFlagAndUnknownFileNumbersHaveNoTitle)
{
    wxString remembered = tmp.Path() + "/d";
    wxChar buffer[vd::kFileNameBufferChars] = L"";
    bool cancelled = false;
    Seen seen;
    vdtest::ModalAnswers answers(wxID_CANCEL, Record(seen, services));
    EXPECT_EQ(korta_util::KORTA_GetOpenFileNameW(255, remembered, buffer, &cancelled), 0);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(seen.title.empty());
    EXPECT_EQ(seen.directory, tmp.Path() + "/d") << "a remembered folder is where the dialog opens";
    EXPECT_TRUE(seen.file.empty());
    EXPECT_EQ(korta_util::KORTA_GetOpenFileNameW(1, remembered, buffer, nullptr), 0); // no flag to set
}

TEST_F(FileDialogs, SaveOffersTheFilesExtensionAndStartsAtTheFile)
{
    struct Case {
        const char* current;
        const char* wildcard;
    };
    const Case cases[] = {
        {"/d/report.txt", "Files (*.TXT)|*.txt"},
        {"/d/Makefile", "All files (*.*)|*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        wxFile().Create(tmp.Path() + c.current, true);
        wxString remembered = tmp.Path() + c.current;
        wxChar buffer[vd::kFileNameBufferChars];
        vd::CopyToFileNameBuffer(tmp.Path() + c.current, buffer);
        Seen seen;
        vdtest::ModalAnswers answers(wxID_OK, Record(seen, services));
        EXPECT_EQ(korta_util::KORTA_GetSaveFileNameW(3, remembered, buffer), 1);
        EXPECT_EQ(seen.title, "Save third file");
        EXPECT_EQ(seen.wildcard, c.wildcard);
        EXPECT_TRUE(seen.style & wxFD_SAVE);
        EXPECT_FALSE(seen.style & wxFD_OVERWRITE_PROMPT);
        EXPECT_EQ(seen.level, 1);
        EXPECT_EQ(seen.directory, tmp.Path() + "/d");
        EXPECT_EQ(seen.file, wxFileName(c.current).GetFullName());
        EXPECT_EQ(remembered, tmp.Path() + "/d");
    }
}

TEST_F(FileDialogs, CancelledSaveReturnsFalse)
{
    wxString remembered = tmp.Path() + "/d";
    wxChar buffer[vd::kFileNameBufferChars] = L"report.txt";
    Seen seen;
    vdtest::ModalAnswers answers(wxID_CANCEL, Record(seen, services));
    EXPECT_EQ(korta_util::KORTA_GetSaveFileNameW(1, remembered, buffer), 0);
    EXPECT_EQ(seen.title, "Save first file");
    EXPECT_TRUE(seen.file.empty()) << "a remembered folder is not used by the save dialog";
}

TEST_F(FileDialogs, FolderChooserShowsTheTitleAndEmptiesTheFolderWhenCancelled)
{
    wxString title;
    vdtest::ModalAnswers answers(wxID_CANCEL, [&](wxDialog* dialog) {
        auto* folders = wxDynamicCast(dialog, wxDirDialog);
        ASSERT_NE(folders, nullptr);
        title = folders->GetMessage();
    });
    wxString chosen = "previous";
    EXPECT_EQ(korta_util::KORTA_GetOpenFilePathW(nullptr, "Pick a folder", tmp.Path() + "/d", chosen, false, nullptr,
                                                 false, 0),
              0);
    EXPECT_EQ(title, "Pick a folder");
    EXPECT_TRUE(chosen.empty());
}

} // namespace
