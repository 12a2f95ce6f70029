#pragma once

#include <chrono>
#include <future>
#include <optional>
#include <string>

namespace cf {

// How one HEAD request goes.
struct HttpHeadOptions {
    double TimeoutSeconds = 3.0;  // connecting and the whole exchange each, real seconds
    // Also plain http:// to the loopback address 127.0.0.1, for the tests' own server. Only code
    // sets it; no content or option of the command line does.
    bool PlainHttpToLoopback = false;
};

// What a HEAD request came back with.
struct HttpHeadResult {
    bool Ok = false;                        // a response came (any status)
    long Status = 0;                        // its HTTP status
    std::optional<std::string> DateHeader;  // the "Date" header's value, as sent
    std::string Error;                      // why it failed, for the log
};

// Sends one HTTP HEAD request to `url` and waits for it: only https:// (its answer is trusted),
// certificates and host names are checked, redirects are not followed, and both time-outs are
// `options.TimeoutSeconds`. Any thread may call it.
HttpHeadResult HttpHead(const std::string& url, const HttpHeadOptions& options = {});

// A HEAD request the caller polls for: the network's own (AsyncHttpHead), or one whose answers
// come from elsewhere (a replay gives the recorded ones at their frames).
class IAsyncHttpHead {
public:
    virtual ~IAsyncHttpHead() = default;
    // Refused (false) while another request of this object runs.
    virtual bool Start(const std::string& url, const HttpHeadOptions& options) = 0;
    // The finished request's result, or none while it runs (or when none was started).
    virtual std::optional<HttpHeadResult> TakeResult() = 0;
};

// One HEAD request run on a thread of its own, so the caller never waits for it: Start() sends
// it, TakeResult() hands the result over once it is there (once). The main thread polls.
//
// Lifetime: a request still running when this is destroyed is waited for, which the time-out
// bounds.
class AsyncHttpHead final : public IAsyncHttpHead {
public:
    AsyncHttpHead() = default;
    AsyncHttpHead(const AsyncHttpHead&) = delete;
    AsyncHttpHead& operator=(const AsyncHttpHead&) = delete;

    bool Start(const std::string& url, const HttpHeadOptions& options = {}) override;
    bool IsRunning() const { return _pending.valid(); }
    std::optional<HttpHeadResult> TakeResult() override;

private:
    std::future<HttpHeadResult> _pending;
};

}  // namespace cf
