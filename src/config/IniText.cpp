// The toolkit's INI objects the store keeps its settings in, made from a settings file's text.
#include "config/IniText.h"

#include <wx/debug.h>
#include <wx/fileconf.h>
#include <wx/mstream.h>

#include <mutex>

namespace vdconfig {

namespace {

// Set when the toolkit's reader fails one of its own checks while it parses a text.
bool g_readerObjected = false;

void NoteReaderObjection(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    g_readerObjected = true;
}

std::unique_ptr<wxFileConfig> Parse(const std::string& bytes)
{
    wxMemoryInputStream text(bytes.data(), bytes.size());
    auto ini = std::make_unique<wxFileConfig>(text, wxConvAuto());
    // The toolkit would otherwise read "$HOME" in a stored value as the variable's value.
    ini->SetExpandEnvVars(false);
    return ini;
}

} // namespace

std::unique_ptr<wxFileConfig> IniFromText(const std::string& bytes)
{
    // In the program a failed check of the reader is a message box at start-up, and what the reader made
    // of such a line is no setting anyone wrote; the file goes the way of every other damaged one instead.
    static std::mutex parsing;
    const std::lock_guard<std::mutex> one(parsing);
    g_readerObjected = false;
    const wxAssertHandler_t previous = wxSetAssertHandler(NoteReaderObjection);
    std::unique_ptr<wxFileConfig> ini = Parse(bytes);
    if (g_readerObjected)
        ini.reset();
    wxSetAssertHandler(previous);
    return ini;
}

std::unique_ptr<wxFileConfig> EmptyIni()
{
    return Parse({});
}

} // namespace vdconfig
