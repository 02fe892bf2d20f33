// The entry points of the transfer module, shared by the module and the program that loads it.
#pragma once

#include <cstddef>

namespace vd {

// One connection of the transfer library: its options, callbacks and the server session they reach.
struct TransferSession;

// The options the protocols set; the module maps each to the library's own.
enum class TransferOption : int {
    Url,
    UserName,
    Password,
    KeyPassword,
    FtpAccount,
    NoBody,
    Upload,
    InFileSize,
    CustomRequest, // empty clears it
    TransferText,
    FtpActivePort,  // empty: passive
    FtpSkipPasvIp,
    FtpFileMethod,  // 1 one CWD per folder, 3 a single CWD
    UseSsl,         // 0 none, 1 try, 2 control, 3 all
    CaInfo,
    SslCert,
    SslKey,
    SshAuthTypes,   // the TransferSshAuth bits
    SshPrivateKeyFile,
    SshPublicKeyFile,
    SshKnownHosts,
    ConnectTimeout, // seconds
    StallTime,      // seconds without a byte before a transfer fails
    ResponseTimeout, // seconds to wait for a server reply
    ProxyType,      // 0 HTTP, 4 SOCKS4, 5 SOCKS5, 6 SOCKS4A
    Proxy,
    ProxyPort,
    ProxyUserName,
    ProxyPassword,
    // A web page: HTTP and HTTPS alone, also for redirects, fetched with GET; the value is how many redirects
    // are followed.
    WebPage,
    TotalTimeout, // seconds the whole request may take
    MaxFileSize,  // bytes; a larger body the server announces is refused before it comes
    FreshConnect, // 1: the next request on a new connection rather than the one kept
};

// The lists of commands sent around one request.
enum class TransferList : int { Quote, PostQuote };

inline constexpr long kSshAuthPublicKey = 1;
inline constexpr long kSshAuthPassword = 2;
inline constexpr long kSshAuthKeyboard = 8;

// Result codes of a request, with the library's values (the module checks them at build time).
inline constexpr int kTransferOk = 0;
inline constexpr int kTransferUnsupportedProtocol = 1;
inline constexpr int kTransferFailedInit = 2;
inline constexpr int kTransferUrlMalformat = 3;
inline constexpr int kTransferCouldntResolveHost = 6;
inline constexpr int kTransferCouldntConnect = 7;
inline constexpr int kTransferRemoteAccessDenied = 9;
inline constexpr int kTransferPartialFile = 18;
inline constexpr int kTransferQuoteError = 21;
inline constexpr int kTransferWriteError = 23;
inline constexpr int kTransferReadError = 26;
inline constexpr int kTransferTimedOut = 28;
inline constexpr int kTransferAbortedByCallback = 42;
inline constexpr int kTransferTooManyRedirects = 47;
inline constexpr int kTransferGotNothing = 52;
inline constexpr int kTransferSendError = 55;
inline constexpr int kTransferRecvError = 56;
inline constexpr int kTransferPeerFailedVerification = 60;
inline constexpr int kTransferFileSizeExceeded = 63;
inline constexpr int kTransferUseSslFailed = 64;
inline constexpr int kTransferLoginDenied = 67;
inline constexpr int kTransferRemoteDiskFull = 70;
inline constexpr int kTransferRemoteFileNotFound = 78;
inline constexpr int kTransferSsh = 79;

// The kinds of text the library hands its log, with its values.
enum class TransferLogKind : int { Text = 0, HeaderIn = 1, HeaderOut = 2, DataIn = 3, DataOut = 4, Other = 7 };

// How a server's SSH host key compares with the known-hosts file, and what the caller answers.
enum class HostKeyMatch : int { Ok = 0, Mismatch = 1, Missing = 2 };
enum class HostKeyAnswer : int { AcceptAndRemember = 0, Accept = 1, Reject = 2 };

// Called on the thread that runs the request; `user` is the callbacks' own pointer.
struct TransferCallbacks {
    void* user = nullptr;
    // One reply line of the server.
    void (*header)(void* user, const char* bytes, size_t size) = nullptr;
    void (*log)(void* user, TransferLogKind kind, const char* bytes, size_t size) = nullptr;
    // Non-zero stops the request.
    int (*progress)(void* user, double downTotal, double downNow, double upTotal, double upNow) = nullptr;
    // Bytes for an upload; 0 ends it, a value above size fails it.
    size_t (*read)(void* user, char* buffer, size_t size) = nullptr;
    // Bytes received; fewer than size taken fails the request.
    size_t (*write)(void* user, const char* bytes, size_t size) = nullptr;
    // The server's raw key blob and how it compared with the known-hosts file.
    HostKeyAnswer (*hostKey)(void* user, const unsigned char* key, size_t size, HostKeyMatch match) = nullptr;
};

struct TransferModuleApi {
    int version;
    // The transfer library's process-wide set-up; false when it failed.
    bool (*setUp)();
    // Its counterpart, called once for each set-up that succeeded.
    void (*release)();

    // A new session with the callbacks installed and the log on, or null; the callbacks are copied.
    TransferSession* (*open)(const TransferCallbacks* callbacks);
    void (*close)(TransferSession* session);
    // 0, or the library's code for an option it refused. Texts are copied; null or "" clears a text option.
    int (*setNumber)(TransferSession* session, TransferOption option, long long value);
    int (*setText)(TransferSession* session, TransferOption option, const char* value);
    // Commands sent before (Quote) or after (PostQuote) the request's transfer; count 0 clears the list.
    int (*setList)(TransferSession* session, TransferList list, const char* const* commands, size_t count);
    // Runs the request on the calling thread; a result code above.
    int (*perform)(TransferSession* session);
    // The last reply code of the server, 0 when none.
    long (*responseCode)(TransferSession* session);
    // The library's detailed text of the last failure (empty when none) and its text of a result code.
    const char* (*lastError)(TransferSession* session);
    const char* (*codeText)(int code);
};

// Raised whenever the table above changes, so a stale module left in a build is refused, not called.
inline constexpr int kTransferModuleVersion = 3;

inline constexpr const char* kTransferModuleEntry = "vd_transfer_module";

} // namespace vd
