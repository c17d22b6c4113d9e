// The tile reader against a local tile server: requests, retries, limits, decoding, and the
// lifetime of its download worker (pushes, stops and destruction while a download runs).
#include "Varengsiimagereader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "ZrTestSupport.h"
#include "ZrTileServer.h"

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kInk = qRgb(10, 120, 200);
constexpr QRgb kPaper = qRgb(250, 240, 0);

// A paletted PNG tile: the upper half ink, the lower half paper.
QByteArray PalettedPng(int width = 256, int height = 256) {
  // Written as a paletted PNG, so that a read has to convert it to 24 bits; SetUp checks this.
  QImage image(width, height, QImage::Format_Indexed8);
  image.setColorTable({kInk, kPaper});
  // Qt pads rows to multiples of four bytes, so each is filled on its own; at height 256 rows 0 to
  // 127 are ink.
  for (int y = 0; y < height; ++y) memset(image.scanLine(y), y < height / 2 ? 0 : 1, width);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A PNG whose header claims width x height (with a correct checksum) over a tiny picture.
QByteArray PngClaiming(int width, int height) {
  // Offsets count from the start of the file: 8 signature bytes, 4 length bytes, the chunk type at
  // 12, width at 16, height at 20, checksum at 29.
  QByteArray bytes = PalettedPng(4, 4);
  qToBigEndian<quint32>(width, bytes.data() + 16);
  qToBigEndian<quint32>(height, bytes.data() + 20);
  // The checksum covers type and data but not the length: 4 + 13 = 17 bytes. A stale one could get
  // the file rejected before its size matters.
  const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.constData() + 12), 17);
  qToBigEndian<quint32>(crc, bytes.data() + 29);
  return bytes;
}

// Runs the calling thread's event loop, without which queued answers would not arrive. The
// condition comes before the clock, so one that already holds returns true even with ms at 0.
bool WaitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

// Look at read before code: 0 goes with every success and is also the code of a decoding failure.
struct TAnswer {
  TGsiImageObject* entry;
  bool read;
  int code;
};

// The vector has no lock: this relies on the callbacks running on the thread that waits in
// WaitUntil.
class TRecordingReceiver : public TBasicReadBackport {
 public:
  void OnTileRead(TGsiImageObject& entry) override { answers.push_back({&entry, true, 0}); }
  void OnTileFailed(TGsiImageObject& entry, int code) override { answers.push_back({&entry, false, code}); }
  std::vector<TAnswer> answers;
};

QString TilePath(int zoom, int x, int y) { return u"/xyz/std/%1/%2/%3.png"_s.arg(zoom).arg(x).arg(y); }

class GsiImageReader : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.IsRunning());
    InitGsiTileLayers(server.BaseUrl());
    tile = server.AddFile(u"tile.png"_s, PalettedPng());
    // Byte 25 is the colour type in the header; 3 means palette.
    ASSERT_EQ(ZrReadFileBytes(tile).at(25), 3) << "the tile is paletted";
    reader = std::make_unique<TGsiImageReader>(&receiver);
    // Short enough for the stalling servers' cases, long enough for a loaded machine's answers.
    reader->SetHttpLimits({3000, 10000, 4 * 1024 * 1024});
  }
  // Waits for n answers (a hang fails the test, it never blocks the run).
  bool WaitForAnswers(std::size_t n, int ms = 60000) {
    return WaitUntil([&] { return receiver.answers.size() >= n; }, ms);
  }
  // Counts from the server's start, so a test with earlier requests of this method must add them
  // to n.
  bool WaitForRequests(const QString& method, int n) {
    return WaitUntil([&] { return server.Requests(method).size() >= n; }, 60000);
  }
  void ScriptGood(const TGsiImageObject& t) {
    server.Script(TilePath(t.zoom, t.wrappedX, t.y), {}, {TZrTileServer::File(tile)});
  }

  TZrTileServer server;
  QString tile;
  TRecordingReceiver receiver;
  // Declared last and so destroyed first, while the receiver its worker may still answer exists.
  std::unique_ptr<TGsiImageReader> reader;
};

