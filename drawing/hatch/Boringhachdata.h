#pragma once
// The hatch set in memory: drawing commands, tiled patterns, hatch entries and the set with its
// four entry lists (rock, form, mrock, mform), with its file form (".vbhach", "VB_HACH_SET") and
// the standard set's load and merge.
//
// Plain value types: containers hold their elements by value. Code trees, hatch corrections and
// drawers keep pointers into the lists; any change to a list invalidates them, and their owners
// set themselves up again from the set.
//
// Numbers of patterns and commands are pattern units, which the drawer multiplies by its hatch
// scale to get paper units of 0.01 mm, measured from the cell (x to the right, y downwards).

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class TZrJsonObject;

// Code types of entries and lists; the same numbers are the categories of a layer's codes.
enum THachCodeType : std::int32_t {
  hctRock = 1,
  hctForm = 2,
  hctMRock = 3,
  hctMForm = 4,
};

// Command kinds, numbered as stored.
enum THachCommandKind : std::int32_t {
  hckNone = 0,
  hckMove = 1,
  hckLine = 2,
  hckCircle = 3,
  hckTriangle = 4,
  hckRectangle = 5,
  hckVLine = 6,
  hckHLine = 7,
  hckSLine = 8,
};

// Codes drawn as fixed figures.
inline constexpr std::int32_t kHachCodeArtificial = 534000000;
inline constexpr std::int32_t kHachCodeFill = 599200001;
inline constexpr std::int32_t kHachCodeBuried = 599200002;
inline constexpr std::int32_t kHachCodeTopsoil = 599200003;
// The colour that stands for "no colour of its own" (white).
inline constexpr std::int32_t kHachNoColor = 0xFFFFFF;

// One drawing command of a pattern. The five operand slots are shared by all kinds:
//   move, line            x, y
//   circle                x, y, size (radius), fill
//   triangle, rectangle   x, y, width, height, fill
//   vline, hline          d (inset from the cell edges)
//   sline                 dx, dy, slant (percent of the cell height, signed)
// fill is a bool kept in its slot; only its low byte counts.
class THachCommand {
 public:
  QString Command;  // the command word; empty for a command made from a kind outside 1 to 8
  std::int32_t Kind = hckNone;
  std::array<std::int32_t, 5> Operands{};

  // The word of the kind for 1 to 8, else an empty word; operands 0.
  explicit THachCommand(std::int32_t kind);
  // Keeps the word; the kind of the word that equals the whole text exactly, else 0; operands 0.
  explicit THachCommand(const QString& word);
  // Copying takes the word, the kind, the operands and the fill slot; a self-assignment
  // changes nothing.
  THachCommand(const THachCommand&) = default;
  THachCommand(THachCommand&&) = default;
  THachCommand& operator=(const THachCommand&) = default;
  THachCommand& operator=(THachCommand&&) = default;

  // The word of a kind 1 to 8, else an empty text; the kind of an exact word, else 0.
  static QString WordOfKind(std::int32_t kind);
  static std::int32_t KindOfWord(const QString& word);

  // Named access to the slots (each kind uses the slots of the table above).
  std::int32_t X() const { return Operands[0]; }
  std::int32_t Y() const { return Operands[1]; }
  std::int32_t Size() const { return Operands[2]; }
  std::int32_t Width() const { return Operands[2]; }
  std::int32_t Height() const { return Operands[3]; }
  std::int32_t D() const { return Operands[0]; }
  std::int32_t Dx() const { return Operands[0]; }
  std::int32_t Dy() const { return Operands[1]; }
  std::int32_t Slant() const { return Operands[2]; }
  void SetX(std::int32_t v) { Operands[0] = v; }
  void SetY(std::int32_t v) { Operands[1] = v; }
  void SetSize(std::int32_t v) { Operands[2] = v; }
  void SetWidth(std::int32_t v) { Operands[2] = v; }
  void SetHeight(std::int32_t v) { Operands[3] = v; }
  void SetD(std::int32_t v) { Operands[0] = v; }
  void SetDx(std::int32_t v) { Operands[0] = v; }
  void SetDy(std::int32_t v) { Operands[1] = v; }
  void SetSlant(std::int32_t v) { Operands[2] = v; }
  // The fill slot of a circle (fourth) or a triangle or rectangle (fifth); false and no change
  // for the other kinds.
  bool Fill() const;
  void SetFill(bool fill);
  // The operands of the kind as the editor shows them beside the word: decimal numbers joined
  // by "," without spaces, then ", true" for a filled circle, triangle or rectangle; empty for a
  // kind outside 1 to 8 ("0,100", "5,5,8, true", "-40").
  QString GetOperandText() const;

  // Same kind and equal operands of that kind; the word is not compared. Two commands of the
  // same kind outside 1 to 8 are equal.
  bool operator==(const THachCommand& other) const;
};

// The smallest step a pattern tiles by (0.01 mm at hatch scale 1): a finer one repeats the
// tile so often that drawing one cell takes minutes and gigabytes, and looks solid anyway. A
// step read nearer 0 than this (0 itself aside: no tiling) reads as this step, its sign kept.
inline constexpr std::int32_t kHachMinStep = 20;
// A step as it is read: 0 and steps at kHachMinStep or beyond as they stand, others at the bound.
std::int32_t BoundedHachStep(std::int32_t step);

// One tiled pattern of an entry: a reference to another entry's drawing (isRefer, refer) or a
// drawn tile (offsets, tile periods, row slide and commands).
class THachPattern {
 public:
  bool isRefer = false;
  std::int32_t refer = 0;  // code of an entry of the same code type, or 534000000
  std::int32_t offsetX = 0;
  std::int32_t offsetY = 0;
  std::int32_t moveX = 0;
  std::int32_t moveY = 0;
  std::int32_t slide = 0;
  std::vector<THachCommand> commands;

