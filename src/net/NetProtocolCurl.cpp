// The protocols' session over the transfer library: set-up and login, credentials, host keys, the reply and log
// callbacks, progress and abort, and the connect, status, close and feature operations.
#include "net/NetProtocolCurl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <chrono>
#include <memory>
#include <mutex>

#include <openssl/evp.h>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "foundation/files/UserFolders.h"
#include "foundation/security/CACertBundle.h"
#include "foundation/services/MessageSink.h"
#include "foundation/services/SendTicket.h"
#include "net/CredentialCache.h"
#include "net/NetManager.h"
#include "net/ServerPath.h"

namespace korta {

namespace {

// How often a worker waiting for the user's answer looks whether it was told to stop.
constexpr std::chrono::milliseconds kAskStopCheck{50};

// Guards g_hostKeyQuestion, which SetHostKeyQuestion may replace while a worker in HostKeyFunction
// reads it. Take it for both.
std::mutex g_questionLock;
HostKeyQuestion g_hostKeyQuestion;

// Stands in for a whole log text as soon as PASS occurs anywhere in it, so nothing that follows
// the command word reaches the log.
const char kMaskedPass[] = "PASS XXXXXXXX";
// At most about a thousand progress events a transfer.
constexpr double kProgressSteps = 1000.0;
// ... and at most one each this long: the rate the window thread can take without the worker waiting for it.
constexpr std::chrono::milliseconds kProgressGap(10);
// A reply opens with three digits, as in "213 1024". ReplyValue cuts off that many characters, and
// StoreReply asks for a longer line before it looks for a value.
constexpr int kReplyCodeLength = 3;

// This and the five functions below lead from the library's plain callbacks back to the object.
// user is the `this` that DoConnectionSetup puts into the callbacks, so the object must outlive
// its session; the destructor closes the session for that reason.
void StaticHeader(void* user, const char* bytes, size_t size)
{
    static_cast<NetProtocolCurl*>(user)->HeaderFunction(bytes, size);
}

void StaticLog(void* user, vd::TransferLogKind kind, const char* bytes, size_t size)
{
    static_cast<NetProtocolCurl*>(user)->LoggingFunction(kind, bytes, size);
}

int StaticProgress(void* user, double dltotal, double dlnow, double ultotal, double ulnow)
{
    return static_cast<NetProtocolCurl*>(user)->ProgressFunction(dltotal, dlnow, ultotal, ulnow);
}

size_t StaticRead(void* user, char* buffer, size_t size)
{
    return static_cast<NetProtocolCurl*>(user)->ReadFunction(buffer, size);
}

size_t StaticWrite(void* user, const char* bytes, size_t size)
{
    return static_cast<NetProtocolCurl*>(user)->WriteFunction(bytes, size);
}

vd::HostKeyAnswer StaticHostKey(void* user, const unsigned char* key, size_t size, vd::HostKeyMatch match)
{
    return static_cast<NetProtocolCurl*>(user)->HostKeyFunction(key, size, match);
}

// The value of a reply line: the code cut off, then a quoted value without its quotes.
wxString ReplyValue(const wxString& line)
{
    // Traced for `257 "/home/a" is current`: the code and the blanks go, then the leading quote,
    // which leaves `/home/a" is current`; cutting at the last quote gives `/home/a`. An unquoted
    // `213 1024` gives `1024`.
    wxString value = line.Mid(kReplyCodeLength).Strip(wxString::both);
    if (value.StartsWith("\""))
        value.Remove(0, 1);
    // The search runs from the end, so quotes inside a folder name stay part of the value and only
    // the closing one and the words after it are dropped.
    const int quote = value.Find('"', true);
    if (quote != wxNOT_FOUND)
        value = value.Left(quote);
    return value;
}

std::string Local(const wxString& text)
{
    // Names and secrets go out in the locale's encoding here, unlike Utf8 below. A buffer without
    // data becomes an empty string, since std::string must not be built from a null pointer.
    const wxScopedCharBuffer bytes = text.mb_str();
    return bytes.data() ? std::string(bytes.data(), bytes.length()) : std::string();
}

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

wxString Sha256Fingerprint(const unsigned char* key, size_t size)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(key, size, digest, &length, EVP_sha256(), nullptr))
        return {};
    // Base64 takes 4 characters for every 3 bytes begun, plus a closing NUL. Twice the largest
    // digest is ample: 64 bytes need 88 + 1 of the 128 here.
    unsigned char text[2 * EVP_MAX_MD_SIZE] = {};
    const int written = EVP_EncodeBlock(text, digest, static_cast<int>(length));
    wxString fingerprint = wxString::FromAscii(reinterpret_cast<const char*>(text), written);
    // A SHA-256 digest of 32 bytes encodes to 44 characters, the last one padding. Without it the
    // 43 left match the form in which OpenSSH shows fingerprints, so a user can compare the two.
    while (fingerprint.EndsWith("="))
        fingerprint.RemoveLast();
    return "SHA256:" + fingerprint;
}

