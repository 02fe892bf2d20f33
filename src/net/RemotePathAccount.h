// A remembered remote path and the account that serves it, as the program stores such pairs
// ("path<TAB>account id").
#pragma once

#include <wx/string.h>

struct stFTPAccountsList {
    wxString sFTPPath;
    wxString sFTPAccountId;
};
