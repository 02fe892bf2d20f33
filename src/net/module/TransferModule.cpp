// The transfer module: the only code that links the transfer library, whose chain of some twenty libraries
// (TLS, Kerberos, LDAP, SSH, ...) would otherwise be loaded and relocated in every run (see net/NetManager.h).
#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "net/TransferModuleApi.h"

namespace {

static_assert(vd::kTransferOk == CURLE_OK && vd::kTransferUrlMalformat == CURLE_URL_MALFORMAT &&
              vd::kTransferUnsupportedProtocol == CURLE_UNSUPPORTED_PROTOCOL &&
              vd::kTransferFailedInit == CURLE_FAILED_INIT && vd::kTransferGotNothing == CURLE_GOT_NOTHING &&
              vd::kTransferSendError == CURLE_SEND_ERROR && vd::kTransferRecvError == CURLE_RECV_ERROR &&
              vd::kTransferTooManyRedirects == CURLE_TOO_MANY_REDIRECTS &&
              vd::kTransferFileSizeExceeded == CURLE_FILESIZE_EXCEEDED &&
              vd::kTransferCouldntResolveHost == CURLE_COULDNT_RESOLVE_HOST &&
              vd::kTransferCouldntConnect == CURLE_COULDNT_CONNECT &&
              vd::kTransferRemoteAccessDenied == CURLE_REMOTE_ACCESS_DENIED &&
              vd::kTransferPartialFile == CURLE_PARTIAL_FILE && vd::kTransferQuoteError == CURLE_QUOTE_ERROR &&
              vd::kTransferWriteError == CURLE_WRITE_ERROR && vd::kTransferReadError == CURLE_READ_ERROR &&
              vd::kTransferTimedOut == CURLE_OPERATION_TIMEDOUT &&
              vd::kTransferAbortedByCallback == CURLE_ABORTED_BY_CALLBACK &&
              vd::kTransferPeerFailedVerification == CURLE_PEER_FAILED_VERIFICATION &&
              vd::kTransferUseSslFailed == CURLE_USE_SSL_FAILED && vd::kTransferLoginDenied == CURLE_LOGIN_DENIED &&
              vd::kTransferRemoteDiskFull == CURLE_REMOTE_DISK_FULL && vd::kTransferSsh == CURLE_SSH &&
              vd::kTransferRemoteFileNotFound == CURLE_REMOTE_FILE_NOT_FOUND);
static_assert(vd::kSshAuthPublicKey == CURLSSH_AUTH_PUBLICKEY && vd::kSshAuthPassword == CURLSSH_AUTH_PASSWORD &&
              vd::kSshAuthKeyboard == CURLSSH_AUTH_KEYBOARD);
static_assert(int(vd::HostKeyMatch::Ok) == CURLKHMATCH_OK && int(vd::HostKeyMatch::Mismatch) == CURLKHMATCH_MISMATCH &&
              int(vd::HostKeyMatch::Missing) == CURLKHMATCH_MISSING);
static_assert(int(vd::HostKeyAnswer::AcceptAndRemember) == CURLKHSTAT_FINE_ADD_TO_FILE &&
              int(vd::HostKeyAnswer::Accept) == CURLKHSTAT_FINE && int(vd::HostKeyAnswer::Reject) == CURLKHSTAT_REJECT);

// The SSH library keeps up to four buffers' worth of SFTP reads in flight: 2 MB (the most an upload buffer may
// be) fetched a file some 12 % faster than 512 KB, well inside a transfer's 16 MB.
constexpr long kBufferBytes = 2048L * 1024;
// The longest a transfer sleeps between looks at its sockets. The library's own blocking perform sleeps up to a
// second, and after some quick server replies (a passive-mode answer read in the same pass as the command) it is
// left with no socket to wait on and sleeps that whole second before it connects the data channel: a folder of
// small files fetched then ran at a few files a second.
constexpr int kLongestWaitMs = 10;
// Even ten milliseconds, paid at each data connection of a folder of small files, made most of its time: after a
// pass that saw something happen the library is looked at again at once, then after waits that double up to the
// longest while nothing does.
constexpr int kFirstWaitMs = 1;

struct SessionLists {
    curl_slist* quote = nullptr;
    curl_slist* postQuote = nullptr;
};

} // namespace

