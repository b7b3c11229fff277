#pragma once
// Sending one file to an FTP server (libcurl, loaded on first use): passive mode, binary, explicit
// TLS (AUTH TLS) when the server offers it, no proxy. FtpUploadFile shows its
// own failure message through Dialogs() and returns false; the caller stops.
//
// The password is handed to the library and to nothing else: it is never
// part of an address, a message or a log, and a server reply that echoes it
// is shown with the password masked.
#include <cstdint>
#include <functional>
#include <string>

namespace ostrevik {

// The messages (the curl error text stands in the third line of a failed copy).
inline constexpr const char* kFtpNoLibrary = "Unable to get access to WinInet.Dll";
inline constexpr const char* kFtpHostNotAvailable = "Host \"%s\" is not available";
inline constexpr const char* kFtpFailedToCopy = "Failed to copy: %s\nto: %s\nError: %s";
// Added to a failed copy's message when the part that reached the server could not be removed.
inline constexpr const char* kFtpPartialFileLeft = "The incomplete file %s could not be removed from the server.";

struct FtpServer {
    std::string host;
    int port = 21;
    std::string userName;
    std::string password;
    // Seconds to reach the server and log in; seconds without progress
    // before a transfer counts as failed.
    int connectTimeout = 10;
    int stallTimeout = 30;
};

// Told the bytes sent so far and the file's size while a file transfers;
// returns false to cancel (a cancelled transfer is a failed one).
using FtpProgress = std::function<bool(int64_t sent, int64_t total)>;

// Sends localPath to the server under remoteName ("oo/Report.txt": folders
// separated by "/"). shownPath names the file in a failure message (the
// local path when empty). True on success.
bool FtpUploadFile(const FtpServer& server, const std::string& localPath, const std::string& remoteName,
                   const FtpProgress& progress = {}, const std::string& shownPath = {});

// The same without a message box: "" on success, else the failure's message.
std::string FtpSend(const FtpServer& server, const std::string& localPath, const std::string& remoteName,
                    const FtpProgress& progress = {}, const std::string& shownPath = {});

// The address of a remote name on the server, every name segment escaped;
// it carries no user name or password.
std::string FtpAddress(const std::string& host, int port, const std::string& remoteName);

// Replaces every occurrence of secret in text (an empty secret changes nothing).
std::string MaskSecret(std::string text, const std::string& secret);

// The transfer itself lives in a module loaded on the first upload (see
// ftp_transfer.h), found beside the running program. A module that cannot be
// loaded fails the upload with kFtpNoLibrary, and the next upload tries again.
std::string FtpModulePath();
// Tests point the next upload's loading at another file; an empty path
// restores the default.
void UseFtpModule(const std::string& path);

}  // namespace ostrevik
