/*
 * Sends a single HEAD request through a libcurl that is loaded at run time, and reports the status
 * and the "Date" header. HttpHead blocks its thread: it gets the function table from OpenCurl,
 * sets up a handle, performs the request with OnHeader writing into the result, and cleans up.
 * AsyncHttpHead runs that same function through std::async and keeps the future, whose validity
 * marks the object as busy.
 */
#include "engine/platform/HttpHead.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include <curl/curl.h>

#include "engine/platform/SharedLibrary.h"

namespace cf {

namespace {

// The part of libcurl a request uses. libcurl is opened on the first request, on the thread
// that sends it: it brings two dozen libraries of its own (TLS, Kerberos, LDAP, SSH), which a
// start-up would otherwise map and relocate before its first frame.
struct Curl {
    decltype(&curl_easy_init) EasyInit;
    decltype(&curl_easy_setopt) EasySetopt;
    decltype(&curl_easy_perform) EasyPerform;
    decltype(&curl_easy_getinfo) EasyGetinfo;
    decltype(&curl_easy_strerror) EasyStrerror;
    decltype(&curl_easy_cleanup) EasyCleanup;
};

// libcurl, opened and set up once (its global set-up is not safe to race), or null with the
// reason in `error`.
const Curl* OpenCurl(std::string& error) {
    // Static, so the function pointers taken from it remain usable after this call.
    static SharedLibrary library("libcurl.so.4");
    // The language lets one thread initialise a local static while others wait, which makes the
    // global set-up run once. A failure is kept too: later requests get the same answer without
    // another try.
    static const std::optional<Curl> curl = []() -> std::optional<Curl> {
        decltype(&curl_global_init) init = nullptr;
        Curl found{};
        const bool all = library.Take(init, "curl_global_init") && library.Take(found.EasyInit, "curl_easy_init") &&
                         library.Take(found.EasySetopt, "curl_easy_setopt") &&
                         library.Take(found.EasyPerform, "curl_easy_perform") &&
                         library.Take(found.EasyGetinfo, "curl_easy_getinfo") &&
                         library.Take(found.EasyStrerror, "curl_easy_strerror") &&
                         library.Take(found.EasyCleanup, "curl_easy_cleanup");
        if (!all) return std::nullopt;
        if (init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
        return found;
    }();
    // With no error from the library, its functions were all found, so it was the global set-up
    // that failed.
    if (!curl) error = "libcurl can't be used: " + (library.Error().empty() ? "its set-up failed" : library.Error());
    return curl ? &*curl : nullptr;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Header names ignore case. Only `a` is lowered, since DATE is already in lower case.
bool IsDateHeader(std::string_view name) {
    constexpr std::string_view DATE = "date";
    return name.size() == DATE.size() && std::equal(name.begin(), name.end(), DATE.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// Called by libcurl once per header line; keeps the last "Date".
std::size_t OnHeader(char* buffer, std::size_t size, std::size_t count, void* user) {
    // libcurl's buffer is not null-terminated, so the length has to come from the arguments.
    const std::size_t length = size * count;
    const std::string_view line(buffer, length);
    // Splitting at the first colon keeps those inside the value, as in a time of day. A line
    // without one, such as the status line, is skipped.
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos && IsDateHeader(Trim(line.substr(0, colon))))
        static_cast<HttpHeadResult*>(user)->DateHeader = std::string(Trim(line.substr(colon + 1)));
    // Returning anything but the full length would make libcurl abort the transfer.
    return length;
}

// Takes both the option and the literal prefix. The prefix ends in a colon, so a URL without an
// explicit port stays limited to https.
bool IsPlainLoopback(const std::string& url, const HttpHeadOptions& options) {
    return options.PlainHttpToLoopback && url.starts_with("http://127.0.0.1:");
}

}  // namespace

HttpHeadResult HttpHead(const std::string& url, const HttpHeadOptions& options) {
    HttpHeadResult result;
    const Curl* lib = OpenCurl(result.Error);
    if (!lib) return result;
    CURL* curl = lib->EasyInit();
    if (!curl) {
        result.Error = "libcurl could not start a request";
        return result;
    }
    // The lower bound matters because libcurl reads a total time-out of 0 as no limit. 3.0 gives
    // 3000 ms, 0 gives 50 ms and 100 gives 60000 ms.
    const long timeoutMs = static_cast<long>(std::clamp(options.TimeoutSeconds, 0.05, 60.0) * 1000.0);
    lib->EasySetopt(curl, CURLOPT_URL, url.c_str());
    lib->EasySetopt(curl, CURLOPT_NOBODY, 1L);
    lib->EasySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    lib->EasySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib->EasySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    lib->EasySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    lib->EasySetopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals for its time-outs, which would not work well with requests
    // on several threads.
    lib->EasySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->EasySetopt(curl, CURLOPT_PROTOCOLS_STR, IsPlainLoopback(url, options) ? "http" : "https");
    lib->EasySetopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
    lib->EasySetopt(curl, CURLOPT_HEADERDATA, &result);
    const CURLcode code = lib->EasyPerform(curl);
    if (code == CURLE_OK) {
        // A 404 or 500 also lands here, as libcurl counts an HTTP error status as a completed
        // transfer by default.
        result.Ok = true;
        lib->EasyGetinfo(curl, CURLINFO_RESPONSE_CODE, &result.Status);
    } else {
        result.Error = lib->EasyStrerror(code);
        // The header may have arrived before the transfer failed, so it is dropped to keep a
        // failed result from carrying a date.
        result.DateHeader.reset();
    }
    lib->EasyCleanup(curl);
    return result;
}

bool AsyncHttpHead::Start(const std::string& url, const HttpHeadOptions& options) {
    // The future stays valid until TakeResult() collects it, so a finished but uncollected result
    // also refuses a new request.
    if (_pending.valid()) return false;
    // The URL and options are captured by value because the caller's may be gone before the thread
    // reads them.
    _pending = std::async(std::launch::async, [url, options] { return HttpHead(url, options); });
    return true;
}

std::optional<HttpHeadResult> AsyncHttpHead::TakeResult() {
    // Waiting for zero seconds only asks whether the result is there; get() then empties the
    // future, which frees the object for the next Start().
    if (!_pending.valid() || _pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    return _pending.get();
}

}  // namespace cf
