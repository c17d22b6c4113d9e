// The tile mosaic without a network: the cell grid, the tile cache and the map manager over a
// scripted reader that records what it is asked for and answers when the test says so.
#include "Varengsimapmanager.h"
#include "Zrconvcoodinatetile.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A reader that queues entries like the real one and answers only on request.
class TScriptedQueue : public TTileReadQueue {
 public:
  explicit TScriptedQueue(TBasicReadBackport* receiver) : receiver(receiver) {}
  // Pushing does not look for duplicates: an entry pushed twice is queued twice, as the takeover
  // test expects.
  void Push(TGsiImageObject& entry) override {
    entry.loaded = false;
    queue.push_back(&entry);
    ++pushes;
  }
  void Stop() override { ++stops; }
  void ClearRequests() override { queue.clear(); }
  // Answers the oldest queued entry with a one-colour tile, or as failed.
  bool AnswerNext(bool read = true) {
    if (queue.empty()) return false;
    TGsiImageObject* entry = queue.front();
    queue.pop_front();
    if (read) {
      TBitmap tile(256, 256, QImage::Format_RGB888);
      // The colour comes from the entry's key at the time of the answer, not of the push, so an
      // entry taken over in between gets the colour of its new key.
      tile.fill(ColourOf(entry->zoom, entry->x, entry->y));
      entry->SetImage(tile);
      entry->loaded = true;
      receiver->OnTileRead(*entry);
    } else {
      receiver->OnTileFailed(*entry, 5);
    }
    return true;
  }
  void AnswerAll() {
    while (AnswerNext()) {
    }
  }
  std::vector<std::tuple<int, int, int>> QueuedKeys() const {
    std::vector<std::tuple<int, int, int>> keys;
    for (const TGsiImageObject* e : queue) keys.emplace_back(e->zoom, e->x, e->y);
    return keys;
  }
  // Gives each tile a colour to recognise it by: zoom 5, column 3, row 4 is (125, 167, 99). The
  // blue of 99 never equals the white of empty cells, and columns or rows repeat only after 32.
  static QRgb ColourOf(int zoom, int x, int y) { return qRgb((x * 40 + zoom) & 255, (y * 40 + 7) & 255, 99); }

  TBasicReadBackport* receiver;
  std::deque<TGsiImageObject*> queue;
  int pushes = 0;
  int stops = 0;
};

class MapMosaic : public ::testing::Test {
 protected:
  MapMosaic()
      : manager(nullptr, [this](TBasicReadBackport* receiver) {
          auto q = std::make_unique<TScriptedQueue>(receiver);
          queue = q.get();
          return q;
        }) {}
  // Turns a tile into mosaic pixels: with X0 at 3, column 5 at dx 128 is pixel 2 * 256 + 128 =
  // 640. The tile must lie in the current range.
  QRgb MosaicAt(int x, int y, int dx = 128, int dy = 128) const {
    const TMapImageList& list = manager.ImageList();
    return manager.Mosaic()->pixel((x - list.X0()) * 256 + dx, (y - list.Y0()) * 256 + dy);
  }
  // Must stay declared before the manager: members are initialised in this order, and the factory
  // sets the pointer while the manager is built. The other way round the nullptr would overwrite
  // it.
  TScriptedQueue* queue = nullptr;
  TGsiMapManager manager;
};

TEST(MapImageList, NormalizeXShiftsBothColumnsIntoTheWorld) {
  const struct {
    // Zoom 2 has 4 columns, so -3..0 moves by 4 to 1..4 and 9..11 by 8 to 1..3. Both ends move by
    // the same amount, which keeps the width and lets x1 pass the last column.
    int zoom, x0, x1, wantX0, wantX1;
  } cases[] = {{2, -3, 0, 1, 4}, {2, 9, 11, 1, 3}, {2, 0, 3, 0, 3}, {0, -1, 0, 0, 1}, {10, 1024, 1030, 0, 6}};
  for (const auto& c : cases) {
    int x0 = c.x0, x1 = c.x1;
    TMapImageList::NormalizeX(c.zoom, x0, x1);
    EXPECT_EQ(x0, c.wantX0) << c.zoom << " " << c.x0;
    EXPECT_EQ(x1, c.wantX1) << c.zoom << " " << c.x0;
  }
}

