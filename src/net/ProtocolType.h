// The connection kinds and login choices of a remote account, as an account stores them.
#pragma once

namespace korta {

// The values are the stored setting values; keep them stable.
enum ProtocolType {
    ProtocolTypeFTP = 0,
    ProtocolTypeFTPSControl = 1,
    ProtocolTypeFTPSControlData = 2,
    ProtocolTypeFTPSImplicit = 3,
    ProtocolTypeSFTP = 4,
    ProtocolTypeS3 = 5,
    ProtocolTypeGoogleDocs = 6,
    ProtocolTypeWebDAV = 7,
};

enum AccountType {
    AccountTypeFTP = 0,
    AccountTypeFTPS = 1,
    AccountTypeSFTP = 2,
    AccountTypeS3 = 3,
    AccountTypeGoogleDocs = 4,
    AccountTypeWebDAV = 5,
};

enum AuthenticationType {
    AuthenticationTypePassword = 0,
    AuthenticationTypePublicKey = 1,
    AuthenticationTypePasswordPublicKey = 2,
};

enum KeyFormat { KeyFormatOpenSSH = 0, KeyFormatPutty = 1 };

enum ProxyType {
    ProxyTypeSOCKS4 = 0,
    ProxyTypeSOCKS4A = 1,
    ProxyTypeSOCKS5 = 2,
    ProxyTypeHTTP = 3,
    ProxyTypeRelay = 4,
    ProxyTypeUSER = 5,
    ProxyTypeSITE = 6,
    ProxyTypeOPEN = 7,
    ProxyTypeIE = 8,
    ProxyTypeNone = 9,
};

enum TransferType { TransferTypeBinary = 0, TransferTypeASCII = 1 };

} // namespace korta
