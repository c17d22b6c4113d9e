#pragma once
// The choice selector beside the layer sheet's main grid: it fills the small reference grid with
// the table of choices for the main grid's current column (the soil-name composer, the colour
// names or a table of codes with notes), writes a clicked choice into the main grid's current
// cell and presses Enter there for the user. It keeps the user's soil names and the colour
// names, each saved as a small list file in the data folder, and turns a typed three-digit
// soil code into its soil name.
//
// List files: one entry a line with CR LF, CP932 unless a byte-order mark gives the encoding.

#include <QBrush>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class TAdvStringGrid;

class TVarenSelectSubSheet {
 public:
  // The user's soil names and the user's colour names, in the data folder.
  static constexpr const char16_t* kSoilListFile = u"GEV_UserSoilSelector.dat";
  static constexpr const char16_t* kColorListFile = u"GEV_UserColor.dat";
  // The standard colour names, read through the model's choice-list loader.
  static constexpr const char16_t* kDefaultColorFile = u"rock_color.dat";
  static constexpr int kMaxSoilEntries = 20;
  static constexpr int kMaxColorEntries = 100;
  // Table kinds with a meaning of their own here.
  static constexpr int kSoilNameTable = 2;
  static constexpr int kColorTable = 5;

  TVarenSelectSubSheet();
  TVarenSelectSubSheet(const TVarenSelectSubSheet&) = delete;
  TVarenSelectSubSheet& operator=(const TVarenSelectSubSheet&) = delete;

  // Binds both grids, resets the picks and the last write, loads both lists; the colour
  // list's result.
  bool Setup(TAdvStringGrid* mainGrid, TAdvStringGrid* tableGrid);
  // The user soil file's first 20 lines; false (list unchanged) when the file does not exist
  // or cannot be read (then with a record in the error list).
  bool LoadSoilList();
  // The user colour file's first 100 lines, else the standard list's; false with the list
  // unchanged when neither can be read.
  bool LoadColorList();

  // Copies of the lists; null arguments are ignored. Set takes any number of entries.
  void GetSoilList(QStringList* list) const;
  void GetColorList(QStringList* list) const;
  void SetSoilList(const QStringList* list);
  void SetColorList(const QStringList* list);
  // Writes the soil list to its file; false when writing fails.
  bool SaveSoilList();
  // Writes the colour list to its file, except while no user colour file exists and the list
  // equals the standard list entry for entry (then nothing is written and the result is true).
  bool SaveColorList();

  // The colour column's drop-down: the first ten colour names. A null list shows
  // "色調ドロップダウンリストを初期化できませんでした" and changes nothing.
  void FillColorDropDown(QStringList* list) const;

  // The reference grid's tables.
  void ClearTable();
  void ShowSoilNameTable();
  void ShowColorTable();
  void ShowCodeTable(const QString& title, const QStringList& codes, const QStringList& notes,
                     int codeWidth, int noteWidth, bool lastRowIs9, int kind);

  // Clicks on a reference grid cell outside its fixed rows and columns; true when a choice was
  // taken (see the source for each table's rule).
  bool SoilNameCellClicked(int col, int row);
  bool ColorCellClicked(int col, int row);
  bool CodeRowClicked(int row, const QStringList& codes);
  // Aqua behind the picked "混じり" and "質" cells of the soil-name table.
  void GetTableCellColor(int col, int row, QBrush& brush) const;

  // A typed soil code ("035", "900", "920") as the soil name; a text not starting with a digit
  // comes back as it is, any other text that is no code gives an empty text. Sets `fill` (never
  // clears it) for the codes 900, 901 and 902.
  QString CodeToSoilName(const QString& code, bool& fill) const;

  // The 32-bit millisecond tick count the double-click guard reads (tests set their own).
  void SetTickCount(std::function<std::uint32_t()> tick);
  // Called with the main grid's cell once a choice is written into it, before Enter moves on:
  // Enter may go back to where the row was begun and append a row before anything else sees
  // the choice, so the owner records it here.
  std::function<void(int col, int row)> OnCellWritten;

  int GetTableKind() const { return TableKind; }
  int GetMixRow() const { return MixRow; }
  int GetQualityRow() const { return QualityRow; }
  std::uint32_t GetLastWriteTick() const { return LastWriteTick; }

 private:
  // Sets the text into the main grid's current cell and sends it Enter; false when the last
  // write was less than 201 ms ago.
  bool WriteToMainGrid(const QString& text);
  void RepaintTable() const;
  // Empties every cell of the reference grid and sets its size.
  void EmptyTable(int cols, int rows, int fixedCols, int fixedRows);

  QPointer<TAdvStringGrid> MainGrid;
  QPointer<TAdvStringGrid> TableGrid;
  int TableKind = 0;
  int MixRow = -1;
  int QualityRow = -1;
  std::uint32_t LastWriteTick = 0;
  QStringList SoilList;
  QStringList ColorList;
  std::function<std::uint32_t()> TickCount;
};

// Loads the standard colour names ("rock_color.dat") into the list; false for a null list and
// when the file cannot be read.
bool LoadDefaultColorList(QStringList* list);
