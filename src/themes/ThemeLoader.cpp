// Start-up loading of override and custom theme files into the theme library.
#include "themes/ThemeLoader.h"

#include <memory>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "themes/ThemeFile.h"
#include "themes/ThemeLibrary.h"

namespace kortaThemes {

namespace {

const wxString& DottedExtension()
{
    static const wxString dotted = wxString(".") + kThemeFileExtension;
    return dotted;
}

// The folder with exactly one trailing separator; empty for no folder.
wxString FolderPrefix(const wxString& folder)
{
    if (folder.empty())
        return folder;
    const wxUniChar last = folder.Last();
    if (last == '/' || last == '\\')
        return folder;
    return folder + wxFileName::GetPathSeparator();
}

} // namespace

wxDirTraverseResult kortaThemeTraverser::OnFile(const wxString& filename)
{
    if (filename.EndsWith(DottedExtension()))
        themeFiles.Add(filename);
    return wxDIR_CONTINUE;
}

wxDirTraverseResult kortaThemeTraverser::OnDir(const wxString&)
{
    return wxDIR_IGNORE;
}

wxDirTraverseResult kortaThemeTraverser::OnOpenError(const wxString&)
{
    return wxDIR_IGNORE;
}

void ThemeLoader::LoadDefaultThemeOverrides(const wxString& folder)
{
    const wxString prefix = FolderPrefix(folder);
    if (prefix.empty())
        return;
    wxLogNull quiet; // a built-in theme without an override is the usual case, not worth a message
    ThemeLibrary& library = ThemeLibrary::Get();
    for (auto& item : library) {
        if (!item->IsBuiltin())
            continue;
        // Read now, parsed with the built-in theme when it is first needed.
        item->Override(LoadThemeFileText(prefix + wxString::FromUTF8(item->name_) + DottedExtension()));
    }
}

std::vector<wxString> ThemeLoader::LoadCustomThemes(const wxString& folder)
{
    std::vector<wxString> skipped;
    const wxString prefix = FolderPrefix(folder);
    if (prefix.empty() || !wxDir::Exists(folder))
        return skipped;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return skipped;
    kortaThemeTraverser traverser;
    dir.Traverse(traverser, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    traverser.themeFiles.Sort(); // plain character order: "B" before "a"

    for (const wxString& path : traverser.themeFiles) {
        const wxString fileName = wxFileName(path).GetFullName();
        // Read over the theme a new one starts from: what a file cut short does not reach stays readable,
        // where a blank theme would leave every compare colour black.
        const Theme* base = ThemeLibrary::Get().GetNewThemeBase();
        auto theme = base ? std::make_unique<Theme>(*base) : std::make_unique<Theme>();
        if (!theme->Load(LoadThemeFileText(prefix + fileName))) {
            skipped.push_back(wxString::Format(_("The theme file \"%s\" is not a valid theme and was skipped."),
                                               prefix + fileName));
            continue;
        }
        const wxString name = fileName.Left(fileName.length() - DottedExtension().length());
        const wxScopedCharBuffer utf8 = name.utf8_str();
        ThemeLibrary::Get().Add(std::string(utf8.data(), utf8.length()), false, theme.release());
    }
    return skipped;
}

} // namespace kortaThemes