struct vd::TransferSession {
    CURL* handle = nullptr;
    CURLM* driver = nullptr; // runs the handle's transfers and keeps its open connections between them
    vd::TransferCallbacks callbacks;
    SessionLists lists;
    char error[CURL_ERROR_SIZE + 1] = {};
    std::vector<curl_socket_t> sockets; // the connections the library opened and has not closed yet
    // SFTP stalls are noticed here, not by the library: its own check ends in a goodbye to the silent peer that
    // waits a second and then leaves the SSH session unfreed. Cut instead, the connection goes at once.
    bool sftp = false;
    long stallSeconds = 0;
    curl_off_t movedBytes = -1;
    std::chrono::steady_clock::time_point movedAt;
    bool stalled = false;
};

namespace {

using vd::TransferOption;

size_t OnHeader(char* bytes, size_t size, size_t count, void* user)
{
    auto* s = static_cast<vd::TransferSession*>(user);
    if (s->callbacks.header)
        s->callbacks.header(s->callbacks.user, bytes, size * count);
    return size * count;
}

int OnDebug(CURL*, curl_infotype type, char* bytes, size_t size, void* user)
{
    auto* s = static_cast<vd::TransferSession*>(user);
    vd::TransferLogKind kind = vd::TransferLogKind::Other;
    switch (type) {
    case CURLINFO_TEXT: kind = vd::TransferLogKind::Text; break;
    case CURLINFO_HEADER_IN: kind = vd::TransferLogKind::HeaderIn; break;
    case CURLINFO_HEADER_OUT: kind = vd::TransferLogKind::HeaderOut; break;
    case CURLINFO_DATA_IN: kind = vd::TransferLogKind::DataIn; break;
    case CURLINFO_DATA_OUT: kind = vd::TransferLogKind::DataOut; break;
    default: break; // TLS records are of no use in the log
    }
    if (s->callbacks.log)
        s->callbacks.log(s->callbacks.user, kind, bytes, size);
    return 0;
}

int OnProgress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow)
{
    auto* s = static_cast<vd::TransferSession*>(user);
    const auto now = std::chrono::steady_clock::now();
    if (downNow + upNow != s->movedBytes) {
        s->movedBytes = downNow + upNow;
        s->movedAt = now;
    } else if (s->sftp && s->stallSeconds > 0 && now - s->movedAt >= std::chrono::seconds(s->stallSeconds))
        s->stalled = true;
    const int stop = s->stalled ? 1
                     : s->callbacks.progress
                         ? s->callbacks.progress(s->callbacks.user, double(downTotal), double(downNow),
                                                 double(upTotal), double(upNow))
                         : 0;
    // An aborted transfer's connections are cut, not said goodbye to: the SSH library's goodbye waits up to a
    // second for a peer that has stopped answering, and the library closes an aborted connection anyway.
    if (stop)
        for (const curl_socket_t socket : s->sockets)
            ::shutdown(socket, SHUT_RDWR);
    return stop;
}

curl_socket_t OnOpenSocket(void* user, curlsocktype, curl_sockaddr* address)
{
    auto* s = static_cast<vd::TransferSession*>(user);
    const curl_socket_t socket = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (socket != CURL_SOCKET_BAD)
        s->sockets.push_back(socket);
    return socket;
}

int OnCloseSocket(void* user, curl_socket_t socket)
{
    auto* s = static_cast<vd::TransferSession*>(user);
    s->sockets.erase(std::remove(s->sockets.begin(), s->sockets.end(), socket), s->sockets.end());
    return ::close(socket);
}

size_t OnRead(char* buffer, size_t size, size_t count, void* user)
{
    auto* s = static_cast<vd::TransferSession*>(user);
    if (!s->callbacks.read)
        return 0;
    const size_t got = s->callbacks.read(s->callbacks.user, buffer, size * count);
    return got > size * count ? CURL_READFUNC_ABORT : got;
}

size_t OnWrite(char* bytes, size_t size, size_t count, void* user)
{
    auto* s = static_cast<vd::TransferSession*>(user);
    if (!s->callbacks.write)
        return size * count;
    return s->callbacks.write(s->callbacks.user, bytes, size * count);
}

int OnHostKey(CURL*, const curl_khkey*, const curl_khkey* found, curl_khmatch match, void* user)
{
    auto* s = static_cast<vd::TransferSession*>(user);
    if (!s->callbacks.hostKey || !found)
        return match == CURLKHMATCH_OK ? CURLKHSTAT_FINE : CURLKHSTAT_REJECT;
    // A found key comes as raw bytes with its length; a length of 0 means base64 text.
    const auto* key = reinterpret_cast<const unsigned char*>(found->key);
    const size_t size = found->len ? found->len : (found->key ? std::char_traits<char>::length(found->key) : 0);
    return int(s->callbacks.hostKey(s->callbacks.user, key, size, vd::HostKeyMatch(int(match))));
}

