// The cryptography library's functions the program calls, loaded from the library at their first call.
//
// The program hashes, checks signatures and decrypts only for some commands (a compare by content, duplicates,
// remote hosts, saved secrets), and a session of the other kinds never calls the library. Linked, it was loaded
// and relocated at every start all the same: some 1.4 MB of each process, 0.4 MB of it written pages. These
// definitions stand in for the library's own: the first call of each looks its function up in the library,
// loaded then, and later calls go straight there. Their declarations are the library's headers, so a signature
// that differs from the library's does not compile.
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "foundation/system/LibraryOnFirstUse.h"

// Named: the area's files may be compiled together.
namespace crypto_on_first_use {

// The library's version the headers describe: the same one the loader took when the program linked it.
constexpr const char* kCryptoLibrary = "libcrypto.so.3";

vd::LibraryOnFirstUse& Library()
{
    static vd::LibraryOnFirstUse library(kCryptoLibrary);
    return library;
}

template <typename Function>
Function Real(const char* name)
{
    return Library().Real<Function>(name);
}

} // namespace crypto_on_first_use

using crypto_on_first_use::Real;

int BIO_free(BIO* a)
{
    static const auto real = Real<decltype(&BIO_free)>("BIO_free");
    return real(a);
}

BIO* BIO_new_mem_buf(const void* buf, int len)
{
    static const auto real = Real<decltype(&BIO_new_mem_buf)>("BIO_new_mem_buf");
    return real(buf, len);
}

void ERR_clear_error(void)
{
    static const auto real = Real<decltype(&ERR_clear_error)>("ERR_clear_error");
    real();
}

unsigned long ERR_peek_last_error(void)
{
    static const auto real = Real<decltype(&ERR_peek_last_error)>("ERR_peek_last_error");
    return real();
}

int EVP_BytesToKey(const EVP_CIPHER* type, const EVP_MD* md, const unsigned char* salt, const unsigned char* data,
                   int datal, int count, unsigned char* key, unsigned char* iv)
{
    static const auto real = Real<decltype(&EVP_BytesToKey)>("EVP_BytesToKey");
    return real(type, md, salt, data, datal, count, key, iv);
}

EVP_CIPHER_CTX* EVP_CIPHER_CTX_new(void)
{
    static const auto real = Real<decltype(&EVP_CIPHER_CTX_new)>("EVP_CIPHER_CTX_new");
    return real();
}

void EVP_CIPHER_CTX_free(EVP_CIPHER_CTX* c)
{
    static const auto real = Real<decltype(&EVP_CIPHER_CTX_free)>("EVP_CIPHER_CTX_free");
    real(c);
}

int EVP_CIPHER_get_block_size(const EVP_CIPHER* cipher)
{
    static const auto real = Real<decltype(&EVP_CIPHER_get_block_size)>("EVP_CIPHER_get_block_size");
    return real(cipher);
}

int EVP_CIPHER_get_iv_length(const EVP_CIPHER* cipher)
{
    static const auto real = Real<decltype(&EVP_CIPHER_get_iv_length)>("EVP_CIPHER_get_iv_length");
    return real(cipher);
}

int EVP_CIPHER_get_key_length(const EVP_CIPHER* cipher)
{
    static const auto real = Real<decltype(&EVP_CIPHER_get_key_length)>("EVP_CIPHER_get_key_length");
    return real(cipher);
}

int EVP_DecryptInit_ex(EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, ENGINE* impl, const unsigned char* key,
                       const unsigned char* iv)
{
    static const auto real = Real<decltype(&EVP_DecryptInit_ex)>("EVP_DecryptInit_ex");
    return real(ctx, cipher, impl, key, iv);
}

int EVP_DecryptUpdate(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl, const unsigned char* in, int inl)
{
    static const auto real = Real<decltype(&EVP_DecryptUpdate)>("EVP_DecryptUpdate");
    return real(ctx, out, outl, in, inl);
}

int EVP_DecryptFinal_ex(EVP_CIPHER_CTX* ctx, unsigned char* outm, int* outl)
{
    static const auto real = Real<decltype(&EVP_DecryptFinal_ex)>("EVP_DecryptFinal_ex");
    return real(ctx, outm, outl);
}

int EVP_Digest(const void* data, size_t count, unsigned char* md, unsigned int* size, const EVP_MD* type,
               ENGINE* impl)
{
    static const auto real = Real<decltype(&EVP_Digest)>("EVP_Digest");
    return real(data, count, md, size, type, impl);
}

