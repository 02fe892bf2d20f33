// The paths a saved session keeps, in every kind of session: an address the program opens as remote loses
// its password, every other path comes back exactly as it was.
#include <gtest/gtest.h>

#include "FakeFrameLink.h"
#include "foundation/compare/CompareMode.h"
#include "session/SessionSettings.h"
#include "support/ConfigHome.h"

namespace {

using SessionPaths = vdtest::ConfigHome;

const struct {
    const char* name;
    const wchar_t* path;
    const wchar_t* stored;
} kPaths[] = {
    {"local path holding a web address", L"/data/https://u:p@h/x.txt", L"/data/https://u:p@h/x.txt"},
    {"local path with a colon before an at sign", L"/data/u:p@h/x.txt", L"/data/u:p@h/x.txt"},
    {"local folder named like a scheme", L"/srv/http:/a:b@c", L"/srv/http:/a:b@c"},
    {"remote address", L"ftp://u:p@h/x.txt", L"ftp://u@h/x.txt"},
    {"remote address with a port", L"sftp://bob:pw@host:22/home/x", L"sftp://bob@host:22/home/x"},
    {"remote address of an account", L"Work::sftp://u:p@h/x", L"Work::sftp://u@h/x"},
    {"web address", L"https://u:p@h/x.txt", L"https://u@h/x.txt"},
    {"remote address without a password", L"ftp://u@h/x:y@z", L"ftp://u@h/x:y@z"},
};

TEST_F(SessionPaths, OnlyRemoteAddressesLoseTheirPasswordInEveryKindOfSession)
{
    for (const int mode : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        for (const auto& row : kPaths) {
            SCOPED_TRACE(std::string(row.name) + ", mode " + std::to_string(mode));
            FakeFrameLink frame;
            vdSessionDetails original(mode, &frame);
            stSessionSettingsSource src;
            std::wstring uuid;
            src.pFrameUUID = &uuid;
            src.paneFiles = {row.path, L"/plain/second", row.path};
            if (mode == VD_MODE_GIT) {
                original.SetFirstObject(row.path);
                original.SetSecondObject(L"/plain/second");
                original.SetThirdObject(row.path);
            }
            const std::wstring stored = GetSessionSettings(&original, src);

            FakeFrameLink otherFrame;
            vdSessionDetails read(mode, &otherFrame);
            read.StringToSession(stored, mode);
            EXPECT_EQ(read.GetFirstObject(), row.stored);
            EXPECT_EQ(read.GetSecondObject(), L"/plain/second");
            if (mode == 2 || mode == 4 || mode == VD_MODE_GIT) {
                EXPECT_EQ(read.GetThirdObject(), row.stored);
            }
        }
    }
}

} // namespace
