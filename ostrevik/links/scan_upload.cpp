#include "links/scan_upload.h"

#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/pascal_text.h"
#include "resources/strings_upload.h"

namespace ostrevik {

namespace {
constexpr const char* kSection = "Software";
constexpr const char* kDefaultUploadHost = "ftp.brondel.example";
}  // namespace

UploadSettings ReadUploadSettings(const std::filesystem::path& iniPath) {
    IniFile ini(iniPath);
    UploadSettings s;
    s.server.host = ini.ReadString(kSection, "UploadHost", kDefaultUploadHost);
    s.server.port = ini.ReadInteger(kSection, "UploadPort", 21);
    if (s.server.port < 1 || s.server.port > 65535) s.server.port = 21;
    s.server.userName = ini.ReadString(kSection, "UploadUserName", "");
    s.server.password = ini.ReadString(kSection, "UploadPassword", "");
    s.bypass = ini.ReadString(kSection, "UploadBypass", "");
    return s;
}

bool EmailPasses(const std::string& email, const std::string& bypass) {
    if (Pos("@", email) > 0 && Pos(".", email) > 0) return true;
    return !bypass.empty() && email == bypass;
}

bool RecordEmail(std::array<std::string, 3>& history, const std::string& email) {
    // A known address (or the beginning of one) is not stored a second time,
    // whichever slot holds it.
    for (const std::string& entry : history)
        if (!email.empty() && StartsWith(entry, email)) return true;
    for (std::string& entry : history) {
        if (entry.empty()) {
            entry = email;
            return true;
        }
    }
    return false;
}

bool RequestUpload(OstrevikState& st, SendRequest request, const std::string& email, const std::string& note,
                   const std::string& bypass) {
    bool& flag = request == SendRequest::ChooseAndUpload ? st.ChooseAndUpload : st.SendLoadedScan;
    st.EmailRecorded = false;
    st.SendEmail = email;
    st.SendInfo = note;
    if (!EmailPasses(st.SendEmail, bypass)) {
        Dialogs().ShowMessage(txt::MustWriteEmail);
        flag = false;
        return false;
    }
    st.EmailRecorded = RecordEmail(st.EmailHistory, st.SendEmail);
    flag = true;
    return true;
}

std::string UploadConfirmationText(const std::vector<std::string>& reports) {
    std::string text = std::string(txt::ConfirmSendStart) + "\n";
    for (const std::string& r : reports) text += r + "\n";
    if (reports.size() >= 3) text += "\n";
    return text + txt::ConfirmSendQuestion;
}

std::string UploadDoneStatus(int count) { return " " + std::to_string(count) + " " + txt::SentToBrondel; }

namespace {

// Confirms and sends the first `count` slots; true when all went.
bool ConfirmAndSend(const OstrevikState& st, UploadRoad& road, int count) {
    std::vector<std::string> reports;
    for (int i = 0; i < count; ++i) {
        const size_t slot = static_cast<size_t>(i);
        reports.push_back(st.SendScanReports[slot].empty() ? st.SendScanFiles[slot].first : st.SendScanReports[slot]);
    }
    if (Dialogs().Message(UploadConfirmationText(reports), MsgKind::Confirmation, MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    for (int i = 0; i < count; ++i) {
        const size_t slot = static_cast<size_t>(i);
        // Copied: a dialog of the transfer may let other handlers run.
        const auto [local, remote] = st.SendScanFiles[slot];
        if (!road.Send(local, remote, reports[slot])) return false;
    }
    road.SetStatus(UploadDoneStatus(count));
    Dialogs().ShowMessage(txt::ThankYou);
    return true;
}

}  // namespace

void Startupload(OstrevikState& st, UploadRoad& road) {
    st.ChooseAndUpload = false;
    if (st.SendLoadedScan) {
        st.SendLoadedScan = false;
        road.OpenCar("sendthisscan");
        // Nothing prepared (no report was loaded, or the opener ended the
        // request with its message): nothing to confirm.
        if (st.UploadCount < 1 || st.SendScanFiles[0].first.empty()) return;
        ConfirmAndSend(st, road, 1);
        return;
    }
    road.OpenCar("sendscan");
    if (st.UploadCount > static_cast<int>(st.SendScanFiles.size())) {
        Dialogs().ShowError(txt::MaxFiveFiles);
        return;
    }
    if (st.UploadCount >= 1) ConfirmAndSend(st, road, st.UploadCount);
}

bool SendByFtp(const UploadSettings& settings, const std::string& localPath, const std::string& remoteName,
               const std::string& shownPath) {
    return FtpUploadFile(settings.server, localPath, remoteName, {}, shownPath);
}

}  // namespace ostrevik
