// Account settings as texts: every key's typed accessor writes the text the accounts file keeps and reads it
// back, missing and foreign texts fall back to defined values, and texts of earlier files still read.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "net/RemoteValues.h"
#include "net/accounts/Account.h"
#include "net/accounts/AccountConnection.h"

namespace vdtest {
namespace {

using namespace korta;

// Adds the items one by one and keeps their order and any empty ones, which the history lists
// below depend on.
wxArrayString Items(std::initializer_list<wxString> items)
{
    wxArrayString out;
    for (const wxString& item : items)
        out.Add(item);
    return out;
}

TEST(RemoteValues, EveryEnumerationReadsBackTheTextItWrites)
{
    // The stored names are a file format: earlier accounts files hold exactly these texts.
    struct Row {
        // The enumerations are different types, so each row hides its own behind two functions and
        // an int, and one table and one loop can serve them all.
        std::function<void(wxString&)> write;
        std::function<int(const wxString&)> read;
        const wchar_t* text;
        int value;
    };
    auto rows = std::vector<Row>{};
    // The lambda is generic: for each type of value passed in, the compiler picks the ToString and
    // FromString that belong to it. The value is captured by copy because the row outlives this
    // call.
    auto add = [&rows](auto value, const wchar_t* text) {
        using Enum = decltype(value);
        rows.push_back({[value](wxString& t) { ToString(value, t); },
                        [value](const wxString& t) {
                            // The starting value must differ from the expected one, so it is 1
                            // when 0 is expected and 0 otherwise. Some FromString functions leave
                            // their target alone on an unknown text, and starting from the right
                            // answer would hide that.
                            Enum v = static_cast<Enum>(value == 0 ? 1 : 0);
                            FromString(v, t);
                            return static_cast<int>(v);
                        },
                        text, static_cast<int>(value)});
    };
    add(AccountTypeFTP, L"AccountTypeFTP");
    add(AccountTypeWebDAV, L"AccountTypeWebDAV");
    add(ProtocolTypeFTPSControl, L"FTPS - Control Only");
    add(ProtocolTypeFTPSControlData, L"FTPS - Control + Data");
    add(ProtocolTypeFTPSImplicit, L"FTPS - Implicit");
    add(ProtocolTypeSFTP, L"SFTP");
    add(ProtocolTypeGoogleDocs, L"Google Docs");
    add(ServerTypeNameOnly, L"File Name Only");
    add(ServerTypeHP3000MPE, L"HP3000 MPE");
    add(ServerTypeHP3000VeSoft, L"HP3000/VeSoft Security");
    add(ServerTypeStratusVOS, L"Stratus VOS");
    add(ServerTypeMLSD, L"MLSD");
    add(TransferTypeASCII, L"TransferTypeASCII");
    add(FilterTypeLocal, L"FilterTypeLocal");
    add(KeyFormatPutty, L"KeyFormatPutty");
    add(AuthenticationTypePasswordPublicKey, L"AuthenticationTypePasswordPublicKey");
    add(ProxyTypeSOCKS4A, L"SOCKS4A");
    add(ProxyTypeUSER, L"FTP USER");
    add(ProxyTypeIE, L"Windows (Internet Explorer)");
    for (const Row& row : rows) {
        // ToString leaves the text alone when a value has none, so a name missing from its table
        // would show up here as "old".
        wxString text = "old";
        row.write(text);
        EXPECT_EQ(text, row.text);
        EXPECT_EQ(row.read(row.text), row.value) << row.text;
    }
}

TEST(RemoteValues, UnknownValuesAndTextsFallBackAsStored)
{
    wxString text = "kept";
    ToString(ProxyTypeNone, text);
    EXPECT_EQ(text, "kept") << "no proxy has no text";
    // Still inside what the enumeration can hold, but no value of it.
    ToString(static_cast<AuthenticationType>(3), text);
    EXPECT_EQ(text, "kept");
    // Here the text is overwritten, where the two types above leave it alone. The values 16 and -1
    // try both ends of the range, as a check of the upper end alone would let -1 through.
    ToString(static_cast<ServerType>(16), text);
    EXPECT_EQ(text, "Auto");
    ToString(static_cast<ServerType>(-1), text);
    EXPECT_EQ(text, "Auto");

    // The types fall back in two ways: the proxy and account types keep the value passed in, while
    // the server type and key format are reset to a default. Each case therefore starts from a
    // value other than that default, so that keeping and resetting can be told apart.
    ProxyType proxy = ProxyTypeHTTP;
    FromString(proxy, "none");
    EXPECT_EQ(proxy, ProxyTypeHTTP) << "an unknown text leaves the value";
    ServerType server = ServerTypeMVS;
    FromString(server, "unix");
    EXPECT_EQ(server, ServerTypeAuto) << "names are case-sensitive; the server type falls back to Auto";
    KeyFormat key = KeyFormatPutty;
    FromString(key, "keyFormatPutty");
    EXPECT_EQ(key, KeyFormatOpenSSH);
    AccountType account = AccountTypeSFTP;
    FromString(account, "accounttypeftps");
    EXPECT_EQ(account, AccountTypeSFTP);
    // The text that left the variable unchanged above gives FTP here, because this function has no
    // earlier value to keep.
    EXPECT_EQ(GetAccountType("accounttypeftps"), AccountTypeFTP);
    EXPECT_EQ(GetAccountType(""), AccountTypeFTP);
    EXPECT_EQ(GetAccountType("AccountTypeSFTP"), AccountTypeSFTP);
}

TEST(RemoteValues, BoolsIntsAndListsConvert)
{
    // Only the word false reads as false, in upper or lower case and with nothing before it. "0",
    // "no", the empty text and " false" with its blank all read as true, so a switch must be
    // stored as the word.
    for (const auto& [text, expected] : std::vector<std::pair<wxString, bool>>{
             {"false", false}, {"FALSE", false}, {"fAlSe", false}, {"true", true}, {"0", true}, {"no", true},
             {"", true}, {" false", true}}) {
        // Starting from the opposite value means that FromString has to write in each row, even
        // where the answer is true.
        bool value = !expected;
        FromString(value, text);
        EXPECT_EQ(value, expected) << text;
    }
    // Leading blanks and a sign are accepted, and reading stops at the first character that is no
    // digit, so "21abc" gives 21. A text without digits gives 0, and a number too large for an int
    // ends at the nearest limit instead of wrapping round.
    for (const auto& [text, expected] : std::vector<std::pair<wxString, int>>{
             {"21", 21}, {"  21", 21}, {"+21", 21}, {"21abc", 21}, {"-5", -5}, {"abc", 0}, {"", 0},
             {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}}) {
        // No row expects 77, so a FromString that left its target alone would fail in each of
        // them.
        int value = 77;
        FromString(value, text);
        EXPECT_EQ(value, expected) << text;
    }
    wxString text;
    ToString(-12, text);
    EXPECT_EQ(text, "-12");

    // What is read back has its own column, because a trailing empty item does not survive: {"a",
    // ""} is written as "61|" and comes back as {"a"}.
    struct ListRow {
        std::vector<wxString> items;
        const char* text;
        std::vector<wxString> readBack;
    };
    // Items are written as the hex of their UTF-8 bytes with a bar between them. In "a|b" the bar
    // becomes 7C, giving 617C62, so an item cannot be mistaken for two. A single empty item gives
    // the same empty text as an empty list, and both read back as no items.
    for (const ListRow& row : std::vector<ListRow>{
             {{"a", "", "b"}, "61||62", {"a", "", "b"}},
             {{"", "a"}, "|61", {"", "a"}},
             {{"a", ""}, "61|", {"a"}},
             {{""}, "", {}},
             {{}, "", {}},
             {{"a|b", wxString::FromUTF8("\xC3\xBC")}, "617C62|C3BC", {"a|b", wxString::FromUTF8("\xC3\xBC")}}}) {
        wxArrayString items;
        for (const wxString& item : row.items)
            items.Add(item);
        // The text still holds the last result, "-12" in the first row, so ToString must replace
        // it and not add to it, also when the list is empty.
        ToString(items, text);
        EXPECT_EQ(text, row.text);
        wxArrayString read;
        // The array is not empty before the read, so FromString must clear it first; otherwise the
        // count below would be one too high.
        read.Add("stale");
        FromString(read, text);
        // Stops the test on a wrong count, because the loop would otherwise read past the end of
        // the expected items.
        ASSERT_EQ(read.size(), row.readBack.size()) << row.text;
        for (std::size_t i = 0; i < read.size(); ++i)
            EXPECT_EQ(read[i], row.readBack[i]) << row.text;
    }
    wxArrayString read;
    FromString(read, "|");
    EXPECT_EQ(read.size(), 1u) << "a text of separators alone gives one empty item";
}

TEST(Account, MissingEmptyAndForeignSettingsReadAsDefinedDefaults)
{
    // One setting is present but empty and one has a value; the rest are missing. The checks below
    // thus cover all three cases on the same object.
    AccountData settings{{keys::kPassiveMode, ""}, {keys::kServerType, "UNIX"}};
    const AccountFTP empty(settings);
    wxString value = "x";
    // The target starts as "x" and must end up empty although the call reports no value, so a
    // caller that reuses a variable does not carry an old text along.
    EXPECT_FALSE(empty.GetConfigValue(keys::kPassiveMode, value));
    EXPECT_TRUE(value.empty());
    EXPECT_TRUE(empty.GetUsingPassiveTransfer()) << "an empty value reads as missing, and a missing bool is true";
    EXPECT_TRUE(empty.GetRemotePathHistory().empty());
    EXPECT_EQ(empty.GetServerType(), ServerTypeUNIX);
    EXPECT_EQ(empty.GetAccountType(), AccountTypeFTP);
    EXPECT_EQ(empty.GetProtocol(), ProtocolTypeFTP);
    EXPECT_EQ(empty.GetPort(), 21);
    EXPECT_EQ(empty.GetProxyType(), ProxyTypeNone);
    EXPECT_EQ(empty.GetSSHKeyFormat(), KeyFormatOpenSSH);
    EXPECT_EQ(empty.GetNameIndex(), -1) << "the listing's own column";
    EXPECT_EQ(empty.GetConnectionLimit(), kDefaultConnectionLimit);
    EXPECT_FALSE(empty.IsDeleted());

    // The standard port follows the protocol while no port is stored.
    AccountFTP sftp(AccountData{{keys::kProtocol, "SFTP"}});
    EXPECT_EQ(sftp.GetPort(), 22);
    sftp.SetProtocol(ProtocolTypeFTPSImplicit);
    EXPECT_EQ(sftp.GetPort(), 990);
    // The port can be set from a text, of which the leading digits count: "2222 (ssh)" gives 2222,
    // and from then on the stored port wins over the protocol's.
    sftp.SetPort("2222 (ssh)");
    EXPECT_EQ(sftp.GetPort(), 2222);
    sftp.SetPort("ssh");
    // The failed text does not bring back 2222. It counts as no stored port, so the answer is
    // again the one for implicit FTPS.
    EXPECT_EQ(sftp.GetPort(), 990) << "letters hold no number";

    // Values out of range go to 0 and are not drawn to the nearest limit: "2" gives 0, not 1.
    for (const auto& [text, expected] : std::vector<std::pair<wxString, int>>{
             {"0", 0}, {"1", 1}, {"2", 0}, {"-1", 0}, {"x", 0}}) {
        AccountFTP tree(AccountData{{keys::kDisplayType, text}});
        EXPECT_EQ(tree.GetTreeDisplayType(), expected) << text;
    }
    // The deleted mark does not follow the rule of the other switches, where "0" reads as true and
    // so does a missing value. Here both mean not deleted; by the common rule each account without
    // the entry would count as deleted.
    for (const auto& [text, deleted] :
         std::vector<std::pair<wxString, bool>>{{"", false}, {"0", false}, {"1", true}, {"true", true}}) {
        const AccountFTP account(AccountData{{keys::kAccountDeleted, text}});
        EXPECT_EQ(account.IsDeleted(), deleted) << text;
    }
}

// Each typed setter's text, read back by its getter through a fresh object over the written map: what the
// accounts file keeps is what the next run reads.
TEST(Account, EveryTypedKeyRoundTripsThroughItsText)
{
    // The object starts without settings, and the values below are chosen to differ from what a
    // missing one reads as. The switches are set to false because a missing switch is true, so a
    // setter that stored nothing would be noticed.
    AccountFTP a(AccountData{});
    a.SetHostName("srv.example");
    a.SetPort(2121);
    a.SetServerType(ServerTypeHP3000VeSoft);
    a.SetConnectionLimit(4);
    a.SetUserName(wxString::FromUTF8("j\xC3\xBCrgen@corp"));
    // Holds the bar that separates list items, an equals sign and quotes; a plain setting must
    // pass through the map without being split or quoted.
    a.SetPassword("p|w=\"x\"");
    a.SetProtocol(ProtocolTypeFTPSControlData);
    a.SetSavePassword(false);
    a.SetCachePassword(false);
    a.SetNoPassword(false);
    a.SetTransferType(TransferTypeASCII);
    a.SetUsingMDTMAndSize(false);
    a.SetUsingPassiveTransfer(false);
    a.SetIgnoreServerIPResponse(false);
    a.SetCWDMethod(1);
    a.SetFilterType(FilterTypeRemote);
    a.SetDefaultLISTFilter("-al");
    a.SetLeadingCharacter("/");
    a.SetSeparatorCharacter(">");
    // The three column numbers differ from one another, so setters or getters that mixed up their
    // keys would be caught.
    a.SetNameIndex(8);
    a.SetSizeIndex(4);
    a.SetDateIndex(5);
    a.SetSSHKeyFormat(KeyFormatPutty);
    a.SetSSHAuthenticationType(AuthenticationTypePublicKey);
    a.SetSSHKeyRequiresPassword(false);
    a.SetSSHPublicKeyPath("/k.pub");
    a.SetSSHPrivateKeyPath("/k");
    a.SetEnableCompression(false);
    a.SetCompressionLevel(9);
    a.SetSSHFingerPrint("SHA256:abc");
    a.SetSSLAuthenticationType(AuthenticationTypePasswordPublicKey);
    a.SetSSLKeyRequiresPassword(false);
    a.SetSSLCertificatePath("/c.pem");
    a.SetSessionName("s");
    a.SetSendAfterLogin("SITE x");
    a.SetUserAccount("acct");
    a.SetInitialDirectory("/pub");
    a.SetInitialLocalDirectory("/home/u");
    a.SetUseProxy(false);
    a.SetProxyHostName("proxy");
    a.SetProxyPort(3128);
    a.SetProxyUserName("pu");
    a.SetProxyPassword("pp");
    a.SetProxyType(ProxyTypeSITE);
    a.SetRemoteLastDirectory("/last");
    a.SetLocalLastDirectory("/llast");
    a.SetRemotePathHistory(Items({"/a b", "", "/c"}));
    a.SetLocalPathHistory(Items({"/l"}));
    a.SetRemoteFilterHistory(Items({"*.txt"}));
    a.SetLocalFilterHistory(Items({"*.c"}));
    a.SetRemoteLastFilter("*.txt");
    a.SetLocalLastFilter("*.c");
    a.SetTreeDisplayType(1);

    AccountData written;
    a.GetConfig(written);
    // The stored texts are checked as well as the round trip. A setter and a getter that agreed on
    // a wrong text would pass the round trip, yet could not read the files that already exist.
    EXPECT_EQ(written[keys::kServerType], "HP3000/VeSoft Security");
    EXPECT_EQ(written[keys::kProtocol], "FTPS - Control + Data");
    EXPECT_EQ(written[keys::kSavePassword], "false");
    EXPECT_EQ(written[keys::kPort], "2121");
    // "/a b" is 2F 61 20 62 and "/c" is 2F 63. The empty item between them leaves nothing but its
    // two bars.
    EXPECT_EQ(written[keys::kRemotePathHistory], "2F612062||2F63");
    EXPECT_EQ(written[keys::kProxyType], "FTP SITE");

    const AccountFTP b(written);
    // The first object was built without an id and made one itself. GetConfig wrote it into the
    // map, so the second object takes that id over and does not make another.
    EXPECT_EQ(b.GetAccountId(), a.GetAccountId());
    EXPECT_EQ(b.GetHostName(), "srv.example");
    EXPECT_EQ(b.GetPort(), 2121);
    EXPECT_EQ(b.GetServerType(), ServerTypeHP3000VeSoft);
    EXPECT_EQ(b.GetConnectionLimit(), 4);
    EXPECT_EQ(b.GetUserName(), wxString::FromUTF8("j\xC3\xBCrgen@corp"));
    EXPECT_EQ(b.GetPassword(), "p|w=\"x\"");
    EXPECT_EQ(b.GetProtocol(), ProtocolTypeFTPSControlData);
    EXPECT_FALSE(b.GetSavePassword());
    EXPECT_FALSE(b.GetCachePassword());
    EXPECT_FALSE(b.GetNoPassword());
    EXPECT_EQ(b.GetTransferType(), TransferTypeASCII);
    EXPECT_FALSE(b.GetUsingMDTMAndSIZE());
    EXPECT_FALSE(b.GetUsingPassiveTransfer());
    EXPECT_FALSE(b.GetIgnoreServerIPResponse());
    EXPECT_EQ(b.GetCWDMethod(), 1);
    EXPECT_EQ(b.GetFilterType(), FilterTypeRemote);
    EXPECT_EQ(b.GetDefaultLISTFilter(), "-al");
    EXPECT_EQ(b.GetLeadingCharacter(), "/");
    EXPECT_EQ(b.GetSeparatorCharacter(), ">");
    EXPECT_EQ(b.GetNameIndex(), 8);
    EXPECT_EQ(b.GetSizeIndex(), 4);
    EXPECT_EQ(b.GetDateIndex(), 5);
    EXPECT_EQ(b.GetSSHKeyFormat(), KeyFormatPutty);
    EXPECT_EQ(b.GetSSHAuthenticationType(), AuthenticationTypePublicKey);
    EXPECT_FALSE(b.GetSSHKeyRequiresPassword());
    EXPECT_EQ(b.GetSSHPublicKeyPath(), "/k.pub");
    EXPECT_EQ(b.GetSSHPrivateKeyPath(), "/k");
    EXPECT_FALSE(b.GetEnableCompression());
    EXPECT_EQ(b.GetCompressionLevel(), 9);
    EXPECT_EQ(b.GetSSHFingerPrint(), "SHA256:abc");
    EXPECT_EQ(b.GetSSLAuthenticationType(), AuthenticationTypePasswordPublicKey);
    EXPECT_FALSE(b.GetSSLKeyRequiresPassword());
    EXPECT_EQ(b.GetSSLCertificatePath(), "/c.pem");
    EXPECT_EQ(b.GetSessionName(), "s");
    EXPECT_EQ(b.GetSendAfterLogin(), "SITE x");
    EXPECT_EQ(b.GetUserAccount(), "acct");
    EXPECT_EQ(b.GetInitialDirectory(), "/pub");
    EXPECT_EQ(b.GetInitialLocalDirectory(), "/home/u");
    // Switching the proxy off does not clear or hide its details: host, port, user and type below
    // still read back, so they are there when it is switched on again.
    EXPECT_FALSE(b.GetUseProxy());
    EXPECT_EQ(b.GetProxyHostName(), "proxy");
    EXPECT_EQ(b.GetProxyPort(), 3128);
    EXPECT_EQ(b.GetProxyUserName(), "pu");
    EXPECT_EQ(b.GetProxyPassword(), "pp");
    EXPECT_EQ(b.GetProxyType(), ProxyTypeSITE);
    EXPECT_EQ(b.GetRemoteLastDirectory(), "/last");
    EXPECT_EQ(b.GetLocalLastDirectory(), "/llast");
    const wxArrayString history = b.GetRemotePathHistory();
    // Checked before the items are read by index. The empty item in the middle counts too, so the
    // list has three and not two.
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0], "/a b");
    EXPECT_EQ(history[1], "");
    EXPECT_EQ(history[2], "/c");
    EXPECT_EQ(b.GetLocalPathHistory()[0], "/l");
    EXPECT_EQ(b.GetRemoteFilterHistory()[0], "*.txt");
    EXPECT_EQ(b.GetLocalFilterHistory()[0], "*.c");
    EXPECT_EQ(b.GetRemoteLastFilter(), "*.txt");
    EXPECT_EQ(b.GetLocalLastFilter(), "*.c");
    EXPECT_EQ(b.GetTreeDisplayType(), 1);

