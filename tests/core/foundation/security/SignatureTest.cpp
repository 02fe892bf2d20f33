// Signature checks against the program's key and keys made here, the system CA bundle, salted decryption.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "foundation/security/CACertBundle.h"
#include "foundation/security/SaltedDecrypt.h"
#include "foundation/security/Signature.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Bytes = std::string;

namespace {

// Feeds signatures, CA bundles and encrypted containers, first intact and then damaged, to the
// korta functions that check or open them. The good input is tried first in every test, so the
// refusals after it can be put down to the one change made. Small helpers turn strings into
// pointer and length pairs, and make RSA keys, PEM text and signatures through OpenSSL. The bundle
// and decryption tests also need the machine's CA store and the openssl command, and stop at an
// assertion without them.
const unsigned char* U(const Bytes& b) { return reinterpret_cast<const unsigned char*>(b.data()); }
// Narrows the length to 32 bits; the inputs here are far below 4 GiB, so nothing is cut off.
std::uint32_t N(const Bytes& b) { return static_cast<std::uint32_t>(b.size()); }

// Frees the key through OpenSSL when its owner goes out of scope, also when a failed ASSERT leaves
// the test early.
struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

// A key pair made for this test run only; nothing of it is kept.
Key NewRsaKey(unsigned bits) { return Key(EVP_RSA_gen(bits)); }

Bytes PublicPem(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    char* data = nullptr;
    // The BIO only lends a pointer into its buffer, which has no terminating null. The text is
    // therefore copied by length before BIO_free releases that buffer.
    const long n = BIO_get_mem_data(bio, &data);
    Bytes pem(data, static_cast<std::size_t>(n));
    BIO_free(bio);
    return pem;
}

Bytes Sign(EVP_PKEY* key, const EVP_MD* md, const Bytes& message)
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    std::size_t len = 0;
    EVP_DigestSignInit(ctx, nullptr, md, nullptr, key);
    // With a null output the call only reports the largest size a signature can take, 256 bytes
    // for a 2048-bit RSA key.
    EVP_DigestSign(ctx, nullptr, &len, U(message), message.size());
    Bytes sig(len, '\0');
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(sig.data()), &len, U(message), message.size());
    EVP_MD_CTX_free(ctx);
    // The second call stores the length really written, which may be below the reported maximum.
    sig.resize(len);
    return sig;
}

// Decodes whole groups of 4 characters into 3 bytes each, then drops one byte per "=" at the end.
// The 344 characters of a 256-byte signature end in "==": 258 bytes are decoded and two dropped.
Bytes FromBase64(const std::string& text)
{
    Bytes out(text.size(), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    out.resize(static_cast<std::size_t>(n));
    // The block decoder counts the "=" padding as zero bytes.
    for (auto it = text.rbegin(); it != text.rend() && *it == '='; ++it)
        out.pop_back();
    return out;
}

} // namespace

TEST(Signature, ChecksSha256RsaSignatures)
{
    Key key = NewRsaKey(2048), other = NewRsaKey(2048);
    ASSERT_TRUE(key && other);
    const Bytes pem = PublicPem(key.get());
    const Bytes message = "bundle contents\n";
    const Bytes sig = Sign(key.get(), EVP_sha256(), message);
    EXPECT_TRUE(korta::VerifySignature(U(message), N(message), U(sig), N(sig), U(pem), N(pem)));

    Bytes changed = message;
    // Turns the "d" of "bundle" into "e", so the length stays the same and only the digest
    // differs.
    changed[3] ^= 1;
    Bytes badSig = sig;
    badSig[10] ^= 0x40;
    const Bytes otherSig = Sign(other.get(), EVP_sha256(), message);
    // These two signatures are valid for the same key and message, so only a check fixed to
    // SHA-256 refuses them.
    const Bytes sha1Sig = Sign(key.get(), EVP_sha1(), message);
    const Bytes sha512Sig = Sign(key.get(), EVP_sha512(), message);
    struct Row {
        const char* name;
        Bytes msg, sig, pem;
    } rejected[] = {
        {"one byte of the message changed", changed, sig, pem},
        {"a byte added", message + "x", sig, pem},
        {"a byte removed", message.substr(1), sig, pem},
        {"the signature damaged", message, badSig, pem},
        {"the signature cut short", message, sig.substr(0, 128), pem},
        {"signed with another key", message, otherSig, pem},
        {"SHA-1 digest", message, sha1Sig, pem},
        {"SHA-512 digest", message, sha512Sig, pem},
        {"not a key", message, sig, "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"},
        {"no key", message, sig, ""},
    };
    for (const Row& r : rejected)
        EXPECT_FALSE(korta::VerifySignature(U(r.msg), N(r.msg), U(r.sig), N(r.sig), U(r.pem), N(r.pem))) << r.name;

    // An empty message has a digest too, so length 0 must not be taken for missing input.
    const Bytes empty;
    const Bytes emptySig = Sign(key.get(), EVP_sha256(), empty);
    EXPECT_TRUE(korta::VerifySignature(U(empty), 0, U(emptySig), N(emptySig), U(pem), N(pem)));
}

