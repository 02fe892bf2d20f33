// The listing syntax and path rules of a remote FTP server, as an account stores them.
#pragma once

namespace korta {

// The values are the stored setting values; keep them stable.
enum ServerType : int {
    ServerTypeAuto = 0,
    ServerTypeAIX = 1,
    ServerTypeAS400 = 2,
    ServerTypeBS2000 = 3,
    ServerTypeNameOnly = 4,
    ServerTypeHP3000MPE = 5,
    ServerTypeHP3000VeSoft = 6,
    ServerTypeMVS = 7,
    ServerTypeOpenVMS = 8,
    ServerTypeOS9000 = 9,
    ServerTypeStratusVOS = 10,
    ServerTypeTandemGuardian = 11,
    ServerTypeTandemOSS = 12,
    ServerTypeUNIX = 13,
    ServerTypeVShell = 14,
    ServerTypeMLSD = 15,
};

} // namespace korta
