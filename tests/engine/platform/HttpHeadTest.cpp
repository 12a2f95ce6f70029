#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/HttpHead.h"
#include "engine/platform/LoopbackHttpServer.h"

namespace cf {
namespace {

using testing::HttpResponse;
using testing::LoopbackHttpServer;

TEST(HttpHeadTest, TheDateHeaderComesBackAsSentWhateverItsCase) {
    struct Case {
        std::string Headers;
        std::optional<std::string> Date;
    };
    for (const Case& c : {Case{"Date: Mon, 15 Jan 2024 10:30:00 GMT\r\n", "Mon, 15 Jan 2024 10:30:00 GMT"},
                          Case{"date:   Tue, 16 Jan 2024 00:00:00 GMT  \r\n", "Tue, 16 Jan 2024 00:00:00 GMT"},
                          Case{"Server: test\r\n", std::nullopt}}) {
        SCOPED_TRACE(c.Headers);
        LoopbackHttpServer server(HttpResponse(c.Headers));
        const HttpHeadResult result = HttpHead(server.Url());
        EXPECT_TRUE(result.Ok) << result.Error;
        EXPECT_EQ(result.Status, 200);
        EXPECT_EQ(result.DateHeader, c.Date);
    }
}

TEST(HttpHeadTest, ARedirectIsNotFollowed) {
    LoopbackHttpServer server("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\nDate: Mon, 15 Jan 2024 10:30:00 GMT\r\n"
                              "Content-Length: 0\r\nConnection: close\r\n\r\n");
    const HttpHeadResult result = HttpHead(server.Url());
    EXPECT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Status, 302);
}

TEST(HttpHeadTest, ARefusedConnectionAndASilentServerFail) {
    const HttpHeadResult refused = HttpHead(LoopbackHttpServer::RefusingUrl());
    EXPECT_FALSE(refused.Ok);
    EXPECT_FALSE(refused.Error.empty());

    LoopbackHttpServer silent("", LoopbackHttpServer::Mode::Silent);
    const HttpHeadResult timedOut = HttpHead(silent.Url(), HttpHeadOptions{.TimeoutSeconds = 0.2});
    EXPECT_FALSE(timedOut.Ok);
    EXPECT_FALSE(timedOut.DateHeader);
    EXPECT_TRUE(silent.WasAsked());
}

TEST(HttpHeadTest, TheAsyncRequestHandsItsResultOverOnce) {
    LoopbackHttpServer server(HttpResponse("Date: Mon, 15 Jan 2024 10:30:00 GMT\r\n"));
    AsyncHttpHead request;
    ASSERT_TRUE(request.Start(server.Url()));
    EXPECT_FALSE(request.Start(server.Url())) << "one request at a time";
    std::optional<HttpHeadResult> result;
    while (!result) result = request.TakeResult();
    EXPECT_TRUE(result->Ok);
    EXPECT_FALSE(request.IsRunning());
    EXPECT_FALSE(request.TakeResult());
}

}  // namespace
}  // namespace cf
