// The plane rectangular converter: the known points of the published method, the missing
// system, and every zone against cs2cs over a grid of points around its origin.
#include "Zrconvcoodinatexy.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The zones' origins as degrees and minutes (independent of the converter's own table).
struct TOrigin {
  int System;
  double Latitude;
  double Longitude;
};
const TOrigin kOrigins[19] = {
    {1, 33, 129 + 30 / 60.0},  {2, 33, 131},           {3, 36, 132 + 10 / 60.0},  {4, 33, 133 + 30 / 60.0},
    {5, 36, 134 + 20 / 60.0},  {6, 36, 136},           {7, 36, 137 + 10 / 60.0},  {8, 36, 138 + 30 / 60.0},
    {9, 36, 139 + 50 / 60.0},  {10, 40, 140 + 50 / 60.0}, {11, 44, 140 + 15 / 60.0}, {12, 44, 142 + 15 / 60.0},
    {13, 44, 144 + 15 / 60.0}, {14, 26, 142},          {15, 26, 127 + 30 / 60.0}, {16, 26, 124},
    {17, 26, 131},             {18, 20, 136},          {19, 26, 154},
};

struct TKnownPoint {
  int System;
  double Latitude, Longitude;
  double X, Y;  // to four decimals
};

TEST(ConvCoodinateXY, KnownPointsConvertBothWays) {
  const TKnownPoint points[] = {
      {9, 35.6809, 139.7671, -35400.5127, -5995.2076},
      {6, 34.7, 135.5, -144102.9143, -45805.6730},
  };
  for (const TKnownPoint& p : points) {
    SCOPED_TRACE(p.System);
    TZrConvCoodinateXY conv;
    conv.SetSystem(p.System);
    const double latLong[2] = {p.Latitude, p.Longitude};
    double xy[2] = {};
    ASSERT_TRUE(conv.LatLongToXY(xy, latLong));
    EXPECT_NEAR(xy[0], p.X, 0.00005);
    EXPECT_NEAR(xy[1], p.Y, 0.00005);
    double back[2] = {};
    ASSERT_TRUE(conv.XYToLatLong(back, xy));
    EXPECT_NEAR(back[0], p.Latitude, 1e-9);
    EXPECT_NEAR(back[1], p.Longitude, 1e-9);
  }
}

TEST(ConvCoodinateXY, EveryOriginIsZeroZero) {
  for (const TOrigin& o : kOrigins) {
    SCOPED_TRACE(o.System);
    TZrConvCoodinateXY conv;
    conv.SetSystem(o.System);
    const double latLong[2] = {o.Latitude, o.Longitude};
    double xy[2] = {1, 1};
    ASSERT_TRUE(conv.LatLongToXY(xy, latLong));
    EXPECT_NEAR(xy[0], 0.0, 1e-6);
    EXPECT_NEAR(xy[1], 0.0, 1e-6);
    const double zero[2] = {0.0, 0.0};
    double back[2] = {};
    ASSERT_TRUE(conv.XYToLatLong(back, zero));
    EXPECT_NEAR(back[0], o.Latitude, 1e-11);
    EXPECT_NEAR(back[1], o.Longitude, 1e-11);
  }
}

