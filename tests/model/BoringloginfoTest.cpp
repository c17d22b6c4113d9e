// Header record defaults, the format version numbers and the regional mesh codes.

#include <gtest/gtest.h>

#include "Boringloginfo.h"
#include "ZrTestSupport.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The second is passed as text so that fractions such as 29.9 reach the parser unchanged. A
// negative degree makes the whole coordinate negative. A failed parse is reported by the EXPECT,
// but the coordinate is still returned.
TCoodinate Dms(int deg, int min, const QString& sec) {
  TCoodinate c;
  c.SetDegreeText(QString::number(deg));
  c.SetMinuteText(QString::number(min));
  c.SetSecondText(sec);
  EXPECT_TRUE(c.SetFromTexts());
  return c;
}

// Decimal degrees to a coordinate with 4-decimal seconds.
TCoodinate FromDegrees(double degrees) {
  TCoodinate c;
  // A coordinate counts ten-thousandths of a second, so one degree is 36,000,000 units; 35.681236
  // degrees becomes 1284524496. The cast truncates, and the added 0.5 turns that into rounding to
  // nearest, which holds for degrees from zero up only.
  c.SetValue(static_cast<qint64>(degrees * 3600.0 * 10000.0 + 0.5));
  return c;
}

// The codes are plain integers, so leading zeros are not kept: a point in the south-west corner of
// a first-order mesh has 0 for both second and third.
struct Mesh {
  int first, second, third;
};

// Relies on a new header already holding one coordinate entry, because front() on an empty list is
// undefined. NewHeaderDefaults checks that entry.
Mesh MeshOf(const TCoodinate& lat, const TCoodinate& lon) {
  TBoringLogInfo info;
  info.LongLatInfos.front().Latitude = lat;
  info.LongLatInfos.front().Longitude = lon;
  info.ComputeFromLongLat();
  return {info.LocationCode1, info.LocationCode2, info.LocationCode3};
}

// The mesh from whole seconds: 40' (2400") by 1 degree, then 5' by 7'30", then 30" by 45".
Mesh ReferenceMesh(qint64 latSeconds, qint64 lonSeconds) {
  // For 35°40'30", 139°45'15" the seconds are 128430 and 503115. Latitude gives 53, then 1230 /
  // 300 = 4, then 30 / 30 = 1; longitude gives 139 - 100 = 39, then 2715 / 450 = 6, then 15 / 45 =
  // 0. Paired up, that is 5339, 46, 10. The remainders by 300 and 450 can be taken from the full
  // seconds because 2400 and 3600 are multiples of them.
  return {static_cast<int>((latSeconds / 2400) * 100 + lonSeconds / 3600 - 100),
          static_cast<int>(((latSeconds % 2400) / 300) * 10 + (lonSeconds % 3600) / 450),
          static_cast<int>(((latSeconds % 300) / 30) * 10 + (lonSeconds % 450) / 45)};
}

}  // namespace

TEST(HeaderRecord, NewHeaderDefaults) {
  const TBoringLogInfo h;
  // Must stop the test when it fails, since the next line takes a reference to the first entry.
  ASSERT_EQ(h.LongLatInfos.size(), 1u);
  const TLongLatInfo& p = h.LongLatInfos.front();
  // Unset has several spellings in a header: -1 for selection codes, kNoValueInt for plain numbers
  // and IsNoValue() for the value types. ReadingPrecision, VersionNumber and LogStyle start at 0
  // instead.
  EXPECT_EQ(p.GeodeticSystem, -1);
  EXPECT_TRUE(p.Longitude.IsNoValue() && p.Latitude.IsNoValue());
  EXPECT_EQ(p.AcquisitionMethod, -1);
  EXPECT_EQ(p.ReadingPrecision, 0);
  EXPECT_EQ(p.VersionNumber, 0);
  EXPECT_EQ(h.PublicFlagCode, 1);
  EXPECT_TRUE(h.AutoTotalLength);
  EXPECT_EQ(h.LogStyle, 0);
  for (int v : {h.BoringSerialNumber, h.BoringTotalCount, h.LocationCode1, h.LocationCode2, h.LocationCode3,
                h.EnginePower, h.PumpPower})
    EXPECT_EQ(v, kNoValueInt);
  for (int v : {h.DrillingMethod, h.HammerDropToolCode, h.NValueRecorderCode, h.ScaffoldTypeCode}) EXPECT_EQ(v, -1);
  EXPECT_TRUE(h.SurveyPurpose.IsNoValue() && h.SurveyTarget.IsNoValue() && h.AgencyCode.IsNoValue());
  EXPECT_TRUE(h.CollarElevation.IsNoValue() && h.Height.IsNoValue() && h.TPCorrection.IsNoValue());
  EXPECT_TRUE(h.TotalLength.IsNoValue());
  EXPECT_EQ(h.Angle.GetPlaces(), 2);
  EXPECT_TRUE(h.Angle.IsNoValue() && h.Bearing.IsNoValue() && h.GroundSlope.IsNoValue());
  EXPECT_TRUE(h.LocalCoordinates.empty());
}

