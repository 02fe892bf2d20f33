// Files and addresses opened with the desktop's default handler: the handler GIO finds registered gets the user's
// environment without the program's own variables, and without one there the desktop's opener is asked instead.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <wx/frame.h>
#include <wx/hyperlink.h>
#include <wx/panel.h>

#include "foundation/paths/NativePath.h"
#include "foundation/ui/DesktopOpener.h"
#include "support/InChildProcess.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace vdtest {
namespace {

constexpr const char* kType = "application/x-vd-opener-test";
constexpr const char* kScheme = "vd-opener-test";

// A desktop of its own, where nothing of the machine's is registered: a handler that is the default for a made-up
// file type (names ending in .vdopen) and a made-up address scheme, and a stand-in for the desktop's opener first on
// PATH. Each writes into one record who it is, what it was given and what it sees of GDK_GL. The test builds it and
// points the environment at it; a case's child process, whose toolkit read that environment as it started, finds
// it there.
class PrivateDesktop {
public:
    PrivateDesktop()
    {
        if (InTestsChildProcess()) {
            root_ = std::filesystem::path(std::getenv("XDG_DATA_HOME")).parent_path();
            return;
        }
        made_.emplace();
        root_ = made_->path();
        const std::string handler = Recorder("handler", "handler").string();
        made_->write("data/applications/vd-recorder.desktop",
                     "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + handler + " %u\nMimeType=" + kType +
                         ";x-scheme-handler/" + kScheme + ";\nNoDisplay=true\n");
        made_->write("config/mimeapps.list", std::string("[Default Applications]\n") + kType +
                                                 "=vd-recorder.desktop\nx-scheme-handler/" + kScheme +
                                                 "=vd-recorder.desktop\n");
        made_->write("data/mime/globs2", std::string("50:") + kType + ":*.vdopen\n");
        Recorder("opener", "bin/xdg-open");
        std::filesystem::create_directories(root_ / "none");
        Set("XDG_DATA_HOME", root_ / "data");
        Set("XDG_CONFIG_HOME", root_ / "config");
        Set("XDG_DATA_DIRS", root_ / "none");
        Set("XDG_CONFIG_DIRS", root_ / "none");
        // Addresses stay with the local files' layer: no remote layer is asked about a web address.
        env_.push_back(std::make_unique<ScopedEnv>("GIO_USE_VFS", "local"));
        env_.push_back(std::make_unique<ScopedEnv>(
            "PATH", (root_ / "bin").string() + ":" + std::string(std::getenv("PATH"))));
    }

    const std::filesystem::path& Root() const { return root_; }