bool SetUp() { return curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK; }

void Release() { curl_global_cleanup(); }

vd::TransferSession* Open(const vd::TransferCallbacks* callbacks)
{
    CURL* handle = curl_easy_init();
    if (!handle)
        return nullptr;
    CURLM* driver = curl_multi_init();
    if (!driver) {
        curl_easy_cleanup(handle);
        return nullptr;
    }
    auto* s = new vd::TransferSession;
    s->handle = handle;
    s->driver = driver;
    if (callbacks)
        s->callbacks = *callbacks;
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, s->error);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, s);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, s);
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &OnRead);
    curl_easy_setopt(handle, CURLOPT_READDATA, s);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, s);
    curl_easy_setopt(handle, CURLOPT_OPENSOCKETFUNCTION, &OnOpenSocket);
    curl_easy_setopt(handle, CURLOPT_OPENSOCKETDATA, s);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETFUNCTION, &OnCloseSocket);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETDATA, s);
    // Larger reads and writes than the library's 16 KiB: SFTP in particular asks for as much as the buffer holds.
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, kBufferBytes);
    curl_easy_setopt(handle, CURLOPT_UPLOAD_BUFFERSIZE, kBufferBytes);
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, &OnDebug);
    curl_easy_setopt(handle, CURLOPT_DEBUGDATA, s);
    curl_easy_setopt(handle, CURLOPT_SSH_KEYFUNCTION, &OnHostKey);
    curl_easy_setopt(handle, CURLOPT_SSH_KEYDATA, s);
    // Only the schemes the protocols use: a redirect or a crafted URL reaches nothing else.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp,ftps,sftp");
    return s;
}

void FreeLists(vd::TransferSession* s)
{
    curl_slist_free_all(s->lists.quote);
    curl_slist_free_all(s->lists.postQuote);
    s->lists = {};
}

void Close(vd::TransferSession* s)
{
    if (!s)
        return;
    curl_easy_cleanup(s->handle);
    curl_multi_cleanup(s->driver);
    FreeLists(s);
    delete s;
}

int SetNumber(vd::TransferSession* s, TransferOption option, long long value)
{
    CURL* h = s->handle;
    const long v = static_cast<long>(value);
    switch (option) {
    case TransferOption::NoBody: return curl_easy_setopt(h, CURLOPT_NOBODY, v);
    case TransferOption::Upload: return curl_easy_setopt(h, CURLOPT_UPLOAD, v);
    case TransferOption::InFileSize: return curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(value));
    case TransferOption::TransferText: return curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, v);
    case TransferOption::FtpSkipPasvIp: return curl_easy_setopt(h, CURLOPT_FTP_SKIP_PASV_IP, v);
    case TransferOption::FtpFileMethod: return curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, v);
    case TransferOption::UseSsl: return curl_easy_setopt(h, CURLOPT_USE_SSL, v);
    case TransferOption::SshAuthTypes: return curl_easy_setopt(h, CURLOPT_SSH_AUTH_TYPES, v);
    case TransferOption::ConnectTimeout: return curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, v);
    case TransferOption::StallTime:
        s->stallSeconds = v;
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, v > 0 ? 1L : 0L);
        return curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, v);
    case TransferOption::ResponseTimeout: return curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, v);
    case TransferOption::ProxyType: return curl_easy_setopt(h, CURLOPT_PROXYTYPE, v);
    case TransferOption::ProxyPort: return curl_easy_setopt(h, CURLOPT_PROXYPORT, v);
    case TransferOption::WebPage:
        if (const CURLcode code = curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https"))
            return code;
        if (const CURLcode code = curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"))
            return code;
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, v);
        return curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, v > 0 ? 1L : 0L);
    case TransferOption::TotalTimeout: return curl_easy_setopt(h, CURLOPT_TIMEOUT, v);
    case TransferOption::MaxFileSize: return curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(value));
    case TransferOption::FreshConnect: return curl_easy_setopt(h, CURLOPT_FRESH_CONNECT, v);
    default: return CURLE_BAD_FUNCTION_ARGUMENT;
    }
}

