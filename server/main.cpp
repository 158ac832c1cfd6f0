// kivor-server: reads its command line and serves until it is told to stop.
#include <algorithm>
#include <charconv>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "server/HttpsServer.h"
#include "server/Store.h"

namespace {

using namespace kivor::server;

constexpr const char* kUsage = R"(Usage: kivor-server --db FILE --cert FILE --key FILE [--port N] [--bind ADDRESS]

Serves Kivor's rating and clan wars over HTTPS. Prints its URL once it listens; stops on SIGTERM or SIGINT.

  --db FILE        the SQLite database, made if it is missing, with its folder, which is kept
                   for the server's user alone; beside it FILE.key, the key that hides the
                   players' identities, made with the database
  --cert FILE      the certificate, in PEM form
  --key FILE       its private key, in PEM form
  --port N         8443 by default; 0 takes any free port
  --bind ADDRESS   127.0.0.1 by default; 0.0.0.0 serves other machines too
  --help           prints this text
)";

// Caught in main() ahead of other exceptions, to exit with 2 and point to --help.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string databaseFile;
    HttpsOptions https;
};

std::uint16_t parsePort(const std::string& text) {
    std::uint16_t port = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars itself refuses an empty text, a sign and anything above 65535, but stops quietly
    // at the first character that is no digit. Only a stop at the string's terminator means that
    // all of it was read: "80x" stops at the x and is refused.
    if (error != std::errc{} || *stop != '\0') throw UsageError("--port must be from 0 to 65535");
    return port;
}

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Steps i onto the value, so that the loop's own increment then passes to the next option:
        // for "--port 80" at 0, i becomes 1 here and 2 in the loop. Whatever follows is taken as
        // the value, even if it starts with dashes.
        const auto value = [&] {
            if (++i == arguments.size()) throw UsageError(name + " needs a value");
            return arguments[i];
        };
        if (name == "--db") {
            options.databaseFile = value();
        } else if (name == "--cert") {
            options.https.certificateFile = value();
        } else if (name == "--key") {
            options.https.keyFile = value();
        } else if (name == "--port") {
            options.https.port = parsePort(value());
        } else if (name == "--bind") {
            options.https.address = value();
        } else {
            throw UsageError("unknown option " + name);
        }
    }
    // An empty value counts as missing too; Store would take an empty database name for a database
    // in memory, which keeps nothing.
    if (options.databaseFile.empty() || options.https.certificateFile.empty() || options.https.keyFile.empty()) {
        throw UsageError("--db, --cert and --key are required");
    }
    return options;
}

void serve(const Options& options) {
    // Blocked before any thread starts, so that only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Otherwise writing to a connection that the other side has closed could end the whole
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    Store store(options.databaseFile);
    // Declared after the store, which it refers to, and so destroyed before it.
    const HttpsServer server(store, options.https);
    // endl flushes, so that a program reading this through a pipe gets the URL at once.
    std::cout << server.url() << std::endl;

    int received = 0;
    // A stop signal that came during start-up is still pending and ends this wait immediately.
    // Returning then runs the destructors, which stop the server.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Found anywhere, it wins over the other arguments, which are then not even checked.
    if (std::ranges::count(arguments, "--help") > 0) {
        std::cout << kUsage;
    } else {
        serve(parseOptions(arguments));
    }
    return 0;
} catch (const UsageError& error) {
    std::cerr << "kivor-server: " << error.what() << " (see --help)\n";
    return 2;
} catch (const std::exception& error) {
    std::cerr << "kivor-server: " << error.what() << '\n';
    return 1;
}