TEST(Signature, TheProgramsOwnKeyVerifiesItsSignature)
{
    // A 2048-bit RSA public key is 294 bytes of DER, or 392 base64 characters. These take 399
    // bytes in 7 lines with line breaks, and the marker lines add 27 and 25. The length thus
    // counts no terminating null.
    EXPECT_EQ(korta::public_pem_len, 451u);
    BIO* bio = BIO_new_mem_buf(korta::public_pem, static_cast<int>(korta::public_pem_len));
    Key key(PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr));
    BIO_free(bio);
    ASSERT_TRUE(key);
    EXPECT_EQ(EVP_PKEY_get_base_id(key.get()), EVP_PKEY_RSA);
    EXPECT_EQ(EVP_PKEY_get_bits(key.get()), 2048);

    // Signed once with the private half when the pair was made; the private half is not in the tree.
    const Bytes message = "Veldane signing key check";
    const Bytes sig = FromBase64(
        "ptNbDIEkLjRMMbSd3BNKXNjNsCZ9J7Pi8hm3i8jJvkey6FFpi8gU/pdiEnjZeYAb+LpcCiyaZq9RBAQlFjMfCoxKOtz2D0Ni8u549Wz8rOC4SUf2"
        "vGw4hxdQ2sTk6hzS/VWzYkxPU0fbXb+qUZcicF/CFY70gvZypEthNU/0/SyLoZdFoSrudC8tOQbPIodP+R0Zmo8wKACVylU59MUCJEAaiTqgHLoE"
        "S6m25A5ulBIlOzpFiq26b6lQiTjE1/aW0RbBpQwaqehq6gBEhSXxZefTdbpBE9GioHZQhmuMqy2rCPOG7jKfqPq5h77M7YBUsEAljrfShNo/4lLS"
        "JKq6Ow==");
    // Garbled base64 text shows up here rather than as a failed signature check.
    ASSERT_EQ(sig.size(), 256u);
    EXPECT_TRUE(korta::VerifySignature(U(message), N(message), U(sig), N(sig), korta::public_pem, korta::public_pem_len));
    const Bytes other = "Veldane signing key check!";
    EXPECT_FALSE(korta::VerifySignature(U(other), N(other), U(sig), N(sig), korta::public_pem, korta::public_pem_len));
}

