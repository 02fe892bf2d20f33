// The transfer module: the only code that links the transfer library, whose chain of some twenty libraries
// (TLS, Kerberos, LDAP, SSH, ...) would otherwise be loaded and relocated in every run (see net/NetManager.h).
#include <curl/curl.h>

#include "net/TransferModuleApi.h"

namespace {

bool SetUp() { return curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK; }

void Release() { curl_global_cleanup(); }

const vd::TransferModuleApi kApi{vd::kTransferModuleVersion, &SetUp, &Release};

} // namespace

extern "C" __attribute__((visibility("default"))) const vd::TransferModuleApi* vd_transfer_module() { return &kApi; }