TEST_F(GsiImageReader, EachTileCostsAHeadAndAGetWithTheUserAgentAndDecodesTo24Bits) {
  TGsiImageObject entry(0, 1, 3, -1, 1);  // column 3 is read as column 1
  server.Script(TilePath(1, 1, 1), {TZrTileServer::Status(404)}, {TZrTileServer::File(tile)});
  reader->Push(entry);
  ASSERT_TRUE(WaitForAnswers(1));
  ASSERT_TRUE(receiver.answers[0].read);
  EXPECT_EQ(receiver.answers[0].entry, &entry);
  EXPECT_TRUE(entry.loaded);
  ASSERT_TRUE(entry.image);
  EXPECT_EQ(entry.image->size(), QSize(256, 256));
  EXPECT_EQ(entry.image->format(), QImage::Format_RGB888);
  EXPECT_EQ(entry.image->pixel(3, 10), kInk);
  EXPECT_EQ(entry.image->pixel(200, 250), kPaper);
  const QList<TZrLoggedRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 2);  // the HEAD answered 404 is still followed by the GET
  EXPECT_EQ(requests[0].method, u"HEAD"_s);
  EXPECT_EQ(requests[1].method, u"GET"_s);
  for (const TZrLoggedRequest& request : requests) {
    // Both requests use the wrapped column: zoom 1 has two, and 3 modulo 2 is 1.
    EXPECT_EQ(request.path, TilePath(1, 1, 1));
    EXPECT_EQ(request.agent, u"VarenInternetConnection"_s);
  }
}

TEST_F(GsiImageReader, BusyAnswersAreRetriedUpToTenAttempts) {
  struct Case {
    int busy;  // 503 answers before a 200 (10: never a 200)
    int finalStatus;
    bool read;
    int gets;
  };
  // Nine busy answers and the 200 use up the ten attempts. After ten busy ones the 200 behind them
  // is never fetched. A 404 is final and costs one GET.
  const Case cases[] = {{9, 200, true, 10}, {10, 200, false, 10}, {0, 404, false, 1}};
  // Each case gets its own zoom and so its own path, because the server's log runs on through the
  // loop.
  int zoom = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.busy << " busy, then " << c.finalStatus);
    receiver.answers.clear();
    TGsiImageObject entry(0, ++zoom, 0, -1, 0);
    QJsonArray gets;
    for (int i = 0; i < c.busy; ++i) gets.append(TZrTileServer::Status(503));
    gets.append(TZrTileServer::File(tile, c.finalStatus));
    server.Script(TilePath(entry.zoom, 0, 0), {}, gets);
    QElapsedTimer clock;
    clock.start();
    reader->Push(entry);
    ASSERT_TRUE(WaitForAnswers(1));
    EXPECT_EQ(receiver.answers[0].read, c.read);
    if (!c.read) {
      EXPECT_EQ(receiver.answers[0].code, 5);
    }
    EXPECT_EQ(entry.loaded, c.read);
    int gotten = 0;
    for (const TZrLoggedRequest& request : server.Requests(u"GET"_s))
      gotten += request.path == TilePath(entry.zoom, 0, 0);
    EXPECT_EQ(gotten, c.gets);
    if (c.gets == 10) {
      // 50 ms each gives 450 ms; there is no upper bound, as a loaded machine may take longer.
      EXPECT_GE(clock.elapsed(), 9 * 50);  // nine waits between the ten attempts
    }
  }
}