    // Opens and gives the record of who was started for it, or why there is none.
    std::string RecordOf(const std::function<bool()>& open) const
    {
        const std::filesystem::path record = root_ / "record";
        std::filesystem::remove(record);
        if (!open())
            return "not opened";
        for (int i = 0; i < 1200 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        return std::filesystem::exists(record) ? readBytes(record) : "nobody was started";
    }

private:
    // A script that records its first argument and GDK_GL, whole once it is there; the mover is named by its path
    // so that it runs on a PATH that holds no opener.
    std::filesystem::path Recorder(const std::string& who, const std::string& name) const
    {
        const std::string record = (root_ / "record").string();
        const std::filesystem::path script =
            made_->write(name, "#!/bin/sh\nprintf '" + who + " %s %s' \"$1\" \"${GDK_GL-unset}\" > '" + record +
                                  ".part' && /bin/mv '" + record + ".part' '" + record + "'\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        return script;
    }
    void Set(const char* name, const std::filesystem::path& value)
    {
        env_.push_back(std::make_unique<ScopedEnv>(name, value.string()));
    }

    std::optional<TempDir> made_;
    std::filesystem::path root_;
    std::vector<std::unique_ptr<ScopedEnv>> env_;
};

// Writes a small text file into the folder and gives its path as bytes.
std::string WriteInto(const std::filesystem::path& folder, const std::string& name)
{
    const std::filesystem::path file = folder / name;
    std::ofstream(file) << "to open\n";
    return file.string();
}

// The checks of one case, in its child process: GDK_GL is the program's own there unless the user had set it.
void OpensWithWhatTheUserSees(const PrivateDesktop& desktop, const std::string& gl)
{
    const std::filesystem::path& root = desktop.Root();
    // A name with a space, a '#', a '%' and bytes that are not UTF-8 goes to GIO as an escaped file address, which
    // GIO gives a local handler back as the path: unescaped, the '#' would end the path and the '%' break it.
    const std::string typedPath = WriteInto(root, "r\xe9sum\xe9 #2 100%.vdopen");
    const wxString typedFile = korta_util::NativeToPath(typedPath);
    const wxString plainFile = korta_util::NativeToPath(WriteInto(root, "plain text.txt"));
    const std::string address = std::string(kScheme) + "://page?q=1&r=2";
    const struct {
        const char* name;
        std::function<bool()> open;
        std::string record;
    } rows[] = {
        {"a file of the registered type", [&] { return vd::OpenWithDefaultApplication(typedFile); },
         "handler " + typedPath + " " + gl},
        {"an address of the registered scheme", [&] { return vd::OpenInDefaultBrowser(wxString::FromUTF8(address)); },
         "handler " + address + " " + gl},
        {"a file given as a page", [&] { return vd::OpenInDefaultBrowser(typedFile); },
         "handler " + typedPath + " " + gl},
        {"a file of no registered type", [&] { return vd::OpenWithDefaultApplication(plainFile); },
         "opener " + root.string() + "/plain text.txt " + gl},
        {"an address of no registered scheme", [] { return vd::OpenInDefaultBrowser("https://veldane.invalid/a"); },
         "opener https://veldane.invalid/a " + gl},
        {"a link clicked in a window",
         [&] {
             wxFrame frame(nullptr, wxID_ANY, "links");
             vd::OpenLinksInDefaultBrowser(frame);
             auto* link = new wxHyperlinkCtrl(new wxPanel(&frame), wxID_ANY, "page", wxString::FromUTF8(address));
             wxHyperlinkEvent click(link, link->GetId(), link->GetURL());
             return link->GetEventHandler()->ProcessEvent(click);
         },
         "handler " + address + " " + gl},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(desktop.RecordOf(row.open), row.record);
    }
    {
        ScopedEnv noOpener("PATH", (root / "none").string());
        EXPECT_EQ(desktop.RecordOf([&] { return vd::OpenWithDefaultApplication(plainFile); }), "not opened")
            << "neither GIO nor the desktop's opener could take it";
        EXPECT_EQ(desktop.RecordOf([&] { return vd::OpenWithDefaultApplication(typedFile); }),
                  "handler " + typedPath + " " + gl)
            << "GIO needs no opener";
    }
    EXPECT_FALSE(vd::OpenWithDefaultApplication(wxString()));
    EXPECT_FALSE(vd::OpenInDefaultBrowser(wxString()));
}

} // namespace

// The program sets GDK_GL for itself alone; a GTK program it opens a file or an address in must start with its GL
// as the user left it.
TEST(DesktopOpener, TheHandlerGetsTheUsersGdkGlButNotTheProgramsOwn)
{
    const PrivateDesktop desktop;
    const struct {
        const char* name;
        std::optional<std::string> users;
        std::string seen;
    } cases[] = {
        {"set by the program", std::nullopt, "unset"},
        {"the user's", "always", "always"},
        {"the user's empty one", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ScopedEnv> users;
        std::optional<ScopedEnv> programs;
        if (!InTestsChildProcess()) {
            users.emplace("GDK_GL", c.users);
            programs.emplace(kProgramsOwnVariableRequest, "GDK_GL=disable");
        }
        EXPECT_IN_CHILD_PROCESS({
            const char* value = std::getenv("GDK_GL");
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(std::string(value), c.users.value_or("disable")) << "the process itself runs with it";
            OpensWithWhatTheUserSees(desktop, c.seen);
        });
    }
}

} // namespace vdtest
