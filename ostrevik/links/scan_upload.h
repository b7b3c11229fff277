#pragma once
// Sending Fullsweep reports to Brondel, without a window: the send-scan form's
// e-mail check and history, the upload settings, and Startupload, which the
// dispatcher's timer runs once for each request of the form.
//
// Startupload asks the report opener to prepare the reports (slot 1 is a
// temporary copy with the address and note appended; the user's report is
// never changed), asks the confirmation through Dialogs(), and sends the
// slots one by one through the road's Send, stopping at the first failure.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "platform/ftp_upload.h"

namespace ostrevik {

// ostrevik.ini, section "Software": UploadHost, UploadPort (21), UploadUserName,
// UploadPassword and UploadBypass (empty: no bypass).
struct UploadSettings {
    FtpServer server;
    std::string bypass;
};
UploadSettings ReadUploadSettings(const std::filesystem::path& iniPath);

// An address passes with an "@" and a "." anywhere, or when it is exactly the
// bypass text (never when the bypass is empty).
bool EmailPasses(const std::string& email, const std::string& bypass);
// Finds the address in the history (an entry that begins with it) or stores
// it in the first empty slot; false when all three slots hold other addresses.
bool RecordEmail(std::array<std::string, 3>& history, const std::string& email);

// The form's two buttons: the e-mail check and history, then the request.
// Copies the address and note into SendEmail and SendInfo (Windows-1252).
// False (the message shown, no request raised) when the address fails.
enum class SendRequest { ChooseAndUpload, SendLoadedScan };
bool RequestUpload(OstrevikState& st, SendRequest request, const std::string& email, const std::string& note,
                   const std::string& bypass);

// The confirmation's text for the reports to send.
std::string UploadConfirmationText(const std::vector<std::string>& reports);
// The status bar's text after `count` reports were sent.
std::string UploadDoneStatus(int count);

// What Startupload needs of the main window.
class UploadRoad {
public:
    virtual ~UploadRoad() = default;
    // The report opener with "sendscan" or "sendthisscan".
    virtual void OpenCar(const std::string& mode) = 0;
    // Sends one file; false when it failed (its message has been shown).
    virtual bool Send(const std::string& localPath, const std::string& remoteName, const std::string& shownPath) = 0;
    virtual void SetStatus(const std::string& text) = 0;
};

// Clears both requests first, so that a tick during one of its dialogs starts
// nothing more, then carries out the one that was raised.
void Startupload(OstrevikState& st, UploadRoad& road);

// A road's Send through FtpUploadFile with these settings.
bool SendByFtp(const UploadSettings& settings, const std::string& localPath, const std::string& remoteName,
               const std::string& shownPath);

}  // namespace ostrevik
