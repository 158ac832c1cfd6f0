/*
 * Sends form posts over HTTPS with libcurl, without blocking, and hands each outcome to a
 * callback. Posting only queues a transfer; poll() has to be called again and again to move the
 * transfers on, and it is there that callbacks run. Each transfer owns its libcurl handle, headers
 * and body, and gathers the answer as libcurl delivers it. When one is done, its head, status and
 * error code are judged together into one result. A transfer whose owner has ended is dropped
 * without a call.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <list>
#include <string_view>

namespace platform {
namespace {

// Covers the whole transfer, from name lookup to the last byte.
constexpr long kTimeLimitMs = 5000;
// 4 MiB, the limit for the body of one answer.
constexpr size_t kLargestAnswer = 4 << 20;

// The line in lower case, as the names of header fields are compared.
std::string lowered(std::string_view line) {
    std::string lower(line);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// One post under way. libcurl holds its address for the receiving functions, so it must not move
// or be copied; a list keeps it in place.
class Transfer {
public:
    Transfer(CURLM* multi, const FormPost& form, const std::string& trusted, Lease lease, Http::Callback callback)
        : lease(std::move(lease)), callback(std::move(callback)), multi_(multi), body_(form.body()) {
        headers_ =
            curl_slist_append(headers_, ("Content-Type: multipart/form-data; boundary=" + form.boundary).c_str());
        // An empty Expect header stops libcurl from asking for leave to send a larger body and
        // waiting for the reply.
        headers_ = curl_slist_append(headers_, "Expect:");
        for (const std::string& header : form.headers) headers_ = curl_slist_append(headers_, header.c_str());
        curl_easy_setopt(easy_, CURLOPT_URL, form.url.c_str());
        // Any other scheme fails with CURLE_UNSUPPORTED_PROTOCOL, which result() reports as a
        // security failure.
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "https");
        // Requests to the machine itself go direct, even where a proxy is set up.
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        if (!trusted.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, trusted.c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        // libcurl keeps only the pointer, so `body_` must stay unchanged until the transfer ends.
        // The explicit size lets the body contain zero bytes.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.data());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body_.size()));
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, kTimeLimitMs);
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name lookup that hangs
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Transfer::receiveHead);
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
        curl_multi_add_handle(multi_, easy_);
    }
    Transfer(const Transfer&) = delete;
    // The handle leaves the multi handle before it is cleaned up, and the headers go last, because
    // the handle refers to them.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    bool is(const CURL* easy) const { return easy == easy_; }

    // Errors of libcurl come first, then the shape of the head, then the status, so a cut-off
    // answer fails even with status 200. It moves the answer out, so it can be called only once.
    HttpResult result(CURLcode code) {
        using Kind = HttpResult::Kind;
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE ||
            code == CURLE_UNSUPPORTED_PROTOCOL)
            return {Kind::SecurityFailure, curl_easy_strerror(code)};
        // This is the error that libcurl gives when receive() refuses bytes.
        if (code == CURLE_WRITE_ERROR) return {Kind::ConnectionFailure, "The answer is too long"};
        if (code != CURLE_OK) return {Kind::ConnectionFailure, curl_easy_strerror(code)};
        long version = 0;
        curl_easy_getinfo(easy_, CURLINFO_HTTP_VERSION, &version);
        if (!head_.isWhole(version >= CURL_HTTP_VERSION_2_0))
            return {Kind::ConnectionFailure, "The answer is not whole"};
        // Integer division keeps the class of the status: 204 gives 2 and passes, 404 gives 4 and
        // fails.
        if (status / 100 != 2) return {Kind::ConnectionFailure, "HTTP status " + std::to_string(status)};
        return {Kind::Answer, std::move(answer_)};
    }

    Lease lease;
    Http::Callback callback;

private:
    // libcurl takes a head that the connection's end cut short, and the first or last of several lengths. An answer
    // counts only if its head came to its end and gave one way to know where the body ends, unless the protocol frames
    // the body itself (from HTTP/2 on); libcurl then holds the body to it.
    struct Head {
        bool isEnded = false, isChunked = false;
        int lengths = 0;

        bool isWhole(bool isFramed) const {
            if (!isEnded || lengths > 1) return false;
            // Over HTTP/1.1, one length or chunked coding alone is whole; neither of them, or
            // both, is not.
            return isFramed || (isChunked ? lengths == 0 : lengths == 1);
        }
    };

    // libcurl calls this once for each header line, with its line ending but without a closing
    // zero, so the count sets its end.
    static size_t receiveHead(const char* bytes, size_t /*one*/, size_t count, void* self) {
        Head& head = static_cast<Transfer*>(self)->head_;
        const std::string line = lowered({bytes, count});
        // Starting afresh keeps the blank line and lengths of an interim answer, such as a 100,
        // from counting for the final one.
        if (line.starts_with("http/")) head = {};  // a new answer, after an interim one
        if (line == "\r\n" || line == "\n") head.isEnded = true;
        if (line.starts_with("content-length:")) ++head.lengths;
        if (line.starts_with("transfer-encoding:") && line.find("chunked") != std::string::npos) head.isChunked = true;
        return count;
    }

    static size_t receive(const char* bytes, size_t /*one*/, size_t count, void* self) {
        std::string& answer = static_cast<Transfer*>(self)->answer_;
        // Returning fewer bytes than were given makes libcurl end the transfer with
        // CURLE_WRITE_ERROR.
        if (answer.size() + count > kLargestAnswer) return 0;
        answer.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::string body_, answer_;
    Head head_;
};

// Drives all transfers through one multi handle, on the thread that calls poll().
class Curl : public Http {
public:
    explicit Curl(std::string trusted) : trusted_(std::move(trusted)) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~Curl() override {
        // The transfers must go first, since their destructors still use the multi handle; left to
        // the member's own destruction, they would run after its cleanup.
        transfers_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void post(const Owner& owner, const FormPost& form, Callback callback) override {
        transfers_.emplace_back(multi_, form, trusted_, owner.lease(), std::move(callback));
    }

    void poll() override {
        // Destroying a transfer also breaks off its connection, so a post ends with its owner.
        transfers_.remove_if([](const Transfer& transfer) { return !transfer.lease; });
        if (transfers_.empty()) return;
        int count = 0;
        // Does what can be done at once and returns, without waiting for the network.
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count))
            if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
    }

private:
    void finish(const CURL* easy, CURLcode code) {
        for (auto transfer = transfers_.begin(); transfer != transfers_.end(); ++transfer) {
            if (!transfer->is(easy)) continue;
            // The lease is checked again because an earlier callback in the same poll may have
            // ended this owner. The transfer is erased only after its callback, which may itself
            // post: adding to a list leaves the iterator valid.
            if (transfer->lease) transfer->callback(transfer->result(code));
            transfers_.erase(transfer);
            return;
        }
    }

    std::string trusted_;
    CURLM* multi_;
    std::list<Transfer> transfers_;
};

}  // namespace

// Writes the fields as multipart/form-data, each opened by a boundary line and divided from its
// value by an empty line. The two dashes after the last boundary close the form; without fields,
// only that closing line is sent.
std::string FormPost::body() const {
    std::string text;
    for (const auto& [name, value] : fields) {
        text.append("--").append(boundary).append("\r\nContent-Disposition: form-data; name=\"").append(name);
        text.append("\"\r\n\r\n").append(value).append("\r\n");
    }
    return text + "--" + boundary + "--";
}

std::unique_ptr<Http> openHttps(const std::string& trustedCertificate) {
    return std::make_unique<Curl>(trustedCertificate);
}

}  // namespace platform
