// The HTTP client of the tile download on its own: the body of the successful attempt alone,
// the last message, and an abort that ends every later request.
#include "Zrhttp.h"

#include <gtest/gtest.h>

#include "ZrTestSupport.h"
#include "ZrTileServer.h"

using namespace Qt::StringLiterals;

namespace {

TEST(ZrHttpClient, GetKeepsOnlyTheBodyOfTheSuccessfulAttempt) {
  TZrTileServer server;
  ASSERT_TRUE(server.IsRunning());
  const QString busy = server.AddFile(u"busy.txt"_s, "busy, try again later");
  const QString tile = server.AddFile(u"tile.bin"_s, "the tile's own bytes");
  server.Script(u"/t"_s, {},
                {TZrTileServer::File(busy, 503), TZrTileServer::File(busy, 503), TZrTileServer::File(tile)});
  server.Script(u"/gone"_s, {}, {TZrTileServer::File(busy, 503), TZrTileServer::File(busy, 404)});
  TZrHttp http(u"VarenInternetConnection"_s, {2000, 5000, 1024});
  QByteArray body = "left over";
  ASSERT_TRUE(http.Get(server.BaseUrl() + u"/t"_s, body));
  EXPECT_EQ(body, QByteArray("the tile's own bytes"));
  EXPECT_EQ(http.LastMessage(), u"200"_s);
  body.clear();
  EXPECT_FALSE(http.Get(server.BaseUrl() + u"/gone"_s, body));
  EXPECT_EQ(http.LastMessage(), u"404"_s);
  EXPECT_TRUE(body.isEmpty());
  EXPECT_EQ(server.Requests(u"GET"_s).size(), 5);
  EXPECT_FALSE(http.Get(QString(), body));
  EXPECT_FALSE(http.Head(QString()));
  http.FreeClient();
}

TEST(ZrHttpClient, FailuresLeaveTheClientsMessageAndAnAbortEndsLaterRequests) {
  TZrTileServer server;
  ASSERT_TRUE(server.IsRunning());
  const QString big = server.AddFile(u"big.bin"_s, QByteArray(4096, 'x'));
  server.Script(u"/big"_s, {}, {TZrTileServer::File(big)});
  server.Script(u"/ok"_s, {}, {});
  TZrHttp http(u"VarenInternetConnection"_s, {2000, 5000, 1024});
  QByteArray body;
  EXPECT_TRUE(http.Head(server.BaseUrl() + u"/big"_s));  // a HEAD announcing a large body is an answer
  EXPECT_FALSE(http.Get(server.BaseUrl() + u"/big"_s, body));
  EXPECT_FALSE(http.LastMessage().isEmpty());
  EXPECT_TRUE(body.isEmpty());
  EXPECT_FALSE(http.Head(u"http://127.0.0.1:%1/ok"_s.arg(TZrTileServer::ClosedPort())));
  EXPECT_FALSE(http.LastMessage().isEmpty());
  EXPECT_TRUE(http.Head(server.BaseUrl() + u"/ok"_s));
  EXPECT_TRUE(http.LastMessage().isEmpty());
  http.Abort();
  EXPECT_FALSE(http.Head(server.BaseUrl() + u"/ok"_s));
  http.ClearAbort();
  EXPECT_TRUE(http.Head(server.BaseUrl() + u"/ok"_s));
  http.FreeClient();
}

}  // namespace
