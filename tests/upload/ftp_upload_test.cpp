#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "platform/dialogs.h"
#include "platform/ftp_upload.h"
#include "test_util.h"
#include "upload/ftp_test_server.h"

using namespace ostrevik;
namespace fs = std::filesystem;

namespace {

// The servers are started with this pair, so a login succeeds unless a test passes another
// password to Server().
const char* kUser = "workshop";
const char* kPassword = "Pw-7x!Secret";

// Bytes of every kind a report may hold: CR LF, a lone CR, 8-bit letters,
// the end-of-file byte and a NUL.
std::string ReportBytes(int n) {
    // The literal is split after \xb0 because a hexadecimal escape takes in every hex digit that
    // follows, and C is one. The r after \xe6 is not, so no split is needed there.
    std::string s = "Fullsweep " + std::to_string(n) + "\r\nV\xe6rdi: 12,5 \xb0" "C\r\nlone\rCR\x1a after\n";
    // The NUL is added as a string of length 1: within a literal it would end the text, as the
    // conversion from a C string stops at the first NUL.
    s += std::string(1, '\0') + "end";
    return s;
}

// A server is a local of its test, so it is stopped before the fixture goes and dir removes the
// folders it serves.
class FtpUpload : public ::testing::Test {
protected:
    testutil::TempDir dir;
    // Only a path so far: FtpTestServer creates the folder. The server's log and script and the
    // local files lie beside it in dir, outside of what the server offers.
    fs::path home = dir / "home";
    ScopedScriptedDialogs shown;

