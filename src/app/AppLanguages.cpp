// Installed translations and the choice among them.
#include "app/AppLanguages.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/uilocale.h>

#include <cstdlib>

#include "foundation/text/DatesAndLocales.h"

void GetAvailableLanguages(const wxString& sShareFolder, std::map<int, wxString>& languages)
{
    languages.clear();
    const wxString root = wxFileName::DirName(sShareFolder + "/translations").GetPath();
    wxDir dir;
    if (!wxDir::Exists(root) || !dir.Open(root))
        return;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name)) {
        const wxString folder = root + "/" + name + "/";
        if (!wxFileName::FileExists(folder + "vdx.mo") || !wxFileName::FileExists(folder + "wxstd.mo"))
            continue;
        const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name);
        if (info && info->Language != wxLANGUAGE_UNKNOWN)
            languages[info->Language] = folder;
    }
}

int LanguageToLookFor(const wxString& sCanonicalSystemName)
{
    if (sCanonicalSystemName.empty())
        return wxLANGUAGE_UNKNOWN;
    const bool regional = sCanonicalSystemName.StartsWith("zh_CN") || sCanonicalSystemName.StartsWith("zh_TW");
    const wxLanguageInfo* info =
        wxLocale::FindLanguageInfo(regional ? sCanonicalSystemName.Left(5) : sCanonicalSystemName.Left(2));
    return info ? info->Language : wxLANGUAGE_UNKNOWN;
}

bool MessagesAskForNoLanguage(const std::function<wxString(const char*)>& env)
{
    if (!env("LANGUAGE").empty())
        return false;
    // The toolkit takes the system's language from the characters' locale, gettext from the messages' one.
    for (const char* category : {"LC_MESSAGES", "LC_CTYPE"}) {
        wxString name = env("LC_ALL");
        if (name.empty())
            name = env(category);
        if (name.empty())
            name = env("LANG");
        if (!name.empty() && !korta_util::IsCLocaleName(name))
            return false;
    }
    return true;
}

bool LanguageInit(wxLocale& locale, std::map<int, wxString>& languages, const wxString& sShareFolder,
                  const std::function<wxString()>& systemName)
{
    GetAvailableLanguages(sShareFolder, languages);
    const auto env = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? wxString(value) : wxString();
    };
    // A locale the system lacks is no error to show: the program then speaks its own language.
    wxLogNull quiet;
    // The C library's locale still follows the environment: numbers and dates are written in its forms.
    if (languages.empty() && MessagesAskForNoLanguage(env)) {
        wxUILocale::UseDefault();
        return false;
    }
    const int language = languages.empty() ? wxLANGUAGE_UNKNOWN : LanguageToLookFor(systemName());
    // A locale initialises once, so the language is tried first and the default taken only without it.
    if (language != wxLANGUAGE_UNKNOWN && languages.count(language) && wxLocale::IsAvailable(language) &&
        locale.Init(language, 0)) {
        wxLocale::AddCatalogLookupPathPrefix(".");
        wxLocale::AddCatalogLookupPathPrefix(wxFileName::DirName(sShareFolder + "/translations").GetPath());
        locale.AddCatalog("vdx");
        locale.AddCatalog("wxstd");
        return true;
    }
    locale.Init(wxLANGUAGE_DEFAULT);
    return false;
}

wxString GetLocaleResourcePath(const wxLocale& locale, std::map<int, wxString>& languages)
{
    return languages[locale.GetLanguage()];
}
