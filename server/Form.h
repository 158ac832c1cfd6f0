// The text fields of a multipart/form-data body (RFC 7578), read strictly.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kivor::server {

// The request is at fault. The message never quotes the request, so it is safe to send back.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every member throws BadRequest for what is missing or malformed. The body must outlive the form.
class Form {
public:
    Form(std::string_view contentType, std::string_view body);

    std::string_view text(std::string_view name) const;
    double finiteNumber(std::string_view name) const;
    int integer(std::string_view name, int lowest, int highest) const;
    // The field's text, once it is known to hold one JSON object.
    std::string_view jsonObject(std::string_view name) const;

private:
    void addPart(std::string_view part);

    std::map<std::string_view, std::string_view> fields_;
};

}  // namespace kivor::server
