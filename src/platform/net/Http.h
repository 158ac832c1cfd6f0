// Posts forms over HTTPS without ever blocking the loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Owner.h"

namespace platform {

struct FormPost {
    // The multipart/form-data text. It ends with the closing delimiter, without a line break.
    std::string body() const;

    std::string url, boundary;
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::string> headers;
};

struct HttpResult {
    enum class Kind { Answer, ConnectionFailure, SecurityFailure };

    Kind kind = Kind::Answer;
    std::string text;  // the answer's body, or what went wrong
};

class Http {
public:
    using Callback = std::function<void(const HttpResult&)>;

    virtual ~Http() = default;
    // The callback comes from a later `poll`. The request is cancelled when its owner ends.
    virtual void post(const Owner& owner, const FormPost& form, Callback callback) = 0;
    virtual void poll() = 0;
};

// The certificate is always verified: against that file if one is named, else against the system's. A request fails
// after five seconds, on a status outside 2xx, on an answer over 4 MiB, and on one that is not whole: a head cut short,
// or one that states no length of its body, or more than one.
std::unique_ptr<Http> openHttps(const std::string& trustedCertificate);

}  // namespace platform