// The header's getters and setter work on the first coordinate entry. With an empty list the
// getters answer with the unset values, while the setter creates the entry it needs.
TEST(HeaderRecord, GeodeticSystemAndCoordinatesOfTheFirstEntry) {
  TBoringLogInfo h;
  h.SetGeodeticSystem(1);
  EXPECT_EQ(h.GetGeodeticSystem(), 1);
  h.LongLatInfos.front().Longitude = Dms(139, 45, u"15"_s);
  EXPECT_EQ(h.GetLongitude().GetValue(), h.LongLatInfos.front().Longitude.GetValue());
  h.LongLatInfos.clear();
  EXPECT_EQ(h.GetGeodeticSystem(), -1);
  EXPECT_TRUE(h.GetLongitude().IsNoValue());
  EXPECT_TRUE(h.GetLatitude().IsNoValue());
  h.SetGeodeticSystem(2);
  ASSERT_EQ(h.LongLatInfos.size(), 1u);
  EXPECT_EQ(h.GetGeodeticSystem(), 2);

  // Copies are deep.
  TBoringLogInfo copy(h);
  // One change hits an existing element and the other grows a list, so storage shared with the
  // source would show up in either of the two checks below.
  copy.LongLatInfos.front().GeodeticSystem = 0;
  copy.LocalCoordinates.push_back({u"定義"_s, u"X=1"_s});
  EXPECT_EQ(h.GetGeodeticSystem(), 2);
  EXPECT_TRUE(h.LocalCoordinates.empty());
}

TEST(HeaderRecord, MeshCodesOfKnownPoints) {
  // Expected codes can be worked out by hand from whole seconds. Naha's latitude is 94364: 39
  // bands of 2400, then 764 / 300 = 2, then 164 / 30 = 5. Its longitude gives 27, then 2452 / 450
  // = 5, then 202 / 45 = 4, so the codes are 3927, 25 and 54.
  struct Case {
    const char* place;
    TCoodinate lat, lon;
    Mesh mesh;
  } cases[] = {
      {"Tokyo Station", FromDegrees(35.681236), FromDegrees(139.767125), {5339, 46, 11}},
      {"35°40'30\" 139°45'15\"", Dms(35, 40, u"30"_s), Dms(139, 45, u"15"_s), {5339, 46, 10}},
      {"Naha", Dms(26, 12, u"44"_s), Dms(127, 40, u"52"_s), {3927, 25, 54}},
      // Seconds count with their whole part only: 29.9" stays in the first 30" band.
      {"fractional seconds", Dms(35, 0, u"29.9"_s), Dms(139, 0, u"44.99"_s), {5239, 40, 0}},
      {"corner of a first-order mesh", Dms(36, 0, u"0"_s), Dms(140, 0, u"0"_s), {5440, 0, 0}},
  };
  for (const auto& c : cases) {
    const Mesh m = MeshOf(c.lat, c.lon);
    EXPECT_EQ(m.first, c.mesh.first) << c.place;
    EXPECT_EQ(m.second, c.mesh.second) << c.place;
    EXPECT_EQ(m.third, c.mesh.third) << c.place;
  }
}

