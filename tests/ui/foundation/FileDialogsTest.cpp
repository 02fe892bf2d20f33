// The session file dialogs and the folder chooser, answered in place of a user.
#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/file.h>
#include <wx/filename.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "support/ModalAnswers.h"
#include "foundation/paths/FileDialogPlan.h"
#include "foundation/ui/FileDialogs.h"
#include "foundation/ui/WindowAppServices.h"

namespace {

// A temporary folder removed with its contents at the end of the test.
class ScratchFolder {
public:
    // The pattern must be a writable string, because mkdtemp replaces its six trailing X
    // characters in place and returns the same storage. Each fixture therefore gets a folder name
    // of its own.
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

// What a file dialog showed while it was up. The level starts at -1 so that a callback that never
// ran cannot pass for a guard level of 0 or 1.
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
    // Both references are kept by the returned function, so the record and the services must
    // outlive the answers object that calls it. The tests declare them first for that reason. A
    // failed ASSERT leaves only this function: the test goes on with the record at its defaults.
    return [&seen, &services](wxDialog* dialog) {
        auto* files = wxDynamicCast(dialog, wxFileDialog);
        ASSERT_NE(files, nullptr);
        seen.title = files->GetMessage();
        seen.directory = files->GetDirectory();
        seen.file = files->GetFilename();
        seen.wildcard = files->GetWildcard();
        seen.style = files->GetWindowStyle();
        // Read while the dialog is open, the only moment at which the raised guard can be seen.
        // The tests look for 1 here, and the open test looks for 0 once the call has returned.
        seen.level = services.m_iDisableOnActivate.load();
    };
}

class FileDialogs : public testing::Test {
protected:
    void SetUp() override
    {
        // The pointer installed is to a member of the fixture, so TearDown has to take it back
        // before the fixture is destroyed.
        vd::InstallAppServices(&services);
        wxFileName::Mkdir(tmp.Path() + "/d");
        wxFileName::Mkdir(tmp.Path() + "/e");
        wxFile().Create(tmp.Path() + "/d/x.txt");
    }
    void TearDown() override { vd::InstallAppServices(nullptr); }

    ScratchFolder tmp;
    vd::WindowAppServices services;
};

TEST_F(FileDialogs, OpenStartsAtTheRememberedPlaceUnderTheGuard)
{
    struct Case {
        const char* remembered;
        unsigned char fileNumber;
        int answer;
        const char* title;
        const char* file;
    };
    const Case cases[] = {
        {"/d/x.txt", 2, wxID_OK, "Open second file", "x.txt"}, // a file: its folder, its name filled in
        {"/d", 255, wxID_CANCEL, "", ""},                      // a folder: opens there; no title for 255
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remembered);
        // Passed in as the starting place and rewritten by the call: "/d/x.txt" comes back as
        // "/d", and "/d" stays as it is. Each case needs a fresh copy.
        wxString remembered = tmp.Path() + c.remembered;
        // Filled beforehand so that the check below can tell a written buffer from an untouched
        // one, in the cancelled case as well.
        wxChar buffer[vd::kFileNameBufferChars] = L"old";
        bool cancelled = false;
        Seen seen;
        // Lives for one pass of the loop, so each case has its own answer and record. It must
        // exist before the call below, which would otherwise wait for a user.
        vdtest::ModalAnswers answers(c.answer, Record(seen, services));
        EXPECT_EQ(korta_util::KORTA_GetOpenFileNameW(c.fileNumber, remembered, buffer, &cancelled),
                  c.answer == wxID_OK ? 1 : 0);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.directory, tmp.Path() + "/d");
        EXPECT_EQ(seen.file, c.file);
        // Descriptions and patterns alternate between the bars. The first pattern is a plain "*",
        // which also matches names without a dot, although its description says "*.*".
        EXPECT_EQ(seen.wildcard, "All files (*.*)|*|Text files (*.txt)|*.txt");
        EXPECT_TRUE(seen.style & wxFD_OPEN);
        EXPECT_TRUE(seen.style & wxFD_FILE_MUST_EXIST);
        EXPECT_EQ(seen.level, 1) << "shown under the activation guard";
        EXPECT_EQ(services.m_iDisableOnActivate.load(), 0);
        EXPECT_EQ(remembered, tmp.Path() + "/d") << "the remembered path becomes the dialog's folder";
        EXPECT_NE(wxString(buffer), "old") << "the buffer receives the dialog's path";
        EXPECT_EQ(cancelled, c.answer == wxID_CANCEL);
    }
    // Without a flag to set, a cancel only returns 0.
    wxString remembered = tmp.Path() + "/d";
    wxChar buffer[vd::kFileNameBufferChars] = L"";
    // No recorder is given here: the answer alone is enough to end the dialog.
    vdtest::ModalAnswers answers(wxID_CANCEL);
    EXPECT_EQ(korta_util::KORTA_GetOpenFileNameW(1, remembered, buffer, nullptr), 0);
}

TEST_F(FileDialogs, SaveOffersTheFilesExtensionAndStartsAtTheFile)
{
    struct Case {
        const char* current;
        const char* wildcard;
    };
    // The extension gives the one filter offered, in capitals in the description and as written in
    // the pattern: "report.txt" gives "Files (*.TXT)|*.txt". A name without an extension, such as
    // "Makefile", falls back to all files.
    const Case cases[] = {
        {"/d/report.txt", "Files (*.TXT)|*.txt"},
        {"/d/Makefile", "All files (*.*)|*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        wxFile().Create(tmp.Path() + c.current, true);
        wxString remembered = tmp.Path() + c.current;
        wxChar buffer[vd::kFileNameBufferChars];
        // The buffer is input as well as output for a save, so it is given the current path before
        // the call. The remembered path holds the same file here.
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
        // The dialog gets folder and name apart: "/d/report.txt" must show as "report.txt" in the
        // folder checked above.
        EXPECT_EQ(seen.file, wxFileName(c.current).GetFullName());
        EXPECT_EQ(remembered, tmp.Path() + "/d");
    }
}

TEST_F(FileDialogs, CancelledSaveReturnsFalse)
{
    wxString remembered = tmp.Path() + "/d";
    // Here the buffer holds a bare name and the remembered path is a folder, unlike the cases
    // above, where both name the same file.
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
    // Starts non-empty so that the final check proves that the cancelled call cleared it, not that
    // it was never filled.
    wxString chosen = "previous";
    EXPECT_EQ(korta_util::KORTA_GetOpenFilePathW(nullptr, "Pick a folder", tmp.Path() + "/d", chosen, false, nullptr,
                                                 false, 0),
              0);
    EXPECT_EQ(title, "Pick a folder");
    EXPECT_TRUE(chosen.empty());
}

} // namespace
