#pragma once
// The text blocks of one column (or sub-column) placed together inside the log's depth range,
// with the column's horizontal band lines kept among them. Each block wants a y range (its
// texts around its band's middle or above its line). The blocks are added in depth order
// (band by band down the hole) and keep that order; they never overprint each other or a
// fixed drawing (a symbol at its depth), and stand as near their wanted places as that lets:
//   - a block that a band line of its own would run through (where the line meets the text's
//     height, not the block's whole pitch) is wanted instead in the nearest gap between the
//     lines that holds its text kLineMargin clear of both, where one lies within kReach; a
//     text narrow enough at its scale to leave every line it meets at its place a piece (see
//     below) stays at its place;
//   - the fixed drawings split the room into gaps; each block goes to the gap that holds its
//     wanted centre, and where a gap is too small for its blocks the first or the last of them
//     goes on to the neighbouring gap whose edge is nearer its wanted centre (the deeper on a
//     tie; a gap too small for any block counts with the drawings);
//   - inside a gap the blocks stand end to end at least, at the least total squared distance
//     from their wanted tops: the tops less the heights before them are fitted non-decreasing
//     by the means of pooled runs, each run's mean clamped to its bounds; a block written above
//     its line (added with its latest bottom) ends there at the latest: that bound, less the
//     heights before it, is an upper bound of its own value and of every value before it in
//     the gap, so that the blocks before it move up with it; each block is kept between the
//     lines it is wanted between (with the margin) by its own bounds, which bind a run only
//     where the block is pooled into it (a block held off its lines does not move the blocks
//     after it), and where the run leaves no room for them, below the line over its first block;
//   - each block has one wanted top at every scale: a block drawn smaller keeps the point its
//     texts are drawn from where it is wanted (its top, its middle, or its foot for a text above
//     its line), and its distance is measured from there;
//   - the blocks are fitted at full size first. A crowd is a chain of blocks that, each at its
//     earliest top no higher than its place less kReach (pushed down past the fixed drawings),
//     stand end to end from a block that stands free; a crowd with a block that stands past
//     kReach there, or in the fit, or by its latest bottom, is searched for its least largest
//     distance D from the places: each block at the earliest top at or below the bottom before
//     it and no higher than its place less D, past the drawings, the check failing where a top
//     passes its place plus D, a block ends below its latest bottom or the crowd below the room
//     (halving D, in 0.01 mm). A crowd whose D at full size is within kReach keeps its size; else
//     it is drawn at the largest scale down to kLeastLocalScale at which it comes within kReach
//     and clear of the lines it is wanted clear of (each scale chosen checked), else at the
//     least scale; the blocks before it that its D reaches join it (back to a crowd placed
//     before it that was drawn smaller or stands past kReach, which it starts from at that
//     crowd's earliest tops; one that keeps its size within kReach it joins), and so do the chains after
//     it that hold it off. Its blocks then keep within D of their places as hard bounds of the
//     fit, in the gaps of a placement within D nearest their targets (not passed on by the rule
//     above), or within kReach where D is less, so that they may stand clear of their lines;
//     where no order meets its latest bottoms, D is searched without them (a text above
//     its line then stands below it, in its order), and with them again whenever the crowd
//     grows by its first or last block; where none fits the room at all, even without them,
//     the chains before it join it one by one (back to the crowd placed before it, not into
//     it), each growth searched as above; where the crowd reaches that one with none fitting,
//     it keeps its own blocks, drawn at the least scale and fitted as the rest (the blocks
//     taken in for the growth keep their sizes);
//   - a cluster the fit puts on a line it was wanted clear of, where the column cannot stand
//     within kReach of its places clear of its lines at its size (every block at the earliest
//     top as for D, in the gaps less each line and kLineMargin less the text's inset either
//     side), is drawn at the largest scale down to kLeastLocalScale that clears it (tried alone
//     between the blocks about it; each scale chosen checked); where none does, at the largest
//     scale down to kLeastLocalScale, within kReach, at which its texts leave the fewest lines
//     no piece, where that is fewer than at its size; else it keeps its size; every such cluster
//     in one round, a few rounds;
//   - last, a block whose text leaves a line it stands on no piece is moved down until the
//     lowest line through its text meets its top edge, pushing on the blocks after it (at most
//     32), each inside its gap and the room and by its latest bottom, or up until the highest
//     line it leaves no piece meets its text's bottom edge, pushing on the blocks before it (at
//     most 32), each inside its gap and the room; each moved block within kReach (or its crowd's
//     D, or where it stood) of its place. Both moves are tried from the same tops, and the one
//     whose blocks leave fewer lines no piece is kept (down on a tie), where they leave fewer
//     than before; a block of rows is also moved, the same way, to where a line it leaves no
//     piece passes at the middle of the gap between two of its rows (the nearest such move),
//     where that leaves fewer lines no piece than either;
//   - a crowd that fits only with its latest bottoms let go, where the chains before it are not
//     settled by a crowd placed before it, takes them in one by one as well, each growth
//     searched with its latest bottoms alone; the first that meets them is kept, else the crowd
//     keeps its own blocks and its fit without them (a grown crowd that meets its latest
//     bottoms no better is never kept);
//   - a growth is kept only where the column placed with it keeps more texts above their lines
//     (ending by their latest bottoms) than the column placed with no crowd taking in the chains
//     before it, and leaves no more of its band lines out whole; else the column is placed
//     without (each crowd that finds no fit keeping its own blocks, as above);
//   - only where the blocks together are taller than the gaps is every block scaled by their
//     room over the blocks' total height (text size and line pitch alike, at least 0.3), and
//     the crowds then shrink from that scale, down to the lower of it and kLeastLocalScale.
// The band lines are drawn where their depths fall, in pieces around every text row they meet
// as drawn (left out over that row's span at its drawn scale and kLineMargin either side; a
// block of one row has its text span over its text height): no line of the column crosses a
// text of it, a wide row of a block takes no more of a line than its own height, and nothing
// is painted over a line. A piece shorter than kLeastPiece is not drawn; a line left with
// none counts as left out whole.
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
  // top and scale in the order added (with the latest bottom of a block written above its line,
  // -1 for any other), each band line with the pieces it was drawn in, and the fixed drawings
  // no block may cover (top, bottom).
  struct TReportedBlock {
    long long Wanted, Height, Top;
    double Scale;
    long long Latest = -1;
    long long Centre() const { return Top + ScaledHeight(Height, Scale) / 2; }
    long long WantedCentre() const { return Wanted + Height / 2; }
  };
  struct TReportedLine {
    int X, Y, Length;
    int Pieces;  // 0: left out whole (or left with stubs too short to draw)
  };
  struct TReport {
    QString Label;
    int OriginX = 0;  // the facade's origin when drawn (the column's left edge)
    long long RoomTop = 0, RoomBottom = 0;
    std::vector<TReportedBlock> Blocks;
    std::vector<TReportedLine> Lines;
    std::vector<std::pair<long long, long long>> Signs;
    // Whether a crowd's growth was kept in what was drawn, or tried and given up for the column
    // placed without it.
    bool Grown = false, GrowthGivenUp = false;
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
  // While one lives, every placement on this thread is made with no crowd taking in the chains
  // before it (the column as it stands without the growth, to compare with).
  class TWithoutGrowth {
   public:
    TWithoutGrowth();
    ~TWithoutGrowth();
    TWithoutGrowth(const TWithoutGrowth&) = delete;
    TWithoutGrowth& operator=(const TWithoutGrowth&) = delete;
  };
  // A name the reports carry, to tell apart placements that share a column.
  void SetLabel(const QString& label) { FLabel = label; }
  // Blocks drawn at their own size only, never smaller: only moved apart.
  void SetFullSize() { FFullSize = true; }
  // A height at the scale, rounded to the nearest 0.01 mm.
  static long long ScaledHeight(long long height, double scale);

  // How far (0.01 mm) a block may be moved to a gap between lines, and the crowd's move past
  // which it is drawn smaller.
  static constexpr long long kReach = 300;
  // The clearance kept between a band line and a text: above and below a block moved into a
  // gap, either side of a block's text span where a line is left out.
  static constexpr int kLineMargin = 30;
  // The shortest piece of a band line drawn: the thin line's width (0.13 mm); a shorter stub
  // beside a text is left out with it.
  static constexpr int kLeastPiece = 13;
  // The least scale of a local crowd.
  static constexpr double kLeastLocalScale = 0.7;

  // A block drawer: its texts from top (0.01 mm, column coordinates) at the scale (1 but where
  // the blocks could not fit); line pitches and offsets inside the block are to be scaled.
  using TDrawBlock = std::function<void(int top, double scale)>;

  // The x range of a block's texts (column coordinates); empty (Left >= Right): the width of
  // every line. Natural is the texts' width before they were fitted into the range (0: the
  // range's own width); a smaller text keeps its middle, or its right or left end where it is
  // drawn from there (Anchor 1 or -1).
  struct TSpan {
    int Left = 0, Right = 0;
    int Natural = 0;
    int Anchor = 0;
    bool IsEmpty() const { return Left >= Right; }
    TSpan United(const TSpan& o) const;
    // The range of the texts drawn at the scale: their natural width scaled, inside the range.
    TSpan At(double scale) const;
  };
  // One text row of a block of several rows: its text from Top to Bottom (0.01 mm below the
  // block's top at full size) over its span. A line is cut by the row it meets, not by the
  // whole block's span.
  struct TRow {
    int Top, Bottom;
    TSpan Span;
  };
  // The row of a horizontal text centred offset below the block's top, written at the pitch.
  static TRow TextRow(int offset, int pitch, TSpan span) {
    const int em = TextHeight(pitch);
    return {offset - em / 2, offset + em - em / 2, span};
  }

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
  // The span of a separator slash between two short codes, written upright at the size in
  // points: its slash inks about 0.7 of the size (0.3528 mm a point), taken a little wider;
  // narrower than a character's em, so that a band line through it keeps its ends in a narrow
  // sub-column.
  static TSpan SeparatorSpan(int centre, double points);

  // The room: the log's depth range in column coordinates (the log top 0, the log bottom y).
  TPlacedTexts(long long roomTop, long long roomBottom) : FRoomTop(roomTop), FRoomBottom(roomBottom) {}

  // The point of a block its texts are drawn from, which stays where it is wanted when the block
  // is drawn smaller: its top (texts hung from it), its middle or its foot (texts standing on it).
  enum class TAnchor { Top, Middle, Foot };
  // Where a block wanted from top, height high, is wanted at the height h it is drawn.
  static long long WantedTop(long long top, long long height, long long h, TAnchor anchor);

  // A block wanted from top, height high (height 0 or less: drawn where it is, not placed),
  // its texts over span, drawn from its anchor.
  void Add(long long top, long long height, TDrawBlock draw, TSpan span, TAnchor anchor = TAnchor::Middle);
  // A block written above its line (standing on its foot), wanted from top and ending at
  // latestBottom at the latest.
  void AddAbove(long long top, long long height, TDrawBlock draw, TSpan span, long long latestBottom);
  // The same over the width of every line.
  void Add(long long top, long long height, TDrawBlock draw) { Add(top, height, std::move(draw), TSpan{0, 0}); }
  // A block of text rows one below the other (in that order, apart), each over its own span.
  void AddRows(long long top, long long height, TDrawBlock draw, std::vector<TRow> rows);

  // A text of a range's depth lines: the line it belongs to, its wanted top, drawer and span;
  // Latest (0 or more) makes it a text above its line that ends there at the latest.
  struct TLineText {
    long long Line;
    long long Top;
    TDrawBlock Draw;
    TSpan Span;
    long long Latest = -1;
    TAnchor Anchor = TAnchor::Middle;  // a text above its line stands on its foot
  };
  // Adds the texts, each height high, down the column in the order of their lines (at one line,
  // of their wanted tops), so that the depths read in the order of their lines; empties texts.
  void AddByLines(std::vector<TLineText>& texts, long long height);

  // A drawing that is not placed, kept in its turn among the blocks.
  void Keep(std::function<void()> draw);
  // A band's horizontal line from x, length long, at y (a negative length back from x, as
  // HLine draws it); drawn in its turn, in pieces around the blocks it would cross.
  void KeepLine(int x, int y, int length);

  // A fixed drawing from top to bottom (a symbol at its depth) no block may cover: a block
  // reaching into it is moved on below it, as past a block before.
  void AddObstacle(long long top, long long bottom) { FObstacles.push_back({top, bottom}); }

  // The line pitch of the column's texts: a block's text stands (pitch - TextHeight(pitch)) / 2
  // inside its top and bottom (0, the default: as a block of one line).
  void SetPitch(int pitch) { FPitch = pitch; }

  // Where the blocks go at one scale for all, in the order added: each block's top.
  std::vector<long long> Tops(double scale) const;
  // The scale the blocks are drawn at where they do not fit the room: 1, or the room over
  // their total height.
  double Scale() const;

  // The least scale Place may draw the blocks added so far at: kLeastLocalScale, or the
  // column's scale where that is lower (the blocks together taller than the gaps).
  double LeastScale() const;

  struct TPlacement {
    std::vector<long long> Tops;
    std::vector<double> Scales;
    bool Grown = false;          // a crowd's growth kept
    bool GrowthGivenUp = false;  // a growth found, given up for the column without it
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
    std::vector<TRow> Rows{};  // empty: one row over the block's text height
    TAnchor Anchor = TAnchor::Middle;
    bool Line = false;
    int X = 0, Y = 0, Length = 0;
    long long Latest = kNoLatest;  // the lowest bottom allowed
  };
  static constexpr long long kNoLatest = std::numeric_limits<long long>::max();
  struct TFit;
  // The blocks' tops at their scales (one per block added, the others' own tops) and each
  // placed block's cluster.
  void Fit(TFit& fit, const std::vector<double>& scales) const;
  // Where block k is wanted at the scale: its height, place, target clear of the lines and the
  // tops between the lines around that target.
  void Want(TFit& fit, std::size_t k, double scale) const;
  // The blocks from..to of one gap fitted between top and bottom.
  void FitRun(TFit& fit, std::size_t from, std::size_t to, long long top, long long bottom) const;
  // The crowds that cannot all stand within the reach by the rule of the fit: each drawn at the
  // largest scale that brings it within the reach, else at the least and at its least largest
  // distance from the places, its gaps and distance kept for the fit.
  // Growth: whether a crowd may take in the chains before it; true where one did and was kept.
  bool PlaceCrowds(TFit& fit, std::vector<double>& scales, double least, bool growth) const;
  // The placement by every rule but the choice between the column with and without growth.
  TPlacement PlaceWith(bool growth) const;
  // How many texts of a placement end by their latest bottoms, and how many band lines it
  // leaves out whole.
  std::pair<int, int> Outcome(const TPlacement& p) const;
  struct TCrowdSearch;
  void ForceCrowd(TFit& fit, const TCrowdSearch& search, long long d) const;
  bool CrowdClears(TFit& fit, const TCrowdSearch& search, int hundredths, const std::vector<double>& scales) const;
  // The clusters standing on a line they were wanted clear of: each drawn at the largest scale
  // that clears it, else as it is; true where a scale changed.
  bool ClearClusters(TFit& fit, std::vector<double>& scales, double least, bool clearAtSize) const;
  // Whether every block at the scale of the fit can stand within the reach of its place, its
  // text clear of every line with the margin.
  bool StandsClear(const TFit& fit) const;
  // Each block that leaves a line it stands on no piece moved down off its lines or up off the
  // lines it leaves no piece, or a block of rows to where such a line passes between two of its
  // rows, with the blocks it pushes on, where they stay within their bounds, whichever leaves
  // fewer lines no piece (down on a tie, a move between rows only where it leaves fewer), where
  // that is fewer.
  void MoveOffWholeLines(TFit& fit, const std::vector<double>& scales) const;
  // How far (0.01 mm) the text of a block stands inside its top and bottom at full size.
  long long Inset(const TBlock& b) const;
  // The top nearest top where a block height high with its text inset inside is clear of
  // every line (with the margin), inside the room; top itself where none lies within kReach.
  long long ClearOfLines(const std::vector<long long>& lines, long long top, long long height, long long inset,
                         std::size_t& hint) const;
  // Where a placed block's text (or one row of it) stands as drawn: Left >= Right across the
  // whole line.
  struct THole {
    long long Top, Bottom;
    int Left, Right;
  };
  // Where a block's text (row by row) stands drawn from top at the scale, in holes.
  void HolesOf(const TBlock& b, long long top, double s, std::vector<THole>& holes) const;
  // How many pieces of the line the texts leave (the holes one below the other), each drawn
  // where f is given.
  static int LinePieces(const TBlock& line, const std::vector<THole>& holes, TZrDrawIF* f);
  // How many lines placed block k drawn from top at the scale stands on and leaves no piece,
  // counted up to most.
  int LinesTakenWhole(const TFit& fit, std::size_t k, long long top, double s,
                      int most = std::numeric_limits<int>::max()) const;
  long long FRoomTop, FRoomBottom;
  std::vector<TBlock> FBlocks;
  std::vector<std::pair<long long, long long>> FObstacles;
  int FPitch = 0;
  bool FFullSize = false;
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
