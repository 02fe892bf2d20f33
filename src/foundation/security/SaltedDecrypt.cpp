// Reading password-protected containers in the salted AES-256-CBC form of the OpenSSL `enc` command.
#include "foundation/security/SaltedDecrypt.h"

#include <cstring>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <vector>

#include "foundation/paths/NativePath.h"

namespace korta {

namespace {

constexpr const char kMagic[] = "Salted__";
constexpr std::size_t kMagicLen = 8;
constexpr std::size_t kSaltLen = 8;
constexpr std::size_t kHeaderLen = kMagicLen + kSaltLen;

struct CipherFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Wipes key material and plain text when it goes out of scope.
struct Wiped {
    std::vector<unsigned char> bytes;
    explicit Wiped(std::size_t n) : bytes(n) {}
    ~Wiped() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

bool Decrypt(const unsigned char* message, std::uint32_t messageLen, const char* password, std::string& plain)
{
    const EVP_CIPHER* cipher = EVP_get_cipherbyname("aes-256-cbc");
    const EVP_MD* md = EVP_get_digestbyname("md5");
    if (!cipher || !md || !message || !password)
        return false;
    if (messageLen <= kHeaderLen || std::memcmp(message, kMagic, kMagicLen) != 0)
        return false;
    Wiped key(static_cast<std::size_t>(EVP_CIPHER_key_length(cipher)));
    Wiped iv(static_cast<std::size_t>(EVP_CIPHER_iv_length(cipher)));
    const int derived = EVP_BytesToKey(cipher, md, message + kMagicLen, reinterpret_cast<const unsigned char*>(password),
                                       static_cast<int>(std::strlen(password)), 1, key.bytes.data(), iv.bytes.data());
    if (derived <= 0)
        return false;
    std::unique_ptr<EVP_CIPHER_CTX, CipherFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, key.bytes.data(), iv.bytes.data()) != 1)
        return false;
    const std::size_t cipherLen = messageLen - kHeaderLen;
    Wiped out(cipherLen + static_cast<std::size_t>(EVP_CIPHER_block_size(cipher)));
    int n = 0, tail = 0;
    if (EVP_DecryptUpdate(ctx.get(), out.bytes.data(), &n, message + kHeaderLen, static_cast<int>(cipherLen)) != 1)
        return false;
    if (EVP_DecryptFinal_ex(ctx.get(), out.bytes.data() + n, &tail) != 1) // checks and removes the padding
        return false;
    const std::size_t total = static_cast<std::size_t>(n + tail);
    const auto* begin = reinterpret_cast<const char*>(out.bytes.data());
    plain.assign(begin, ::strnlen(begin, total)); // a zero byte ends the text
    return true;
}

} // namespace

bool DecryptMessage(const unsigned char* message, std::uint32_t messageLen, const char* password,
                    wxString& decryptedMessage)
{
    std::string plain;
    const bool ok = Decrypt(message, messageLen, password, plain);
    ERR_clear_error();
    if (ok)
        decryptedMessage = korta_util::NativeToPath(plain);
    OPENSSL_cleanse(plain.data(), plain.size());
    return ok;
}

} // namespace korta
