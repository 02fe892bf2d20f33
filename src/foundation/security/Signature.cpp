// Checking a SHA-256 RSA signature of a byte buffer against a PEM public key, and the program's own key.
#include "foundation/security/Signature.h"

#include <memory>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace korta {

const unsigned char public_pem[] = "-----BEGIN PUBLIC KEY-----\n"
                                   "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAs4OCp2xg6z9TUmDZ5Bz1\n"
                                   "sNIPnzQcwrwvZE+BwE94Fem6DLYoO/QHr9hxkrm+LjaGIEvgQ3DgEFZbQOGg5z0Q\n"
                                   "Vo1a0CZRidWIr3AJQjZM4PJDsDfT3F1vtJmrw/m6IC+GrhQmO87mazruub+0bc6M\n"
                                   "RZUta5E9MLk/NSBcqCg0kAI2H6qdMnuDfXgXqS9aLknfLz4TYM6l7czPS9rgtFNI\n"
                                   "ClN4AFt2YP5gjueHPf3Tc2N7fI0WQXzOzrZWOyjudF9gwk5yE23iqUG4aB+XziKX\n"
                                   "Z+qltrULbeGxJLe+okVQMrIpoojh84K+sPJorFUSlbdFoX9mUbfHc1U74SuScAs6\n"
                                   "7QIDAQAB\n"
                                   "-----END PUBLIC KEY-----\n";
const std::uint32_t public_pem_len = sizeof(public_pem) - 1; // without the terminating zero

namespace {

struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
struct DigestFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};

} // namespace

namespace {

bool Verify(const unsigned char* message, std::uint32_t messageLen, const unsigned char* signature,
            std::uint32_t signatureLen, const unsigned char* publicPem, std::uint32_t publicPemLen)
{
    if (!publicPem || !signature || (!message && messageLen > 0))
        return false;
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(publicPem, static_cast<int>(publicPemLen)));
    if (!bio)
        return false;
    std::unique_ptr<EVP_MD_CTX, DigestFree> ctx(EVP_MD_CTX_new());
    if (!ctx)
        return false;
    std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key)
        return false;
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return false;
    if (EVP_DigestVerifyUpdate(ctx.get(), message, messageLen) != 1)
        return false;
    return EVP_DigestVerifyFinal(ctx.get(), signature, signatureLen) == 1;
}

} // namespace

bool VerifySignature(const unsigned char* message, std::uint32_t messageLen, const unsigned char* signature,
                     std::uint32_t signatureLen, const unsigned char* publicPem, std::uint32_t publicPemLen)
{
    const bool ok = Verify(message, messageLen, signature, signatureLen, publicPem, publicPemLen);
    ERR_clear_error(); // a rejected signature leaves nothing behind for the next caller to trip over
    return ok;
}

} // namespace korta