// Under the home folder the program keeps its own files in, also where HOME is set but empty.
wxString UserKnownHosts() { return korta_util::GetHomeDirectory(-1) + "/.ssh/known_hosts"; }

} // namespace

void SetHostKeyQuestion(HostKeyQuestion question)
{
    const std::lock_guard<std::mutex> lock(g_questionLock);
    g_hostKeyQuestion = std::move(question);
}

NetProtocolCurl::NetProtocolCurl(const ConnectionSettings& settings, wxEvtHandler* handler)
    : NetProtocolFileBased(settings, handler)
{
}

NetProtocolCurl::~NetProtocolCurl()
{
    // session_ is only ever set through api_, so a session that is not null also means that api_
    // can be called.
    if (session_)
        api_->close(session_);
}

bool NetProtocolCurl::IsFtps() const
{
    return settings_.protocol == ProtocolTypeFTPSControl || settings_.protocol == ProtocolTypeFTPSControlData ||
           settings_.protocol == ProtocolTypeFTPSImplicit;
}

void NetProtocolCurl::SetOption(vd::TransferOption option, const wxString& text)
{
    api_->setText(session_, option, Utf8(text).c_str());
}

void NetProtocolCurl::SetOption(vd::TransferOption option, long long value) { api_->setNumber(session_, option, value); }

void NetProtocolCurl::SetUrl(const wxString& url)
{
    // Kept beside the option because Perform derives from it the folder the server session was
    // left in. A URL set without this method would make that record wrong.
    requestUrl_ = url;
    SetOption(vd::TransferOption::Url, url);
}

wxString NetProtocolCurl::CodeText(int code) const
{
    // api_ is null until a set-up has found the library ready; the text then comes from
    // NetManager, so a caller gets a message in either case.
    return api_ ? wxString::FromUTF8(api_->codeText(code)) : NetManager::TransferProblem();
}

wxString NetProtocolCurl::GetErrorBuffer() { return session_ ? wxString::FromUTF8(api_->lastError(session_)) : wxString(); }

ServerCommand NetProtocolCurl::Named(const wxString& words, const wxString& path, const wxString& rest,
                                     bool typedName) const
{
    std::string name =
        RemotePathBytes(settings_.serverType, path, &nonUtf8Names_, remotePath_, &addressNames_, typedName);
    // On SFTP the path is one quoted argument of the command: the name a"b\c is sent as "a\"b\\c".
    // An FTP command takes the rest of its line as the path, so there the bytes go unquoted.
    if (IsSftp()) {
        std::string quoted = "\"";
        for (const char c : name) {
            if (c == '\\' || c == '"')
                quoted += '\\';
            quoted += c;
        }
        name = quoted + "\"";
    }
    // The two forms may differ: text keeps the readable name for checks such as CommandSafe's,
    // while bytes holds the name as the server listed it.
    return ServerCommand(words + path + rest, Utf8(words) + name + Utf8(rest));
}

bool NetProtocolCurl::CommandSafe(const wxString& text)
{
    // A NUL counts as a break too, because Perform hands the commands on as C strings and would
    // send only the part before it.
    const bool oneLine = text.find_first_of("\r\n") == wxString::npos && text.find(wxUniChar(0)) == wxString::npos;
    if (oneLine && RemoteNameSendable(text))
        return true;
    errorString_ = oneLine ? _("A remote name holding a character that has no bytes cannot be sent to the server.")
                           : _("A remote name holding a line break cannot be sent to the server.");
    // Nothing has been sent at this point, so the code is set by hand; otherwise retCode_ would
    // still tell the result of the request before.
    retCode_ = vd::kTransferUrlMalformat;
    return false;
}

int NetProtocolCurl::Perform(const std::vector<ServerCommand>& quote, const std::vector<ServerCommand>& postQuote)
{
    // The pointers lead into the caller's command strings. Those outlive the perform call, and
    // both lists are emptied before this method returns, so the session is not left with pointers
    // to strings that are gone.
    const auto setList = [this](vd::TransferList list, const std::vector<ServerCommand>& commands) {
        std::vector<const char*> pointers;
        for (const ServerCommand& c : commands)
            pointers.push_back(c.bytes.c_str());
        api_->setList(session_, list, pointers.data(), pointers.size());
    };
    setList(vd::TransferList::Quote, quote);
    setList(vd::TransferList::PostQuote, postQuote);
    const auto asksPwd = [](const std::vector<ServerCommand>& commands) {
        return std::any_of(commands.begin(), commands.end(),
                           [](const ServerCommand& c) { return c.bytes == "PWD" || c.bytes == "pwd"; });
    };
    // The flag may already be true, set by DoConnectionSetup for a login whose list has no PWD in
    // it; hence the "or" instead of a plain assignment. It holds for this one request and is
    // cleared right after it.
    pwdAsked_ = pwdAsked_ || asksPwd(quote) || asksPwd(postQuote);
    // StoreReply may change remotePath_ while the request runs. The copy lets a request that fails
    // after its PWD reply put the old folder back.
    const wxString folderBefore = remotePath_;
    retCode_ = api_->perform(session_);
    pwdAsked_ = false;
    if (retCode_ != vd::kTransferOk)
        remotePath_ = folderBefore;
    sessionFolderUrl_ = retCode_ == vd::kTransferOk ? requestUrl_.BeforeLast('/') : wxString();
    setList(vd::TransferList::Quote, {});
    setList(vd::TransferList::PostQuote, {});
    return retCode_;
}

