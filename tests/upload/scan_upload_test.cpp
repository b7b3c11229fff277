/*
 * Follows the sending of reports from the e-mail address the user types to the files in the FTP
 * server's folder. RequestUpload turns a passing address into a raised flag in OstrevikState;
 * Startupload acts on that flag, has the road's OpenCar fill the upload slots, asks the user and
 * sends slot by slot. One group of tests uses a RecordingRoad, which only notes the calls, the
 * other a ServerRoad, which prepares real files and sends them to an FtpTestServer. Test, road and
 * Startupload share one state, so OpenCar has to fill the very state that Startupload was given.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/app_state.h"
#include "report/report_opening.h"
#include "links/scan_upload.h"
#include "platform/dialogs.h"
#include "test_util.h"
#include "upload/ftp_test_server.h"

using namespace ostrevik;
namespace fs = std::filesystem;

namespace {

const std::string kThanks = "Thank you very much.";
const std::string kTooMany = "You can max upload 5 chosen fullsweep files!";

// ---------------------------------------------------------------------------
// E-mail check and history

TEST(EmailCheck, AddressNeedsAnAtAndADotOrIsTheBypass) {
    // The check asks only whether both signs occur, in whatever order: first.last@garage passes
    // although its one dot comes before the @. The bypass is compared as a whole and with its
    // case, so a blank behind it is enough to fail.
    struct Case {
        const char* email;
        const char* bypass;
        bool passes;
        const char* why;
    } cases[] = {
        {"tech@garage.dk", "", true, "@ before ."},
        {"first.last@garage", "", true, ". before @, both anywhere"},
        {"tech@garage", "", false, "no dot"},
        {"garage.dk", "", false, "no @"},
        {"", "", false, "empty field"},
        {"", "", false, "an empty bypass is no bypass"},
        {"zq", "zq", true, "exactly the bypass"},
        {"zq ", "zq", false, "the bypass with a blank"},
        {"ZQ", "zq", false, "the bypass in another case"},
    };
    for (const Case& c : cases) EXPECT_EQ(EmailPasses(c.email, c.bypass), c.passes) << c.why;
}

TEST(EmailCheck, HistorySlots) {
    using H = std::array<std::string, 3>;
    struct Case {
        H before;
        const char* email;
        H after;
        bool recorded;
        const char* why;
    } cases[] = {
        {{"a@b.dk", "", ""}, "c@d.dk", {"a@b.dk", "c@d.dk", ""}, true, "a new address takes the first empty slot"},
        {{"", "", ""}, "c@d.dk", {"c@d.dk", "", ""}, true, "first address"},
        {{"a@b.dk", "", ""}, "a@b.dk", {"a@b.dk", "", ""}, true, "a stored address is not stored again"},
        {{"a@b.dk", "", ""}, "a@b", {"a@b.dk", "", ""}, true, "nor the beginning of one"},
        {{"a@b.dk", "c@d.dk", "e@f.dk"}, "g@h.dk", {"a@b.dk", "c@d.dk", "e@f.dk"}, false, "full: not stored"},
        {{"", "c@d.dk", ""}, "c@d.dk", {"", "c@d.dk", ""}, true, "found behind an empty slot: no second copy"},
    };
    for (Case& c : cases) {
        H history = c.before;
        // The slots have to be searched to the end before an empty one is filled. In the last case
        // the address stands in the second slot behind an empty first one, and filling that at
        // once would store it twice.
        EXPECT_EQ(RecordEmail(history, c.email), c.recorded) << c.why;
        EXPECT_EQ(history, c.after) << c.why;
    }
}

TEST(EmailCheck, RequestIsRaisedOnlyForAPassingAddress) {
    ScopedScriptedDialogs shown;
    OstrevikState st;
    st.EmailHistory = {"a@b.dk", "", ""};
    st.SendLoadedScan = true;  // left from an earlier failed check of the other button

    EXPECT_FALSE(RequestUpload(st, SendRequest::SendLoadedScan, "nobody", "note", ""));
    EXPECT_EQ(shown.dialogs.Texts(), std::vector<std::string>{"You must write your e-mail!"});
    // A refused address also lowers a flag raised earlier, so no upload can start on an address
    // that did not pass.
    EXPECT_FALSE(st.SendLoadedScan);
    EXPECT_FALSE(st.ChooseAndUpload);
    // The typed text is kept although it was refused; only the history leaves it out.
    EXPECT_EQ(st.SendEmail, "nobody");
    EXPECT_EQ(st.EmailHistory[1], "");

    EXPECT_TRUE(RequestUpload(st, SendRequest::ChooseAndUpload, "c@d.dk", "Line 1\nLine 2", ""));
    EXPECT_TRUE(st.ChooseAndUpload);
    EXPECT_FALSE(st.SendLoadedScan);
    EXPECT_TRUE(st.EmailRecorded);
    EXPECT_EQ(st.SendEmail, "c@d.dk");
    EXPECT_EQ(st.SendInfo, "Line 1\nLine 2");
    EXPECT_EQ(st.EmailHistory, (std::array<std::string, 3>{"a@b.dk", "c@d.dk", ""}));
    // This is still the one message of the refused call: a passing address shows none.
    EXPECT_EQ(shown.dialogs.messages.size(), 1u);
}

// ---------------------------------------------------------------------------
// Texts

TEST(UploadTexts, ConfirmationListsTheReports) {
    const std::string head = "Do you wish to send the following:\n";
    const std::string question = "To Brondel ? - If so then press [Yes]";
    EXPECT_EQ(UploadConfirmationText({"/s/A.txt"}), head + "/s/A.txt\n" + question);
    EXPECT_EQ(UploadConfirmationText({"/s/A.txt", "/s/B.txt"}), head + "/s/A.txt\n/s/B.txt\n" + question);
    // From here on an empty line parts the list from the question. The texts for one and two
    // reports go without it.
    EXPECT_EQ(UploadConfirmationText({"/s/A.txt", "/s/B.txt", "/s/C.txt"}),
              head + "/s/A.txt\n/s/B.txt\n/s/C.txt\n\n" + question);
    EXPECT_EQ(UploadConfirmationText({"1", "2", "3", "4", "5"}), head + "1\n2\n3\n4\n5\n\n" + question);
}

TEST(UploadTexts, StatusNamesTheCount) {
    EXPECT_EQ(UploadDoneStatus(1), " 1 file(s) have successfully been send to Brondel");
    EXPECT_EQ(UploadDoneStatus(5), " 5 file(s) have successfully been send to Brondel");
}

TEST(UploadTexts, SettingsAndTheirDefaults) {
    testutil::TempDir dir;
    // No ini file has been written yet, so these are the defaults.
    UploadSettings none = ReadUploadSettings(dir / "ostrevik.ini");
    EXPECT_EQ(none.server.port, 21);
    EXPECT_EQ(none.server.password, "");
    EXPECT_EQ(none.bypass, "");
    // Only asks that there is a default host, without fixing its name.
    EXPECT_FALSE(none.server.host.empty());
    const fs::path ini = dir.Write("ostrevik.ini",
                                   "[Software]\r\nUploadHost=ftp.test\r\nUploadPort=2121\r\nUploadUserName=u\r\n"
                                   "UploadPassword=p w\r\nUploadBypass=zq\r\n");
    UploadSettings s = ReadUploadSettings(ini);
    EXPECT_EQ(s.server.host, "ftp.test");
    EXPECT_EQ(s.server.port, 2121);
    EXPECT_EQ(s.server.userName, "u");
    EXPECT_EQ(s.server.password, "p w");
    EXPECT_EQ(s.bypass, "zq");
    // Port numbers end at 65535. 70000 has to give the default 21 and not what is left of it in 16
    // bits, 70000 - 65536 = 4464.
    dir.Write("ostrevik.ini", "[Software]\r\nUploadPort=70000\r\n");
    EXPECT_EQ(ReadUploadSettings(ini).server.port, 21);
}

// ---------------------------------------------------------------------------
// Startupload with a recording road

class RecordingRoad : public UploadRoad {
public:
    // Keeps a reference, as OpenCar has to see the flags as they are when it is called. The state
    // must outlive the road.
    explicit RecordingRoad(OstrevikState& st) : st_(st) {}
    std::function<void(const std::string&)> openCar;  // prepares the slots
    std::vector<std::string> opened, sentRemote;
    std::vector<std::string> status;
    int failAt = -1;  // index of the Send that fails
    bool flagsClearAtOpen = true;

    void OpenCar(const std::string& mode) override {
        // Both flags have to be down before the opener runs. The value is carried along, so one
        // bad call is still seen after later good ones.
        flagsClearAtOpen = flagsClearAtOpen && !st_.ChooseAndUpload && !st_.SendLoadedScan;
        opened.push_back(mode);
        if (openCar) openCar(mode);
    }
    bool Send(const std::string&, const std::string& remote, const std::string&) override {
        // sentRemote grows only when a Send succeeds, so until the failure its size is the index
        // of the current call. With failAt at 1 the first report goes through and the second
        // fails.
        if (static_cast<int>(sentRemote.size()) == failAt) {
            Dialogs().ShowMessage("Failed to copy: x");
            // No size equals -2, so a further Send would succeed and be recorded. That is how a
            // Startupload that went on after a failure would show: with failAt left at 1, the size
            // would stay 1 and the later calls would fail unseen.
            failAt = -2;
            return false;
        }
        sentRemote.push_back(remote);
        return true;
    }
    void SetStatus(const std::string& text) override { status.push_back(text); }

private:
    OstrevikState& st_;
};

// Fills n slots as the report opener does.
void Choose(OstrevikState& st, int n) {
    // Fills five slots at most, but UploadCount below gets the full n: with 6 chosen, five slots
    // are filled and the count says 6, from which Startupload can tell that there are too many.
    for (int i = 0; i < n && i < 5; ++i) {
        const std::string path = "/scans/R" + std::to_string(i + 1) + ".txt";
        // The first slot sends a copy, the one that carries the address and note. Its remote name
        // is still made from the user's path, so /scans/R1.txt goes to oo/R1.txt and not to a name
        // taken from the copy's folder.
        st.SendScanFiles[static_cast<size_t>(i)] = {i == 0 ? "/tmp/copy/R1.txt" : path, RemoteUploadName(path)};
        // The user's own path is kept beside the file to send, because the confirmation lists this
        // one.
        st.SendScanReports[static_cast<size_t>(i)] = path;
    }
    st.UploadCount = n;
}

TEST(Startupload, ChosenReportsAreConfirmedAndSentInOrder) {
    for (int n : {1, 2, 3, 5}) {
        ScopedScriptedDialogs shown;
        shown.dialogs.answers = {MsgResult::Yes};
        OstrevikState st;
        st.ChooseAndUpload = true;
        RecordingRoad road(st);
        // Captures n and st by reference, which holds because Startupload calls the opener before
        // this round of the loop ends.
        road.openCar = [&](const std::string&) { Choose(st, n); };
        Startupload(st, road);
        EXPECT_EQ(road.opened, std::vector<std::string>{"sendscan"});
        EXPECT_TRUE(road.flagsClearAtOpen);
        ASSERT_EQ(road.sentRemote.size(), static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) EXPECT_EQ(road.sentRemote[static_cast<size_t>(i)], "oo/R" + std::to_string(i + 1) + ".txt");
        // One confirmation before the first transfer and one thanks after the last, however many
        // reports go.
        ASSERT_EQ(shown.dialogs.messages.size(), 2u);
        // The user's reports are listed, not the copy that carries the address.
        std::vector<std::string> listed;
        for (int i = 0; i < n; ++i) listed.push_back("/scans/R" + std::to_string(i + 1) + ".txt");
        EXPECT_EQ(shown.dialogs.messages[0].text, UploadConfirmationText(listed));
        EXPECT_EQ(shown.dialogs.messages[0].kind, MsgKind::Confirmation);
        EXPECT_EQ(shown.dialogs.messages[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(shown.dialogs.messages[1].text, kThanks);
        EXPECT_EQ(road.status, std::vector<std::string>{UploadDoneStatus(n)});
    }
}

TEST(Startupload, NothingIsSentWithoutYesOrWithTooManyOrNoReports) {
    struct Case {
        int chosen;
        MsgResult answer;
        // The texts expected in order. With six reports the one about the limit comes in place of
        // the confirmation, so the Yes held ready sends nothing.
        std::vector<std::string> messages;
        const char* why;
    } cases[] = {
        {2, MsgResult::No, {UploadConfirmationText({"/scans/R1.txt", "/scans/R2.txt"})}, "No at the confirmation"},
        {6, MsgResult::Yes, {kTooMany}, "six chosen"},
        {0, MsgResult::Yes, {}, "choice cancelled or refused"},
    };
    for (const Case& c : cases) {
        ScopedScriptedDialogs shown;
        shown.dialogs.answers = {c.answer};
        OstrevikState st;
        st.ChooseAndUpload = true;
        RecordingRoad road(st);
        road.openCar = [&](const std::string&) { Choose(st, c.chosen); };
        Startupload(st, road);
        EXPECT_TRUE(road.sentRemote.empty()) << c.why;
        EXPECT_TRUE(road.status.empty()) << c.why;
        EXPECT_EQ(shown.dialogs.Texts(), c.messages) << c.why;
        // The request is used up even when nothing was sent, so it does not come back by itself.
        EXPECT_FALSE(st.ChooseAndUpload) << c.why;
    }
}

TEST(Startupload, FailedTransferStopsTheRest) {
    ScopedScriptedDialogs shown;
    shown.dialogs.answers = {MsgResult::Yes};
    OstrevikState st;
    st.ChooseAndUpload = true;
    RecordingRoad road(st);
    // Index 1 is the second of the three reports: R1 goes, R2 fails and R3 must not be tried.
    road.failAt = 1;
    road.openCar = [&](const std::string&) { Choose(st, 3); };
    Startupload(st, road);
    EXPECT_EQ(road.sentRemote, std::vector<std::string>{"oo/R1.txt"});
    // The status stays as it was although R1 arrived: the count is reported only when all reports
    // have gone.
    EXPECT_TRUE(road.status.empty());
    EXPECT_FALSE(shown.dialogs.Saw(kThanks));
}

TEST(Startupload, LoadedReportIsSentAsOneFile) {
    ScopedScriptedDialogs shown;
    shown.dialogs.answers = {MsgResult::Yes};
    OstrevikState st;
    st.SendLoadedScan = true;
    st.ChooseAndUpload = true;  // both raised: the loaded report wins, both go
    RecordingRoad road(st);
    road.openCar = [&](const std::string&) { Choose(st, 1); };
    Startupload(st, road);
    EXPECT_EQ(road.opened, std::vector<std::string>{"sendthisscan"});
    EXPECT_TRUE(road.flagsClearAtOpen);
    EXPECT_EQ(road.sentRemote, std::vector<std::string>{"oo/R1.txt"});
    EXPECT_EQ(shown.dialogs.Texts(), (std::vector<std::string>{UploadConfirmationText({"/scans/R1.txt"}), kThanks}));
    EXPECT_EQ(road.status, std::vector<std::string>{" 1 file(s) have successfully been send to Brondel"});
}

TEST(Startupload, LoadedRequestWithNothingPreparedAsksNothing) {
    ScopedScriptedDialogs shown;
    OstrevikState st;
    st.SendLoadedScan = true;
    // An earlier choice still in the slots must not go out again.
    Choose(st, 2);
    RecordingRoad road(st);
    // Empties the two slots filled above, as an opener does that prepared nothing. Startupload
    // therefore has to look at the slots after OpenCar and not before.
    road.openCar = [&](const std::string&) { ForgetUpload(st); };
    Startupload(st, road);
    EXPECT_TRUE(shown.dialogs.messages.empty());
    EXPECT_TRUE(road.sentRemote.empty());
}

// ---------------------------------------------------------------------------
// The whole road against a real server: the opener's preparation, the
// confirmation and the transfers.

const char* kUser = "workshop";
const char* kPassword = "Pw-7x!Secret";

// Runs the real preparation, Startupload and the transfer together. SetUp leaves the port out: it
// is known only once a server has been started, so each test has to set it before it calls
// Startupload.
class UploadToServer : public ::testing::Test {
protected:
    testutil::TempDir dir;
    fs::path home = dir / "home";
    ScopedScriptedDialogs shown;
    OstrevikState st;
    UploadSettings settings;

    void SetUp() override {
        settings.server.host = "127.0.0.1";
        settings.server.userName = kUser;
        settings.server.password = kPassword;
        settings.server.connectTimeout = 5;
        settings.server.stallTimeout = 5;
        st.SendEmail = "tech@garage.dk";
        // The line break is a bare LF here, while the files that arrive are expected to hold CR
        // LF.
        st.SendInfo = "Car pulls left\nafter coding";
    }

    // Writes reports 1 to n and returns their paths in that order. The number is in the name and
    // in the content, so a report that arrives under another one's name is noticed. It also
    // completes the 16 characters of the VIN to 17, which holds for n up to 9.
    std::vector<std::string> Reports(int n) {
        std::vector<std::string> paths;
        for (int i = 1; i <= n; ++i) {
            std::string bytes = "Fullsweep " + std::to_string(i) + "\r\nVIN: WVWZZZ1KZAW12345" + std::to_string(i) +
                                "\r\nV\xe6rdi \x1a\r\n";
            paths.push_back(dir.Write("Scans/Log-" + std::to_string(i) + ".txt", bytes).string());
        }
        return paths;
    }

    // A road whose opener prepares these reports and whose transfers go to the server.
    class ServerRoad : public UploadRoad {
    public:
        ServerRoad(UploadToServer& t, std::vector<std::string> chosen) : t_(t), chosen_(std::move(chosen)) {}
        void OpenCar(const std::string& mode) override {
            // chosen_ counts only for this mode. A loaded report is found through LoadedReportPath
            // in the state, which is why its test passes an empty list.
            if (mode == "sendscan") PrepareChosenUpload(t_.st, chosen_, t_.dir / "payload");
            else PrepareSendLoaded(t_.st, t_.dir / "payload");
        }
        bool Send(const std::string& local, const std::string& remote, const std::string& shown) override {
            // The settings are read through the fixture at each call, and the result goes back
            // unchanged, as a false is what makes Startupload stop.
            return SendByFtp(t_.settings, local, remote, shown);
        }
        void SetStatus(const std::string& text) override { status = text; }
        // Starts with a text of its own, so a test can see that a failed upload left the status
        // alone.
        std::string status = "before";

    private:
        UploadToServer& t_;
        std::vector<std::string> chosen_;
    };

    void ExpectNoPasswordShown(const std::string& status) {
        for (const std::string& text : shown.dialogs.Texts()) EXPECT_EQ(text.find(kPassword), std::string::npos);
        EXPECT_EQ(status.find(kPassword), std::string::npos);
    }
};

TEST_F(UploadToServer, OneAndFiveReportsArriveWithTheAddressAndNoteOnTheFirst) {
    testutil::FtpTestServer server(home, kUser, kPassword);
    settings.server.port = server.port();
    fs::create_directories(home / "oo");
    // Both rounds share the state and the server's folder. The second sends Log-1.txt over the one
    // already there, so the file has to be replaced and not added to, and nothing of the first
    // round may linger in the slots.
    for (int n : {1, 5}) {
        shown.dialogs.Reset();
        shown.dialogs.answers = {MsgResult::Yes};
        const std::vector<std::string> reports = Reports(n);
        std::vector<std::string> before;
        // Read before the upload, so these bytes can serve both as the content expected on the
        // server and as proof that the user's files did not change.
        for (const auto& r : reports) before.push_back(testutil::ReadBytes(r));
        ServerRoad road(*this, reports);
        st.ChooseAndUpload = true;
        Startupload(st, road);
        EXPECT_EQ(shown.dialogs.Texts(), (std::vector<std::string>{UploadConfirmationText(reports), kThanks}));
        EXPECT_EQ(road.status, UploadDoneStatus(n));
        for (int i = 0; i < n; ++i) {
            const std::string name = "Log-" + std::to_string(i + 1) + ".txt";
            std::string expected = before[static_cast<size_t>(i)];
            // Only the first report carries the address and note. Each line of them ends in CR LF:
            // the LF within the note is turned into one, and the last line gets one too.
            if (i == 0) expected += "tech@garage.dk\r\nCar pulls left\r\nafter coding\r\n";
            EXPECT_EQ(testutil::ReadBytes(home / "oo" / name), expected) << name;
            // The user's report is never changed.
            EXPECT_EQ(testutil::ReadBytes(reports[static_cast<size_t>(i)]), before[static_cast<size_t>(i)]) << name;
        }
        ExpectNoPasswordShown(road.status);
    }
}

TEST_F(UploadToServer, LoadedReportArrivesOnce) {
    testutil::FtpTestServer server(home, kUser, kPassword);
    settings.server.port = server.port();
    fs::create_directories(home / "oo");
    const std::string report = Reports(1)[0];
    st.LoadedReportPath = report;
    shown.dialogs.answers = {MsgResult::Yes};
    ServerRoad road(*this, {});
    st.SendLoadedScan = true;
    Startupload(st, road);
    EXPECT_EQ(testutil::ReadBytes(home / "oo" / "Log-1.txt"),
              testutil::ReadBytes(report) + "tech@garage.dk\r\nCar pulls left\r\nafter coding\r\n");
    EXPECT_EQ(road.status, " 1 file(s) have successfully been send to Brondel");
}

TEST_F(UploadToServer, SecondOfThreeRefusedStopsTheThirdAndKeepsTheStatus) {
    testutil::FtpTestServer server(home, kUser, kPassword);
    settings.server.port = server.port();
    fs::create_directories(home / "oo" / "Log-2.txt");  // the server cannot take this name
    shown.dialogs.answers = {MsgResult::Yes};
    const std::vector<std::string> reports = Reports(3);
    ServerRoad road(*this, reports);
    st.ChooseAndUpload = true;
    Startupload(st, road);
    // What arrived before the failure stays on the server; it is not taken back.
    EXPECT_TRUE(fs::is_regular_file(home / "oo" / "Log-1.txt"));
    EXPECT_FALSE(fs::exists(home / "oo" / "Log-3.txt"));
    EXPECT_EQ(road.status, "before");
    ASSERT_EQ(shown.dialogs.messages.size(), 2u);
    // The message names the user's report from reports, followed by the remote name and the error.
    EXPECT_EQ(shown.dialogs.messages[1].text.rfind("Failed to copy: " + reports[1] + "\nto: oo/Log-2.txt\nError: ", 0), 0u)
        << shown.dialogs.messages[1].text;
    EXPECT_FALSE(shown.dialogs.Saw(kThanks));
    ExpectNoPasswordShown(road.status);
}

TEST_F(UploadToServer, RefusedLoginAndClosedPortSayTheHostIsNotAvailable) {
    for (bool serverUp : {true, false}) {
        shown.dialogs.Reset();
        shown.dialogs.answers = {MsgResult::Yes};
        // Lives for one round only, so the first round's server is stopped before the second looks
        // for a port on which nothing listens.
        std::unique_ptr<testutil::FtpTestServer> server;
        if (serverUp) {
            // The server is up but expects another password than the one in settings. To the user
            // this has to read the same as the closed port of the second round.
            server = std::make_unique<testutil::FtpTestServer>(home, kUser, "another password");
            settings.server.port = server->port();
        } else {
            settings.server.port = testutil::FreeLocalPort();
        }
        ServerRoad road(*this, Reports(2));
        st.ChooseAndUpload = true;
        Startupload(st, road);
        ASSERT_EQ(shown.dialogs.messages.size(), 2u);
        EXPECT_EQ(shown.dialogs.messages[1].text, "Host \"127.0.0.1\" is not available");
        EXPECT_EQ(road.status, "before");
        ExpectNoPasswordShown(road.status);
    }
}

}  // namespace
