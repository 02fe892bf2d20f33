// The stored text form of every setting value type: FromString reads it, ToString writes it.
#pragma once

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/longlong.h>
#include <wx/string.h>

#include <string_view>

#include "foundation/encoding/EncodingTable.h"

// Every overload takes the row's extra and validation texts; only the list reader looks at the extra
// text, and no handler reads the validation text. A malformed text never fails: it reads as the value
// that the type's rules make of it.

void FromString(wxString& var, const wxString& varString, const wxString& extraInfo, const wxString& validationInfo);
void ToString(const wxString& var, wxString& varString, const wxString& extraInfo, const wxString& validationInfo);

void FromString(int& var, const wxString& varString, const wxString& extraInfo, const wxString& validationInfo);
void ToString(const int& var, wxString& varString, const wxString& extraInfo, const wxString& validationInfo);

void FromString(wxInt64& var, const wxString& varString, const wxString& extraInfo, const wxString& validationInfo);
void ToString(const wxInt64& var, wxString& varString, const wxString& extraInfo, const wxString& validationInfo);

void FromString(unsigned char& var, const wxString& varString, const wxString& extraInfo,
                const wxString& validationInfo);
void ToString(const unsigned char& var, wxString& varString, const wxString& extraInfo,
              const wxString& validationInfo);

void FromString(bool& var, const wxString& varString, const wxString& extraInfo, const wxString& validationInfo);
void ToString(const bool& var, wxString& varString, const wxString& extraInfo, const wxString& validationInfo);

void FromString(wxArrayString& var, const wxString& varString, const wxString& extraInfo,
                const wxString& validationInfo);
void ToString(const wxArrayString& var, wxString& varString, const wxString& extraInfo,
              const wxString& validationInfo);

void FromString(wxRect& var, const wxString& varString, const wxString& extraInfo, const wxString& validationInfo);
void ToString(const wxRect& var, wxString& varString, const wxString& extraInfo, const wxString& validationInfo);

// The readings of FromString for a stored text that is plain ASCII, taken from its bytes without widening
// them first (a load meets hundreds of these); false, with nothing read, for any other text.
bool FromAsciiText(bool& var, std::string_view text);
bool FromAsciiText(int& var, std::string_view text);
bool FromAsciiText(wxString& var, std::string_view text);

// An encoding is stored as its number; 0 (none) reads as the system's encoding.
void FromString(vdFileEncoding& var, const wxString& varString, const wxString& extraInfo,
                const wxString& validationInfo);
void ToString(const vdFileEncoding& var, wxString& varString, const wxString& extraInfo,
              const wxString& validationInfo);