    // The short timeouts bound how long a failing connection can hold up the test run.
    FtpServer Server(int port, const std::string& password = kPassword) {
        FtpServer s;
        s.host = "127.0.0.1";
        s.port = port;
        s.userName = kUser;
        s.password = password;
        s.connectTimeout = 5;
        s.stallTimeout = 5;
        return s;
    }
    // Looks at the messages recorded so far, so it has to run after the upload and before the next
    // Reset.
    void ExpectNoPasswordShown() {
        for (const std::string& text : shown.dialogs.Texts()) EXPECT_EQ(text.find(kPassword), std::string::npos) << text;
    }
};

TEST_F(FtpUpload, FileArrivesByteIdenticalUnderItsRemoteNameWithProgress) {
    testutil::FtpTestServer server(home, kUser, kPassword);
    fs::create_directories(home / "oo");
    const fs::path local = dir.Write("Log-X.txt", ReportBytes(1));
    // A file size is never -1, so the checks below fail if the progress callback was not called at
    // all.
    int64_t lastSent = -1, total = -1;
    const bool ok = FtpUploadFile(Server(server.port()), local.string(), "oo/Log-X.txt", [&](int64_t sent, int64_t all) {
        lastSent = sent;
        total = all;
        // True lets the transfer go on; the cancel tests below return false to stop it.
        return true;
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(shown.dialogs.messages.empty());
    EXPECT_EQ(testutil::ReadBytes(home / "oo" / "Log-X.txt"), ReportBytes(1));
    EXPECT_EQ(total, static_cast<int64_t>(ReportBytes(1).size()));
    EXPECT_EQ(lastSent, total);
}

TEST_F(FtpUpload, NameWithBlanksAndSignsArrivesUnderThatName) {
    testutil::FtpTestServer server(home, kUser, kPassword);
    fs::create_directories(home / "oo");
    // In an address # begins the fragment and % an escape, so this name arrives whole only if both
    // are escaped on the way.
    const fs::path local = dir.Write("Scan 2 #a%b.txt", ReportBytes(2));
    EXPECT_TRUE(FtpUploadFile(Server(server.port()), local.string(), "oo/Scan 2 #a%b.txt"));
    EXPECT_EQ(testutil::ReadBytes(home / "oo" / "Scan 2 #a%b.txt"), ReportBytes(2));
}

TEST_F(FtpUpload, RefusedLoginSaysTheHostIsNotAvailable) {
    testutil::FtpTestServer server(home, kUser, kPassword);
    const fs::path local = dir.Write("Log-X.txt", ReportBytes(1));
    // The server is up and only the password is wrong, yet the user reads the same text as for a
    // closed port.
    EXPECT_FALSE(FtpUploadFile(Server(server.port(), "wrong-password"), local.string(), "oo/Log-X.txt"));
    ASSERT_EQ(shown.dialogs.Texts(), std::vector<std::string>{"Host \"127.0.0.1\" is not available"});
    EXPECT_FALSE(fs::exists(home / "oo" / "Log-X.txt"));
}

TEST_F(FtpUpload, ClosedPortSaysTheHostIsNotAvailableAtOnce) {
    // The port's socket is closed again before this returns, so nothing listens there and the
    // connection is refused instead of timing out.
    const int port = testutil::FreeLocalPort();
    const fs::path local = dir.Write("Log-X.txt", ReportBytes(1));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(FtpUploadFile(Server(port), local.string(), "oo/Log-X.txt"));
    // The limit equals the connect timeout set in Server(), so a pass shows that the refusal ended
    // the attempt and not the timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(shown.dialogs.Texts(), std::vector<std::string>{"Host \"127.0.0.1\" is not available"});
}

TEST_F(FtpUpload, ServerThatNeverAnswersIsGivenUpAfterTheConnectTimeout) {
    // A port that takes the connection and then says nothing at all.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose one. getsockname below writes the chosen port into a, and only
    // then can it be passed to Server().
    a.sin_port = 0;
    socklen_t len = sizeof a;
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // Nothing calls accept(): the system completes connections for the queue by itself, so the
    // client is connected and waits for a greeting that does not come.
    ASSERT_EQ(::listen(silent, 4), 0);
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&a), &len);
    const fs::path local = dir.Write("Log-X.txt", ReportBytes(1));
    FtpServer server = Server(ntohs(a.sin_port));
    server.connectTimeout = 2;
    server.stallTimeout = 2;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(FtpUploadFile(server, local.string(), "oo/Log-X.txt"));
    // Even both timeouts one after the other take 2 + 2 = 4 seconds, which leaves 2 to spare.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
    EXPECT_EQ(shown.dialogs.Texts(), std::vector<std::string>{"Host \"127.0.0.1\" is not available"});
    ::close(silent);
}

TEST_F(FtpUpload, RefusedNameSaysWhatFailedWithTheLibrarysErrorAndNoPassword) {
    testutil::FtpTestServer server(home, kUser, kPassword);
    // A folder of that name: the server cannot store the file there.
    fs::create_directories(home / "oo" / "Log-X.txt");
    const fs::path local = dir.Write("Log-X.txt", ReportBytes(1));
    // The last argument is the name the message shows instead of the path of the file that is
    // really sent.
    EXPECT_FALSE(FtpUploadFile(Server(server.port()), local.string(), "oo/Log-X.txt", {}, "/reports/Log-X.txt"));
    ASSERT_EQ(shown.dialogs.messages.size(), 1u);
    const std::string& text = shown.dialogs.messages[0].text;
    // A search backwards from position 0 can match only at the start, so this tests how the text
    // begins. The check after it asks for some error text behind that, without fixing its wording.
    EXPECT_EQ(text.rfind("Failed to copy: /reports/Log-X.txt\nto: oo/Log-X.txt\nError: ", 0), 0u) << text;
    EXPECT_GT(text.size(), std::string("Failed to copy: /reports/Log-X.txt\nto: oo/Log-X.txt\nError: ").size());
    ExpectNoPasswordShown();
}

TEST_F(FtpUpload, MissingFolderOnTheServerIsAFailedCopy) {
    testutil::FtpTestServer server(home, kUser, kPassword);
    // oo is not created in home here: the upload has to fail rather than make the folder.
    const fs::path local = dir.Write("Log-X.txt", ReportBytes(1));
    EXPECT_FALSE(FtpUploadFile(Server(server.port()), local.string(), "oo/Log-X.txt"));
    ASSERT_EQ(shown.dialogs.messages.size(), 1u);
    EXPECT_EQ(shown.dialogs.messages[0].text.rfind("Failed to copy: ", 0), 0u);
}

TEST_F(FtpUpload, CancelledTransferIsAFailedOneAndLeavesNoFileOnTheServer) {
    testutil::FtpTestServer server(home, kUser, kPassword);
    fs::create_directories(home / "oo");
    const size_t size = 8 * 1024 * 1024;  // many chunks: the cancel comes long before the end
    const fs::path local = dir.Write("Big Report.txt", std::string(size, 'x'));
    // Twice: a second cancelled send of the same report is cleaned up too.
    for (int round = 0; round < 2; ++round) {
        // Without this the second round would count the first round's message too and find two
        // instead of one.
        shown.dialogs.Reset();
        EXPECT_FALSE(FtpUploadFile(Server(server.port()), local.string(), "oo/Big Report.txt",
                                   [&](int64_t sent, int64_t) { return sent < 1024 * 1024; }));
        ASSERT_EQ(shown.dialogs.messages.size(), 1u);
        EXPECT_EQ(shown.dialogs.messages[0].text.rfind("Failed to copy: ", 0), 0u);
        EXPECT_EQ(shown.dialogs.messages[0].text.find("could not be removed"), std::string::npos);
        EXPECT_FALSE(fs::exists(home / "oo" / "Big Report.txt")) << "the part that arrived stays on the server";
    }
}

TEST_F(FtpUpload, APartialFileTheServerKeepsIsNamedInTheMessage) {
    // The user of this server may write but not delete, so the removal after the cancel is
    // refused.
    testutil::FtpTestServer server(home, kUser, kPassword, testutil::FtpTestServer::Tls::NotOfferedAndNoDelete);
    fs::create_directories(home / "oo");
    const size_t size = 8 * 1024 * 1024;
    const fs::path local = dir.Write("Big.txt", std::string(size, 'x'));
    EXPECT_FALSE(FtpUploadFile(Server(server.port()), local.string(), "oo/Big.txt",
                               [&](int64_t sent, int64_t) { return sent < 1024 * 1024; }));
    ASSERT_EQ(shown.dialogs.messages.size(), 1u);
    const std::string& text = shown.dialogs.messages[0].text;
    EXPECT_EQ(text.rfind("Failed to copy: ", 0), 0u);
    EXPECT_NE(text.find("\nThe incomplete file oo/Big.txt could not be removed from the server."), std::string::npos)
        << text;
    // Fewer than the 8 MiB arrived, so the file named in the message is indeed incomplete.
    EXPECT_LT(testutil::ReadBytes(home / "oo" / "Big.txt").size(), size);
    ExpectNoPasswordShown();
}

TEST_F(FtpUpload, CancelBeforeTheLoginIsAFailedCopyToo) {
    testutil::FtpTestServer server(home, kUser, kPassword);
    const fs::path local = dir.Write("Log-X.txt", ReportBytes(1));
    // Refuses at the first call, whatever the numbers. The user still gets one message, about the
    // copy and not about the host.
    EXPECT_FALSE(FtpUploadFile(Server(server.port()), local.string(), "oo/Log-X.txt", [](int64_t, int64_t) { return false; }));
    ASSERT_EQ(shown.dialogs.messages.size(), 1u);
    EXPECT_EQ(shown.dialogs.messages[0].text.rfind("Failed to copy: ", 0), 0u);
}

TEST_F(FtpUpload, UnreadableLocalFileIsAFailedCopy) {
    testutil::FtpTestServer server(home, kUser, kPassword);
    EXPECT_FALSE(FtpUploadFile(Server(server.port()), (dir / "gone.txt").string(), "oo/gone.txt"));
    ASSERT_EQ(shown.dialogs.messages.size(), 1u);
    EXPECT_EQ(shown.dialogs.messages[0].text.rfind("Failed to copy: ", 0), 0u);
}

TEST_F(FtpUpload, OfferedTlsIsUsedAndAnUntrustedServerGetsNeitherPasswordNorFile) {
    testutil::FtpTestServer server(home, kUser, kPassword,
                                   testutil::FtpTestServer::Tls::OfferedWithUntrustedCertificate);
    fs::create_directories(home / "oo");
    const fs::path local = dir.Write("Log-X.txt", ReportBytes(1));
    EXPECT_FALSE(FtpUploadFile(Server(server.port()), local.string(), "oo/Log-X.txt"));
    EXPECT_EQ(shown.dialogs.Texts(), std::vector<std::string>{"Host \"127.0.0.1\" is not available"});
    ExpectNoPasswordShown();
    // The session went into TLS and ended there: no login in clear after a
    // failed handshake, and nothing arrived.
    const std::string log = server.Log();
    // The server's log has to tell how far the session got, as the user's message is the same for
    // a refused login and a closed port.
    EXPECT_NE(log.find("SSL handshake failed"), std::string::npos) << log;
    EXPECT_EQ(log.find("logged in"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(home / "oo" / "Log-X.txt"));
}

TEST_F(FtpUpload, ModuleThatCannotBeLoadedSaysSoAndTheNextUploadLoadsItAgain) {
    testutil::FtpTestServer server(home, kUser, kPassword);
    fs::create_directories(home / "oo");
    const fs::path local = dir.Write("Log-X.txt", ReportBytes(1));
    struct Case {
        const char* what;
        fs::path module;
    } cases[] = {
        {"missing", dir / "nowhere" / "libostrevik_ftp.so"},
        {"not a library", dir.Write("libostrevik_ftp.so", "Fullsweep\r\n")},
        {"empty", dir.Write("empty.so", "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.dialogs.Reset();
        UseFtpModule(c.module.string());
        EXPECT_FALSE(FtpUploadFile(Server(server.port()), local.string(), "oo/Log-X.txt"));
        EXPECT_EQ(shown.dialogs.Texts(), std::vector<std::string>{"Unable to get access to WinInet.Dll"});
        EXPECT_FALSE(fs::exists(home / "oo" / "Log-X.txt"));
    }
    shown.dialogs.Reset();
    // The module set in the loop stays in force from call to call, so it has to be set back for
    // the upload below and for tests that run later in this process. That upload also shows that
    // three failed loads do not block a good one.
    UseFtpModule("");
    EXPECT_TRUE(FtpUploadFile(Server(server.port()), local.string(), "oo/Log-X.txt"));
    EXPECT_TRUE(shown.dialogs.messages.empty());
    EXPECT_EQ(testutil::ReadBytes(home / "oo" / "Log-X.txt"), ReportBytes(1));
}

// The program starts without libcurl and its libraries: the first upload
// brings them. Run in a fresh process, as no upload has happened there yet.
TEST(FtpModule, LibcurlIsLoadedByTheFirstUploadNotBefore) {
    // In this style the child runs the test program anew instead of only being forked, so a
    // libcurl that earlier tests loaded is not mapped there already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each check adds its own power of two, so the exit code tells which ones failed: 6 means that
    // the send failed (2) and libcurl was still not loaded (4). The inner block has to close
    // before std::exit, which does not destroy locals: otherwise the server would keep running and
    // the folder would stay.
    EXPECT_EXIT(
        {
            int failures = 0;
            {
                testutil::TempDir dir;
                testutil::FtpTestServer server(dir / "home", kUser, kPassword);
                const fs::path local = dir.Write("Log-X.txt", ReportBytes(1));
                if (testutil::LibraryLoaded("/libcurl")) failures += 1;
                FtpServer s;
                s.host = "127.0.0.1";
                s.port = server.port();
                s.userName = kUser;
                s.password = kPassword;
                if (!FtpSend(s, local.string(), "Log-X.txt").empty()) failures += 2;
                if (!testutil::LibraryLoaded("/libcurl")) failures += 4;
                if (testutil::ReadBytes(dir / "home" / "Log-X.txt") != ReportBytes(1)) failures += 8;
            }
            std::exit(failures);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FtpText, AddressEscapesEveryNameAndCarriesNoCredentials) {
    EXPECT_EQ(FtpAddress("127.0.0.1", 2121, "oo/Log-X.txt"), "ftp://127.0.0.1:2121/oo/Log-X.txt");
    // Blank, # and % become their byte values 20, 23 and 25 in hex, while the slash between the
    // folders stays.
    EXPECT_EQ(FtpAddress("ftp.example", 21, "oo/a b#1%.txt"), "ftp://ftp.example:21/oo/a%20b%231%25.txt");
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    EXPECT_EQ(FtpAddress("::1", 21, "oo/x"), "ftp://[::1]:21/oo/x");
    // The byte E6 is escaped as it is, not turned into UTF-8 first. The signs ~ _ . - stay, + and
    // & do not.
    EXPECT_EQ(FtpAddress("h", 21, "oo/V\xe6rdi~_.-+&"), "ftp://h:21/oo/V%E6rdi~_.-%2B%26");
}

TEST(FtpText, SecretIsMasked) {
    // Each occurrence is replaced, and by three asterisks, so the two letters of pw do not show
    // their number.
    EXPECT_EQ(MaskSecret("530 pw pw", "pw"), "530 *** ***");
    EXPECT_EQ(MaskSecret("nothing", ""), "nothing");
}

}  // namespace