int NetProtocolCurl::SendCommands(const std::vector<ServerCommand>& commands, bool noBody)
{
    // Set for this request alone and taken back below, since the option stays with the session and
    // would leave the next listing or download without its data.
    SetOption(vd::TransferOption::NoBody, noBody ? 1 : 0);
    Perform(commands, {});
    SetOption(vd::TransferOption::NoBody, 0LL);
    return retCode_;
}

void NetProtocolCurl::PostConnectEvent(bool success)
{
    NetEventData* data = new NetEventData;
    data->accountId_ = settings_.accountId;
    data->registrantId_ = registrantId_;
    data->operationId_ = operationId_;
    data->threadId_ = threadId_;
    data->success_ = success;
    if (!success)
        data->error_ = errorString_;
    vd::PostToHandler(eventHandler_, kortaEVT_NET_PROTOCOL_EVENT, kortaID_NET_PROTOCOL_CONNECT,
                      vd::PostedRecord::Object(data));
}

void NetProtocolCurl::PostLog(const wxString& text, int logType)
{
    vd::PostNoticeToHandler(eventHandler_, kortaEVT_NET_LOGGING_EVENT, logType,
                            vd::PostedRecord::Object(new LoggingEventData(text, logType, registrantId_)));
}

bool NetProtocolCurl::AskOnWindowThread(PasswordEventData& request)
{
    // Checked before anything is posted: without leave to ask, or without a handler to answer,
    // waiting on the ticket would have nobody to end it.
    if (!mayAskUser_ || !eventHandler_)
        return false;
    request.threadId = threadId_;
    request.operationId = operationId_;
    request.accountId = settings_.accountId;
    request.registrantId = registrantId_;
    auto ticket = std::make_shared<vd::SendTicket>();
    // The record lives here until the ticket says the main thread is done with it.
    if (!vd::PostToHandler(eventHandler_, kortaEVT_NET_PASSWORD_EVENT, kortaID_NET_PASSWORD_PROMPT,
                           vd::PostedRecord::Data(&request, [](void*) {}), ticket))
        return false;
    // A stop (the user's, or the program ending, whose window thread then waits for this worker and never comes
    // back to its queue) calls off a question the window thread has not begun; one it shows is waited for.
    while (!ticket->WaitFor(kAskStopCheck))
        if (abort_)
            ticket->Cancel();
    // A request that was called off comes out as false. AskUser turns that into an empty text and
    // AskToTrustHostKey into a refusal, so a stop is never taken for an answer.
    return ticket->Handled();
}

wxString NetProtocolCurl::AskUser(bool passphrase, bool& asked)
{
    PasswordEventData request;
    request.passphrase = passphrase;
    if (!AskOnWindowThread(request))
        return {};
    // An empty answer counts as a cancel. asked tells DoConnectionSetup that a typed secret was
    // used, which it must forget again if the login fails.
    asked = !request.password.empty();
    return request.password;
}

bool NetProtocolCurl::AskToTrustHostKey(const wxString& fingerprint)
{
    PasswordEventData request;
    request.host = settings_.host;
    request.port = settings_.port;
    request.hostKeyFingerprint = fingerprint;
    // The password field carries the verdict: a yes is the very fingerprint that was shown, sent
    // back. A request merely handled, with another text in it, does not trust the key.
    return AskOnWindowThread(request) && request.password == fingerprint;
}

