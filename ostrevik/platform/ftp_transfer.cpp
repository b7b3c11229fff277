// The FTP transfer module: libcurl, loaded by ftp_upload.cpp on first use.
#include "ftp_transfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string_view>

namespace ostrevik {

namespace {

// Passed as the user pointer to the three callbacks below; it owns neither object, and both must
// outlive the transfer.
struct Transfer {
    const FtpTransferRequest* request = nullptr;
    FtpTransferResult* result = nullptr;
};

// A short read at the end of the file sets eof and fail but not bad, so its bytes are still sent;
// the next call returns 0, which ends the upload. Only a real read error aborts.
size_t ReadChunk(char* buffer, size_t size, size_t count, void* user) {
    std::istream& file = *static_cast<Transfer*>(user)->request->file;
    file.read(buffer, static_cast<std::streamsize>(size * count));
    if (file.bad()) return CURL_READFUNC_ABORT;
    return static_cast<size_t>(file.gcount());
}

// FTP server replies arrive here line by line.
size_t ServerReply(char* buffer, size_t size, size_t count, void* user) {
    // The buffer has no terminating NUL, hence the length check and the three-byte views. 150 and
    // 125 count only after 230, so `storing` implies `loggedIn`.
    FtpTransferResult& r = *static_cast<Transfer*>(user)->result;
    const size_t n = size * count;
    if (n >= 3 && std::string_view(buffer, 3) == "230") r.loggedIn = true;
    if (r.loggedIn && n >= 3 && (std::string_view(buffer, 3) == "150" || std::string_view(buffer, 3) == "125"))
        r.storing = true;
    // Any other count would make libcurl fail the transfer.
    return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent) {
    const FtpTransferRequest& q = *static_cast<Transfer*>(user)->request;
    // A null pointer or an empty function means nobody watches and the transfer runs on. A
    // non-zero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which Send reports as
    // cancelled.
    if (q.progress && *q.progress && !(*q.progress)(static_cast<int64_t>(sent), q.size)) return 1;
    return 0;
}

// The global initialisation runs once per process, even with several threads; a failure is
// remembered and not tried again.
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
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    curl_easy_setopt(c, CURLOPT_FTPPORT, nullptr);  // passive
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(server.connectTimeout));
    // The wait for a reply covers both limits: with the defaults 10 + 30 = 40 seconds.
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(server.connectTimeout + server.stallTimeout));
}

// Deletes what a failed transfer left under the remote name, in a session of
// its own (the transfer's may be broken). True when the server removed it.
bool RemovePartialFile(const FtpTransferRequest& q) {
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return false;
    CURL* c = curl.get();
    SetSession(c, *q.server, q.serverAddress);
    const std::string command = "DELE " + q.remoteName;
    curl_slist* commands = curl_slist_append(nullptr, command.c_str());
    // libcurl does not copy the list, so it is freed only after the perform.
    curl_easy_setopt(c, CURLOPT_QUOTE, commands);
    // No transfer follows: the session logs in, runs the DELE and ends. A refused DELE fails the
    // perform, and so gives false.
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    const CURLcode result = curl_easy_perform(c);
    curl_slist_free_all(commands);
    return result == CURLE_OK;
}

// Fills a freshly constructed result. Failures are told through its flags and `error`: an early
// return leaves libraryReady false, which FtpSend turns into its missing-library message.
void Send(const FtpTransferRequest& q, FtpTransferResult& r) {
    std::unique_ptr<CURL, void (*)(CURL*)> curl(LibraryReady() ? curl_easy_init() : nullptr, curl_easy_cleanup);
    if (!curl) return;
    r.libraryReady = true;
    Transfer t{&q, &r};
    char errorText[CURL_ERROR_SIZE] = {0};
    CURL* c = curl.get();
    SetSession(c, *q.server, q.address);
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);  // binary
    // Less than one byte per second for stallTimeout seconds counts as a stall and fails the
    // transfer.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(q.server->stallTimeout));
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(q.size));
    curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadChunk);
    curl_easy_setopt(c, CURLOPT_READDATA, &t);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, ServerReply);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    // Progress is called only while this is off.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = curl_easy_perform(c);
    if (result == CURLE_OK) {
        r.sent = true;
        return;
    }
    r.cancelled = result == CURLE_ABORTED_BY_CALLBACK;
    // libcurl does not fill the buffer for every failure; the general text for the code stands in
    // then.
    r.error = errorText[0] ? errorText : curl_easy_strerror(result);
    // A cancelled or broken transfer leaves the part that arrived under the
    // report's name.
    if (r.storing) r.partialRemoved = RemovePartialFile(q);
}

}  // namespace

}  // namespace ostrevik

extern "C" {

// FtpSend's loader compares this number with its own before it uses the transfer function, so it
// must stay callable whatever the structures look like.
__attribute__((visibility("default"))) int OstrevikFtpInterface() { return ostrevik::kFtpModuleInterface; }

// Neither pointer may be null; both are dereferenced at once.
__attribute__((visibility("default"))) void OstrevikFtpTransfer(const ostrevik::FtpTransferRequest* request,
                                                                ostrevik::FtpTransferResult* result) {
    ostrevik::Send(*request, *result);
}

}