    // Out-of-range values store the empty value, which then reads as missing.
    AccountFTP c(written);
    // The map it starts from holds "FTP SITE" and the public key method, so the empty texts below
    // must come from these setters. The server type 40 ends as "Auto" instead, because that type
    // has a text even for values it does not know.
    c.SetProxyType(ProxyTypeNone);
    c.SetSSHAuthenticationType(static_cast<AuthenticationType>(3));
    c.SetServerType(static_cast<ServerType>(40));
    AccountData cleared;
    c.GetConfig(cleared);
    // at throws when a key is missing, so this shows that the entry is still there with an empty
    // value and was not taken out of the map.
    EXPECT_EQ(cleared.at(keys::kProxyType), "");
    EXPECT_EQ(cleared.at(keys::kSshAuthentication), "");
    EXPECT_EQ(cleared.at(keys::kServerType), "Auto");
    EXPECT_EQ(c.GetProxyType(), ProxyTypeNone);
    EXPECT_EQ(c.GetSSHAuthenticationType(), AuthenticationTypePassword);
}

TEST(Account, IdsAndMapsStayTheObjectsOwn)
{
    const AccountData noId{{keys::kAccountName, "n"}};
    const Account made(noId);
    // 32 hex digits and 4 hyphens make the 36 characters.
    EXPECT_EQ(made.GetAccountId().length(), 36u) << "a new upper-case UUID";
    EXPECT_EQ(made.GetAccountId(), made.GetAccountId().Upper());
    AccountData out{{"stale", "x"}};
    made.GetConfig(out);
    EXPECT_EQ(out.count("stale"), 0u) << "GetConfig replaces what the target held";
    EXPECT_EQ(out.at(keys::kAccountId), made.GetAccountId());
    EXPECT_EQ(noId.count(keys::kAccountId), 0u) << "the caller's map is not changed";
    // Two objects built from the same map without an id get different ids. Whoever makes such an
    // account has to keep the map from GetConfig, or the next object will be a different account.
    EXPECT_NE(Account(noId).GetAccountId(), made.GetAccountId());

    Account kept(AccountData{{keys::kAccountId, "ID-1"}, {"Unknown Key", "u"}});
    EXPECT_EQ(kept.GetAccountId(), "ID-1");
    // Changes the id of the object but not the one in its settings, so an object built later from
    // the map it hands out would be "ID-1" again.
    kept.SetAccountId("ID-2");
    kept.GetConfig(out);
    EXPECT_EQ(out.at(keys::kAccountId), "ID-1") << "SetAccountId leaves the map's entry";
    EXPECT_EQ(out.at("Unknown Key"), "u") << "keys no accessor knows are carried";
    // An id passed on its own wins over the one in the settings.
    EXPECT_EQ(Account("ID-3", AccountData{{keys::kAccountId, "ID-1"}}).GetAccountId(), "ID-3");

    // An empty value is an entry: the store and GetConfig see it, readers do not.
    kept.SetConfigValue("Empty", "");
    kept.GetConfig(out);
    EXPECT_EQ(out.count("Empty"), 1u);
    wxString value;
    EXPECT_FALSE(kept.GetConfigValue("Empty", value));
    // An overlay replaces and adds, removing nothing.
    kept.SetConfig(AccountData{{"Unknown Key", "v"}, {"Other", ""}});
    kept.GetConfig(out);
    EXPECT_EQ(out.at("Unknown Key"), "v");
    EXPECT_EQ(out.count("Other"), 1u);
    // The overlay named no id, so finding the old one shows that keys it does not mention are left
    // alone.
    EXPECT_EQ(out.at(keys::kAccountId), "ID-1");

    for (const wxString type : {"AccountTypeWebDAV", "", "Something"}) {
        // The caller owns what the factory returns. A WebDAV type, an empty one and an unknown one
        // all give an object of the same class, so the type text must be read from the settings
        // and not guessed from the class.
        const std::unique_ptr<Account> account(AccountFactory(AccountData{{keys::kAccountType, type}}));
        // The pointer form of dynamic_cast gives null for a wrong type, and also when the factory
        // returned nothing, so this one check covers both.
        EXPECT_NE(dynamic_cast<AccountFTP*>(account.get()), nullptr) << type;
    }
}