bool NetProtocolCurl::SetCredentials(bool& asked)
{
    // Plain FTP has no other way to log in than a password, so the settings' SSH and TLS choices
    // are looked at only for their own protocols.
    const AuthenticationType auth = IsSftp() ? settings_.sshAuthentication
                                    : IsFtps() ? settings_.sslAuthentication
                                               : AuthenticationTypePassword;
    const bool passwordUsed = auth != AuthenticationTypePublicKey;
    const bool phraseNeeded = (IsSftp() || IsFtps()) && auth != AuthenticationTypePassword;
    if (passwordUsed && !settings_.noPassword) {
        wxString password = settings_.password;
        if (password.empty()) {
            password = AskUser(false, asked);
            if (password.empty()) {
                // The session is open by now but not logged in. Left open, it would pass the first
                // test of the next DoConnectionSetup(false) as a working connection.
                CloseStart();
                return false;
            }
            // Kept for this session's later logins; never written into the settings.
            settings_.password = password;
        }
        SetOption(vd::TransferOption::Password, wxString()); // cleared first: the text is set in its own encoding
        api_->setText(session_, vd::TransferOption::Password, Local(password).c_str());
    }
    // A phrase is asked for only when the login uses the key. With password authentication a
    // protected key in the settings raises no question, though a phrase already known is still
    // handed over.
    if ((IsSftp() && settings_.sshKeyNeedsPhrase) || (IsFtps() && settings_.sslKeyNeedsPhrase)) {
        wxString phrase = keyPhrase_;
        if (phrase.empty() && phraseNeeded) {
            phrase = AskUser(true, asked);
            if (phrase.empty()) {
                CloseStart();
                return false;
            }
            keyPhrase_ = phrase;
        }
        if (!phrase.empty())
            api_->setText(session_, vd::TransferOption::KeyPassword, Local(phrase).c_str());
    }
    return true;
}

