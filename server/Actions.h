// The six actions of the game's protocol: a posted form in, a status and a JSON text out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "server/Store.h"

namespace kivor::server {

// A request's body is refused above this size.
constexpr std::size_t kLargestBody = std::size_t{128} * 1024;
// The game refuses any longer answer.
constexpr std::size_t kLargestAnswer = std::size_t{4} * 1024 * 1024;

enum class Status : unsigned {
    Ok = 200,
    BadRequest = 400,
    NotFound = 404,
    MethodNotAllowed = 405,
    LengthRequired = 411,
    TooLarge = 413,
    StorageFault = 500,
};

struct Answer {
    Status status;
    std::string json;
};

Answer refusal(Status status, std::string_view reason);

// Runs the action that the form's field "method" names. An answer other than Ok has changed nothing.
Answer answerForm(Store& store, std::string_view contentType, std::string_view body);

}  // namespace kivor::server