TEST(MapImageList, CellsOutsideTheRangeAnswerMinus99AndResetRefusesAnEmptyRange) {
  TMapImageList list;
  EXPECT_EQ(list.GetCell(0, 0), kTileCellOutside);
  // Both ends belong to the range: columns 2 to 4, rows 1 to 2. N is the world's width in tiles,
  // 2^3 = 8, not a count of cells.
  list.Reset(3, 2, 1, 4, 2);
  EXPECT_EQ(list.Rows(), 2);
  EXPECT_EQ(list.N(), 8);
  list.SetCell(4, 2, kTileCellDrawn);
  list.SetCell(5, 2, kTileCellDrawn);  // outside: nothing
  for (const auto& [x, y, want] : std::vector<std::tuple<int, int, int>>{
           {4, 2, 1}, {2, 1, -1}, {1, 1, -99}, {5, 2, -99}, {3, 0, -99}, {3, 3, -99}})
    EXPECT_EQ(list.GetCell(x, y), want) << x << "," << y;
  list.Reset(5, 4, 1, 3, 2);  // x1 < x0
  list.Reset(5, 2, 2, 4, 1);  // y1 < y0
  // Both refused calls left zoom, range and cell marks as they were.
  EXPECT_EQ(list.Zoom(), 3);
  EXPECT_EQ(list.GetCell(4, 2), 1);
  TTileRange overlap, old;
  // The ranges share columns 3 and 4, so marks there are carried over, column 5 starts at -1, and
  // old receives the former range.
  EXPECT_TRUE(list.MoveTo(3, 3, 1, 5, 2, overlap, old));
  EXPECT_EQ(list.GetCell(4, 2), 1);
  EXPECT_EQ(list.GetCell(5, 2), -1);
  EXPECT_EQ(old.x0, 2);
  EXPECT_FALSE(list.MoveTo(3, 7, 1, 7, 2, overlap, old));
  EXPECT_EQ(list.GetCell(7, 1), -1);
}

TEST_F(MapMosaic, AOneTilePanEastKeepsTheStayingColumnsAndAsksOnlyForTheNewOne) {
  manager.UpdateView(0, 5, 3, 4, 6, 6);
  // columns 3..5, rows 4..5 are asked for; column x1 and row y1 are not
  EXPECT_EQ(queue->pushes, 6);
  queue->AnswerAll();
  for (int x = 3; x <= 5; ++x) EXPECT_EQ(MosaicAt(x, 4), TScriptedQueue::ColourOf(5, x, 4));
  EXPECT_EQ(manager.ImageList().GetCell(6, 4), -1);

  queue->pushes = 0;
  manager.UpdateView(0, 5, 3, 4, 6, 6);  // the same range: nothing, though column 6 is wanted
  EXPECT_EQ(queue->pushes, 0);

  // Columns 4 and 5 were drawn and move within the mosaic. Column 6 was in the range before, but
  // only as the edge that is not asked for, so it is still white.
  manager.UpdateView(0, 5, 4, 4, 7, 6);
  EXPECT_EQ(manager.Mosaic()->size(), QSize(4 * 256, 3 * 256));
  for (int x = 4; x <= 5; ++x) {
    // Opposite corners are compared, as a shift wrong by one pixel would not show in the middle.
    EXPECT_EQ(MosaicAt(x, 5, 0, 0), TScriptedQueue::ColourOf(5, x, 5));
    EXPECT_EQ(MosaicAt(x, 5, 255, 255), TScriptedQueue::ColourOf(5, x, 5));
    EXPECT_EQ(manager.ImageList().GetCell(x, 5), 1);
  }
  EXPECT_EQ(MosaicAt(6, 4), qRgb(255, 255, 255));
  EXPECT_EQ(queue->QueuedKeys(), (std::vector<std::tuple<int, int, int>>{{5, 6, 4}, {5, 6, 5}}));
}

