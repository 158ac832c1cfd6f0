/*
 * Runs the server as a child process for the tests. The constructor has a helper program put a
 * certificate into the scratch folder, then starts the server on port 0 and takes its URL from the
 * first line it prints. A restart reads the port back from that URL. The destructor kills the
 * child before the folder member is removed.
 */
#include "tests/support/RealServer.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kivor::test {
namespace {

// The argument array is built before the fork and points into `command`, which the child has as
// its own copy until execv.
pid_t spawn(std::vector<std::string> command, int output = STDOUT_FILENO) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start " + command.front());
    if (child > 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no server behind.
    dup2(output, STDOUT_FILENO);
    execv(arguments.front(), arguments.data());
    _exit(EXIT_FAILURE);
}

bool succeeds(pid_t process) {
    int status = 0;
    return waitpid(process, &status, 0) == process && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

std::string readLine(int input) {
    std::string line;
    for (char c = 0; read(input, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kivor-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

RealServer::RealServer() {
    if (!succeeds(spawn({KIVOR_MAKE_CERTIFICATE, folder_.file(".")}))) throw std::runtime_error("no certificate");
    start("0");
}

RealServer::~RealServer() { kill(); }

bool RealServer::kill(int signal) {
    // The order matters: signalling process 0 would hit the test's own process group, and
    // `process_` is cleared so that a process already waited for is not signalled again.
    return process_ != 0 && ::kill(process_, signal) == 0 && succeeds(std::exchange(process_, 0));
}

void RealServer::restart() {
    kill();
    start(std::to_string(std::stoi(url_.substr(url_.rfind(':') + 1))));
}

void RealServer::start(const std::string& port) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    process_ =
        spawn({KIVOR_SERVER, "--db", database(), "--cert", certificate(), "--key", key(), "--port", port}, ends[1]);
    // With the parent's writing end still open, readLine would wait forever on a server that died
    // silently.
    close(ends[1]);
    url_ = readLine(ends[0]);
    close(ends[0]);
    if (url_.empty()) throw std::runtime_error("kivor-server did not start");
}

}  // namespace kivor::test
