#include "engine/platform/HttpHead.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string_view>

#include <curl/curl.h>

namespace cf {

namespace {

// libcurl's global set-up is not safe to race; it is done once, before the first request.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool IsDateHeader(std::string_view name) {
    constexpr std::string_view DATE = "date";
    return name.size() == DATE.size() && std::equal(name.begin(), name.end(), DATE.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// Called by libcurl once per header line; keeps the last "Date".
std::size_t OnHeader(char* buffer, std::size_t size, std::size_t count, void* user) {
    const std::size_t length = size * count;
    const std::string_view line(buffer, length);
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos && IsDateHeader(Trim(line.substr(0, colon))))
        static_cast<HttpHeadResult*>(user)->DateHeader = std::string(Trim(line.substr(colon + 1)));
    return length;
}

bool IsPlainLoopback(const std::string& url, const HttpHeadOptions& options) {
    return options.PlainHttpToLoopback && url.starts_with("http://127.0.0.1:");
}

}  // namespace

HttpHeadResult HttpHead(const std::string& url, const HttpHeadOptions& options) {
    InitCurlOnce();
    HttpHeadResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.Error = "libcurl could not start a request";
        return result;
    }
    const long timeoutMs = static_cast<long>(std::clamp(options.TimeoutSeconds, 0.05, 60.0) * 1000.0);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, IsPlainLoopback(url, options) ? "http" : "https");
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &result);
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        result.Ok = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.Status);
    } else {
        result.Error = curl_easy_strerror(code);
        result.DateHeader.reset();
    }
    curl_easy_cleanup(curl);
    return result;
}

bool AsyncHttpHead::Start(const std::string& url, const HttpHeadOptions& options) {
    if (_pending.valid()) return false;
    InitCurlOnce();
    _pending = std::async(std::launch::async, [url, options] { return HttpHead(url, options); });
    return true;
}

std::optional<HttpHeadResult> AsyncHttpHead::TakeResult() {
    if (!_pending.valid() || _pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    return _pending.get();
}

}  // namespace cf
