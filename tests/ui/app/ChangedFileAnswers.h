// Another program's change to a session's input, and the answers a test gives to the question a save asks
// about it; shared by the text and table sessions' tests.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/stattext.h>

#include "sessionframe/ui/DetectFilesOnChage.h"
#include "support/ModalScript.h"
#include "support/Screenshot.h"

namespace vdtest {

// Another program replaces the file, as editors save: a new file renamed over the old one. Its time moves on
// by a minute, as a later write's would.
inline void RewriteElsewhere(const std::string& path, const std::string& text)
{
    const auto before = std::filesystem::last_write_time(path);
    const std::string replacement = path + ".new";
    std::ofstream(replacement, std::ios::binary | std::ios::trunc) << text;
    std::filesystem::rename(replacement, path);
    std::filesystem::last_write_time(path, before + std::chrono::minutes(1));
}

// The answers to the changed-file question a save asks: the dialog's button, or kClosed for its frame's close box.
inline constexpr int kClosed = -1;

// Answers the "Save files" dialog with OK and the changed-file questions as told, in turn (the last answer
// for any later one), counting the questions and keeping the message of each.
class SaveScript {
public:
    explicit SaveScript(int changedAnswer) : SaveScript(std::vector<int>{changedAnswer}) {}
    explicit SaveScript(std::vector<int> answers)
        : script_([this, answers](wxDialog* d) {
              if (!dynamic_cast<CCDetectFilesOnChage*>(d)) {
                  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                  d->GetEventHandler()->ProcessEvent(ok);
                  return;
              }
              const int changedAnswer = answers[std::min(static_cast<std::size_t>(asked), answers.size() - 1)];
              ++asked;
              // The message breaks a path every few dozen characters, wherever the temporary folder puts it.
              std::wstring message = static_cast<CCDetectFilesOnChage*>(d)->m_lblMessage->GetLabel().ToStdWstring();
              std::erase(message, L'\n');
              named.push_back(message);
              d->Update();
              TakeScreenshot("changed-file-question-on-save");
              if (changedAnswer == kClosed) {
                  d->Close();
                  return;
              }
              wxCommandEvent click(wxEVT_BUTTON, changedAnswer);
              click.SetEventObject(d->FindWindow(changedAnswer));
              d->GetEventHandler()->ProcessEvent(click);
          })
    {
    }
    int asked = 0;
    std::vector<std::wstring> named;

private:
    ModalScript script_;
};

} // namespace vdtest
