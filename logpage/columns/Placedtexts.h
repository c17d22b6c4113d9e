#pragma once
// The text blocks of one column (or sub-column) placed together inside the log's depth range,
// with the column's horizontal band lines kept among them. Each block wants a y range (its
// texts around its band's middle or above its line); blocks are kept in the order they were
// added (band by band down the hole) and never overprint:
//   0. a block that a band line of its own would run through (inside its box: the block's
//      lines of text at their pitch) is wanted instead in the nearest gap between the lines
//      that holds it kLineMargin clear of both, where one lies within kReach of its wanted top;
//   1. a block keeps its wanted place unless the one before it (or a fixed drawing, such as
//      a symbol at its depth) is in the way; then it moves down the least that clears it; the
//      first never starts above the room's top;
//   1a. a block written above its own line (added with its latest bottom) ends at that line
//      at the latest: where the blocks before push it lower, they move up the least that
//      lets it, each at most kReach above its wanted top and never above the nearest band
//      line over it;
//   2. where that takes blocks past the room's bottom, the last ends at the bottom and each
//      block before it moves up the least that clears the one after it (a crowded sequence
//      is shifted up as a whole, never above the top);
//   3. a local crowd (two or more blocks end to end, one of them moved more than kReach from
//      its wanted top) is drawn smaller, the crowd's blocks alone: at the room the crowd's
//      wanted span and kReach either side give over their total height, never below
//      kLeastLocalScale; past it the blocks keep their order further away; so is a run
//      that still pushes a block past its latest bottom, to the room between the run's top
//      and that bottom over the height of the blocks down to it (at least kLeastLocalScale;
//      past it the block is drawn below its line, the order kept);
//   4. only where the blocks together are taller than the room is every block scaled by the
//      room over their total height (text size and line pitch alike, at least 0.3) and the
//      blocks stand end to end from the top, each the same centre-relative shape.
// The band lines are drawn where their depths fall, in pieces around every block whose box
// they would run through (left out over its text span and kLineMargin either side): no line
// of the column crosses a text of it, and nothing is painted over a line.
// Nothing is drawn while blocks are added: Draw places them all and calls each block's
// drawer with its top and its scale, with the scaled text size in force, in the order added
// (the lines and drawings kept among them included).

#include <QString>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

class TZrDrawIF;

class TPlacedTexts {
 public:
  // What one Draw did, told to a watch while one is set: each block's wanted top, height, drawn
  // top and scale in the order added, and each band line with the pieces it was drawn in.
  struct TReportedBlock {
    long long Wanted, Height, Top;
    double Scale;
    long long Centre() const { return Top + ScaledHeight(Height, Scale) / 2; }
    long long WantedCentre() const { return Wanted + Height / 2; }
  };
  struct TReportedLine {
    int X, Y, Length;
    int Pieces;  // 0: left out whole
  };
  struct TReport {
    QString Label;
    int OriginX = 0;  // the facade's origin when drawn (the column's left edge)
    long long RoomTop = 0, RoomBottom = 0;
    std::vector<TReportedBlock> Blocks;
    std::vector<TReportedLine> Lines;
  };
  // Collects the reports of every Draw on this thread while it lives (one at a time).
  class TWatch {
   public:
    TWatch();
    ~TWatch();
    TWatch(const TWatch&) = delete;
    TWatch& operator=(const TWatch&) = delete;
    std::vector<TReport> Reports;
  };
  // A name the reports carry, to tell apart placements that share a column.
  void SetLabel(const QString& label) { FLabel = label; }
  // A height at the scale, rounded to the nearest 0.01 mm.
  static long long ScaledHeight(long long height, double scale);

  // How far (0.01 mm) a block may be moved to a gap between lines, and the crowd's move past
  // which it is drawn smaller.
  static constexpr long long kReach = 300;
  // The clearance kept between a band line and a text: above and below a block moved into a
  // gap, either side of a block's text span where a line is left out.
  static constexpr int kLineMargin = 30;
  // The least scale of a local crowd.
  static constexpr double kLeastLocalScale = 0.7;

  // A block drawer: its texts from top (0.01 mm, column coordinates) at the scale (1 but where
  // the blocks could not fit); line pitches and offsets inside the block are to be scaled.
  using TDrawBlock = std::function<void(int top, double scale)>;

