#pragma once
// A real FTP server for the upload tests: Debian's pyftpdlib on 127.0.0.1 and
// a free port, one user with a password and a writable home folder. Started
// by the constructor (which waits until it accepts connections) and stopped
// by the destructor.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>

namespace testutil {

// A port on 127.0.0.1 that nothing listens on right now.
inline int FreeLocalPort() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

inline bool Accepts(int port) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

// The server that offers TLS (AUTH TLS) with a certificate of its own
// making, which nobody trusts.
inline constexpr const char* kTlsServerScript = R"(import sys
from OpenSSL import crypto
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_FTPHandler
from pyftpdlib.servers import FTPServer
port, home, user, password, cert = sys.argv[1:6]
key = crypto.PKey()
key.generate_key(crypto.TYPE_RSA, 2048)
c = crypto.X509()
c.get_subject().CN = "127.0.0.1"
c.set_serial_number(1)
c.gmtime_adj_notBefore(0)
c.gmtime_adj_notAfter(86400)
c.set_issuer(c.get_subject())
c.set_pubkey(key)
c.sign(key, "sha256")
with open(cert, "wb") as f:
    f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, c) + crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, home, perm="elradfmwMT")
TLS_FTPHandler.certfile = cert
TLS_FTPHandler.authorizer = authorizer
FTPServer(("127.0.0.1", int(port)), TLS_FTPHandler).serve_forever()
)";

// The server without TLS whose user may write files but not delete them.
inline constexpr const char* kNoDeleteServerScript = R"(import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
port, home, user, password = sys.argv[1:5]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, home, perm="elrawMT")
FTPHandler.authorizer = authorizer
FTPServer(("127.0.0.1", int(port)), FTPHandler).serve_forever()
)";

// The server without TLS that takes a file at 20 kB a second, so that a
// transfer lasts long enough for the user to cancel it.
inline constexpr const char* kSlowServerScript = R"(import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
port, home, user, password = sys.argv[1:5]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, home, perm="elradfmwMT")
ThrottledDTPHandler.read_limit = 20000
FTPHandler.authorizer = authorizer
FTPHandler.dtp_handler = ThrottledDTPHandler
FTPServer(("127.0.0.1", int(port)), FTPHandler).serve_forever()
)";

class FtpTestServer {
public:
    enum class Tls { NotOffered, OfferedWithUntrustedCertificate, NotOfferedAndNoDelete, NotOfferedAndSlow };

    FtpTestServer(const std::filesystem::path& home, const std::string& user, const std::string& password,
                  Tls tls = Tls::NotOffered)
        : port_(FreeLocalPort()), log_(home.parent_path() / "ftp-server.log") {
        std::filesystem::create_directories(home);
        // Everything the child needs is made before the fork: between fork
        // and exec it may only make system calls.
        const std::string log = log_.string();
        const std::string port = std::to_string(port_), dir = home.string();
        const std::string script = (home.parent_path() / "ftp-tls-server.py").string();
        const std::string cert = (home.parent_path() / "ftp-tls-server.pem").string();
        if (tls == Tls::OfferedWithUntrustedCertificate) std::ofstream(script) << kTlsServerScript;
        if (tls == Tls::NotOfferedAndNoDelete) std::ofstream(script) << kNoDeleteServerScript;
        if (tls == Tls::NotOfferedAndSlow) std::ofstream(script) << kSlowServerScript;
        pid_ = ::fork();
        if (pid_ == 0) {
            int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0) {
                ::dup2(fd, 1);
                ::dup2(fd, 2);
            }
            if (tls == Tls::OfferedWithUntrustedCertificate)
                ::execl("/usr/bin/python3", "python3", script.c_str(), port.c_str(), dir.c_str(), user.c_str(),
                        password.c_str(), cert.c_str(), static_cast<char*>(nullptr));
            else if (tls == Tls::NotOfferedAndNoDelete || tls == Tls::NotOfferedAndSlow)
                ::execl("/usr/bin/python3", "python3", script.c_str(), port.c_str(), dir.c_str(), user.c_str(),
                        password.c_str(), static_cast<char*>(nullptr));
            else
                ::execl("/usr/bin/python3", "python3", "-m", "pyftpdlib", "-i", "127.0.0.1", "-p", port.c_str(), "-d",
                        dir.c_str(), "-w", "-u", user.c_str(), "-P", password.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 100 && !Accepts(port_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!Accepts(port_)) {
            Stop();
            throw std::runtime_error("the FTP test server did not start");
        }
    }
    ~FtpTestServer() { Stop(); }
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;
    int port() const { return port_; }
    // What the server wrote about its sessions so far.
    std::string Log() const {
        std::ifstream in(log_);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    void Stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
    int port_;
    std::filesystem::path log_;
    pid_t pid_ = -1;
};

}  // namespace testutil
