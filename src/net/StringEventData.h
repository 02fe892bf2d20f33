// One text riding on a list or choice item as its client object: the remote dialogs keep an account's id beside
// the account name they show.
#pragma once

#include <wx/clntdata.h>
#include <wx/string.h>

namespace korta {

class StringEventData : public wxClientData {
public:
    explicit StringEventData(const wxString& text = wxString()) : strData_(text) {}
    const wxString& Get() const { return strData_; }
    void Set(const wxString& text) { strData_ = text; }

private:
    wxString strData_;
};

} // namespace korta