TEST_F(GsiImageReader, HostileOrBrokenServersFailTheTileWithinTheLimits) {
  TZrTileServer tls(true);
  ASSERT_TRUE(tls.IsRunning());
  // A good tile, so that only the connection can make this case fail.
  tls.Script(TilePath(1, 0, 0), {}, {TZrTileServer::File(tls.AddFile(u"tile.png"_s, PalettedPng()))});
  const int selfSigned = RegisterTileLayer(tls.BaseUrl() + u"/xyz/std"_s, u"png"_s);
  const int refused = RegisterTileLayer(u"http://127.0.0.1:%1/xyz/std"_s.arg(TZrTileServer::ClosedPort()), u"png"_s);
  // Tiny on the wire, so it passes the download limit, but 30000 x 30000 pixels at 3 bytes would
  // take 2.7 GB; the expected code 0 places the failure in decoding.
  const QString huge = server.AddFile(u"huge.png"_s, PngClaiming(30000, 30000));
  const QString large = server.AddFile(u"large.png"_s, PalettedPng(512, 512));
  const QString text = server.AddFile(u"text.png"_s, "<html>no picture here</html>");
  struct Case {
    const char* name;
    int layer;
    QJsonArray head, get;
    int code;  // 3 existence check, 5 download, 0 decoding
  };
  // The code tells how far a read got: no usable HEAD gives 3, a broken or oversized transfer 5, a
  // complete but unusable body 0. The 64 MiB bodies exceed the 4 MiB limit from SetUp.
  const std::vector<Case> cases = {
      {"accepts and never answers", 0, {TZrTileServer::Mode(u"stall"_s)}, {}, 3},
      {"a GET that never answers", 0, {}, {TZrTileServer::Mode(u"stall"_s)}, 5},
      {"a body cut short", 0, {}, {TZrTileServer::Mode(u"short"_s, tile)}, 5},
      {"64 MiB by Content-Length", 0, {}, {TZrTileServer::Mode(u"flood"_s)}, 5},
      {"64 MiB without Content-Length", 0, {}, {TZrTileServer::Mode(u"flood-unsized"_s)}, 5},
      {"a header claiming 30000 x 30000", 0, {}, {TZrTileServer::File(huge)}, 0},
      {"a picture larger than a tile", 0, {}, {TZrTileServer::File(large)}, 0},
      {"a body that is no PNG", 0, {}, {TZrTileServer::File(text)}, 0},
      {"a refused connection", refused, {}, {}, 3},
      {"a self-signed certificate", selfSigned, {}, {}, 3},
  };
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    receiver.answers.clear();
    // Layer 0 cases take columns 0 to 7, one each, so no script meets another; the other layers
    // ask for 1/0/0, the path scripted on the TLS server.
    TGsiImageObject entry(c.layer, c.layer == 0 ? 5 : 1, c.layer == 0 ? row++ : 0, -1, 0);
    if (c.layer == 0) server.Script(TilePath(5, entry.x, 0), c.head, c.get);
    reader->Push(entry);
    ASSERT_TRUE(WaitForAnswers(1));
    EXPECT_FALSE(receiver.answers[0].read);
    EXPECT_EQ(receiver.answers[0].code, c.code);
    EXPECT_FALSE(entry.loaded);
    EXPECT_FALSE(entry.image);
  }
  EXPECT_TRUE(tls.Requests().isEmpty());  // no request got through the refused handshake
}