bool NetProtocolCurl::DoConnectionSetup(bool reset)
{
    // An existing session is taken as logged in, because every failed set-up below closes its own.
    // With reset the options and the login are done again on the same session, without opening a
    // second one.
    if (session_ && !reset)
        return true;
    if (!session_) {
        // Fetched anew whenever a session is opened. If the library is not ready, api_ stays null,
        // no session comes about, and the failure is reported just below.
        api_ = NetManager::TransferReady() ? NetManager::Transfer() : nullptr;
        vd::TransferCallbacks callbacks;
        callbacks.user = this;
        callbacks.header = &StaticHeader;
        callbacks.log = &StaticLog;
        callbacks.progress = &StaticProgress;
        callbacks.read = &StaticRead;
        callbacks.write = &StaticWrite;
        callbacks.hostKey = &StaticHostKey;
        session_ = api_ ? api_->open(&callbacks) : nullptr;
        if (!session_) {
            errorString_ = _("Unable to initialize network library.");
            PostConnectEvent(false);
            return false;
        }
    }
    using vd::TransferOption;
    // Cleared before each attempt, because a reason left from an earlier one would take precedence
    // over every other when the error text is chosen below.
    hostKeyProblem_.clear();
    if (!IsSftp())
        SetOption(TransferOption::FtpFileMethod, settings_.cwdMethod == 1 ? 3 : 1);
    SetOption(TransferOption::UserName, wxString());
    api_->setText(session_, TransferOption::UserName, Local(settings_.user).c_str());
    SetOption(TransferOption::ConnectTimeout, settings_.connectTimeout);
    SetOption(TransferOption::ResponseTimeout, settings_.responseTimeout);
    SetOption(TransferOption::StallTime, settings_.stallTimeout);

    // The configured folder goes first, then the last one used; SFTP falls back on the home
    // folder. For FTP with neither, start stays empty and the server's own login folder is taken.
    wxString start = settings_.initialDirectory;
    if (start.empty())
        start = settings_.lastDirectory;
    if (start.empty() && IsSftp())
        start = "/~/";
    remotePath_ = start;
    SetUrl(BuildURL(settings_.host, settings_.port, start, true));

    if (!IsSftp()) {
        if (settings_.transferType == TransferTypeASCII)
            SetOption(TransferOption::TransferText, 1);
        // "-": active mode on the control connection's own address.
        SetOption(TransferOption::FtpActivePort, settings_.passive ? wxString() : wxString("-"));
        SetOption(TransferOption::FtpSkipPasvIp, settings_.ignoreServerIP ? 1 : 0);
    }
    if (!settings_.userAccount.empty())
        api_->setText(session_, TransferOption::FtpAccount, Local(settings_.userAccount).c_str());

    if (settings_.useProxy && settings_.proxyType != ProxyTypeNone) {
        switch (settings_.proxyType) {
        case ProxyTypeSOCKS4: SetOption(TransferOption::ProxyType, 4); break;
        case ProxyTypeSOCKS4A: SetOption(TransferOption::ProxyType, 6); break;
        case ProxyTypeSOCKS5: SetOption(TransferOption::ProxyType, 5); break;
        case ProxyTypeHTTP: SetOption(TransferOption::ProxyType, 0LL); break;
        default: break;
        }
        api_->setText(session_, TransferOption::Proxy, Local(settings_.proxyHost).c_str());
        SetOption(TransferOption::ProxyPort, settings_.proxyPort);
        api_->setText(session_, TransferOption::ProxyUserName, Local(settings_.proxyUser).c_str());
        api_->setText(session_, TransferOption::ProxyPassword, Local(settings_.proxyPassword).c_str());
    }

    if (IsSftp()) {
        // RememberHostKey picks its file by the same rule. If the two differed, a key the user
        // accepted would be written where the library does not look, and be asked about at each
        // connection.
        const wxString knownHosts =
            settings_.knownHostsFile.empty() ? UserKnownHosts() : settings_.knownHostsFile;
        SetOption(TransferOption::SshKnownHosts, knownHosts);
        long mask = 0;
        // Keyboard-interactive goes along with the password, since many servers take a password
        // only that way. The bits also decide below whether any key file is set.
        switch (settings_.sshAuthentication) {
        case AuthenticationTypePassword: mask = vd::kSshAuthPassword | vd::kSshAuthKeyboard; break;
        case AuthenticationTypePublicKey: mask = vd::kSshAuthPublicKey; break;
        case AuthenticationTypePasswordPublicKey:
            mask = vd::kSshAuthPublicKey | vd::kSshAuthPassword | vd::kSshAuthKeyboard;
            break;
        }
        SetOption(TransferOption::SshAuthTypes, mask);
        if (mask & vd::kSshAuthPublicKey) {
            if (!settings_.sshPrivateKey.empty())
                SetOption(TransferOption::SshPrivateKeyFile, settings_.sshPrivateKey);
            // A PuTTY key file holds the public half too, so the same path is given for both. For
            // other formats the public key is set only if the settings name one.
            if (settings_.sshKeyFormat == KeyFormatPutty)
                SetOption(TransferOption::SshPublicKeyFile, settings_.sshPrivateKey);
            else if (!settings_.sshPublicKey.empty())
                SetOption(TransferOption::SshPublicKeyFile, settings_.sshPublicKey);
        }
    }
    if (IsFtps()) {
        // Control only, or control and data; implicit TLS is the URL's scheme and is never given up either.
        SetOption(TransferOption::UseSsl, settings_.protocol == ProtocolTypeFTPSControl ? 2 : 3);
        // One file serves as certificate and as key, so it has to hold both. With password
        // authentication, or when the file does not exist, neither option is set and the login
        // goes on without a client certificate.
        if (settings_.sslAuthentication != AuthenticationTypePassword && !settings_.sslCertificate.empty() &&
            wxFileName::FileExists(settings_.sslCertificate)) {
            SetOption(TransferOption::SslCert, settings_.sslCertificate);
            SetOption(TransferOption::SslKey, settings_.sslCertificate);
        }
        // The peer is always verified, against the store the settings name or the system's.
        const wxString authorities =
            settings_.trustedCAFile.empty() ? GetCACertFilePath(true) : settings_.trustedCAFile;
        SetOption(TransferOption::CaInfo, authorities);
    }

    bool asked = false;
    if (!SetCredentials(asked))
        return false;

    // For FTP the list may stay empty: a request without body and commands still connects and logs
    // in. Over SFTP the pwd asks for the folder.
    std::vector<ServerCommand> login;
    if (IsSftp())
        login.push_back("pwd");
    else if (useFEAT_) {
        // StoreReply appends to this text line by line, so an older reply has to go before FEAT is
        // sent again.
        featuresResponse_.clear();
        login.push_back("FEAT");
    }
    pwdAsked_ = true; // the login's folder is the session's first
    SendCommands(login);
    if (retCode_ == vd::kTransferQuoteError && api_->responseCode(session_) == kReplyUnknownCommand)
        retCode_ = vd::kTransferOk; // a server that does not know FEAT is no login failure

    if (retCode_ != vd::kTransferOk) {
        if (asked) { // what the user typed did not work: ask again next time, this worker and every other
            settings_.password.clear();
            keyPhrase_.clear();
            ForgetFTPCachedSecrets(settings_.accountId.ToStdWstring());
        }
        // The order matters: a refused host key and a stop by the user come first, because the
        // library's code alone does not tell them apart from other failures. The login message is
        // last, for what no other case explains.
        if (!hostKeyProblem_.empty())
            errorString_ = hostKeyProblem_;
        else if (canceled_)
            errorString_ = CodeText(retCode_);
        else if (retCode_ == vd::kTransferCouldntResolveHost || retCode_ == vd::kTransferCouldntConnect)
            errorString_ = _("Unable to connect. Please check network connection.");
        else if (retCode_ == vd::kTransferPeerFailedVerification)
            errorString_ = _("The server's certificate is not trusted: the connection was refused.");
        else if (retCode_ == vd::kTransferUseSslFailed)
            errorString_ = _("The server does not offer a secure connection: the connection was refused.");
        // A server that went quiet or went away is no reason to doubt the password.
        else if (retCode_ == vd::kTransferTimedOut)
            errorString_ = _("The server did not answer in time: the connection was given up.");
        else if (retCode_ == vd::kTransferGotNothing || retCode_ == vd::kTransferSendError ||
                 retCode_ == vd::kTransferRecvError)
            errorString_ = _("The server closed the connection before the login was done.");
        else if (IsSftp() && retCode_ == vd::kTransferFailedInit) // the SSH handshake, before any login
            errorString_ = _("No secure session could be set up: the server closed the connection, or it shares "
                             "no method with this program.");
        else
            errorString_ = _("Login failed. Please check login credentials.");
        PostConnectEvent(false);
        CloseStart();
        return false;
    }
    PostConnectEvent(true);
    // The login's PWD replies may have changed remotePath_ in the meantime. A chosen start folder
    // wins over them; without one, the folder the server reported stays.
    if (!start.empty())
        remotePath_ = start;
    return true;
}

