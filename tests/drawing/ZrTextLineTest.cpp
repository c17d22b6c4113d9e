// One horizontal line of text: the glyphs, positions, raw font and width ZrLayoutLine gives
// (and the width ZrHorizontalAdvance measures) equal what Qt's text layout gives for the line,
// for every style and text, and so do the pixels it draws.

#include "ZrTextFace.h"
#include "ZrTextCodec.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

namespace {

// The line as Qt's layout gives it: the glyph runs of one unwrapped line at the origin, and the
// font metrics' advance.
TZrTextBlock LayoutReference(const TZrTextStyle& style, const QString& text) {
  TZrTextBlock block;
  block.Height = style.CellHeight;
  const QFont font = ZrMakeFont(style);
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) {
    line.setLineWidth(1e9);
    line.setPosition(QPointF(0, 0));
  }
  layout.endLayout();
  block.Runs = layout.glyphRuns();
  if (style.Bold) block.Overstrike = std::max(1.0, font.pixelSize() / 32.0);
  block.Width = QFontMetricsF(font).horizontalAdvance(text);
  return block;
}

QImage Drawn(const TZrTextBlock& block) {
  QImage image(int(block.Width) + 40, int(block.Height * 2) + 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  ZrDrawTextBlock(&painter, block, QPointF(10.25, 10.5));
  painter.end();
  return image;
}

// Compares the two blocks; false with a failure naming the first difference.
bool SameLine(const TZrTextStyle& style, const QString& text, bool compareImages) {
  const TZrTextBlock want = LayoutReference(style, text);
  const TZrTextBlock got = ZrLayoutLine(style, text);
  const auto where = [&] {
    return QStringLiteral("%1 %2 %3%% %4%5: \"%6\"")
        .arg(style.Face)
        .arg(style.CellHeight)
        .arg(style.WidthRatio)
        .arg(style.Italic ? QStringLiteral("italic") : QString())
        .arg(style.Bold ? QStringLiteral(" bold") : QString())
        .arg(text)
        .toStdString();
  };
  if (got.Width != want.Width || got.Height != want.Height || got.Overstrike != want.Overstrike) {
    ADD_FAILURE() << where() << ": width " << got.Width << " / " << want.Width;
    return false;
  }
  // A text is measured as wide as its line is laid out.
  if (const double measured = ZrHorizontalAdvance(style, text); measured != want.Width) {
    ADD_FAILURE() << where() << ": measured " << measured << " / " << want.Width;
    return false;
  }
  if (got.Runs.size() != want.Runs.size()) {
    ADD_FAILURE() << where() << ": " << got.Runs.size() << " runs / " << want.Runs.size();
    return false;
  }
  for (qsizetype r = 0; r < got.Runs.size(); ++r) {
    const QGlyphRun& a = got.Runs[r];
    const QGlyphRun& b = want.Runs[r];
    if (a.glyphIndexes() != b.glyphIndexes() || a.positions() != b.positions() || a.rawFont() != b.rawFont() ||
        a.flags() != b.flags() || !(a == b)) {
      ADD_FAILURE() << where() << ": run " << r << " differs";
      return false;
    }
  }
  if (compareImages && Drawn(got) != Drawn(want)) {
    ADD_FAILURE() << where() << ": pixels differ";
    return false;
  }
  return true;
}

const QString kTexts[] = {
    QStringLiteral(u"灰色の細砂、所々に礫を混入する"),
    QStringLiteral(u"国土地質"),
    QStringLiteral(u"N値=12 (GL-1.50m) 標準貫入試験"),
    QStringLiteral(u"ボーリング柱状図　表ソ①～"),
    QStringLiteral(u"ｼﾙﾄ混り砂 φ=30° ±0.5 ×2 α β"),
    QStringLiteral(u"Clay, with gravel; \"fine\" 'sand' {x} [y] <z> ~ \\ | @ # $ % & *"),
    QStringLiteral(u"fi fl ffi AV To Wa 1/2"),
    QStringLiteral(u"─│┌┐└┘├┤┬┴┼ ◎○●△▲□■◇◆ →←↑↓"),
    QStringLiteral(u"㈱㈲№℡㎜㎝㎞㎡ ⅠⅡⅢ ⅰⅱ"),
    QStringLiteral(u" leading and trailing blanks "),
    // beyond the fast path: the layout is used, with the same result
    QStringLiteral(u"tab\there"),
    QStringLiteral(u"ก Thai and 😀 beyond the face"),
    QStringLiteral(u"e\u0301 combining"),
    QStringLiteral(u"עברית mixed"),
};

std::vector<TZrTextStyle> Styles() {
  std::vector<TZrTextStyle> styles;
  // A face of another name that Qt knows (or not) stands beside the suite's faces.
  for (const QString& face : {QStringLiteral(u"ＭＳ 明朝"), QStringLiteral(u"ＭＳ ゴシック"), QStringLiteral(u"ＭＳ Ｐ明朝"),
                              QStringLiteral(u"DejaVu Sans")})
    for (double cell : {12.0, 37.5, 150.0, 283.0})
      for (int ratio : {100, 50, 150})
        for (int flags = 0; flags < 4; ++flags)
          styles.push_back({face, cell, ratio, (flags & 1) != 0, (flags & 2) != 0, false});
  return styles;
}

}  // namespace

