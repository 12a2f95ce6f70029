#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace cf::Zl {

// How an opened advert ended, as the ad manager reports it to the request's callback.
enum class ADResult : std::int32_t {
    NotReady = -1,  // there was no advert to show
    Success = 0,    // shown to its end
    Failed = 1,     // opened but broke off, or was closed before its end
};

// Extra data of an advert outcome. The game ignores it; it names the advert for logs.
struct ADParam {
    std::string Name;
};

// Receives the outcome of one advert request, exactly once, on the main thread and never inside
// the call that made the request.
using AdCallback = std::function<void(ADResult, const ADParam&)>;

// A rectangle of the screen in which a native advert is shown, in screen pixels, origin top left.
struct ScreenRect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

const char* ToString(ADResult result);

}  // namespace cf::Zl