bool NetProtocolCurl::ConnectStart(const wxString&)
{
    // Connecting counts as done only when the current folder can be listed as well. The filter
    // argument is not used: the listing is asked for with empty path and filter.
    if (!DoConnectionSetup(false))
        return false;
    return ListStart(wxString(), wxString(), false);
}

// An open session passes without anything being sent, so true does not prove that the server still
// answers.
bool NetProtocolCurl::StatusStart() { return DoConnectionSetup(false); }

bool NetProtocolCurl::CloseStart()
{
    if (session_)
        api_->close(session_);
    // The null makes the next DoConnectionSetup open and log in afresh, and keeps the destructor
    // from closing the session a second time. Calling this without a session does nothing.
    session_ = nullptr;
    return true;
}

bool NetProtocolCurl::CheckFeaturesStart()
{
    features_.clear();
    useFEAT_ = true;
    // Clears useFEAT_ on each way out, the failed set-up included, so that later logins do not
    // send FEAT. The command goes out with the login only, which is why the flag is set before
    // DoConnectionSetup.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{useFEAT_};
    if (!DoConnectionSetup(false))
        return false;
    wxStringTokenizer lines(featuresResponse_, "\r\n");
    while (lines.HasMoreTokens())
        features_.push_back(lines.GetNextToken());
    // Both HeaderFunction and LoggingFunction feed StoreReply, so a line can be stored twice in a
    // row. unique() drops such neighbours.
    features_.unique();
    bool found = false;
    // The lines "211-Features:", " MDTM" and "211 End" leave " MDTM" in the list and give true.
    // Without any 211 line the server gave no feature reply, and the result is false.
    features_.remove_if([&found](const wxString& line) {
        const bool opening = line.StartsWith("211");
        found = found || opening;
        return opening;
    });
    return found;
}

void NetProtocolCurl::AddToLog(const wxString& log) { logExtra_ += log + "\n"; }

void NetProtocolCurl::StoreReply(const wxString& line)
{
    // LoggingFunction sets these flags from the last command sent, so a line is taken as the
    // answer to that command. Lines that answer none of the queries are ignored.
    if (getCRC_)
        sCRC_ = line;
    else if (getPWD_) {
        if (line.length() > kReplyCodeLength) {
            const wxString value = ReplyValue(line);
            if (!value.empty() && value != "(nil)")
                remotePath_ = value;
        }
    } else if (getSIZE_ || getMDTM_) {
        long code = 0;
        if (line.length() > kReplyCodeLength && line.Left(kReplyCodeLength).ToLong(&code)) {
            // "213 1024" stores code 213 and the size 1024; "550 No such file" stores only the
            // code and the line, and leaves fileSize_ and fileTime_ alone. Callers have to look at
            // queryReply_ before trusting either value.
            queryReply_ = code;
            queryReplyText_ = line;
            if (code == kReplyFileStatus)
                (getSIZE_ ? fileSize_ : fileTime_) = ReplyValue(line);
        }
    } else if (getFEAT_)
        featuresResponse_ += line;
}

void NetProtocolCurl::HeaderFunction(const char* bytes, size_t size)
{
    wxString line = ServerText(bytes, size);
    if (line.Contains("PASS"))
        line = kMaskedPass;
    PostLog(line, kortaID_NET_LOGGING_INFO);
    StoreReply(line);
}

