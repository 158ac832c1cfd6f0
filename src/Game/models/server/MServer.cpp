/*
 * Posts an action and its fields as a form, and turns the result into one of two events.
 * `getAction` logs and sends; `finish` stores the text in `dispatch_source` before it dispatches,
 * so a listener finds it there and has to read it before the next outcome overwrites it.
 */
#include "Game/models/server/MServer.h"

#include "Game/utils/LMath.h"
#include "Game/utils/Log.h"
#include "platform/app/Runtime.h"
#include "platform/base/Numbers.h"

namespace game {
namespace {
constexpr size_t kBoundaryLength = 32;
constexpr int kLetters = 26;
}  // namespace

MServer::Pair::Pair(std::string key, double value) : key(std::move(key)), value(numberText(value)) {}

// The random boundary is made once and serves each request of this client.
MServer::MServer() : boundary_(kBoundaryLength, ' ') {
    for (char& letter : boundary_) letter = static_cast<char>(LMath::getRandom('a', kLetters));
}

void MServer::getAction(const std::string& action, const std::vector<Pair>& pairs) {
    request_.release();
    FormPost form{runtime().settings.server_url, boundary_, {{"method", action}}, {"Cache-Control: no-cache"}};
    Log::log("Action: " + action);
    for (const Pair& pair : pairs) {
        Log::log("Key: " + pair.key + " Value: " + pair.value);
        form.fields.emplace_back(pair.key, pair.value);
    }
    runtime().devices.http.post(request_, form, [this](const HttpResult& result) { finish(result); });
}

void MServer::finish(const HttpResult& result) {
    if (result.kind == HttpResult::Kind::Answer) {
        // An answer counts as complete whatever its text says; an error told inside it is left to
        // the listener.
        dispatch_source = result.text;
        return dispatchEvent(complete);
    }
    const bool wasRefused = result.kind == HttpResult::Kind::SecurityFailure;
    Log::log((wasRefused ? "Ошибка  безопасности: " : "Ошибка подключения: ") + result.text);
    dispatch_source = R"({"error":"-1"})";
    dispatchEvent(onError);
}

}  // namespace game