TEST(TextLine, LineEqualsTheLayoutForEveryStyle) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  for (const TZrTextStyle& style : Styles())
    for (const QString& text : kTexts) ASSERT_TRUE(SameLine(style, text, style.CellHeight == 37.5));
  TZrTextStyle underlined{QStringLiteral(u"ＭＳ 明朝"), 150, 100, false, false, true};
  for (const QString& text : kTexts) ASSERT_TRUE(SameLine(underlined, text, true));
}

TEST(TextLine, EveryShiftJisCharacterLaysOutAsTheLayoutDoes) {
  if (!ZrFontsAvailable()) GTEST_SKIP() << "IPAex fonts are not installed";
  // Every character of code page 932, in lines of 24, shuffled so each meets other neighbours.
  QString all;
  for (int lead = 0x81; lead <= 0xFC; ++lead)
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      QString c;
      if (ZrDecodeText(QByteArray{1, char(lead)} + char(trail), TZrTextEncoding::ShiftJis, c).Ok) all += c;
    }
  for (int b = 0x20; b < 0xE0; ++b) {
    QString c;
    if (ZrDecodeText(QByteArray(1, char(b)), TZrTextEncoding::ShiftJis, c).Ok) all += c;
  }
  ASSERT_GT(all.size(), 7000);
  std::mt19937 random(66);
  std::shuffle(all.begin(), all.end(), random);
  const TZrTextStyle styles[] = {{QStringLiteral(u"ＭＳ 明朝"), 283, 100, false, false, false},
                                 {QStringLiteral(u"ＭＳ ゴシック"), 37.5, 80, true, true, false}};
  for (const TZrTextStyle& style : styles)
    for (qsizetype i = 0; i < all.size(); i += 24) ASSERT_TRUE(SameLine(style, all.mid(i, 24), false));
}

// Text of any size reaches the surface from a setting or a typed value: a size no face can
// lay out is refused (nothing laid out, measured or drawn), never a crash; every size up to
// the bound lays out as before.
TEST(TextSize, SizesFromZeroToABillionLayOutOrAreRefused) {
  const double sizes[] = {0, -5, 1, 250, 5000, kZrMaxTextCellHeight, kZrMaxTextCellHeight + 1, 1e5, 1e6, 1e7, 1e8, 1e9,
                          2147483647.0, 1e300, std::numeric_limits<double>::quiet_NaN()};
  for (const QString& face : {QStringLiteral("ＭＳ 明朝"), QStringLiteral("@ＭＳ ゴシック")}) {
    for (const double size : sizes) {
      SCOPED_TRACE(face.toStdString() + " " + std::to_string(size));
      TZrTextStyle style;
      style.Face = face;
      style.CellHeight = size;
      const bool laidOut = size > 0 && size <= kZrMaxTextCellHeight;
      EXPECT_EQ(ZrTextSizeLaidOut(style), laidOut);
      const QString text = QStringLiteral("深度 12.50m");
      const TZrTextBlock line = face.startsWith(u'@') ? ZrLayoutVertical(style, text) : ZrLayoutLine(style, text);
      const TZrTextBlock box = ZrLayoutBox(style, text, 1000, 0);
      EXPECT_EQ(!line.Runs.isEmpty(), laidOut);
      EXPECT_EQ(!box.Runs.isEmpty(), laidOut);
      EXPECT_EQ(ZrHorizontalAdvance(style, text) > 0, laidOut);
      if (!laidOut) {
        EXPECT_EQ(line.Width, 0);
        EXPECT_EQ(line.Height, 0);
      }
      QImage image(64, 64, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      ZrDrawTextBlock(&painter, line, QPointF(0, 0));
      ZrDrawTextBlock(&painter, box, QPointF(0, 0));
    }
  }
}