TEST(ConvCoodinateXY, WithoutASystemNothingIsWritten) {
  struct TCase {
    const char* Name;
    std::vector<int> Calls;
    bool Converts;
  };
  const TCase cases[] = {
      {"never set", {}, false},
      {"zero", {0}, false},
      {"twenty", {20}, false},
      {"minus one", {-1}, false},
      {"twenty after nine keeps nine", {9, 20}, true},
      {"zero after one keeps one", {1, 0}, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TZrConvCoodinateXY conv;
    for (int s : c.Calls) conv.SetSystem(s);
    const double latLong[2] = {35.6809, 139.7671};
    double xy[2] = {123.0, 456.0};
    const double xyIn[2] = {0.0, 0.0};
    double ll[2] = {7.0, 8.0};
    EXPECT_EQ(conv.LatLongToXY(xy, latLong), c.Converts);
    EXPECT_EQ(conv.XYToLatLong(ll, xyIn), c.Converts);
    if (!c.Converts) {
      EXPECT_EQ(xy[0], 123.0);
      EXPECT_EQ(xy[1], 456.0);
      EXPECT_EQ(ll[0], 7.0);
      EXPECT_EQ(ll[1], 8.0);
    } else {
      EXPECT_EQ(conv.System(), c.Calls.front());
    }
  }
  TZrConvCoodinateXY nine;
  nine.SetSystem(9);
  nine.SetSystem(20);
  const double tokyo[2] = {35.6809, 139.7671};
  double xy[2] = {};
  ASSERT_TRUE(nine.LatLongToXY(xy, tokyo));
  EXPECT_NEAR(xy[0], -35400.5127, 0.00005);
}

// --- against cs2cs ---

// One run of cs2cs over the lines; the first two numbers of each output line.
std::vector<std::pair<double, double>> RunCs2cs(const QString& program, const QString& from, const QString& to,
                                                const std::vector<std::pair<double, double>>& points) {
  QProcess proc;
  proc.start(program, {u"-f"_s, u"%.12f"_s, from, to});
  if (!proc.waitForStarted(10000)) return {};
  QByteArray input;
  for (const auto& [a, b] : points) input += QByteArray::number(a, 'f', 12) + ' ' + QByteArray::number(b, 'f', 12) + '\n';
  proc.write(input);
  proc.closeWriteChannel();
  if (!proc.waitForFinished(30000) || proc.exitCode() != 0) return {};
  std::vector<std::pair<double, double>> out;
  const QStringList lines = QString::fromUtf8(proc.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  for (const QString& line : lines) {
    const QStringList parts = line.simplified().split(u' ');
    if (parts.size() < 2) return {};
    bool ok1 = false, ok2 = false;
    const double a = parts[0].toDouble(&ok1);
    const double b = parts[1].toDouble(&ok2);
    if (!ok1 || !ok2) return {};
    out.emplace_back(a, b);
  }
  return out;
}

TEST(ConvCoodinateXY, EveryZoneMatchesCs2csToTheMillimetre) {
  const QString cs2cs = QStandardPaths::findExecutable(u"cs2cs"_s);
  ASSERT_FALSE(cs2cs.isEmpty()) << "cs2cs (package proj-bin) is needed for this test";
  struct TDatum {
    const char* Name;
    int Geographic;
    int FirstZone;  // the code of system 1; the others follow
  };
  const TDatum datums[] = {{"JGD2011", 6668, 6669}, {"JGD2000", 4612, 2443}};
  for (const TDatum& datum : datums) {
    for (const TOrigin& o : kOrigins) {
      SCOPED_TRACE(testing::Message() << datum.Name << " system " << o.System);
      std::vector<std::pair<double, double>> geographic;
      for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j)
          geographic.emplace_back(o.Latitude - 2.0 + 0.5 * i, o.Longitude - 1.6 + 0.4 * j);
      const QString geo = u"EPSG:"_s + QString::number(datum.Geographic);
      const QString zone = u"EPSG:"_s + QString::number(datum.FirstZone + o.System - 1);
      const auto projected = RunCs2cs(cs2cs, geo, zone, geographic);
      ASSERT_EQ(projected.size(), geographic.size());
      TZrConvCoodinateXY conv;
      conv.SetSystem(o.System);
      double worstXY = 0.0;
      for (size_t k = 0; k < geographic.size(); ++k) {
        const double latLong[2] = {geographic[k].first, geographic[k].second};
        double xy[2] = {};
        ASSERT_TRUE(conv.LatLongToXY(xy, latLong));
        worstXY = std::max({worstXY, std::abs(xy[0] - projected[k].first), std::abs(xy[1] - projected[k].second)});
      }
      EXPECT_LE(worstXY, 0.001);

      const auto back = RunCs2cs(cs2cs, zone, geo, projected);
      ASSERT_EQ(back.size(), projected.size());
      double worstDeg = 0.0;
      for (size_t k = 0; k < projected.size(); ++k) {
        const double xy[2] = {projected[k].first, projected[k].second};
        double latLong[2] = {};
        ASSERT_TRUE(conv.XYToLatLong(latLong, xy));
        worstDeg = std::max({worstDeg, std::abs(latLong[0] - back[k].first), std::abs(latLong[1] - back[k].second)});
      }
      EXPECT_LE(worstDeg, 1e-8);
    }
  }
}

}  // namespace