TEST(CACertBundle, TheSystemStoreIsUsedAndChecked)
{
    const wxString system = korta::GetCACertFilePath(true);
    ASSERT_FALSE(system.empty()) << "the system's CA certificates are needed here";
    EXPECT_EQ(korta::GetCACertFilePath(false), system);
    EXPECT_TRUE(korta::VerifyCACert(system));

    vdtest::TempDir home;
    // HOME points to an empty folder, so a copy written there would be seen.
    vdtest::ScopedEnv env("HOME", home.path().string());
    EXPECT_TRUE(korta::ExtractAndVerifyCACert());
    EXPECT_TRUE(fs::is_empty(home.path())) << "no frozen copy is written";

    const Bytes bundle = vdtest::readBytes(system.ToStdString());
    // The padded copies grow to exact sizes above this one; a larger store would get no padding
    // and spoil those rows.
    ASSERT_LT(bundle.size(), 0xFFFFFu);
    // Starting from the middle picks a certificate that a check reading only the first half would
    // miss.
    const std::size_t certStart = bundle.find("-----BEGIN CERTIFICATE-----\n", bundle.size() / 2);
    ASSERT_NE(certStart, Bytes::npos);
    Bytes damaged = bundle;
    // The marker line takes 28 characters with its line break, and "*" is not in the base64
    // alphabet.
    damaged[certStart + 28 + 40] = '*'; // inside the base64 text of a certificate
    Bytes cut = bundle.substr(0, certStart + 28 + 100); // a certificate without its end line
    auto padded = [&](std::size_t size) { // comment lines outside the blocks up to an exact size
        Bytes b = bundle;
        // A round adds at most 79 "#" and a line break. With one byte left to fill, the count is 0
        // and only the line break is added.
        while (b.size() < size)
            b += Bytes(std::min<std::size_t>(size - b.size(), 80) - 1, '#') + "\n";
        b.back() = '\n';
        return b;
    };
    struct Row {
        const char* name;
        Bytes content;
        bool ok;
    } rows[] = {
        {"a copy of the store", bundle, true},
        {"largest size read", padded(0xFFFFF), true},
        {"one byte more", padded(0x100000), false},
        {"a damaged certificate", damaged, false},
        {"cut inside a certificate", cut, false},
        {"empty", "", false},
        {"no certificate", "# only a comment\n", false},
    };
    for (const Row& r : rows) {
        // The row's index in the array gives each case a file of its own.
        const fs::path file = home.write(std::string("bundle-") + std::to_string(&r - rows), r.content);
        EXPECT_EQ(korta::VerifyCACert(file.string()), r.ok) << r.name;
    }
    EXPECT_FALSE(korta::VerifyCACert((home / "missing").string()));
    EXPECT_FALSE(korta::VerifyCACert(""));
}

TEST(SaltedDecrypt, ReadsContainersOfTheEncCommand)
{
    vdtest::TempDir t;
    const Bytes plain = "user=someone\npassword=s3cret \xC3\xA9\n";
    t.write("plain", plain);
    // A fixed salt keeps the case the same on every run; given the salt, the command leaves out the
    // header, which is put in front here as the command writes it with a salt of its own choosing.
    const std::string command = "openssl enc -aes-256-cbc -md md5 -S 0102030405060708 -pass pass:open-sesame -in '" +
                                (t / "plain").string() + "' -out '" + (t / "sealed").string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << "the openssl command is needed here";
    Bytes sealed = vdtest::readBytes(t / "sealed");
    if (sealed.substr(0, 8) != "Salted__")
        sealed = "Salted__" + Bytes("\x01\x02\x03\x04\x05\x06\x07\x08", 8) + sealed;
    // The plain text is exactly 32 bytes, so the padding adds a whole third block: 16 + 48 = 64
    // bytes.
    ASSERT_EQ((sealed.size() - 16) % 16, 0u) << "header and whole blocks";

    wxString out = "untouched";
    ASSERT_TRUE(korta::DecryptMessage(U(sealed), N(sealed), "open-sesame", out));
    EXPECT_EQ(out, wxString::FromUTF8(plain));

    Bytes flipped = sealed;
    // A garbled block can end in valid padding by chance, about once in 256 keys. The fixed salt
    // fixes the key, so this row and the wrong password cannot fail now and then.
    flipped.back() ^= 0x01; // the padding no longer checks out
    struct Row {
        const char* name;
        Bytes data;
        const char* password;
    } rejected[] = {
        {"wrong password", sealed, "open-sesame?"},
        {"damaged last block", flipped, "open-sesame"},
        {"header only", sealed.substr(0, 16), "open-sesame"},
        {"no salt marker", "Peppered" + sealed.substr(8), "open-sesame"},
        {"cut inside a block", sealed.substr(0, sealed.size() - 3), "open-sesame"},
    };
    for (const Row& r : rejected) {
        // Set anew for each row, so the check below shows that a refusal leaves the caller's text
        // alone.
        out = "untouched";
        EXPECT_FALSE(korta::DecryptMessage(U(r.data), N(r.data), r.password, out)) << r.name;
        EXPECT_EQ(out, "untouched") << r.name;
    }
    EXPECT_FALSE(korta::DecryptMessage(nullptr, 40, "x", out));
    EXPECT_FALSE(korta::DecryptMessage(U(sealed), N(sealed), nullptr, out));
}
