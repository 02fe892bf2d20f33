// Reading password-protected containers in the salted AES-256-CBC form of the OpenSSL `enc` command.
#pragma once

#include <cstdint>
#include <wx/string.h>

namespace korta {

// Decrypts "Salted__", an 8-byte salt and AES-256-CBC cipher text (key and IV from the password and
// salt, MD5, one round). True with the plain text (up to its first zero byte, in the locale's
// encoding) in decryptedMessage; false, decryptedMessage untouched, for anything else.
bool DecryptMessage(const unsigned char* message, std::uint32_t messageLen, const char* password,
                    wxString& decryptedMessage);

} // namespace korta