int EVP_DigestInit_ex(EVP_MD_CTX* ctx, const EVP_MD* type, ENGINE* impl)
{
    static const auto real = Real<decltype(&EVP_DigestInit_ex)>("EVP_DigestInit_ex");
    return real(ctx, type, impl);
}

int EVP_DigestUpdate(EVP_MD_CTX* ctx, const void* d, size_t cnt)
{
    static const auto real = Real<decltype(&EVP_DigestUpdate)>("EVP_DigestUpdate");
    return real(ctx, d, cnt);
}

int EVP_DigestFinal_ex(EVP_MD_CTX* ctx, unsigned char* md, unsigned int* s)
{
    static const auto real = Real<decltype(&EVP_DigestFinal_ex)>("EVP_DigestFinal_ex");
    return real(ctx, md, s);
}

int EVP_DigestVerifyInit(EVP_MD_CTX* ctx, EVP_PKEY_CTX** pctx, const EVP_MD* type, ENGINE* e, EVP_PKEY* pkey)
{
    static const auto real = Real<decltype(&EVP_DigestVerifyInit)>("EVP_DigestVerifyInit");
    return real(ctx, pctx, type, e, pkey);
}

int EVP_DigestVerifyUpdate(EVP_MD_CTX* ctx, const void* data, size_t dsize)
{
    static const auto real = Real<decltype(&EVP_DigestVerifyUpdate)>("EVP_DigestVerifyUpdate");
    return real(ctx, data, dsize);
}

int EVP_DigestVerifyFinal(EVP_MD_CTX* ctx, const unsigned char* sig, size_t siglen)
{
    static const auto real = Real<decltype(&EVP_DigestVerifyFinal)>("EVP_DigestVerifyFinal");
    return real(ctx, sig, siglen);
}

int EVP_EncodeBlock(unsigned char* t, const unsigned char* f, int n)
{
    static const auto real = Real<decltype(&EVP_EncodeBlock)>("EVP_EncodeBlock");
    return real(t, f, n);
}

EVP_MD_CTX* EVP_MD_CTX_new(void)
{
    static const auto real = Real<decltype(&EVP_MD_CTX_new)>("EVP_MD_CTX_new");
    return real();
}

void EVP_MD_CTX_free(EVP_MD_CTX* ctx)
{
    static const auto real = Real<decltype(&EVP_MD_CTX_free)>("EVP_MD_CTX_free");
    real(ctx);
}

EVP_MD* EVP_MD_fetch(OSSL_LIB_CTX* ctx, const char* algorithm, const char* properties)
{
    static const auto real = Real<decltype(&EVP_MD_fetch)>("EVP_MD_fetch");
    return real(ctx, algorithm, properties);
}

void EVP_PKEY_free(EVP_PKEY* pkey)
{
    static const auto real = Real<decltype(&EVP_PKEY_free)>("EVP_PKEY_free");
    real(pkey);
}

const EVP_CIPHER* EVP_get_cipherbyname(const char* name)
{
    static const auto real = Real<decltype(&EVP_get_cipherbyname)>("EVP_get_cipherbyname");
    return real(name);
}

const EVP_MD* EVP_get_digestbyname(const char* name)
{
    static const auto real = Real<decltype(&EVP_get_digestbyname)>("EVP_get_digestbyname");
    return real(name);
}

const EVP_MD* EVP_md5(void)
{
    static const auto real = Real<decltype(&EVP_md5)>("EVP_md5");
    return real();
}

const EVP_MD* EVP_sha1(void)
{
    static const auto real = Real<decltype(&EVP_sha1)>("EVP_sha1");
    return real();
}

const EVP_MD* EVP_sha256(void)
{
    static const auto real = Real<decltype(&EVP_sha256)>("EVP_sha256");
    return real();
}

void OPENSSL_cleanse(void* ptr, size_t len)
{
    static const auto real = Real<decltype(&OPENSSL_cleanse)>("OPENSSL_cleanse");
    real(ptr, len);
}

EVP_PKEY* PEM_read_bio_PUBKEY(BIO* out, EVP_PKEY** x, pem_password_cb* cb, void* u)
{
    static const auto real = Real<decltype(&PEM_read_bio_PUBKEY)>("PEM_read_bio_PUBKEY");
    return real(out, x, cb, u);
}

X509* PEM_read_bio_X509(BIO* out, X509** x, pem_password_cb* cb, void* u)
{
    static const auto real = Real<decltype(&PEM_read_bio_X509)>("PEM_read_bio_X509");
    return real(out, x, cb, u);
}

void X509_free(X509* a)
{
    static const auto real = Real<decltype(&X509_free)>("X509_free");
    real(a);
}