  // The index must be below GetCommandCount (not checked).
  THachCommand& GetCommand(int index) { return commands[static_cast<std::size_t>(index)]; }
  const THachCommand& GetCommand(int index) const { return commands[static_cast<std::size_t>(index)]; }
  int GetCommandCount() const { return static_cast<int>(commands.size()); }
  void AddCommand(const THachCommand& command) { commands.push_back(command); }
  void ClearCommands() { commands.clear(); }
  // The commands become copies of the other pattern's, in its order (the pattern itself
  // keeps its commands).
  void AssignCommands(const THachPattern& other);

  // Reference patterns compare their refer codes only; drawn patterns their five numbers and
  // their commands pair by pair. A reference pattern never equals a drawn one.
  bool operator==(const THachPattern& other) const;
};

// Admixture an entry stands for ("arrange" in files).
enum THachArrange : std::int32_t {
  haNone = 0,
  haMuddy = 1,
  haSilty = 2,
  haSandy = 3,
  haGravely = 4,
  haTuffecious = 5,
};

// One hatch entry.
class TBoringHachItem {
 public:
  QString name;
  QString symbol;
  std::int32_t code_type = hctRock;
  std::int32_t code = 0;  // nine-digit classification code; 0 = no code
  bool hasColor = false;
  std::int32_t color = kHachNoColor;  // fill colour as the drawing facade takes it (0x00BBGGRR)
  std::vector<THachPattern> patterns;
  std::int32_t arrange = haNone;

  // The index must be below GetPatternCount (not checked).
  THachPattern& GetPattern(int index) { return patterns[static_cast<std::size_t>(index)]; }
  const THachPattern& GetPattern(int index) const { return patterns[static_cast<std::size_t>(index)]; }
  int GetPatternCount() const { return static_cast<int>(patterns.size()); }
  // Appends a copy (also of one of the entry's own patterns).
  void AddPattern(const THachPattern& pattern) { patterns.push_back(pattern); }
  // Removes the pattern at the index; an index outside 0 to count - 1 is ignored.
  void DeletePattern(int index);
  void ClearPatterns() { patterns.clear(); }

  // 3 artificial materials (code 534000000, any code type), 1 fill and buried soil (form
  // 599200001, 599200002), 2 topsoil (form 599200003), 0 drawn from the patterns.
  int GetFigure() const;
  // Entries drawn as figures carry no patterns in files.
  static bool IsFigureCode(std::int32_t codeType, std::int32_t code);

  bool operator==(const TBoringHachItem& other) const;
};

using TBoringHachList = std::vector<TBoringHachItem>;

// The hatch set: a data version and four entry lists. Order within a list counts: the first
// entry wins wherever several could answer.
class TBoringHachData {
 public:
  std::int32_t maker_id = 0;
  TBoringHachList rock;
  TBoringHachList form;
  TBoringHachList mrock;
  TBoringHachList mform;

  // The list of code type 1 to 4; null for any other value.
  TBoringHachList* GetList(std::int32_t codeType);
  const TBoringHachList* GetList(std::int32_t codeType) const;
  // The first entry of the code type's list with the code; null when there is none.
  TBoringHachItem* FindItem(std::int32_t codeType, std::int32_t code);
  const TBoringHachItem* FindItem(std::int32_t codeType, std::int32_t code) const;
  // The list's word in files: "rock", "form", "mrock", "mform"; empty outside 1 to 4.
  static QString CodeTypeWord(std::int32_t codeType);
  // Empties the four lists; maker_id stays.
  void Clear();

  // --- the hatch set file ---
  // Replaces maker_id and the lists with the file's set; false (set unchanged) when the file is
  // missing, its header is refused or its entries do not read.
  bool LoadFromFile(const QString& path);
  // Loads the file into the (empty) object and checks "file_type" and the version (100, 101,
  // 102); on success sets maker_id (0 for version 100). The lists are not touched.
  bool ReadFileHeader(TZrJsonObject& object, const QString& path);
  // Replaces the four lists with the entries of the object's "hachs"; maker_id stays. Any
  // failure (no object, no "hachs" array, a command word that is none of the eight, a value of
  // the wrong kind, a missing "patterns" or "commands" array, a member that is no object) gives
  // false and leaves the set as it was.
  bool ReadJson(const TZrJsonObject* object);
  // Adds the array "hachs" with every entry (lists rock, form, mrock, mform in this order).
  bool WriteJson(TZrJsonObject& object) const;
  // Writes the whole set as a ".vbhach" document through the safe save of the setting store
  // (a ".bak" of the previous file); false when that save fails or there is no setting store.
  bool SaveToFile(const QString& path) const;

  // --- the standard hatch set (defined in Boringhachstandard.cpp) ---
  // Loads the working copy of the standard set, merges a newer standard copy into it and saves
  // it (messages for the failures after the load).
  bool LoadStandard(bool english);
  // Merges the other set's entries list by list by code; all or nothing. maker_id stays.
  bool Merge(const TBoringHachData& other, bool replace, bool replaceName);
  // Reads the file into a set of its own and merges that (Merge); false, this set unchanged,
  // when the file does not load.
  bool MergeFromFile(const QString& path, bool replace, bool replaceName);
};

// The file kind and the version the writer writes.
inline constexpr char16_t kHachFileType[] = u"VB_HACH_SET";
inline constexpr std::int32_t kHachFileVersion = 102;
