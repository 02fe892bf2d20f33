// The account's settings as the protocols take them.
#include "net/accounts/AccountConnection.h"

#include "net/accounts/Account.h"

namespace korta {

ConnectionSettings ConnectionSettingsFor(const AccountFTP& account)
{
    ConnectionSettings s;
    s.accountId = account.GetAccountId();
    s.accountType = account.GetAccountType();
    s.protocol = account.GetProtocol();
    // An SFTP account without a stored protocol still speaks SFTP, as its default port says.
    if (s.accountType == AccountTypeSFTP)
        s.protocol = ProtocolTypeSFTP;
    s.serverType = account.GetServerType();
    s.host = account.GetHostName();
    s.port = account.GetPort();
    s.user = account.GetUserName();
    s.password = account.GetPassword();
    s.userAccount = account.GetUserAccount();
    s.noPassword = account.GetNoPassword();
    s.savePassword = account.GetSavePassword();
    s.cachePassword = account.GetCachePassword();
    s.passive = account.GetUsingPassiveTransfer();
    s.ignoreServerIP = account.GetIgnoreServerIPResponse();
    s.transferType = account.GetTransferType();
    s.cwdMethod = account.GetCWDMethod();
    s.initialDirectory = account.GetInitialDirectory();
    s.lastDirectory = account.GetRemoteLastDirectory();
    s.defaultListFilter = account.GetDefaultLISTFilter();
    s.useMdtmAndSize = account.GetUsingMDTMAndSIZE();
    s.nameIndex = account.GetNameIndex();
    s.sizeIndex = account.GetSizeIndex();
    s.dateIndex = account.GetDateIndex();
    if (!account.GetSeparatorCharacter().empty())
        s.separator = account.GetSeparatorCharacter();
    s.useProxy = account.GetUseProxy();
    s.proxyType = account.GetProxyType();
    s.proxyHost = account.GetProxyHostName();
    s.proxyPort = account.GetProxyPort();
    s.proxyUser = account.GetProxyUserName();
    s.proxyPassword = account.GetProxyPassword();
    s.sshAuthentication = account.GetSSHAuthenticationType();
    s.sshKeyFormat = account.GetSSHKeyFormat();
    s.sshPrivateKey = account.GetSSHPrivateKeyPath();
    s.sshPublicKey = account.GetSSHPublicKeyPath();
    s.sshKeyNeedsPhrase = account.GetSSHKeyRequiresPassword();
    s.sslAuthentication = account.GetSSLAuthenticationType();
    s.sslCertificate = account.GetSSLCertificatePath();
    s.sslKeyNeedsPhrase = account.GetSSLKeyRequiresPassword();
    account.GetConfig(s.accountSettings);
    return s;
}

ConnectionSettings WithAccountSetting(const ConnectionSettings& settings, const wxString& key, const wxString& value)
{
    AccountData data = settings.accountSettings;
    data[key] = value;
    ConnectionSettings changed = ConnectionSettingsFor(AccountFTP(settings.accountId, data));
    changed.trustedCAFile = settings.trustedCAFile;
    changed.knownHostsFile = settings.knownHostsFile;
    changed.connectTimeout = settings.connectTimeout;
    changed.responseTimeout = settings.responseTimeout;
    changed.stallTimeout = settings.stallTimeout;
    const bool sameLogin = key != keys::kPassword && key != keys::kUserName && key != keys::kServerAddress &&
                           key != keys::kPort && key != keys::kAccountType && key != keys::kProtocol;
    if (sameLogin && changed.password.empty())
        changed.password = settings.password;
    return changed;
}

} // namespace korta
