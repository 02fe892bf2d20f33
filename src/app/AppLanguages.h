// The user-interface languages the installed translations offer, and which one the system's language picks.
#pragma once

#include <functional>
#include <map>

#include <wx/string.h>

class wxLocale;

// Language id to its translation folder (ending with "/"), for every direct sub-folder of
// <share folder>/translations that holds both "vdx.mo" and "wxstd.mo" and names a known language.
void GetAvailableLanguages(const wxString& sShareFolder, std::map<int, wxString>& languages);
// The language to look for: the system language reduced to its first two letters ("de_AT" is German),
// except that Chinese keeps its region ("zh_CN", "zh_TW"). wxLANGUAGE_UNKNOWN when the toolkit knows none.
int LanguageToLookFor(const wxString& sCanonicalSystemName);
// True when the environment asks for no language: no LANGUAGE list, and both the messages' and the characters'
// locales (LC_ALL, else LC_MESSAGES or LC_CTYPE, else LANG, as env answers; "" for unset) are unset or the C
// locale.
bool MessagesAskForNoLanguage(const std::function<wxString(const char*)>& env);
// Chooses and loads the user-interface language: the system language (its canonical name given by systemName)
// when its translation is installed and the locale takes it, with the program's and the toolkit's catalogues from
// its folder; otherwise the default language with the toolkit's own catalogue. The system's name is asked only
// when some translation is installed: looking it up costs as much as the default locale's own lookup. With no
// translation installed and no language asked for (see above), only the C library's locale is taken from the
// environment: the default locale would build the toolkit's language table and search every catalogue folder,
// to find no catalogue. Fills the installed languages; true when a translation was loaded.
bool LanguageInit(wxLocale& locale, std::map<int, wxString>& languages, const wxString& sShareFolder,
                  const std::function<wxString()>& systemName);
// The translation folder of the locale's language (ending with "/"), "" when none is installed.
wxString GetLocaleResourcePath(const wxLocale& locale, std::map<int, wxString>& languages);
