// The remote library's event ids beyond those of each protocol result: the account events, the results the
// manager renames for its hosts, the group ids registrants ask for, and the account event type.
#pragma once

#include <wx/event.h>

namespace korta {

constexpr int kortaID_NET_ACCOUNTS_CHANGED = 11000;
constexpr int kortaID_NET_ACCOUNTS_SETTING_CHANGED = 11001;
constexpr int kortaID_NET_ACCOUNTS_ADD_PATH = 11002;
constexpr int kortaID_NET_ACCOUNTS_ADD_FILTER = 11003;
constexpr int kortaID_NET_ACCOUNTS_REMOVE_PATH = 11004;
constexpr int kortaID_NET_ACCOUNTS_REMOVE_FILTER = 11005;
constexpr int kortaID_NET_PROTOCOL_FILE_OPEN = 13014;
constexpr int kortaID_NET_PROTOCOL_FILE_SAVE = 13015;
constexpr int kortaID_NET_PROTOCOL_FILE_SAVE_AS = 13017;
constexpr int kortaID_NET_PROTOCOL_RETRIEVE_URL = 13024;
constexpr int kortaID_NET_PROTOCOL_REMOTE_CRC_OPEN = 13026;
constexpr int kortaID_NET_CANCEL = 14000;

// Never the id of an event: in a registrant's id set each stands for every id of its group.
constexpr int kortaID_NET_ACCOUNTS_ALL = 11999;
constexpr int kortaID_NET_LOGGING_ALL = 12999;
constexpr int kortaID_NET_PROTOCOL_ALL = 13999;

} // namespace korta

// Its client object is a korta::AccountEventData.
extern const wxEventType kortaEVT_NET_ACCOUNT_EVENT;