  // The x range of a block's texts (column coordinates); empty (Left >= Right): the width of
  // every line.
  struct TSpan {
    int Left = 0, Right = 0;
    bool IsEmpty() const { return Left >= Right; }
    TSpan United(const TSpan& o) const;
  };
  // The text height (em) of texts written at a line pitch: 0.85 of it (the column texts' 7 and
  // 9 points at pitches of 2.5 and 3.5 mm stand 2.07 and 2.66 mm high).
  static int TextHeight(int pitch) { return pitch * 17 / 20; }
  // The span of a horizontal text centred on centre and fitted into fit, written at the line
  // pitch: 0.6 em a half-width character and 1 em any other (a generous measure).
  static TSpan TextSpan(int centre, int fit, int pitch, const QString& text);
  // The span of a vertical text (one character wide) centred on centre, at the line pitch.
  static TSpan VerticalSpan(int centre, int pitch) {
    const int em = TextHeight(pitch);
    return {centre - em / 2, centre + em - em / 2};
  }

  // The room: the log's depth range in column coordinates (the log top 0, the log bottom y).
  TPlacedTexts(long long roomTop, long long roomBottom) : FRoomTop(roomTop), FRoomBottom(roomBottom) {}

  // A block wanted from top, height high (height 0 or less: drawn where it is, not placed),
  // its texts over span.
  void Add(long long top, long long height, TDrawBlock draw, TSpan span);
  // A block written above its line, wanted from top and ending at latestBottom at the latest.
  void AddAbove(long long top, long long height, TDrawBlock draw, TSpan span, long long latestBottom);
  // The same over the width of every line.
  void Add(long long top, long long height, TDrawBlock draw) { Add(top, height, std::move(draw), TSpan{0, 0}); }

  // A drawing that is not placed, kept in its turn among the blocks.
  void Keep(std::function<void()> draw);
  // A band's horizontal line from x, length long, at y (a negative length back from x, as
  // HLine draws it); drawn in its turn, in pieces around the blocks it would cross.
  void KeepLine(int x, int y, int length);

  // A fixed drawing from top to bottom (a symbol at its depth) no block may cover: a block
  // reaching into it is moved on below it, as past a block before.
  void AddObstacle(long long top, long long bottom) { FObstacles.push_back({top, bottom}); }

  // Where the blocks go at one scale for all, in the order added: each block's top.
  std::vector<long long> Tops(double scale) const;
  // The scale the blocks are drawn at where they do not fit the room: 1, or the room over
  // their total height.
  double Scale() const;

  struct TPlacement {
    std::vector<long long> Tops;
    std::vector<double> Scales;
  };
  // Where the blocks go and at which scale, each rule above applied.
  TPlacement Place() const;

  // Places and draws every block; with a scale below 1 the facade's text size is set to
  // points x scale meanwhile and to points again after.
  void Draw(TZrDrawIF& f, double points);

  // An offset or pitch inside a block at the scale, rounded to the nearest 0.01 mm.
  static int Scaled(int length, double scale);

 private:
  struct TBlock {
    long long Top, Height;
    TDrawBlock Draw;
    TSpan Span;
    bool Line = false;
    int X = 0, Y = 0, Length = 0;
    long long Latest = kNoLatest;  // the lowest bottom allowed
  };
  static constexpr long long kNoLatest = std::numeric_limits<long long>::max();
  // The lowest band line at or above y; the room's top where none is.
  long long LineAbove(long long y) const;
  std::vector<long long> Order(const std::vector<double>& scales) const;
  // The top nearest top where a block height high is clear of every line (with the margin),
  // inside the room; top itself where none lies within kReach.
  long long ClearOfLines(long long top, long long height) const;
  int DrawLine(TZrDrawIF& f, const TBlock& line, const TPlacement& at) const;
  long long FRoomTop, FRoomBottom;
  std::vector<TBlock> FBlocks;
  std::vector<std::pair<long long, long long>> FObstacles;
  QString FLabel;
};

// Where a text written above a depth line goes: 0.2 mm above it, bottom-aligned (32 plus the
// horizontal code: 2 centred, 4 right), while its digits (0.8 of the size in points at
// 0.3528 mm) then end 0.2 mm below the log top or lower; else, for a line within a few
// millimetres of the top, 0.2 mm below its line, top-aligned (8 plus the horizontal code), so
// that it neither rises into the column header nor lies on its own line.
struct TLineTextAnchor {
  int Y;
  int Align;
  bool Below() const { return Align < 32; }
};
TLineTextAnchor AboveLineAnchor(int lineY, double points, int horizontal = 2);

// The height (0.01 mm) of a text's digits at the size in points: 0.8 of the size at 0.3528 mm
// a point, rounded up.
int DigitHeight(double points);
