// The remote library's enumerations and the texts they are stored under in account settings, with the typed
// conversions every account setting passes through on its way in and out.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include "net/ProtocolType.h"
#include "net/ServerType.h"

namespace korta {

// Their texts are a stored format: accounts files written earlier must still read.
enum FilterType { FilterTypeRemote = 0, FilterTypeLocal = 1 };

// A password is plain text in memory; it never reaches the accounts file (see accounts/AccountStore.h).
using Password = wxString;

// Writers: a value without a text (ProxyTypeNone, a number outside its enumeration) leaves the text as it was;
// ServerType writes "Auto" for anything outside 1..15, KeyFormat leaves the text for anything but 0 and 1.
void ToString(bool value, wxString& text);
void ToString(int value, wxString& text);
void ToString(const wxString& value, wxString& text);
void ToString(const wxArrayString& value, wxString& text);
void ToString(AccountType value, wxString& text);
void ToString(ProtocolType value, wxString& text);
void ToString(ServerType value, wxString& text);
void ToString(TransferType value, wxString& text);
void ToString(FilterType value, wxString& text);
void ToString(KeyFormat value, wxString& text);
void ToString(AuthenticationType value, wxString& text);
void ToString(ProxyType value, wxString& text);

// Readers: bool is false only for "false" in any case; int reads the leading decimal number (none gives 0);
// an enumeration takes the value whose text matches exactly and otherwise keeps the value it had, except that
// ServerType falls back to ServerTypeAuto and KeyFormat to KeyFormatOpenSSH.
void FromString(bool& value, const wxString& text);
void FromString(int& value, const wxString& text);
void FromString(wxString& value, const wxString& text);
void FromString(wxArrayString& value, const wxString& text);
void FromString(AccountType& value, const wxString& text);
void FromString(ProtocolType& value, const wxString& text);
void FromString(ServerType& value, const wxString& text);
void FromString(TransferType& value, const wxString& text);
void FromString(FilterType& value, const wxString& text);
void FromString(KeyFormat& value, const wxString& text);
void FromString(AuthenticationType& value, const wxString& text);
void FromString(ProxyType& value, const wxString& text);

// The standard port of a protocol, as text: 990 for implicit FTPS, 22 for SFTP, else 21.
wxString GetProtocolPort(ProtocolType protocol);

// The leading decimal number of a text: blanks, an optional sign, digits up to the first non-digit; false when
// it holds none. Numbers beyond the int range are clamped.
bool ReadLeadingInt(const wxString& text, int& value);

} // namespace korta
