#pragma once
// The libcurl half of the FTP upload. It is built as a module of its own
// (kFtpModuleName, beside the program) that ftp_upload.cpp loads on the first
// upload: libcurl brings some twenty libraries (TLS, Kerberos, LDAP) that
// would otherwise be loaded at every start of the program, before its first
// window, for an upload most sessions never make.
//
// The module knows no message: it reports what happened, and FtpSend words it.
#include <istream>
#include <string>

#include "ftp_upload.h"

namespace ostrevik {

inline constexpr const char* kFtpModuleName = "libostrevik_ftp.so";
// Raised whenever the two structures below change, so that a module left
// from another build is refused rather than called with the wrong layout.
inline constexpr int kFtpModuleInterface = 1;

struct FtpTransferRequest {
    const FtpServer* server = nullptr;
    std::string address;        // FtpAddress of the remote name
    std::string serverAddress;  // FtpAddress of the server's top folder
    std::string remoteName;     // for the removal of a partial file
    std::istream* file = nullptr;
    int64_t size = 0;
    const FtpProgress* progress = nullptr;
};

struct FtpTransferResult {
    bool libraryReady = false;  // libcurl initialised and a session made
    bool sent = false;
    bool cancelled = false;       // the progress callback said stop
    bool loggedIn = false;        // the server accepted the user (reply 230)
    bool storing = false;         // the server opened the file (reply 125 or 150)
    bool partialRemoved = false;  // what a failed transfer left was deleted
    std::string error;            // libcurl's text for a failure
};

}  // namespace ostrevik

// The module's two entry points, looked up by these names.
extern "C" {
using OstrevikFtpInterfaceFn = int();
using OstrevikFtpTransferFn = void(const ostrevik::FtpTransferRequest*, ostrevik::FtpTransferResult*);
}
