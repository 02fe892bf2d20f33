// The trusted certificate authorities for TLS connections: the system's CA store, checked before use.
#include "foundation/security/CACertBundle.h"

#include <memory>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "foundation/files/FileTests.h"
#include "foundation/files/WholeFile.h"

namespace korta {

const wchar_t* const kSystemCABundles[] = {
    L"/etc/ssl/certs/ca-certificates.crt", // Debian, Ubuntu (ca-certificates)
    L"/etc/pki/tls/certs/ca-bundle.crt",   // Fedora, RHEL
    L"/etc/ssl/ca-bundle.pem",             // openSUSE
    L"/etc/ssl/cert.pem",                  // Alpine, Arch
    nullptr,
};

namespace {

// A bundle this large is not a CA bundle; reading it whole is refused.
constexpr unsigned long long kMaxBundleBytes = 0xFFFFF;

struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};

// Every PEM block of the text is a certificate OpenSSL accepts, and there is at least one.
bool AllCertificates(const std::string& sPem)
{
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(sPem.data(), static_cast<int>(sPem.size())));
    if (!bio)
        return false;
    std::size_t count = 0;
    for (;;) {
        std::unique_ptr<X509, X509Free> cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
        if (!cert)
            break;
        ++count;
    }
    // The loop ends at the end of the text ("no start line") or at a block that does not parse.
    const unsigned long err = ERR_peek_last_error();
    const bool cleanEnd = ERR_GET_LIB(err) == ERR_LIB_PEM && ERR_GET_REASON(err) == PEM_R_NO_START_LINE;
    ERR_clear_error();
    return count > 0 && cleanEnd;
}

} // namespace

bool VerifyCACert(const wxString& fileCACert)
{
    if (fileCACert.empty() || !korta_util::IsFileExistW(fileCACert.wc_str(), true))
        return false;
    const unsigned long long size = korta_util::VD_GetFileSize(fileCACert.wc_str());
    if (size == 0 || size > kMaxBundleBytes)
        return false;
    std::string pem;
    if (!korta_util::GetFileContent(fileCACert, pem, 0) || pem.size() != size)
        return false; // unreadable, cut short, or holding a zero byte
    return AllCertificates(pem);
}

wxString GetCACertFilePath(bool check)
{
    for (const wchar_t* const* place = kSystemCABundles; *place; ++place)
        if (korta_util::IsFileExistW(*place, true))
            return *place;
    return check ? wxString() : wxString(kSystemCABundles[0]);
}

bool ExtractAndVerifyCACert() { return VerifyCACert(GetCACertFilePath(true)); }

} // namespace korta
