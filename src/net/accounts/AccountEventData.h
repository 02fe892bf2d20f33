// What an account event carries: the whole replaced account list, or one changed setting of one account.
#pragma once

#include <wx/clntdata.h>
#include <wx/string.h>

#include "net/accounts/AccountList.h"

namespace korta {

// Rides on an account event as its client object; the handler that takes the event deletes it.
class AccountEventData : public wxClientData {
public:
    // The event ids, which are also the event's own id.
    static constexpr int kListReplaced = 11000;
    static constexpr int kSettingChanged = 11001;

    explicit AccountEventData(int eventId) : eventId_(eventId) {}

    int GetEventId() const { return eventId_; }
    void SetAccountList(const AccountList& list) { accountList_ = list; }
    AccountList GetAccountList() const { return accountList_; }
    void SetAccountId(const AccountUID& id) { accountId_ = id; }
    AccountUID GetAccountId() const { return accountId_; }
    void SetKey(const wxString& key) { key_ = key; }
    wxString GetKey() const { return key_; }
    void SetValue(const wxString& value) { value_ = value; }
    wxString GetValue() const { return value_; }

private:
    int eventId_;
    AccountUID accountId_;
    wxString key_;
    wxString value_;
    AccountList accountList_;
};

} // namespace korta
