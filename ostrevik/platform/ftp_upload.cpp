#include "ftp_upload.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <system_error>

#include "dialogs.h"
#include "pascal_text.h"

namespace ostrevik {

namespace {

struct Transfer {
    std::ifstream file;
    int64_t size = 0;
    const FtpProgress* progress = nullptr;
    bool loggedIn = false;  // the server accepted the user (reply 230)
    bool storing = false;   // the server opened the file for the transfer (reply 125 or 150)
};

size_t ReadChunk(char* buffer, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    t->file.read(buffer, static_cast<std::streamsize>(size * count));
    if (t->file.bad()) return CURL_READFUNC_ABORT;
    return static_cast<size_t>(t->file.gcount());
}

// FTP server replies arrive here line by line.
size_t ServerReply(char* buffer, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (n >= 3 && std::string_view(buffer, 3) == "230") t->loggedIn = true;
    if (t->loggedIn && n >= 3 && (std::string_view(buffer, 3) == "150" || std::string_view(buffer, 3) == "125"))
        t->storing = true;
    return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent) {
    auto* t = static_cast<Transfer*>(user);
    if (t->progress && *t->progress && !(*t->progress)(static_cast<int64_t>(sent), t->size)) return 1;
    return 0;
}

bool LibraryReady() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

// The connection settings every session with the server shares.
void SetSession(CURL* c, const FtpServer& server, const std::string& address) {
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, server.userName.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, server.password.c_str());
    curl_easy_setopt(c, CURLOPT_PROXY, "");  // direct: no proxy from the environment
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    curl_easy_setopt(c, CURLOPT_FTPPORT, nullptr);  // passive
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(server.connectTimeout));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(server.connectTimeout + server.stallTimeout));
}

// Deletes what a failed transfer left under the remote name, in a session of
// its own (the transfer's may be broken). True when the server removed it.
bool RemovePartialFile(const FtpServer& server, const std::string& remoteName) {
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return false;
    CURL* c = curl.get();
    SetSession(c, server, FtpAddress(server.host, server.port, ""));
    const std::string command = "DELE " + remoteName;
    curl_slist* commands = curl_slist_append(nullptr, command.c_str());
    curl_easy_setopt(c, CURLOPT_QUOTE, commands);
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    const CURLcode result = curl_easy_perform(c);
    curl_slist_free_all(commands);
    return result == CURLE_OK;
}

}  // namespace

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
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    size_t start = 0;
    while (true) {
        size_t slash = remoteName.find('/', start);
        std::string segment = remoteName.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        char* escaped = curl ? curl_easy_escape(curl.get(), segment.c_str(), static_cast<int>(segment.size())) : nullptr;
        address += escaped ? escaped : segment;
        curl_free(escaped);
        if (slash == std::string::npos) break;
        address += "/";
        start = slash + 1;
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
    std::unique_ptr<CURL, void (*)(CURL*)> curl(LibraryReady() ? curl_easy_init() : nullptr, curl_easy_cleanup);
    if (!curl) return kFtpNoLibrary;
    Transfer t;
    t.progress = &progress;
    std::error_code ec;
    errno = 0;
    t.file.open(std::filesystem::path(localPath), std::ios::binary);
    if (!t.file) return failedToCopy(std::generic_category().message(errno ? errno : ENOENT));
    auto size = std::filesystem::file_size(std::filesystem::path(localPath), ec);
    if (ec) return failedToCopy(ec.message());
    t.size = static_cast<int64_t>(size);

    char errorText[CURL_ERROR_SIZE] = {0};
    CURL* c = curl.get();
    const std::string address = FtpAddress(server.host, server.port, remoteName);
    SetSession(c, server, address);
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);  // binary
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(server.stallTimeout));
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(t.size));
    curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadChunk);
    curl_easy_setopt(c, CURLOPT_READDATA, &t);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, ServerReply);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = curl_easy_perform(c);
    if (result == CURLE_OK) return {};
    // 2. Before the server accepted the user, the host counts as unavailable
    // (unreachable, no answer, refused login); after it, or when the user
    // cancelled, the copy failed.
    if (!t.loggedIn && result != CURLE_ABORTED_BY_CALLBACK) return FormatText(kFtpHostNotAvailable, {server.host});
    // 3. A cancelled or broken transfer leaves the part that arrived under
    // the report's name: it is removed, and the message says when it could not be.
    std::string failure = failedToCopy(errorText[0] ? errorText : curl_easy_strerror(result));
    if (t.storing && !RemovePartialFile(server, remoteName))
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
