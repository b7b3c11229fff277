#include "ftp_upload.h"

#include <dlfcn.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

#include "dialogs.h"
#include "ftp_transfer.h"
#include "pascal_text.h"

namespace ostrevik {

namespace {

std::mutex g_moduleLock;
std::string g_modulePath;  // empty: beside the program
OstrevikFtpTransferFn* g_transfer = nullptr;

// The module's transfer function, loading the module on first use; null
// when it cannot be loaded or is of another build. Once loaded it stays.
OstrevikFtpTransferFn* TransferFunction() {
    std::lock_guard<std::mutex> lock(g_moduleLock);
    if (g_transfer) return g_transfer;
    const std::string path = g_modulePath.empty() ? FtpModulePath() : g_modulePath;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return nullptr;
    auto* version = reinterpret_cast<OstrevikFtpInterfaceFn*>(dlsym(module, "OstrevikFtpInterface"));
    auto* transfer = reinterpret_cast<OstrevikFtpTransferFn*>(dlsym(module, "OstrevikFtpTransfer"));
    if (!version || !transfer || version() != kFtpModuleInterface) {
        dlclose(module);
        return nullptr;
    }
    g_transfer = transfer;
    return g_transfer;
}

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string FtpModulePath() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(kFtpModuleName) : (program.parent_path() / kFtpModuleName).string();
}

void UseFtpModule(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_moduleLock);
    g_modulePath = path;
    g_transfer = nullptr;  // the next upload loads from there
}

std::string MaskSecret(std::string text, const std::string& secret) {
    if (secret.empty()) return text;
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
        text.replace(at, secret.size(), "***");
    return text;
}

std::string FtpAddress(const std::string& host, int port, const std::string& remoteName) {
    std::string address = "ftp://";
    // A numeric IPv6 address needs brackets in an address.
    address += host.find(':') != std::string::npos ? "[" + host + "]" : host;
    address += ":" + std::to_string(port) + "/";
    // Every byte of a name segment but the unreserved ones is escaped; the
    // slashes between segments stay.
    static const char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : remoteName) {
        if (c == '/' || Unreserved(c)) {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += kHex[c >> 4];
            address += kHex[c & 15];
        }
    }
    return address;
}

std::string FtpSend(const FtpServer& server, const std::string& localPath, const std::string& remoteName,
                    const FtpProgress& progress, const std::string& shownPath) {
    const std::string shown = shownPath.empty() ? localPath : shownPath;
    auto failedToCopy = [&](const std::string& error) {
        return MaskSecret(FormatText(kFtpFailedToCopy, {shown, remoteName, error}), server.password);
    };

    // 1. The library.
    OstrevikFtpTransferFn* transfer = TransferFunction();
    if (!transfer) return kFtpNoLibrary;
    errno = 0;
    std::ifstream file(std::filesystem::path(localPath), std::ios::binary);
    if (!file) return failedToCopy(std::generic_category().message(errno ? errno : ENOENT));
    std::error_code ec;
    const auto size = std::filesystem::file_size(std::filesystem::path(localPath), ec);
    if (ec) return failedToCopy(ec.message());

    FtpTransferRequest request;
    request.server = &server;
    request.address = FtpAddress(server.host, server.port, remoteName);
    request.serverAddress = FtpAddress(server.host, server.port, "");
    request.remoteName = remoteName;
    request.file = &file;
    request.size = static_cast<int64_t>(size);
    request.progress = &progress;
    FtpTransferResult result;
    transfer(&request, &result);
    if (!result.libraryReady) return kFtpNoLibrary;
    if (result.sent) return {};
    // 2. Before the server accepted the user, the host counts as unavailable
    // (unreachable, no answer, refused login); after it, or when the user
    // cancelled, the copy failed.
    if (!result.loggedIn && !result.cancelled) return FormatText(kFtpHostNotAvailable, {server.host});
    // 3. A cancelled or broken transfer leaves the part that arrived under
    // the report's name: it is removed, and the message says when it could not be.
    std::string failure = failedToCopy(result.error);
    if (result.storing && !result.partialRemoved)
        failure += "\n" + MaskSecret(FormatText(kFtpPartialFileLeft, {remoteName}), server.password);
    return failure;
}

bool FtpUploadFile(const FtpServer& server, const std::string& localPath, const std::string& remoteName,
                   const FtpProgress& progress, const std::string& shownPath) {
    const std::string failure = FtpSend(server, localPath, remoteName, progress, shownPath);
    if (failure.empty()) return true;
    Dialogs().ShowMessage(failure);
    return false;
}

}  // namespace ostrevik