TEST(HeaderRecord, MeshCodesAgreeWithAReferenceOverJapan) {
  // Points spread over 20..46 N and 122..154 E at odd steps, so that every band is crossed.
  for (qint64 lat = 20 * 3600; lat < 46 * 3600; lat += 3607) {
    // The steps are 1°0'7" and 1°10'11", so minutes and seconds drift from point to point instead
    // of repeating the same place within a mesh.
    for (qint64 lon = 122 * 3600; lon < 154 * 3600; lon += 4211) {
      TCoodinate la, lo;
      // The added fractions, 0.4321" and 0.9999", must be dropped. Rounding the longitude would
      // move it to the next second and, at a band edge, into the next mesh, while the reference
      // works on the whole seconds.
      la.SetValue(lat * 10000 + 4321);
      lo.SetValue(lon * 10000 + 9999);
      const Mesh m = MeshOf(la, lo);
      const Mesh r = ReferenceMesh(lat, lon);
      // ASSERT ends the run at the first differing point; a wrong formula would otherwise report
      // hundreds of them.
      ASSERT_EQ(m.first, r.first) << lat << " " << lon;
      ASSERT_EQ(m.second, r.second) << lat << " " << lon;
      ASSERT_EQ(m.third, r.third) << lat << " " << lon;
    }
  }
}

TEST(HeaderRecord, MeshCodesNeedTwoPositiveCoordinates) {
  TBoringLogInfo h;
  // Old codes are put in first, so the no-value marks checked below must come from the computation
  // and not from the header's defaults.
  h.LocationCode1 = 1234;
  h.LocationCode2 = 12;
  h.LocationCode3 = 34;
  h.LongLatInfos.front().Latitude = Dms(35, 40, u"30"_s);
  h.ComputeFromLongLat();  // longitude without a value
  EXPECT_EQ(h.LocationCode1, kNoValueInt);
  EXPECT_EQ(h.LocationCode3, kNoValueInt);

  // Both coordinates now have a value, so it is the sign of the longitude that rules out a mesh.
  h.LongLatInfos.front().Longitude = Dms(-139, 45, u"15"_s);
  h.ComputeFromLongLat();
  EXPECT_EQ(h.LocationCode1, kNoValueInt);
  EXPECT_EQ(h.LocationCode2, kNoValueInt);

  h.LongLatInfos.clear();
  // An empty list differs from an entry with an unset coordinate: the latter clears the codes, the
  // former leaves them as they were.
  h.LocationCode1 = 5339;
  h.ComputeFromLongLat();  // nothing to compute from: the codes stay
  EXPECT_EQ(h.LocationCode1, 5339);
}

// The number is version * 10000 + agency, with -1 standing for no agency. Thus 400 without one
// gives 4000000 - 1 = 3999999, and version 0 without one gives -1.
TEST(FormatVersion, CombinedNumber) {
  struct Case {
    int version, agency, number;
  } cases[] = {{0, -1, -1}, {400, -1, 3999999}, {200, 3, 2000003}, {201, 3, 2010003}, {400, 9999, 4009999},
               {110, 1, 1100001}, {300, 9998, 3009998}};
  for (const auto& c : cases) {
    TBoringVersion v(c.version);
    v.Agency = c.agency;
    EXPECT_EQ(v.GetNumber(), c.number);
    TBoringVersion w;
    EXPECT_EQ(w.Version, 0);
    EXPECT_EQ(w.Agency, -1);
    w.SetNumber(c.number);
    // Rows without an agency check the forward direction only; the next test reads such numbers
    // back.
    if (c.agency >= 0) {
      EXPECT_EQ(w.Version, c.version);
      EXPECT_EQ(w.Agency, c.agency);
    }
  }
}

TEST(FormatVersion, EveryVersionAndVariantReadsBack) {
  for (const int version : {0, 110, 200, 201, 210, 300, 400}) {
    for (const int agency : {kAgencyNone, kAgencyMlitAndMoA, kAgencyMlit, kAgencyMoA, kAgencyProgram, kAgencyOther}) {
      TBoringVersion v(version);
      v.Agency = agency;
      // Starts from a version and an agency that no case uses, so a field that SetNumber failed to
      // write would be noticed.
      TBoringVersion w(123);
      w.Agency = 45;
      w.SetNumber(v.GetNumber());
      // 2.01 without variant has the number of 2.00 "Other" (2009999), read as the latter.
      const bool shared = version == 201 && agency == kAgencyNone;
      EXPECT_EQ(w.Version, shared ? 200 : version) << version << " " << agency;
      EXPECT_EQ(w.Agency, shared ? kAgencyOther : agency) << version << " " << agency;
    }
  }
  // Numbers that no version gives split by plain division.
  TBoringVersion v;
  // Division gives 398 and remainder 9999. Compare 3999999, which would divide into 399 and 9999
  // but is read as version 400 without an agency.
  v.SetNumber(3989999);
  EXPECT_EQ(v.Version, 398);
  EXPECT_EQ(v.Agency, 9999);
}