TEST_F(MapMosaic, PansOfEveryDirectionKeepTheTilesThatStayAtTheirPlaces) {
  const struct {
    int dx, dy;
  } pans[] = {{-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
  for (const auto& pan : pans) {
    SCOPED_TRACE(testing::Message() << pan.dx << "," << pan.dy);
    // An empty cache for each pan, so no tile from an earlier one can be served from memory.
    manager.ResetTiles();
    manager.UpdateView(0, 6, 10, 10, 14, 13);
    queue->AnswerAll();
    manager.UpdateView(0, 6, 10 + pan.dx, 10 + pan.dy, 14 + pan.dx, 13 + pan.dy);
    // The upper bounds leave out the far column and row, which were not asked for. A pan of (1, 1)
    // leaves columns 11 to 13 and rows 11 to 12.
    for (int x = std::max(10, 10 + pan.dx); x < std::min(14, 14 + pan.dx); ++x)
      for (int y = std::max(10, 10 + pan.dy); y < std::min(13, 13 + pan.dy); ++y) {
        EXPECT_EQ(MosaicAt(x, y, 0, 0), TScriptedQueue::ColourOf(6, x, y)) << x << "," << y;
        EXPECT_EQ(MosaicAt(x, y, 255, 255), TScriptedQueue::ColourOf(6, x, y)) << x << "," << y;
      }
    const int newX = pan.dx > 0 ? 13 + pan.dx : 10 + pan.dx;  // a column that came into view
    if (pan.dx != 0) {
      EXPECT_EQ(MosaicAt(newX, 11), qRgb(255, 255, 255));
    }
    const int newY = pan.dy > 0 ? 12 + pan.dy : 10 + pan.dy;  // and a row
    if (pan.dy != 0) {
      EXPECT_EQ(MosaicAt(11, newY), qRgb(255, 255, 255));
    }
    queue->AnswerAll();
  }
}

TEST_F(MapMosaic, AZoomChangeClearsTheMosaicAndALateAnswerOfTheOldZoomIsIgnored) {
  // Asks for (3, 4) and (4, 4), so one answer leaves the second queued across the zoom change.
  manager.UpdateView(0, 5, 3, 4, 5, 5);
  queue->AnswerNext();
  ASSERT_EQ(MosaicAt(3, 4), TScriptedQueue::ColourOf(5, 3, 4));
  manager.UpdateView(0, 6, 6, 8, 8, 9);  // the old zoom's second tile is still queued
  EXPECT_EQ(MosaicAt(6, 8), qRgb(255, 255, 255));
  ASSERT_TRUE(queue->AnswerNext());  // zoom 5, column 3 row 5: ignored
  for (int x = 6; x <= 8; ++x)
    for (int y = 8; y <= 9; ++y) {
      EXPECT_EQ(manager.ImageList().GetCell(x, y), -1);
      EXPECT_EQ(MosaicAt(x, y), qRgb(255, 255, 255));
    }
  queue->AnswerNext(false);  // a failure of the new zoom: white and -2
  EXPECT_EQ(manager.ImageList().GetCell(6, 8), -2);
  // a failed tile is not asked for again while it stays in range, until the reload
  queue->AnswerAll();
  queue->pushes = 0;
  manager.UpdateView(0, 6, 6, 8, 8, 10);
  EXPECT_EQ(queue->QueuedKeys(), (std::vector<std::tuple<int, int, int>>{{6, 6, 9}, {6, 7, 9}}));
  manager.ResetTiles();
  EXPECT_TRUE(queue->queue.empty());
  EXPECT_EQ(manager.Cache().Count(), 0);
  manager.UpdateView(0, 6, 6, 8, 8, 10);
  // The counter still holds the 2 pushes of row 9; the reload then asks for all 2 x 2 tiles, the
  // failed one included.
  EXPECT_EQ(queue->pushes, 2 + 4);
}

TEST_F(MapMosaic, TheCacheServesLoadedTilesFromMemoryAndTakesOverTheOldestEntryAtCapacity) {
  manager.UpdateView(0, 4, 0, 0, 2, 1);  // tiles (0,0) and (1,0)
  queue->AnswerAll();
  ASSERT_EQ(manager.Cache().Count(), 2);
  // Moves away without overlap, so that the mosaic keeps nothing and the return depends on the
  // cache.
  manager.UpdateView(0, 4, 8, 0, 10, 1);
  manager.UpdateView(0, 4, 0, 0, 2, 1);  // back: served from memory, nothing asked
  EXPECT_EQ(MosaicAt(1, 0), TScriptedQueue::ColourOf(4, 1, 0));
  EXPECT_EQ(manager.ImageList().GetCell(0, 0), 1);
  queue->AnswerAll();

  // fill up to capacity with requests straight to the cache
  TGsiImageCache& cache = manager.Cache();
  while (cache.Count() < TGsiImageCache::kCapacity) cache.Request(TGsiImageObject(0, 12, cache.Count(), -1, 0));
  const TGsiImageObject* oldest = &cache.Entries().back();
  EXPECT_EQ(oldest->zoom, 4);  // served from memory does not protect it
  cache.Request(TGsiImageObject(0, 13, -3, -1, 7));
  EXPECT_EQ(cache.Count(), TGsiImageCache::kCapacity);
  // The oldest entry is reused in place: same address, new key, now at the front. Zoom 13 has 8192
  // columns, so -3 wraps to 8189.
  EXPECT_EQ(&cache.Entries().front(), oldest);
  EXPECT_EQ(oldest->zoom, 13);
  EXPECT_EQ(oldest->x, -3);
  EXPECT_EQ(oldest->wrappedX, 8189);
  EXPECT_FALSE(oldest->loaded);
  EXPECT_TRUE(oldest->image) << "the old image stays until a new one arrives";
}

TEST_F(MapMosaic, ATakenOverEntryStillQueuedIsReadUnderItsNewKey) {
  TGsiImageCache& cache = manager.Cache();
  for (int i = 0; i < TGsiImageCache::kCapacity; ++i) cache.Request(TGsiImageObject(0, 12, i, -1, 0));
  cache.Request(TGsiImageObject(0, 12, 5000, -1, 9));  // takes over (12, 0, 0), still queued
  ASSERT_EQ(queue->queue.size(), 1001u);
  // Takeover leaves the old queue slot as it is, so one entry stands at both ends and the first
  // answer already reads the new key.
  EXPECT_EQ(queue->queue.front(), queue->queue.back());
  EXPECT_EQ(queue->queue.front()->x, 5000);
  EXPECT_EQ(queue->queue.front()->y, 9);
}

TEST_F(MapMosaic, CellsOutsideTheWorldBecomeMinus99AndAreNotAskedFor) {
  TMapImageList list;
  list.Reset(1, -2, -1, 1, 3);  // columns -2..1, rows -1..3 at a world of 2 x 2 tiles
  manager.Cache().Update(0, list);
  for (int x = -2; x < 1; ++x)
    for (int y = -1; y < 3; ++y) {
      // Zoom 1 has columns and rows 0 to 1; column 0 is the only one both inside the world and
      // before the edge column x1.
      const bool inside = x >= 0 && y >= 0 && y < 2;
      EXPECT_EQ(list.GetCell(x, y), inside ? -1 : -99) << x << "," << y;
    }
  EXPECT_EQ(list.GetCell(1, 0), -1) << "column x1 is not marked";
  EXPECT_EQ(queue->QueuedKeys(), (std::vector<std::tuple<int, int, int>>{{1, 0, 0}, {1, 0, 1}}));
}

TEST_F(MapMosaic, AClearWithReadsQueuedLeavesNoRequestAndNoAnswer) {
  manager.UpdateView(0, 3, 0, 0, 3, 3);
  ASSERT_FALSE(queue->queue.empty());
  // Earlier calls may have stopped the queue already, so only the increase counts.
  const int stops = queue->stops;
  manager.Cache().Clear();
  EXPECT_GT(queue->stops, stops) << "the worker is stopped before entries are freed";
  EXPECT_FALSE(queue->AnswerNext());
  EXPECT_EQ(manager.Cache().Count(), 0);
}

// ---- world pixels ----

TEST(LatLonToTilePixel, GivesTheWorldPixelsOfTheExamples) {
  // The world is 256 * 2^zoom pixels wide, so longitude 180 gives 256, one past the last pixel.
  // Latitude -85.0511 lies just inside the edge, and its fraction is cut off: 255, not 256.
  const struct {
    double lat, lon;
    int zoom, x, y;
  } cases[] = {{0, 0, 0, 128, 128}, {0, -180, 0, 0, 128}, {0, 180, 0, 256, 128}, {0, 0, 1, 256, 256},
               {85.0511, 0, 0, 128, 0}, {-85.0511, 0, 0, 128, 255}};
  for (const auto& c : cases) {
    int x = 0, y = 0;
    LatLonToTilePixel(c.lat, c.lon, c.zoom, x, y);
    EXPECT_EQ(x, c.x) << c.lat << " " << c.lon << " " << c.zoom;
    EXPECT_EQ(y, c.y) << c.lat << " " << c.lon << " " << c.zoom;
  }
}

TEST(LatLonToTilePixel, AgreesWithCs2csOverJapanWithinOnePixel) {
  const QString cs2cs = QStandardPaths::findExecutable(u"cs2cs"_s);
  ASSERT_FALSE(cs2cs.isEmpty()) << "cs2cs (package proj-bin) is needed for this test";
  std::vector<std::pair<double, double>> points;  // latitude, longitude
  for (double lat = 24.0; lat <= 45.6; lat += 2.7)
    for (double lon = 122.9; lon <= 153.9; lon += 3.1) points.emplace_back(lat, lon);
  QProcess proc;
  proc.start(cs2cs, {u"-f"_s, u"%.6f"_s, u"EPSG:4326"_s, u"EPSG:3857"_s});
  ASSERT_TRUE(proc.waitForStarted(10000));
  QByteArray input;
  // Latitude comes first, the axis order of EPSG:4326.
  for (const auto& [lat, lon] : points) input += QByteArray::number(lat, 'f', 9) + ' ' + QByteArray::number(lon, 'f', 9) + '\n';
  proc.write(input);
  // cs2cs ends only when its input ends; without this the wait below would time out.
  proc.closeWriteChannel();
  ASSERT_TRUE(proc.waitForFinished(30000));
  const QList<QByteArray> lines = proc.readAllStandardOutput().split('\n');
  ASSERT_GE(lines.size(), static_cast<qsizetype>(points.size()));
  constexpr double kHalfWorld = 20037508.342789244;  // metres from the 180th meridian to 0
  for (int zoom : {0, 10, 18}) {
    const double perMetre = std::ldexp(256.0, zoom) / (2 * kHalfWorld);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const QList<QByteArray> f = lines[i].simplified().split(' ');
      ASSERT_GE(f.size(), 2);
      const double wantX = (f[0].toDouble() + kHalfWorld) * perMetre;
      // Northings grow upwards and pixel rows downwards, hence the subtraction from the top edge.
      const double wantY = (kHalfWorld - f[1].toDouble()) * perMetre;
      int x = 0, y = 0;
      LatLonToTilePixel(points[i].first, points[i].second, zoom, x, y);
      // Integer pixels lose up to one pixel of the exact value.
      EXPECT_LE(std::abs(x - wantX), 1.0) << points[i].first << " " << points[i].second << " z" << zoom;
      EXPECT_LE(std::abs(y - wantY), 1.0) << points[i].first << " " << points[i].second << " z" << zoom;
    }
  }
}

}  // namespace
