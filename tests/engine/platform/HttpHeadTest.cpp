/*
 * Sends HEAD requests through the blocking HttpHead and the polled AsyncHttpHead to a small server
 * on the loopback address, then checks the status, the Date header and the failure flags that come
 * back. LoopbackHttpServer accepts a single connection, so a test that needs several answers
 * builds a new server for each. Its WasAsked flag tells a request that arrived from one that never
 * left the client.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/HttpHead.h"
#include "engine/platform/LoopbackHttpServer.h"

namespace cf {
namespace {

using testing::HttpResponse;
using testing::LoopbackHttpServer;

// The tests' server speaks plain http on the loopback address.
constexpr HttpHeadOptions LOOPBACK{.PlainHttpToLoopback = true};
// The silent server never answers, so this limit is what ends that request; the test waits about
// 0.2 seconds for it.
constexpr HttpHeadOptions LOOPBACK_SHORT{.TimeoutSeconds = 0.2, .PlainHttpToLoopback = true};

TEST(HttpHeadTest, TheDateHeaderComesBackAsSentWhateverItsCase) {
    struct Case {
        std::string Headers;
        std::optional<std::string> Date;
    };
    // The second case has three blanks before the value and two after it: both runs are dropped,
    // while the blanks inside the date stay. A response without the header is still Ok and leaves
    // the date empty.
    for (const Case& c : {Case{"Date: Mon, 15 Jan 2024 10:30:00 GMT\r\n", "Mon, 15 Jan 2024 10:30:00 GMT"},
                          Case{"date:   Tue, 16 Jan 2024 00:00:00 GMT  \r\n", "Tue, 16 Jan 2024 00:00:00 GMT"},
                          Case{"Server: test\r\n", std::nullopt}}) {
        SCOPED_TRACE(c.Headers);
        LoopbackHttpServer server(HttpResponse(c.Headers));
        const HttpHeadResult result = HttpHead(server.Url(), LOOPBACK);
        EXPECT_TRUE(result.Ok) << result.Error;
        EXPECT_EQ(result.Status, 200);
        EXPECT_EQ(result.DateHeader, c.Date);
    }
}

TEST(HttpHeadTest, ARedirectIsNotFollowed) {
    // If the client followed Location, the 302 could not be the status it returns. A redirect
    // counts as a completed request, so Ok stays true.
    LoopbackHttpServer server("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\nDate: Mon, 15 Jan 2024 10:30:00 GMT\r\n"
                              "Content-Length: 0\r\nConnection: close\r\n\r\n");
    const HttpHeadResult result = HttpHead(server.Url(), LOOPBACK);
    EXPECT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Status, 302);
}

TEST(HttpHeadTest, ARefusedConnectionAndASilentServerFail) {
    const HttpHeadResult refused = HttpHead(LoopbackHttpServer::RefusingUrl(), LOOPBACK);
    EXPECT_FALSE(refused.Ok);
    EXPECT_FALSE(refused.Error.empty());

    LoopbackHttpServer silent("", LoopbackHttpServer::Mode::Silent);
    const HttpHeadResult timedOut = HttpHead(silent.Url(), LOOPBACK_SHORT);
    EXPECT_FALSE(timedOut.Ok);
    EXPECT_FALSE(timedOut.DateHeader);
    // The server sets this flag once it has read from the connection, so the failure above is a
    // timeout and not a failed connect.
    EXPECT_TRUE(silent.WasAsked());
}

// The trusted time is asked over https only: a plain address is refused before anything is sent,
// the loopback one too unless the tests' way in is taken.
TEST(HttpHeadTest, APlainHttpAddressIsRefusedUnsent) {
    LoopbackHttpServer server(HttpResponse("Date: Mon, 15 Jan 2024 10:30:00 GMT\r\n"));
    for (const std::string& url : {server.Url(), std::string("http://example.invalid/")}) {
        SCOPED_TRACE(url);
        // No options are passed, so this also pins the default: plain http is refused even to the
        // loopback address.
        const HttpHeadResult result = HttpHead(url);
        EXPECT_FALSE(result.Ok);
        EXPECT_FALSE(result.DateHeader);
    }
    EXPECT_FALSE(server.WasAsked());
    const HttpHeadResult elsewhere = HttpHead("http://example.invalid/", LOOPBACK);
    EXPECT_FALSE(elsewhere.Ok) << "the way in is for the loopback address only";
}

TEST(HttpHeadTest, TheAsyncRequestHandsItsResultOverOnce) {
    LoopbackHttpServer server(HttpResponse("Date: Mon, 15 Jan 2024 10:30:00 GMT\r\n"));
    AsyncHttpHead request;
    ASSERT_TRUE(request.Start(server.Url(), LOOPBACK));
    EXPECT_FALSE(request.Start(server.Url(), LOOPBACK)) << "one request at a time";
    // TakeResult gives nothing while the request is under way, so the loop polls until the result
    // appears. Taking it empties the request, and a second take finds nothing.
    std::optional<HttpHeadResult> result;
    while (!result) result = request.TakeResult();
    EXPECT_TRUE(result->Ok);
    EXPECT_FALSE(request.IsRunning());
    EXPECT_FALSE(request.TakeResult());
}

}  // namespace
}  // namespace cf