void NetProtocolCurl::LoggingFunction(vd::TransferLogKind kind, const char* bytes, size_t size)
{
    int logType = kortaID_NET_LOGGING_INFO;
    switch (kind) {
    case vd::TransferLogKind::HeaderIn: {
        logType = kortaID_NET_LOGGING_HEADER_IN;
        const wxString reply = wxString::FromUTF8(bytes, size);
        StoreReply(reply);
        // A first digit of 4 or 5 is a refusal in FTP, temporary or lasting. The text is kept
        // without its line end, ready to be put into an error message.
        if (!reply.empty() && (reply[0] == '4' || reply[0] == '5'))
            lastRefusal_ = wxString(reply).Trim();
        break;
    }
    case vd::TransferLogKind::HeaderOut: {
        logType = kortaID_NET_LOGGING_HEADER_OUT;
        // The bytes come with a length, not a closing NUL, so a view of exactly that size is
        // searched.
        const std::string_view sent(bytes, size);
        const auto has = [&sent](const char* word) { return sent.find(word) != std::string_view::npos; };
        // Each command sent sets all five flags anew, which ends the wait for the previous
        // command's reply. PWD counts only while pwdAsked_ is set, so one the library sends by
        // itself at another time does not move the current folder.
        getPWD_ = pwdAsked_ && has("PWD");
        getCRC_ = has("XCRC") || has("XMD5") || has("XSHA1") || has("XSHA256");
        getSIZE_ = has("SIZE");
        getMDTM_ = has("MDTM");
        getFEAT_ = has("FEAT");
        break;
    }
    case vd::TransferLogKind::DataIn: logType = kortaID_NET_LOGGING_DATA_IN; break;
    case vd::TransferLogKind::DataOut: logType = kortaID_NET_LOGGING_DATA_OUT; break;
    default: break;
    }
    // Listing text is the only data the log shows: a file's bytes never reach it.
    const bool data = logType == kortaID_NET_LOGGING_DATA_IN || logType == kortaID_NET_LOGGING_DATA_OUT;
    // Data passes only during a listing. Of the rest, FTP logs just the commands sent, because its
    // replies already reach the log through HeaderFunction; SFTP logs every kind here.
    if (data ? command_ != ListCmd : logType != kortaID_NET_LOGGING_HEADER_OUT && !IsSftp())
        return;
    wxString text = ServerText(bytes, size);
    if (!logRemnant_.empty())
        text = logRemnant_ + text;
    // Chunks need not end at a line end: "abc\nde" posts "abc\n" and keeps "de", and a following
    // "f\n" then posts "def\n". A text without any line feed is posted whole instead of being held
    // back.
    const size_t lastFeed = text.find_last_of('\n');
    if (lastFeed == wxString::npos || lastFeed + 1 == text.length())
        logRemnant_.clear();
    else {
        logRemnant_ = text.Mid(lastFeed + 1);
        text = text.Left(lastFeed + 1);
    }
    // Tested after the remnant is joined on, so a PASS line begun in the chunk before is masked
    // too, and before logExtra_ is added, so that text survives the masking.
    if (text.Contains("PASS"))
        text = kMaskedPass;
    text += logExtra_;
    logExtra_.clear();
    PostLog(text, logType);
}

int NetProtocolCurl::ProgressFunction(double dltotal, double dlnow, double ultotal, double ulnow)
{
    int result = 0;
    // Looked at for every command, logins and listings included, since the result is what stops
    // the transfer. canceled_ lets the error text tell a stop from a failure.
    if (abort_) {
        canceled_ = true;
        result = 1;
    }
    // Only these commands show a progress row. The remote CRC is counted on the download side
    // below.
    if (command_ != FileDownloadCmd && command_ != FileUploadCmd && command_ != RemoteCRCCmd)
        return result;
    const double total = command_ == FileUploadCmd ? ultotal : dltotal;
    const double now = command_ == FileUploadCmd ? ulnow : dlnow;
    // With a total of 1,000,000 bytes the first event is posted at once; a later one needs at
    // least 1,000 bytes more and 10 ms since the last. Reaching the total posts nothing here, nor
    // does an unknown total, unless the transfer is being stopped.
    bool post = false;
    if (result != 0 || (total > 0 && !hasSentTotal_))
        post = true; // a stop is told at once, whatever the counts and the gap: the row shows it
    else if (now == total || total <= 0 || (now == lastTransferAmount_ && total == totalTransfered_))
        post = false;
    else
        post = now >= lastTransferAmount_ + total / kProgressSteps &&
               progressClock_() - lastProgressTime_ >= kProgressGap;
    if (post) {
        lastProgressTime_ = progressClock_();
        lastTransferAmount_ = now;
        totalTransfered_ = total;
        hasSentTotal_ = true;
        NetEventData* data = NewEventData();
        data->remotePath_ = fullRemoteFilePath_;
        data->localPath_ = fullLocalFilePath_;
        data->name_ = name_;
        data->url_ = url_;
        data->totalBytes_ = total;
        data->currentBytes_ = now;
        data->success_ = result == 0;
        vd::PostNoticeToHandler(eventHandler_, kortaEVT_NET_PROTOCOL_EVENT, kortaID_NET_PROTOCOL_PROGRESS,
                                vd::PostedRecord::Object(data));
    }
    return result;
}

