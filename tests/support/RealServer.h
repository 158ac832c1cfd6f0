// The real kivor-server as a child process, on a free loopback port, with a database and a certificate of its own.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace kivor::test {

// A new folder that is removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

class RealServer {
public:
    // Returns once the server listens; throws if it does not start.
    RealServer();
    ~RealServer();

    const std::string& url() const { return url_; }
    std::string certificate() const { return folder_.file("certificate.pem"); }
    std::string key() const { return folder_.file("key.pem"); }
    std::string database() const { return folder_.file("kivor.db"); }
    pid_t process() const { return process_; }

    // Signals the server and waits for its end. True if it exited with success.
    bool kill(int signal = SIGKILL);
    // Kills the server if it runs, and starts it again at the same URL with the same files.
    void restart();

private:
    void start(const std::string& port);

    ScratchFolder folder_;
    std::string url_;
    pid_t process_ = 0;
};

}  // namespace kivor::test
