// Checking a SHA-256 RSA signature of a byte buffer against a PEM public key, and the program's own key.
#pragma once

#include <cstdint>

namespace korta {

// The program's verification key (RSA 2048, PEM public-key block). Only the public half is ever in
// the program.
extern const unsigned char public_pem[];
extern const std::uint32_t public_pem_len;

// True when the signature (SHA-256, the key type's default padding) is valid for the message under
// the PEM public key; false for a bad signature and for any error.
bool VerifySignature(const unsigned char* message, std::uint32_t messageLen, const unsigned char* signature,
                     std::uint32_t signatureLen, const unsigned char* publicPem, std::uint32_t publicPemLen);

} // namespace korta
