// Taking over the payload a command event of the remote library carries: the handler owns it from then on, and
// the holder frees it on every path out of the handler.
#pragma once

#include <memory>

#include <wx/clntdata.h>
#include <wx/event.h>

namespace korta {

// data is the payload as Data, or null when there is none of that kind.
template <typename Data>
std::unique_ptr<wxClientData> TakePayload(wxCommandEvent& event, const Data*& data)
{
    std::unique_ptr<wxClientData> payload(event.GetClientObject());
    event.SetClientObject(nullptr);
    data = dynamic_cast<const Data*>(payload.get());
    return payload;
}

} // namespace korta
