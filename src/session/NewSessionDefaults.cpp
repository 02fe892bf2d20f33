// The default settings strings of new saved sessions, in the stored layouts of their kinds.
#include "session/NewSessionDefaults.h"

#include <wx/intl.h>

namespace {

struct Kind {
    const char* label;
    int mode;
    const wchar_t* fields;
};

// The text default ends after its layout flag: the fields after it read as empty.
constexpr Kind kKinds[] = {
    {"Text Mode | Text Mode", 3, L"Text Compare;3;;;0;;;;;;;;;#-#:#-#:#-#:#-#;#-#:#-#:#-#:#-#;1;2;;;;;;1"},
    {"Binary Fast Mode | Binary Fast Mode", 5, L"Binary Fast Compare;5;;;false;true;0;1"},
    {"Binary Smart Mode | Binary Smart Mode", 6, L"Binary Smart Compare;6;;;false;true;0;1"},
    {"Folder Mode | Folder Mode", 1, L"Folder Compare;1;;;;true;false;*.svn;0;0;0;0;0;0;0;"},
    // A sync session is a folder session of its own type: the same defaults.
    {"Folder Sync Mode | Folder Sync Mode", 7, L"Folder Sync Compare;7;;;;true;false;*.svn;0;0;0;0;0;0;0;"},
    {"Table Mode | Table Mode", 8, L"Table Compare;8;;;0;;;;0;;;;;0;0;0;2;true;-1;-1;1"},
};

} // namespace

stNewSessionDefault NewSessionDefault(const wxString& strName, const wxString& sUUID)
{
    for (const Kind& kind : kKinds)
        if (strName == wxGetTranslation(kind.label))
            return stNewSessionDefault{kind.mode, sUUID + ";" + kind.fields};
    return stNewSessionDefault{0, sUUID + ";"};
}