int SetText(vd::TransferSession* s, TransferOption option, const char* value)
{
    CURL* h = s->handle;
    const char* v = value && *value ? value : nullptr;
    switch (option) {
    case TransferOption::Url:
        s->sftp = v && std::strncmp(v, "sftp://", 7) == 0;
        return curl_easy_setopt(h, CURLOPT_URL, v);
    case TransferOption::UserName: return curl_easy_setopt(h, CURLOPT_USERNAME, v);
    case TransferOption::Password: return curl_easy_setopt(h, CURLOPT_PASSWORD, v);
    case TransferOption::KeyPassword: return curl_easy_setopt(h, CURLOPT_KEYPASSWD, v);
    case TransferOption::FtpAccount: return curl_easy_setopt(h, CURLOPT_FTP_ACCOUNT, v);
    case TransferOption::CustomRequest: return curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, v);
    case TransferOption::FtpActivePort: return curl_easy_setopt(h, CURLOPT_FTPPORT, v);
    case TransferOption::CaInfo: return curl_easy_setopt(h, CURLOPT_CAINFO, v);
    case TransferOption::SslCert: return curl_easy_setopt(h, CURLOPT_SSLCERT, v);
    case TransferOption::SslKey: return curl_easy_setopt(h, CURLOPT_SSLKEY, v);
    case TransferOption::SshPrivateKeyFile: return curl_easy_setopt(h, CURLOPT_SSH_PRIVATE_KEYFILE, v);
    case TransferOption::SshPublicKeyFile: return curl_easy_setopt(h, CURLOPT_SSH_PUBLIC_KEYFILE, v);
    case TransferOption::SshKnownHosts: return curl_easy_setopt(h, CURLOPT_SSH_KNOWNHOSTS, v);
    case TransferOption::Proxy: return curl_easy_setopt(h, CURLOPT_PROXY, v);
    case TransferOption::ProxyUserName: return curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, v);
    case TransferOption::ProxyPassword: return curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, v);
    default: return CURLE_BAD_FUNCTION_ARGUMENT;
    }
}

int SetList(vd::TransferSession* s, vd::TransferList list, const char* const* commands, size_t count)
{
    curl_slist* made = nullptr;
    for (size_t i = 0; i < count; ++i) {
        curl_slist* next = curl_slist_append(made, commands[i]);
        if (!next) {
            curl_slist_free_all(made);
            return CURLE_OUT_OF_MEMORY;
        }
        made = next;
    }
    curl_slist*& held = list == vd::TransferList::Quote ? s->lists.quote : s->lists.postQuote;
    const CURLoption option = list == vd::TransferList::Quote ? CURLOPT_QUOTE : CURLOPT_POSTQUOTE;
    const CURLcode code = curl_easy_setopt(s->handle, option, made);
    curl_slist_free_all(held);
    held = made;
    return code;
}

int Perform(vd::TransferSession* s)
{
    s->error[0] = '\0';
    if (curl_multi_add_handle(s->driver, s->handle) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode result = CURLE_OK;
    bool finished = false;
    int waitMs = 0;
    s->movedBytes = -1;
    s->movedAt = std::chrono::steady_clock::now();
    s->stalled = false;
    for (int running = 1; running > 0;) {
        if (curl_multi_perform(s->driver, &running) != CURLM_OK) {
            result = CURLE_OUT_OF_MEMORY;
            finished = true;
            break;
        }
        int ready = 0;
        if (running > 0 && curl_multi_poll(s->driver, nullptr, 0, waitMs, &ready) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            finished = true;
            break;
        }
        waitMs = ready > 0 ? 0 : std::min(waitMs > 0 ? 2 * waitMs : kFirstWaitMs, kLongestWaitMs);
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(s->driver, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == s->handle && !finished) {
            result = message->data.result;
            finished = true;
        }
    curl_multi_remove_handle(s->driver, s->handle);
    if (s->stalled && result == CURLE_ABORTED_BY_CALLBACK) {
        result = CURLE_OPERATION_TIMEDOUT;
        std::snprintf(s->error, sizeof s->error, "Operation too slow: nothing moved for %ld seconds",
                      s->stallSeconds);
    }
    return result;
}

long ResponseCode(vd::TransferSession* s)
{
    long code = 0;
    curl_easy_getinfo(s->handle, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

const char* LastError(vd::TransferSession* s) { return s->error; }

const char* CodeText(int code) { return curl_easy_strerror(CURLcode(code)); }

const vd::TransferModuleApi kApi{vd::kTransferModuleVersion, &SetUp, &Release, &Open, &Close, &SetNumber,
                                 &SetText, &SetList, &Perform, &ResponseCode, &LastError, &CodeText};

} // namespace

extern "C" __attribute__((visibility("default"))) const vd::TransferModuleApi* vd_transfer_module() { return &kApi; }