vd::HostKeyAnswer NetProtocolCurl::HostKeyFunction(const unsigned char* key, size_t size, vd::HostKeyMatch match)
{
    switch (match) {
    case vd::HostKeyMatch::Ok: return vd::HostKeyAnswer::Accept;
    // A changed key is refused without a question: it may mean another machine is answering, and
    // no click should override that. Only a key missing from the file can be accepted below.
    case vd::HostKeyMatch::Mismatch:
        hostKeyProblem_ = _("The server's host key has changed since it was trusted: the connection was refused.");
        return vd::HostKeyAnswer::Reject;
    case vd::HostKeyMatch::Missing: break;
    }
    HostKeyQuestion question;
    {
        // The function is copied under the lock and called outside it, since the answer may take
        // as long as a user does, and SetHostKeyQuestion would be blocked for all that time.
        const std::lock_guard<std::mutex> lock(g_questionLock);
        question = g_hostKeyQuestion;
    }
    const wxString fingerprint = Sha256Fingerprint(key, size);
    // Without a question of its own the user is asked, over the road a missing password takes.
    const bool trusted =
        question ? question(settings_.host, settings_.port, fingerprint) : AskToTrustHostKey(fingerprint);
    if (!trusted) {
        hostKeyProblem_ = wxString::Format(
            _("The server's host key (%s) is not known and was not accepted: the connection was refused."),
            fingerprint);
        return vd::HostKeyAnswer::Reject;
    }
    // Saving comes after the decision and cannot undo it: if the file cannot be written, this
    // connection still goes ahead.
    RememberHostKey(key, size);
    return vd::HostKeyAnswer::Accept;
}

void NetProtocolCurl::RememberHostKey(const unsigned char* key, size_t size) const
{
    // The key blob opens with its type's name, 4 bytes of length first.
    constexpr size_t kLengthBytes = 4;
    if (size < kLengthBytes)
        return;
    // Big-endian, as SSH writes its lengths: 00 00 00 0B is 11, the length of "ssh-ed25519". Each
    // byte is widened before the shift, so the top one cannot run into the sign bit of an int.
    const size_t typeLength = size_t(key[0]) << 24 | size_t(key[1]) << 16 | size_t(key[2]) << 8 | size_t(key[3]);
    // The test above makes sure that the subtraction cannot wrap below zero. Comparing this way
    // avoids a sum that a huge length could overflow.
    if (typeLength == 0 || typeLength > size - kLengthBytes)
        return;
    const std::string type(reinterpret_cast<const char*>(key + kLengthBytes), typeLength);
    // A blob of 51 bytes gives 4 * 17 = 68 characters, and one more for the NUL that
    // EVP_EncodeBlock writes. The resize below cuts that NUL off again, or it would end up in the
    // file.
    std::string encoded(4 * ((size + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), key, int(size));
    encoded.resize(size_t(std::max(written, 0)));
    // Written here rather than by the transfer library, which leaves the port out: a key trusted for one port
    // of a host would then stand for all of them.
    constexpr int kSshPort = 22;
    const std::string host = std::string(settings_.host.utf8_str());
    // The known-hosts form: the bare name for port 22, otherwise for example [example.org]:2222.
    // The library has to find the entry under the same name at the next connection.
    const std::string name = settings_.port == kSshPort ? host : "[" + host + "]:" + std::to_string(settings_.port);
    const wxString knownHosts = settings_.knownHostsFile.empty() ? UserKnownHosts() : settings_.knownHostsFile;
    const wxString folder = wxFileName(knownHosts).GetPath();
    // Makes the last folder of the path only, open to the user alone, as ssh expects of its own
    // folder.
    if (!wxFileName::DirExists(folder))
        ::mkdir(folder.fn_str(), 0700);
    const std::string line = name + " " + type + " " + encoded + "\n";
    // O_APPEND keeps the entries already there and puts the new line at the end even if another
    // process has added one since. The mode matters only when the file is created.
    const int fd = ::open(knownHosts.fn_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const ssize_t done = ::write(fd, line.data(), line.size());
    (void)done; // a key not remembered is asked about again next time
    ::close(fd);
}

wxString NetProtocolFTP::BuildURL(const wxString& hostname, int port, const wxString& path, bool isDir)
{
    // The qualified name calls the free function; without it this member would be found first. The
    // two name tables let the URL carry a path in the bytes the server listed, or the address
    // gave, instead of UTF-8.
    return korta::BuildURL(settings_, hostname, port, path, isDir, UrlUse::Transfer, &nonUtf8Names_, &addressNames_);
}

wxString NetProtocolFTPS::BuildURL(const wxString& hostname, int port, const wxString& path, bool isDir)
{
    return korta::BuildURL(settings_, hostname, port, path, isDir, UrlUse::Transfer, &nonUtf8Names_, &addressNames_);
}

// Has the same body as the other two, because the scheme and path rules follow from settings_, not
// from the class.
wxString NetProtocolSFTP::BuildURL(const wxString& hostname, int port, const wxString& path, bool isDir)
{
    return korta::BuildURL(settings_, hostname, port, path, isDir, UrlUse::Transfer, &nonUtf8Names_, &addressNames_);
}

} // namespace korta