// A 256 x 256 tile in one of Qt's formats.
QByteArray TileIn(const char* format) {
  // Callers check size and format only, since JPEG does not keep colours exactly.
  QImage image(256, 256, QImage::Format_RGB888);
  image.fill(kInk);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

TEST_F(GsiImageReader, TheLayerExtensionInLowerCaseChoosesTheDecoder) {
  struct Case {
    const char16_t* extension;
    const char* servedAs;
    bool read;
  };
  const Case cases[] = {
      {u"PNG", "PNG", true},   {u"bmp", "BMP", true},  {u"jpg", "JPEG", true},
      {u"JPEG", "JPEG", true}, {u"gif", "PNG", false},  // no decoder for other extensions
      {u"jpg", "PNG", false},                           // the bytes are never sniffed for another format
  };
  int row = 0;
  for (const Case& c : cases) {
    const QString extension = QString::fromUtf16(c.extension);
    SCOPED_TRACE(extension.toStdString() + " served as " + c.servedAs);
    receiver.answers.clear();
    const QString base = u"/layer%1"_s.arg(row++);
    const int layer = RegisterTileLayer(server.BaseUrl() + base, extension);
    const QString body = server.AddFile(base.mid(1) + u".tile"_s, TileIn(c.servedAs));
    // The path keeps the registered case, as in /layer0/1/0/1.PNG; lower case only serves to
    // choose the decoder.
    server.Script(base + u"/1/0/1."_s + extension, {}, {TZrTileServer::File(body)});
    TGsiImageObject entry(layer, 1, 0, -1, 1);
    reader->Push(entry);
    ASSERT_TRUE(WaitForAnswers(1));
    EXPECT_EQ(receiver.answers[0].read, c.read);
    if (c.read) {
      ASSERT_TRUE(entry.image);
      EXPECT_EQ(entry.image->size(), QSize(256, 256));
      EXPECT_EQ(entry.image->format(), QImage::Format_RGB888);
    }
  }
}

TEST_F(GsiImageReader, QueuedTilesArriveInOrderFromOneWorker) {
  std::vector<TGsiImageObject> entries;
  // The reader keeps entry addresses, so the vector is complete before the first push; growing it
  // later would move them.
  for (int x = 0; x < 10; ++x) entries.emplace_back(0, 4, x, -1, 3);
  for (const TGsiImageObject& entry : entries) ScriptGood(entry);
  reader->Push(entries[0]);
  TUrlReadThread* worker = reader->Worker();
  for (std::size_t i = 1; i < entries.size(); ++i) reader->Push(entries[i]);
  EXPECT_EQ(reader->Worker(), worker);  // pushes while it is busy start no second worker
  ASSERT_TRUE(WaitForAnswers(10));
  QList<TZrLoggedRequest> gets = server.Requests(u"GET"_s);
  ASSERT_EQ(gets.size(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(receiver.answers[i].entry, &entries[i]);
    EXPECT_TRUE(receiver.answers[i].read);
    EXPECT_EQ(gets[i].path, TilePath(4, i, 3));
  }
}

TEST_F(GsiImageReader, APushAfterTheWorkerEndedStartsANewOneAndFreesTheOld) {
  TGsiImageObject first(0, 2, 0, -1, 0), second(0, 2, 1, -1, 0);
  ScriptGood(first);
  ScriptGood(second);
  reader->Push(first);
  ASSERT_TRUE(WaitForAnswers(1));
  QPointer<TUrlReadThread> old = reader->Worker();
  // An idle worker ends by itself, but its last answer can arrive before the thread is finished.
  ASSERT_TRUE(WaitUntil([&] { return old->isFinished(); }, 60000));
  reader->Push(second);
  // No event has run since the push, so Push itself must have deleted the old worker; the QPointer
  // shows it by turning null.
  EXPECT_TRUE(old.isNull());
  EXPECT_NE(reader->Worker(), nullptr);
  ASSERT_TRUE(WaitForAnswers(2));
  EXPECT_EQ(receiver.answers[1].entry, &second);
  EXPECT_TRUE(receiver.answers[1].read);
}

// A reader that pushes once more, on the main thread's next turn, right after its worker found
// the queue empty and told itself to stop.
class TPushAfterEmptyReader : public TGsiImageReader {
 public:
  using TGsiImageReader::TGsiImageReader;
  TGsiImageObject* NextRequest() override {
    TGsiImageObject* next = TGsiImageReader::NextRequest();
    if (!next && late) {
      // Cleared so that this happens once: the worker finds the queue empty again after the late
      // tile.
      TGsiImageObject* entry = std::exchange(late, nullptr);
      // The application object lives on the main thread, so the lambda runs there and not on the
      // ending worker. This reader must still exist by then.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [this, entry] { Push(*entry); }, Qt::QueuedConnection);
    }
    return next;
  }
  TGsiImageObject* late = nullptr;
};

TEST_F(GsiImageReader, APushWhileTheWorkerStopsItselfIsReadWithoutAnotherPush) {
  TPushAfterEmptyReader pushing(&receiver);
  pushing.SetHttpLimits(reader->HttpLimits());
  TGsiImageObject first(0, 2, 0, -1, 1), late(0, 2, 1, -1, 1);
  ScriptGood(first);
  ScriptGood(late);
  pushing.late = &late;
  pushing.Push(first);
  // If the late request were left to a worker already ending, the second answer would not come and
  // this would time out.
  ASSERT_TRUE(WaitForAnswers(2));
  EXPECT_EQ(receiver.answers[1].entry, &late);
  EXPECT_TRUE(receiver.answers[1].read);
}

TEST_F(GsiImageReader, StopDuringAStalledDownloadReturnsAtOnceWithoutAnAnswer) {
  reader->SetHttpLimits({60000, 120000, 4 * 1024 * 1024});  // only Stop can end these
  struct Case {
    const char* name;
    QJsonArray head, get;
    const char* method;
  };
  const Case cases[] = {{"in the existence check", {TZrTileServer::Mode(u"stall"_s)}, {}, "HEAD"},
                        {"in the download", {}, {TZrTileServer::Mode(u"stall"_s)}, "GET"}};
  int x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TGsiImageObject entry(0, 6, x++, -1, 0);
    server.Script(TilePath(6, entry.x, 0), c.head, c.get);
    const int before = server.Requests(QString::fromLatin1(c.method)).size();
    reader->Push(entry);
    // The server holds the request now, so Stop meets a running transfer.
    ASSERT_TRUE(WaitForRequests(QString::fromLatin1(c.method), before + 1));
    QElapsedTimer clock;
    clock.start();
    reader->Stop();
    EXPECT_LT(clock.elapsed(), 5000);  // far below the limits of the request
    EXPECT_TRUE(reader->Worker()->isFinished());
    // Lets an answer already posted to this thread arrive; otherwise the next check would prove
    // little.
    QCoreApplication::processEvents();
    EXPECT_TRUE(receiver.answers.empty());
    EXPECT_FALSE(entry.loaded);
  }
}

TEST_F(GsiImageReader, DestroyingTheReaderMidDownloadReturnsAndAnswersNothing) {
  reader->SetHttpLimits({60000, 120000, 4 * 1024 * 1024});
  TGsiImageObject entry(0, 3, 0, -1, 0), queued(0, 3, 1, -1, 0);
  server.Script(TilePath(3, 0, 0), {}, {TZrTileServer::Mode(u"stall"_s)});
  ScriptGood(queued);
  reader->Push(entry);
  reader->Push(queued);
  ASSERT_TRUE(WaitForRequests(u"GET"_s, 1));
  QElapsedTimer clock;
  clock.start();
  // The destructor has to end the stalled download itself, and the tile queued behind it must not
  // be started.
  reader.reset();
  EXPECT_LT(clock.elapsed(), 5000);
  QCoreApplication::processEvents();
  EXPECT_TRUE(receiver.answers.empty());
  EXPECT_EQ(server.Requests(u"GET"_s).size(), 1);
}

TEST_F(GsiImageReader, RequestsLeftByAStoppedWorkerAreReadByTheNextOldestFirst) {
  TGsiImageObject stalled(0, 4, 0, -1, 0), a(0, 4, 1, -1, 0), b(0, 4, 2, -1, 0), c(0, 4, 3, -1, 0);
  server.Script(TilePath(4, 0, 0), {TZrTileServer::Mode(u"stall"_s)}, {});
  for (const TGsiImageObject* entry : {&a, &b, &c}) ScriptGood(*entry);
  reader->Push(stalled);
  reader->Push(a);
  reader->Push(b);
  // With the HEAD out, the stalled tile has left the queue, so a and b remain.
  ASSERT_TRUE(WaitForRequests(u"HEAD"_s, 1));
  reader->Stop();
  EXPECT_EQ(reader->QueuedCount(), 2u);
  QCoreApplication::processEvents();
  EXPECT_TRUE(receiver.answers.empty());  // nothing starts again by itself
  // The new worker takes the queue from its front, a and b before c. The stalled tile was not put
  // back.
  reader->Push(c);
  ASSERT_TRUE(WaitForAnswers(3));
  const std::vector<TGsiImageObject*> order = {&a, &b, &c};
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(receiver.answers[i].entry, order[i]);
    EXPECT_TRUE(receiver.answers[i].read);
  }
  EXPECT_FALSE(stalled.loaded);
}

