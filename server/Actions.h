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

// A rating page is the largest answer: ten snapshots, each written as a JSON string, which at most doubles it (a
// snapshot is valid JSON, so it holds no raw control character to be written as \u00XX). The frame of a row holds the
// longest number that a respect is written as.
constexpr std::size_t kRowFrame = 64;
constexpr std::size_t kLargestPage = kPageRows * (2 * kLargestSnapshot + kRowFrame) + kRowFrame;
// The game waits 5 s for an answer; a page goes whole over a link of 1 Mbit/s in the first four of them, which leaves
// a second for the handshake and the round trips.
constexpr std::size_t kSlowLinkBytesPerSecond = 1'000'000 / 8;
constexpr std::size_t kSecondsToSendAPage = 4;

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