// What the protocols are handed is what the account holds, so an edited setting reaches the next connection.
TEST(Account, ConnectionSettingsCarryTheAccountsChoices)
{
    // Neither a protocol nor a port is stored, so both must be worked out: the account type leads
    // to the SFTP protocol, and that leads to port 22. An account with no type either ends at FTP
    // and 21, as an earlier test shows.
    AccountFTP sftp(AccountData{{keys::kAccountId, "S"}, {keys::kAccountType, "AccountTypeSFTP"},
                                {keys::kServerAddress, "h"}, {keys::kUserName, "u"},
                                {keys::kPassiveMode, "false"}, {keys::kSshAuthentication, "AuthenticationTypePublicKey"},
                                {keys::kSshPrivateKeyPath, "/k"}, {keys::kSshKeyNeedsPassphrase, "false"},
                                {keys::kServerType, "UNIX"}, {keys::kNameIndex, "8"}});
    ConnectionSettings s = ConnectionSettingsFor(sftp);
    EXPECT_EQ(s.accountId, "S");
    EXPECT_EQ(s.accountType, AccountTypeSFTP);
    EXPECT_EQ(s.protocol, ProtocolTypeSFTP) << "an SFTP account without a stored protocol";
    EXPECT_EQ(s.port, 22);
    EXPECT_EQ(s.host, "h");
    EXPECT_EQ(s.user, "u");
    EXPECT_FALSE(s.passive);
    EXPECT_EQ(s.sshAuthentication, AuthenticationTypePublicKey);
    EXPECT_EQ(s.sshPrivateKey, "/k");
    EXPECT_FALSE(s.sshKeyNeedsPhrase);
    EXPECT_EQ(s.serverType, ServerTypeUNIX);
    EXPECT_EQ(s.nameIndex, 8);
    // The account stores no separator, so this is the default; the next account stores one and
    // must get its own.
    EXPECT_EQ(s.separator, "/");

    // This time the protocol is stored, so it decides: implicit FTPS gives port 990 while no port
    // is set.
    AccountFTP ftps(AccountData{{keys::kAccountType, "AccountTypeFTPS"}, {keys::kProtocol, "FTPS - Implicit"},
                                {keys::kSeparatorCharacter, ">"}, {keys::kProxyType, "SOCKS5"},
                                {keys::kProxyPort, "1080"}});
    // The whole struct is assigned anew, so nothing of the SFTP account can be left in the checks
    // that follow.
    s = ConnectionSettingsFor(ftps);
    EXPECT_EQ(s.protocol, ProtocolTypeFTPSImplicit);
    EXPECT_EQ(s.port, 990);
    EXPECT_EQ(s.separator, ">");
    EXPECT_EQ(s.proxyType, ProxyTypeSOCKS5);
    EXPECT_EQ(s.proxyPort, 1080);
}

} // namespace
} // namespace vdtest