TEST_F(GsiImageReader, StopsAndPushesInAnyOrderNeitherHangNorAnswerTwice) {
  std::vector<TGsiImageObject> entries;
  // Two tiles for each of the 20 rounds and one for the last push.
  for (int x = 0; x < 41; ++x) entries.emplace_back(0, 6, x, -1, 2);
  for (const TGsiImageObject& entry : entries) ScriptGood(entry);
  // A fixed seed repeats the same pauses and stops, though threads may still interleave
  // differently.
  std::mt19937 random(117);
  // A stop costs at most the tile being read: with 8 stops at least 33 of the 41 are answered.
  int stops = 0;
  for (int round = 0; round < 20; ++round) {
    reader->Push(entries[2 * round]);
    reader->Push(entries[2 * round + 1]);
    const int spin = static_cast<int>(random() % 25);
    // A pause of up to 24 ms that also delivers answers.
    WaitUntil([] { return false; }, spin);
    if (random() % 2) {
      reader->Stop();
      ++stops;
    }
  }
  reader->Push(entries.back());  // takes up whatever the last stop left
  // An empty queue is not enough: the last tile leaves it before it is read.
  ASSERT_TRUE(WaitUntil([&] { return reader->QueuedCount() == 0 && reader->Worker()->isFinished(); }, 120000));
  std::map<const TGsiImageObject*, int> answers;
  for (const TAnswer& answer : receiver.answers) {
    EXPECT_TRUE(answer.read);
    ++answers[answer.entry];
  }
  for (const auto& [entry, count] : answers) EXPECT_EQ(count, 1) << entry->x;
  // Only a tile in flight when a stop came goes without an answer.
  EXPECT_GE(answers.size() + stops, entries.size());
  // A tile counts as loaded exactly when its answer arrived, also after a stop.
  for (const TGsiImageObject& entry : entries) EXPECT_EQ(entry.loaded, answers.count(&entry) == 1) << entry.x;
}

}  // namespace
