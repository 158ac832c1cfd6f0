/*
 * Sends HTTP requests to one URL through a single curl handle, which lets curl reuse the
 * connection between calls. The constructor sets the options that last as long as the handle,
 * while send sets the verb, headers, body and destination anew and blocks until the transfer ends.
 */
#include "tests/support/ApiClient.h"

#include <curl/curl.h>

namespace kivor::test {
namespace {

// curl passes 1 as the second argument, so count is the number of bytes; returning a different
// number would abort the transfer.
std::size_t appendTo(char* bytes, std::size_t, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, count);
    return count;
}

}  // namespace

std::string formBody(const FormFields& fields) {
    const std::string delimiter = "--" + kFormType.substr(kFormType.find('=') + 1);
    std::string body;
    for (const auto& [name, value] : fields) {
        body.append(delimiter).append("\r\nContent-Disposition: form-data; name=\"").append(name);
        body.append("\"\r\n\r\n").append(value).append("\r\n");
    }
    return body + delimiter + "--";
}

ApiClient::ApiClient(const std::string& url, const std::string& certificate, const std::string& from)
    : curl_(curl_easy_init(), curl_easy_cleanup) {
    // With the host! prefix curl takes the value as an address or host name and does not try it as
    // an interface name.
    if (!from.empty()) curl_easy_setopt(curl_.get(), CURLOPT_INTERFACE, ("host!" + from).c_str());
    curl_easy_setopt(curl_.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl_.get(), CURLOPT_CAINFO, certificate.c_str());
    curl_easy_setopt(curl_.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl_.get(), CURLOPT_WRITEFUNCTION, appendTo);
}

HttpReply ApiClient::send(const std::string& verb, const std::string& contentType, const std::string& body,
                          const std::vector<std::string>& extraHeaders) {
    HttpReply reply;
    curl_slist* headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
    for (const std::string& header : extraHeaders) headers = curl_slist_append(headers, header.c_str());
    curl_easy_setopt(curl_.get(), CURLOPT_CUSTOMREQUEST, verb.c_str());
    curl_easy_setopt(curl_.get(), CURLOPT_HTTPHEADER, headers);
    // curl does not copy these bytes, so body has to live until the transfer is over. The explicit
    // size lets it contain zero bytes.
    curl_easy_setopt(curl_.get(), CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl_.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &reply.body);
    const CURLcode outcome = curl_easy_perform(curl_.get());
    curl_slist_free_all(headers);
    // A partly received body is dropped here, so status 0 comes with the error text alone.
    if (outcome != CURLE_OK) return {0, curl_easy_strerror(outcome)};
    curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &reply.status);
    return reply;
}

}  // namespace kivor::test
