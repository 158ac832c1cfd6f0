// A blocking client of the game server that keeps its connection, for tests and benchmarks.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kivor::test {

using FormFields = std::vector<std::pair<std::string, std::string>>;

inline const std::string kFormType = "multipart/form-data; boundary=qwertyuiopasdfghjklzxcvbnmqwerty";

// The body that goes with kFormType, laid out as the game sends it.
std::string formBody(const FormFields& fields);

struct HttpReply {
    long status = 0;  // 0 if no answer came; the body then says why.
    std::string body;
};

class ApiClient {
public:
    // `from` is the local address to connect from, such as another loopback address; empty for any.
    ApiClient(const std::string& url, const std::string& certificate, const std::string& from = "");

    HttpReply post(const FormFields& fields) { return send("POST", kFormType, formBody(fields)); }
    // `extraHeaders` are whole header lines, such as "Expect: 100-continue" for a client that waits for the go-ahead.
    HttpReply send(const std::string& verb, const std::string& contentType, const std::string& body,
                   const std::vector<std::string>& extraHeaders = {});

private:
    std::unique_ptr<void, void (*)(void*)> curl_;
};

}  // namespace kivor::test
