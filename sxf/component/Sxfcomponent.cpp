#include "Sxfcomponent.h"

#include "Sxfobject.h"

#include <errno.h>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <numbers>
#include <string>
#include <vector>

namespace {

#ifdef SXF_COMPONENT_AP202
constexpr bool kFeatureForm = false;
#else
constexpr bool kFeatureForm = true;
#endif

// The writer's name in FILE_NAME's preprocessor version, before "$$<SXF version>".
constexpr const char* kWriterName = "ZrSxfComponent_1.0";

// A refusal inside a call: the call answers -1 and the drawing stays as it was.
struct ESxfRefused {};

void Refuse(bool condition) {
  if (condition) throw ESxfRefused{};
}

// ---- texts -------------------------------------------------------------------------------------

bool IsLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// A 257-byte text field as its bytes up to the NUL; a field without its NUL is refused.
std::string FieldText(const char* field) {
  Refuse(field == nullptr);
  const void* end = std::memchr(field, 0, SxfStringSize);
  Refuse(end == nullptr);
  return std::string(field, static_cast<const char*>(end));
}

// CP932 bytes as Unicode code points by the Windows code page 932 table; bytes that are no
// CP932 text are refused.
std::u32string Cp932ToUnicode(const std::string& cp932) {
  if (cp932.empty()) return {};
  iconv_t converter = iconv_open("UTF-32LE", "CP932");
  Refuse(converter == reinterpret_cast<iconv_t>(-1));
  std::string out(cp932.size() * 4 + 8, '\0');
  char* in = const_cast<char*>(cp932.data());
  std::size_t inLeft = cp932.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  Refuse(done == static_cast<std::size_t>(-1) || inLeft != 0);
  const std::size_t units = (out.size() - outLeft) / 4;
  std::u32string result(units, U'\0');
  for (std::size_t i = 0; i < units; ++i) {
    const auto* b = reinterpret_cast<const unsigned char*>(out.data() + i * 4);
    result[i] = static_cast<char32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
  }
  return result;
}

// The file name as the file system spells it (UTF-8): the name passed is CP932.
std::string FileSystemName(const std::string& cp932) {
  std::string out;
  for (const char32_t c : Cp932ToUnicode(cp932)) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// A text of a drawing record: valid CP932 without control characters and without "*/" (which
// would end a feature comment); empty only where allowEmpty.
std::string DrawingText(const char* field, bool allowEmpty) {
  const std::string bytes = FieldText(field);
  Refuse(bytes.empty() && !allowEmpty);
  for (const char32_t c : Cp932ToUnicode(bytes)) Refuse(c < 0x20 || c == 0x7F);
  Refuse(bytes.find("*/") != std::string::npos);
  return bytes;
}

// An exchange-structure string: ASCII kept (' and \ doubled), every run of other characters
// one \X2\...\X0\ group (\X4\ beyond the basic plane).
std::string ExchangeString(const std::string& cp932) {
  static const char hex[] = "0123456789ABCDEF";
  const std::u32string text = Cp932ToUnicode(cp932);
  std::string out = "'";
  std::size_t i = 0;
  while (i < text.size()) {
    const char32_t c = text[i];
    if (c >= 0x20 && c <= 0x7E) {
      if (c == U'\'' || c == U'\\') out += static_cast<char>(c);
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    const bool wide = c > 0xFFFF;
    out += wide ? "\\X4\\" : "\\X2\\";
    while (i < text.size() && !(text[i] >= 0x20 && text[i] <= 0x7E) && (text[i] > 0xFFFF) == wide) {
      const int digits = wide ? 8 : 4;
      for (int d = digits - 1; d >= 0; --d) out += hex[(text[i] >> (4 * d)) & 0xF];
      ++i;
    }
    out += "\\X0\\";
  }
  out += '\'';
  return out;
}

// A feature-comment string: the CP932 bytes between \' and \', a backslash character doubled
// (walking characters, so the trail byte 0x5C of a double-byte character stays as it is).
std::string FeatureString(const std::string& cp932) {
  std::string out = "\\'";
  for (std::size_t i = 0; i < cp932.size(); ++i) {
    const auto byte = static_cast<unsigned char>(cp932[i]);
    if (IsLeadByte(byte) && i + 1 < cp932.size()) {
      out += cp932[i];
      out += cp932[++i];
    } else {
      if (byte == '\\') out += '\\';
      out += cp932[i];
    }
  }
  out += "\\'";
  return out;
}

// ---- numbers -----------------------------------------------------------------------------------

constexpr double kRealLimit = 1e15;

// A finite real within the format's range, else refused.
double Checked(double value) {
  Refuse(!std::isfinite(value) || std::fabs(value) > kRealLimit);
  return value;
}

// Fixed decimals, with the point, never through the locale; no negative zero.
std::string Fixed(double value, int decimals) {
  const double half = 0.5 * std::pow(10.0, -decimals);
  if (std::fabs(value) < half) value = 0.0;
  char buffer[64];
  const auto done = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, done.ptr);
  if (text.find('.') == std::string::npos) text += '.';
  return text;
}

std::string Length(double value) { return Fixed(value, 6); }
std::string Angle(double value) { return Fixed(value, 14); }

// A number read back from its written digits, never through the locale.
double ReadBack(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Degrees in [0, 360) as written with 14 decimals.
double NormalDegrees(double degrees) {
  Checked(degrees);
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360.0;
  if (ReadBack(Angle(a)) >= 360.0) a = 0.0;
  return a;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// ---- the drawing held between open and close ----------------------------------------------------

enum class TFamily { Layer, Colour, LineType, Width, Font, Curve, Sheet, Feature };

struct TPredefinedColour {
  const char* Name;
  int Red, Green, Blue;
};
constexpr TPredefinedColour kPredefinedColours[] = {
    {"black", 0, 0, 0},          {"red", 255, 0, 0},         {"green", 0, 255, 0},       {"blue", 0, 0, 255},
    {"yellow", 255, 255, 0},     {"magenta", 255, 0, 255},   {"cyan", 0, 255, 255},      {"white", 255, 255, 255},
    {"deeppink", 192, 0, 128},   {"brown", 192, 128, 64},    {"orange", 255, 128, 0},    {"lightgreen", 128, 192, 128},
    {"lightblue", 0, 128, 255},  {"lavender", 128, 64, 255}, {"lightgray", 192, 192, 192}, {"darkgray", 128, 128, 128},
};
constexpr const char* kPredefinedLineTypes[] = {
    "continuous", "dashed", "dashed spaced", "long dashed dotted", "long dashed double-dotted",
    "long dashed triplicate-dotted", "dotted", "chain", "chain double dash", "dashed dotted",
    "double-dashed dotted", "dashed double-dotted", "double-dashed double-dotted", "dashed triplicate-dotted",
    "double-dashed triplicate-dotted"};
constexpr double kPredefinedWidths[] = {0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};

constexpr int kMaxLayers = 256;
constexpr int kMaxUserColours = 240;
constexpr int kMaxUserWidths = 6;
constexpr int kMaxFonts = 1024;

// One declaration of a table: what the file writes for it and the code features quote.
struct TTableEntry {
  TFamily Family = TFamily::Layer;
  int Code = 0;
  std::string Name;  // CP932: layer, predefined colour, line type, font
  int Flag = 1;      // layer shown
  int Red = 0, Green = 0, Blue = 0;
  double Width = 0;
};

enum class TKind { Text, Circle, Arc, Polyline, Fill };

struct TFeature {
  TKind Kind = TKind::Text;
  int Layer = 0, Colour = 0, LineType = 0, Width = 0, Font = 0;  // indices into Tables
  std::string Text;
  double X = 0, Y = 0, Radius = 0, Height = 0, TextWidth = 0, Spacing = 0, Rotation = 0, Slant = 0;
  int BasePoint = 1, Direction = 1;  // text
  int Clockwise = 0;                 // arc
  double Start = 0, End = 0;         // arc, degrees
  std::vector<double> Xs, Ys;        // polyline
  int Curve = -1;                    // fill: index into Curves
  std::vector<int> Holes;            // fill: indices into Curves
};

struct TCurve {
  int Colour = 0, LineType = 0, Width = 0, Flag = 0;
  std::vector<TFeature> Members;
};

struct TSheet {
  std::string Name;
  int Type = 4, Orient = 0, Width = 210, Height = 297;
  std::vector<TFeature> Members;
};

// A drawing file written beside its target and put in its place only when whole: the target
// keeps its old content until the final rename, and a failed save leaves no temporary file.
// A target that is a symbolic link stays one (the file it names is replaced); the new file
// takes the permission bits and, where the system allows, the group of the file it replaces.
class TSafeFile {
 public:
  TSafeFile() = default;
  TSafeFile(const TSafeFile&) = delete;
  TSafeFile& operator=(const TSafeFile&) = delete;
  ~TSafeFile() { Abandon(); }

  std::FILE* File() const { return FFile; }

  // Creates the temporary file in the target's folder; false when it cannot be made.
  bool Begin(const std::string& target) {
    Abandon();
    // A relative name is taken in the folder current at the open: the program may change
    // folders before the close.
    std::string absolute = target;
    if (absolute.empty()) return false;
    if (absolute.front() != '/') {
      char folder[4096];
      if (::getcwd(folder, sizeof folder) == nullptr) return false;
      absolute = std::string(folder) + "/" + absolute;
    }
    FTarget = WrittenFileOf(absolute);
    const std::size_t slash = FTarget.rfind('/');
    FFolder = slash == std::string::npos ? std::string() : FTarget.substr(0, slash + 1);
    // The file's own access while it is written, so its content is never readable by more
    // people than the old one's; the owner may always write it.
    mode_t mode = 0666;
    struct stat old;
    if (::stat(FTarget.c_str(), &old) == 0 && S_ISREG(old.st_mode)) mode = (old.st_mode & 0777) | S_IRUSR | S_IWUSR;
    static unsigned counter = 0;
    const unsigned start = static_cast<unsigned>(::getpid()) * 2654435761u + static_cast<unsigned>(std::time(nullptr));
    for (unsigned i = 0; i < 0x10000u; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "SXF%04X.TMP", (start + counter++) & 0xFFFFu);
      const std::string path = FFolder + name;
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd < 0) {
        if (errno == EEXIST) continue;
        return false;
      }
      FFile = ::fdopen(fd, "wb");
      FTemp = path;
      if (FFile == nullptr) {
        const int error = errno;
        ::close(fd);
        Abandon(error);
        return false;
      }
      return true;
    }
    return false;
  }

  // Flushes the temporary file to disk and renames it over the target; on any failure the
  // temporary file goes and the target is as it was.
  bool Commit() {
    if (FFile == nullptr) return false;
    std::FILE* file = FFile;
    FFile = nullptr;
    bool done = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    int error = errno;
    if (done) KeepAccess(::fileno(file));
    if (std::fclose(file) != 0 && done) {
      error = errno;
      done = false;
    }
    if (done && ::rename(FTemp.c_str(), FTarget.c_str()) != 0) {
      error = errno;
      done = false;
    }
    if (!done) {
      Abandon(error);
      return false;
    }
    FTemp.clear();
    // The new name on disk too; a file system that cannot flush a folder gives EINVAL.
    const int dir = ::open(FFolder.empty() ? "." : FFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    return true;
  }

  // Closes and removes the temporary file, when there is one, and leaves errno at the error
  // that made the save fail (the caller may report it).
  void Abandon(int error = 0) {
    if (FFile != nullptr) std::fclose(FFile);
    FFile = nullptr;
    if (!FTemp.empty()) ::unlink(FTemp.c_str());
    FTemp.clear();
    errno = error;
  }

 private:
  // The file a save replaces: the target, or the file a chain of symbolic links ends at (relative
  // links read from their own folder); a chain longer than 40 links replaces the link itself.
  static std::string WrittenFileOf(const std::string& target) {
    std::string path = target;
    for (int hop = 0; hop < 40; ++hop) {
      struct stat info;
      if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
      char buffer[4096];
      const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
      if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return target;
      const std::string next(buffer, static_cast<std::size_t>(length));
      const std::size_t slash = path.rfind('/');
      path = next.front() == '/' || slash == std::string::npos ? next : path.substr(0, slash + 1) + next;
    }
    return target;
  }

  // The permission bits and group of the file that is replaced (the group only where allowed).
  void KeepAccess(int fd) const {
    struct stat old, now;
    if (::stat(FTarget.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return;
    if (::fstat(fd, &now) == 0 && now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
      // Not a member of that group: the file keeps the saving user's group.
    }
    ::fchmod(fd, old.st_mode & 0777);
  }

  std::FILE* FFile = nullptr;
  std::string FTarget;
  std::string FFolder;
  std::string FTemp;
};

struct TComponentState {
  TSafeFile Output;
  bool Open = false;
  std::string Version = "3.1";
  std::string Header;
  // What each id stands for (index id - 1): its family and its index in that family's list.
  std::vector<std::pair<TFamily, int>> Ids;
  std::vector<TTableEntry> Tables;
  std::vector<TCurve> Curves;
  bool HasSheet = false;
  TSheet Sheet;
  int UserColours = 0, UserWidths = 0, Layers = 0, Fonts = 0;

  void Clear() {
    Ids.clear();
    Tables.clear();
    Curves.clear();
    HasSheet = false;
    Sheet = TSheet{};
    UserColours = UserWidths = Layers = Fonts = 0;
    Header.clear();
  }
  int NewId(TFamily family, int index) {
    Ids.emplace_back(family, index);
    return static_cast<int>(Ids.size());
  }
  // The index of a referenced id of one of the families; anything else is refused.
  int Resolve(std::int32_t id, TFamily a, TFamily b = TFamily::Feature) const {
    Refuse(id < 1 || id > static_cast<std::int32_t>(Ids.size()));
    const auto& [family, index] = Ids[static_cast<std::size_t>(id - 1)];
    Refuse(family != a && (b == TFamily::Feature || family != b));
    return index;
  }
};

TComponentState& State() {
  static TComponentState state;
  return state;
}

int AddTable(TTableEntry entry) {
  TComponentState& s = State();
  s.Tables.push_back(std::move(entry));
  return s.NewId(s.Tables.back().Family, static_cast<int>(s.Tables.size()) - 1);
}

// A second declaration of a predefined entry refers to the first one: the format declares
// each predefined code once.
int SameDeclaration(TFamily family, int code) {
  TComponentState& s = State();
  for (std::size_t i = 0; i < s.Tables.size(); ++i)
    if (s.Tables[i].Family == family && s.Tables[i].Code == code) return s.NewId(family, static_cast<int>(i));
  return 0;
}

int WriteTable(int kind, const void* record) {
  TComponentState& s = State();
  Refuse(!s.Open || !record);
  TTableEntry entry;
  entry.Family = TFamily::Layer;
  switch (kind) {
    case 1: {
      const auto& r = *static_cast<const Layer_StructDF*>(record);
      Refuse(s.Layers >= kMaxLayers || (r.lflag != 0 && r.lflag != 1));
      entry.Name = DrawingText(r.name, false);
      entry.Flag = r.lflag;
      entry.Code = ++s.Layers;
      return AddTable(entry);
    }
    case 2: {
      const std::string name = FieldText(static_cast<const Predefined_Colour_StructDF*>(record)->name);
      int code = 0;
      for (int i = 0; i < 16; ++i)
        if (name == kPredefinedColours[i].Name) code = i + 1;
      Refuse(code == 0);
      if (const int id = SameDeclaration(TFamily::Colour, code)) return id;
      entry.Family = TFamily::Colour;
      entry.Name = name;
      entry.Code = code;
      return AddTable(entry);
    }
    case 3: {
      const auto& r = *static_cast<const Userdefined_Colour_StructDF*>(record);
      for (const int c : {r.red, r.green, r.blue}) Refuse(c < 0 || c > 255);
      // Beyond the 240 user-defined colours the format has no code.
      Refuse(s.UserColours >= kMaxUserColours);
      entry.Family = TFamily::Colour;
      entry.Red = r.red;
      entry.Green = r.green;
      entry.Blue = r.blue;
      entry.Code = 17 + s.UserColours++;
      return AddTable(entry);
    }
    case 4: {
      const std::string name = FieldText(static_cast<const Predefined_Linetype_StructDF*>(record)->name);
      int code = 0;
      for (int i = 0; i < 15; ++i)
        if (name == kPredefinedLineTypes[i]) code = i + 1;
      Refuse(code == 0);
      if (const int id = SameDeclaration(TFamily::LineType, code)) return id;
      entry.Family = TFamily::LineType;
      entry.Name = name;
      entry.Code = code;
      return AddTable(entry);
    }
    case 6: {
      const double width = Checked(static_cast<const Line_Width_StructDF*>(record)->width);
      Refuse(!(width > 0));
      int code = 0;
      for (int i = 0; i < 9; ++i)
        if (std::fabs(width - kPredefinedWidths[i]) <= 1e-6) code = i + 1;
      if (code != 0) {
        if (const int id = SameDeclaration(TFamily::Width, code)) return id;
      } else {
        Refuse(s.UserWidths >= kMaxUserWidths);
        code = 11 + s.UserWidths++;
      }
      entry.Family = TFamily::Width;
      entry.Width = width;
      entry.Code = code;
      return AddTable(entry);
    }
    case 7: {
      Refuse(s.Fonts >= kMaxFonts);
      entry.Family = TFamily::Font;
      entry.Name = DrawingText(static_cast<const Text_Font_StructDF*>(record)->name, false);
      entry.Code = ++s.Fonts;
      return AddTable(entry);
    }
    default:
      throw ESxfRefused{};
  }
}

int WriteAssembly(int type, const void* record) {
  TComponentState& s = State();
  Refuse(!s.Open || !record);
  if (type == 1) {
    // One sheet per file, and every composite curve comes before it.
    Refuse(s.HasSheet);
    const auto& r = *static_cast<const Sheet_StructDF*>(record);
    TSheet sheet;
    sheet.Name = DrawingText(r.name, false);
    Refuse((r.type < 0 || r.type > 4) && r.type != 9);
    Refuse(r.orient != 0 && r.orient != 1);
    static constexpr int kSizes[5][2] = {{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}};
    if (r.type == 9) {
      Refuse(r.x <= 0 || r.y <= 0);
      sheet.Width = r.x;
      sheet.Height = r.y;
    } else {
      const int shortSide = kSizes[r.type][0];
      const int longSide = kSizes[r.type][1];
      sheet.Width = r.x > 0 ? r.x : (r.orient == 1 ? longSide : shortSide);
      sheet.Height = r.y > 0 ? r.y : (r.orient == 1 ? shortSide : longSide);
    }
    sheet.Type = r.type;
    sheet.Orient = r.orient;
    s.Sheet = std::move(sheet);
    s.HasSheet = true;
    return s.NewId(TFamily::Sheet, 0);
  }
  if (type == 3) {
    Refuse(s.HasSheet);
    const auto& r = *static_cast<const Ccurve_Org_StructDF*>(record);
    TCurve curve;
    curve.Colour = s.Resolve(r.color, TFamily::Colour);
    curve.LineType = s.Resolve(r.type, TFamily::LineType);
    curve.Width = s.Resolve(r.line_width, TFamily::Width);
    Refuse(r.flag != 0 && r.flag != 1);
    curve.Flag = r.flag;
    s.Curves.push_back(std::move(curve));
    return s.NewId(TFamily::Curve, static_cast<int>(s.Curves.size()) - 1);
  }
  throw ESxfRefused{};
}

void SetStyle(TFeature& f, std::int32_t layer, std::int32_t colour, std::int32_t type, std::int32_t width) {
  const TComponentState& s = State();
  f.Layer = s.Resolve(layer, TFamily::Layer);
  f.Colour = s.Resolve(colour, TFamily::Colour);
  f.LineType = s.Resolve(type, TFamily::LineType);
  f.Width = s.Resolve(width, TFamily::Width);
}

// A point rounded as the file writes it.
double Written(double value) { return ReadBack(Length(value)); }

struct TPoint {
  double X, Y;
};

// The two ends of a boundary member as written.
std::pair<TPoint, TPoint> Ends(const TFeature& f) {
  if (f.Kind == TKind::Polyline) return {{f.Xs.front(), f.Ys.front()}, {f.Xs.back(), f.Ys.back()}};
  const auto at = [&](double degrees) {
    return TPoint{f.X + f.Radius * std::cos(Radians(degrees)), f.Y + f.Radius * std::sin(Radians(degrees))};
  };
  return {at(f.Start), at(f.End)};
}

// A boundary is a chain of members, each joining the previous one (either way round), that
// closes; readers and checkers stop on an open one.
bool IsClosed(const TCurve& curve) {
  if (curve.Members.empty()) return false;
  const auto near = [](TPoint a, TPoint b) { return std::hypot(a.X - b.X, a.Y - b.Y) <= 1e-3; };
  for (const bool reversed : {false, true}) {
    auto [first, current] = Ends(curve.Members.front());
    if (reversed) std::swap(first, current);
    bool chained = true;
    for (std::size_t i = 1; i < curve.Members.size() && chained; ++i) {
      const auto [a, b] = Ends(curve.Members[i]);
      if (near(a, current))
        current = b;
      else if (near(b, current))
        current = a;
      else
        chained = false;
    }
    if (chained && near(current, first)) return true;
  }
  return false;
}

int WriteFeature(const char* featureName, const void* record) {
  TComponentState& s = State();
  Refuse(!s.Open || !record || !featureName);
  const std::string name = FieldText(featureName);
  // Features belong to the assembly written last: a composite curve takes arcs and polylines
  // as its boundary, the sheet every kind.
  Refuse(s.Ids.empty() && !s.HasSheet);
  const bool onSheet = s.HasSheet;
  Refuse(!onSheet && s.Curves.empty());
  TFeature f;
  if (name == "TEXT") {
    const auto& r = *static_cast<const Text_StructDF*>(record);
    f.Kind = TKind::Text;
    f.Layer = s.Resolve(r.layer, TFamily::Layer);
    f.Colour = s.Resolve(r.color, TFamily::Colour);
    f.Font = s.Resolve(r.font, TFamily::Font);
    f.Text = DrawingText(r.str, false);
    f.X = Checked(r.text_x);
    f.Y = Checked(r.text_y);
    f.Height = Checked(r.height);
    f.TextWidth = Checked(r.width);
    f.Spacing = Checked(r.spc);
    f.Rotation = NormalDegrees(r.angle);
    f.Slant = Checked(r.slant);
    Refuse(!(f.Height > 0) || !(f.TextWidth > 0) || f.Spacing < 0 || f.Slant < -85 || f.Slant > 85);
    Refuse(r.b_pnt < 1 || r.b_pnt > 9 || (r.direct != 1 && r.direct != 2));
    f.BasePoint = r.b_pnt;
    f.Direction = r.direct;
  } else if (name == "CIRCLE") {
    const auto& r = *static_cast<const Circle_StructDF*>(record);
    f.Kind = TKind::Circle;
    SetStyle(f, r.layer, r.color, r.type, r.line_width);
    f.X = Checked(r.center_x);
    f.Y = Checked(r.center_y);
    f.Radius = Checked(r.radius);
    Refuse(!(Written(f.Radius) > 0));
  } else if (name == "ARC") {
    const auto& r = *static_cast<const Arc_StructDF*>(record);
    f.Kind = TKind::Arc;
    SetStyle(f, r.layer, r.color, r.type, r.line_width);
    f.X = Checked(r.center_x);
    f.Y = Checked(r.center_y);
    f.Radius = Checked(r.radius);
    Refuse(!(Written(f.Radius) > 0) || (r.direction != 0 && r.direction != 1));
    f.Clockwise = r.direction;
    f.Start = NormalDegrees(r.start_angle);
    f.End = NormalDegrees(r.end_angle);
  } else if (name == "POLYLINE") {
    const auto& r = *static_cast<const ZrPolyline_StructDF*>(record);
    Refuse(r.x.Count != r.y.Count || r.x.Count < 2 || r.number != r.x.Count);
    Refuse(r.x.Capacity < r.x.Count || r.y.Capacity < r.y.Count || !r.x.Data || !r.y.Data);
    f.Kind = TKind::Polyline;
    SetStyle(f, r.layer, r.color, r.type, r.line_width);
    for (std::int32_t i = 0; i < r.x.Count; ++i) {
      const double x = Written(Checked(r.x.Data[i]));
      const double y = Written(Checked(r.y.Data[i]));
      // A vertex that repeats the previous one as written adds nothing and is no vertex of the
      // format.
      if (!f.Xs.empty() && f.Xs.back() == x && f.Ys.back() == y) continue;
      f.Xs.push_back(x);
      f.Ys.push_back(y);
    }
    Refuse(f.Xs.size() < 2);
  } else if (name == "FILL_AREA_STYLE_COLOUR") {
    const auto& r = *static_cast<const ZrFill_area_style_colour_StructDF*>(record);
    f.Kind = TKind::Fill;
    f.Layer = s.Resolve(r.layer, TFamily::Layer);
    f.Colour = s.Resolve(r.color, TFamily::Colour);
    f.Curve = s.Resolve(r.curve, TFamily::Curve);
    const auto& holes = r.out_ids;
    Refuse(holes.Count < 0 || holes.Capacity < holes.Count || (holes.Count > 0 && !holes.Data));
    Refuse(r.zero != holes.Count);
    for (std::int32_t i = 0; i < holes.Count; ++i) {
      const int hole = s.Resolve(holes.Data[i], TFamily::Curve);
      Refuse(hole == f.Curve);
      f.Holes.push_back(hole);
    }
    Refuse(!IsClosed(s.Curves[static_cast<std::size_t>(f.Curve)]));
    for (const int hole : f.Holes) Refuse(!IsClosed(s.Curves[static_cast<std::size_t>(hole)]));
  } else {
    throw ESxfRefused{};
  }
  if (onSheet) {
    s.Sheet.Members.push_back(std::move(f));
  } else {
    Refuse(f.Kind != TKind::Arc && f.Kind != TKind::Polyline);
    s.Curves.back().Members.push_back(std::move(f));
  }
  return s.NewId(TFamily::Feature, 0);
}

// ---- the header --------------------------------------------------------------------------------

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return buffer;
}

// The running program's name, as a CP932 text (ASCII in practice).
std::string ProgramName() {
  std::string name = program_invocation_short_name ? program_invocation_short_name : "";
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) c = '_';
  return name;
}

std::string BareName(const std::string& cp932) {
  // The last "/" that is no trail byte of a double-byte character.
  std::size_t start = 0;
  for (std::size_t i = 0; i < cp932.size(); ++i) {
    if (IsLeadByte(static_cast<unsigned char>(cp932[i]))) {
      ++i;
      continue;
    }
    if (cp932[i] == '/') start = i + 1;
  }
  return cp932.substr(start);
}

std::string Header(const std::string& fileName, const std::string& author, const std::string& organisation,
                   const std::string& system) {
  const TComponentState& s = State();
  std::string h = "ISO-10303-21;\r\nHEADER;\r\n";
  h += kFeatureForm ? "FILE_DESCRIPTION(('SCADEC level2 feature_mode'),'2;1');\r\n"
                    : "FILE_DESCRIPTION(('SCADEC level2 AP202_mode'),'2;1');\r\n";
  h += "FILE_NAME(" + ExchangeString(BareName(fileName)) + ",'" + TimeStamp() + "',(" + ExchangeString(author) + "),(" +
       ExchangeString(organisation) + ")," + ExchangeString(std::string(kWriterName) + "$$" + s.Version) + "," +
       ExchangeString(system.empty() ? ProgramName() : system) + ",'');\r\n";
  h += "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\nENDSEC;\r\nDATA;\r\n";
  return h;
}

// ---- the feature-comment form ------------------------------------------------------------------

class TFeatureWriter {
 public:
  explicit TFeatureWriter(const TComponentState& state) : S(state) {}

  std::string Write() {
    for (const TTableEntry& t : S.Tables) Table(t);
    for (const TCurve& curve : S.Curves) {
      if (curve.Members.empty()) continue;  // a boundary whose members all failed is referred to by nothing
      for (const TFeature& m : curve.Members) Element(m, true);
      Emit("composite_curve_org_feature", {Code(curve.Colour), Code(curve.LineType), Code(curve.Width), Int(curve.Flag)});
    }
    if (S.HasSheet) {
      for (const TFeature& m : S.Sheet.Members) Element(m, false);
      Emit("drawing_sheet_feature", {FeatureString(S.Sheet.Name), Int(S.Sheet.Type), Int(S.Sheet.Orient),
                                     Int(S.Sheet.Width), Int(S.Sheet.Height)});
    }
    return Out;
  }

 private:
  static std::string Int(int value) { return "'" + std::to_string(value) + "'"; }
  static std::string Real(double value) { return "'" + Length(value) + "'"; }
  static std::string Deg(double value) { return "'" + Angle(value) + "'"; }
  std::string Code(int table) const { return Int(S.Tables[static_cast<std::size_t>(table)].Code); }
  static std::string List(const std::vector<double>& values) {
    std::string out = "'(";
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + Length(values[i]);
    return out + ")'";
  }
  int CurveCode(int curve) const {
    int code = 0;
    for (int i = 0; i <= curve; ++i)
      if (!S.Curves[static_cast<std::size_t>(i)].Members.empty()) ++code;
    return code;
  }

  void Emit(const char* name, const std::vector<std::string>& params) {
    Number += 10;
    Out += "/*SXF\r\n#" + std::to_string(Number) + " = " + name + "(";
    for (std::size_t i = 0; i < params.size(); ++i) Out += (i ? "," : "") + params[i];
    Out += ")\r\nSXF*/\r\n";
  }

  void Table(const TTableEntry& t) {
    switch (t.Family) {
      case TFamily::Layer: Emit("layer_feature", {FeatureString(t.Name), Int(t.Flag)}); break;
      case TFamily::Colour:
        if (t.Code <= 16)
          Emit("pre_defined_colour_feature", {FeatureString(t.Name)});
        else
          Emit("user_defined_colour_feature", {Int(t.Red), Int(t.Green), Int(t.Blue)});
        break;
      case TFamily::LineType: Emit("pre_defined_font_feature", {FeatureString(t.Name)}); break;
      case TFamily::Width: Emit("width_feature", {Real(t.Width)}); break;
      case TFamily::Font: Emit("text_font_feature", {FeatureString(t.Name)}); break;
      default: break;
    }
  }

  // A boundary member carries 0 for its style: the composite curve's own applies.
  std::vector<std::string> Style(const TFeature& f, bool member) const {
    if (member) return {"'0'", "'0'", "'0'", "'0'"};
    return {Code(f.Layer), Code(f.Colour), Code(f.LineType), Code(f.Width)};
  }

  void Element(const TFeature& f, bool member) {
    std::vector<std::string> p;
    switch (f.Kind) {
      case TKind::Text:
        Emit("text_string_feature", {Code(f.Layer), Code(f.Colour), Code(f.Font), FeatureString(f.Text), Real(f.X),
                                     Real(f.Y), Real(f.Height), Real(f.TextWidth), Real(f.Spacing), Deg(f.Rotation),
                                     Deg(f.Slant), Int(f.BasePoint), Int(f.Direction)});
        return;
      case TKind::Circle:
        p = Style(f, member);
        p.insert(p.end(), {Real(f.X), Real(f.Y), Real(f.Radius)});
        Emit("circle_feature", p);
        return;
      case TKind::Arc:
        p = Style(f, member);
        p.insert(p.end(), {Real(f.X), Real(f.Y), Real(f.Radius), Int(f.Clockwise), Deg(f.Start), Deg(f.End)});
        Emit("arc_feature", p);
        return;
      case TKind::Polyline:
        p = Style(f, member);
        p.insert(p.end(), {Int(static_cast<int>(f.Xs.size())), List(f.Xs), List(f.Ys)});
        Emit("polyline_feature", p);
        return;
      case TKind::Fill: {
        std::string holes = "'(";
        for (std::size_t i = 0; i < f.Holes.size(); ++i)
          holes += (i ? "," : "") + std::to_string(CurveCode(f.Holes[i]));
        holes += ")'";
        Emit("fill_area_style_colour_feature", {Code(f.Layer), Code(f.Colour), Int(CurveCode(f.Curve)),
                                                Int(static_cast<int>(f.Holes.size())), holes});
        return;
      }
    }
  }

  const TComponentState& S;
  std::string Out;
  int Number = 0;
};

// ---- the AP202 form ----------------------------------------------------------------------------

class TAp202Writer {
 public:
  explicit TAp202Writer(const TComponentState& state) : S(state) {}

  std::string Write() {
    LengthUnit = Emit("(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))");
    TableIds.assign(S.Tables.size(), 0);
    for (std::size_t i = 0; i < S.Tables.size(); ++i) TableIds[i] = Table(S.Tables[i]);
    LayerItems.assign(S.Tables.size(), {});
    CurveIds.assign(S.Curves.size(), 0);
    for (std::size_t i = 0; i < S.Curves.size(); ++i) Curve(i);
    if (S.HasSheet)
      for (const TFeature& f : S.Sheet.Members) Element(f);
    Sheet();
    return Out;
  }

 private:
  int Emit(const std::string& body) {
    Number += 10;
    Out += "#" + std::to_string(Number) + "=" + body + ";\r\n";
    return Number;
  }
  static std::string Ref(int id) { return "#" + std::to_string(id); }
  static std::string Refs(const std::vector<int>& ids) {
    std::string out = "(";
    for (std::size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + Ref(ids[i]);
    return out + ")";
  }
  int Id(int table) const { return TableIds[static_cast<std::size_t>(table)]; }

  int Table(const TTableEntry& t) {
    switch (t.Family) {
      case TFamily::Colour: {
        if (t.Code <= 8) return Emit("DRAUGHTING_PRE_DEFINED_COLOUR(" + ExchangeString(t.Name) + ")");
        if (t.Code <= 16) {
          const TPredefinedColour& c = kPredefinedColours[t.Code - 1];
          return Emit("COLOUR_RGB(" + ExchangeString("$$SXF_" + t.Name) + "," + Length(c.Red / 255.0) + "," +
                      Length(c.Green / 255.0) + "," + Length(c.Blue / 255.0) + ")");
        }
        return Emit("COLOUR_RGB(' '," + Length(t.Red / 255.0) + "," + Length(t.Green / 255.0) + "," +
                    Length(t.Blue / 255.0) + ")");
      }
      case TFamily::LineType: return Emit("DRAUGHTING_PRE_DEFINED_CURVE_FONT(" + ExchangeString(t.Name) + ")");
      case TFamily::Width:
        return Emit("LENGTH_MEASURE_WITH_UNIT(POSITIVE_LENGTH_MEASURE(" + Length(t.Width) + ")," + Ref(LengthUnit) +
                    ")");
      case TFamily::Font:
        if (FontSource == 0) FontSource = Emit("EXTERNAL_SOURCE(IDENTIFIER('scadec'))");
        return Emit("EXTERNALLY_DEFINED_TEXT_FONT(IDENTIFIER(" + ExchangeString(t.Name) + ")," + Ref(FontSource) + ")");
      default: return 0;  // layers become assignments at the end
    }
  }

  int Point(double x, double y) { return Emit("CARTESIAN_POINT(' ',(" + Length(x) + "," + Length(y) + "))"); }

  // The curve of a line-like feature (its geometry only).
  int Geometry(const TFeature& f) {
    switch (f.Kind) {
      case TKind::Polyline: {
        std::vector<int> points;
        for (std::size_t i = 0; i < f.Xs.size(); ++i) points.push_back(Point(f.Xs[i], f.Ys[i]));
        return Emit("POLYLINE(' '," + Refs(points) + ")");
      }
      case TKind::Circle:
      case TKind::Arc: {
        const int centre = Point(f.X, f.Y);
        const int placement = Emit("AXIS2_PLACEMENT_2D(' '," + Ref(centre) + ",$)");
        const int circle = Emit("CIRCLE(' '," + Ref(placement) + "," + Length(f.Radius) + ")");
        if (f.Kind == TKind::Circle) return circle;
        return Emit("TRIMMED_CURVE(' '," + Ref(circle) + ",(PARAMETER_VALUE(" + Angle(Radians(f.Start)) +
                    ")),(PARAMETER_VALUE(" + Angle(Radians(f.End)) + "))," + (f.Clockwise ? ".F." : ".T.") +
                    ",.PARAMETER.)");
      }
      default: return 0;
    }
  }

  // An occurrence of an item with its style: a complex instance whose partial entities stand in
  // alphabetical order, the kind's own (a curve's, a text's, a fill area's) among them.
  int Styled(const std::string& kind, int style, int item) {
    std::vector<std::string> parts = {kind,
                                      "ANNOTATION_OCCURRENCE()",
                                      "DRAUGHTING_ANNOTATION_OCCURRENCE()",
                                      "GEOMETRIC_REPRESENTATION_ITEM()",
                                      "REPRESENTATION_ITEM(' ')",
                                      "STYLED_ITEM((" + Ref(style) + ")," + Ref(item) + ")"};
    std::sort(parts.begin(), parts.end());
    std::string body = "(";
    for (const std::string& part : parts) body += part;
    return Emit(body + ")");
  }

  int CurveStyle(int type, int width, int colour) {
    const int style = Emit("CURVE_STYLE(' '," + Ref(Id(type)) + "," + Ref(Id(width)) + "," + Ref(Id(colour)) + ")");
    return Emit("PRESENTATION_STYLE_ASSIGNMENT((" + Ref(style) + "))");
  }

  void Curve(std::size_t index) {
    const TCurve& c = S.Curves[index];
    if (c.Members.empty()) return;
    std::vector<int> segments;
    for (const TFeature& m : c.Members)
      segments.push_back(Emit("COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.," + Ref(Geometry(m)) + ")"));
    const int curve = Emit("COMPOSITE_CURVE(' '," + Refs(segments) + ",.T.)");
    CurveIds[index] = curve;
    const int occurrence = Styled("ANNOTATION_CURVE_OCCURRENCE()", CurveStyle(c.LineType, c.Width, c.Colour), curve);
    if (c.Flag == 0) Hidden.push_back(occurrence);
  }

  // A point inside a boundary: the centre of its first arc, or the mean of a polyline's
  // vertices (the boundaries written are convex).
  TPoint Inside(const TCurve& c) const {
    for (const TFeature& m : c.Members)
      if (m.Kind == TKind::Arc) return {m.X, m.Y};
    const TFeature& m = c.Members.front();
    std::size_t n = m.Xs.size();
    if (n > 2 && m.Xs.front() == m.Xs.back() && m.Ys.front() == m.Ys.back()) --n;
    double x = 0, y = 0;
    for (std::size_t i = 0; i < n; ++i) {
      x += m.Xs[i];
      y += m.Ys[i];
    }
    return {x / static_cast<double>(n), y / static_cast<double>(n)};
  }

  void Element(const TFeature& f) {
    int occurrence = 0;
    switch (f.Kind) {
      case TKind::Polyline:
      case TKind::Circle:
      case TKind::Arc: {
        const int curve = Geometry(f);
        occurrence = Styled("ANNOTATION_CURVE_OCCURRENCE()", CurveStyle(f.LineType, f.Width, f.Colour), curve);
        break;
      }
      case TKind::Text: occurrence = Text(f); break;
      case TKind::Fill: {
        const TPoint inside = Inside(S.Curves[static_cast<std::size_t>(f.Curve)]);
        const int point = Point(inside.X, inside.Y);
        std::vector<int> boundaries{CurveIds[static_cast<std::size_t>(f.Curve)]};
        for (const int hole : f.Holes) boundaries.push_back(CurveIds[static_cast<std::size_t>(hole)]);
        const int area = Emit("ANNOTATION_FILL_AREA(' '," + Refs(boundaries) + ")");
        const int colour = Emit("FILL_AREA_STYLE_COLOUR(' '," + Ref(Id(f.Colour)) + ")");
        const int style = Emit("FILL_AREA_STYLE(' ',(" + Ref(colour) + "))");
        const int assignment = Emit("PRESENTATION_STYLE_ASSIGNMENT((" + Ref(style) + "))");
        occurrence = Styled("ANNOTATION_FILL_AREA_OCCURRENCE(" + Ref(point) + ")", assignment, area);
        break;
      }
    }
    Occurrences.push_back(occurrence);
    LayerItems[static_cast<std::size_t>(f.Layer)].push_back(occurrence);
  }

  int Text(const TFeature& f) {
    static const char* const kRows[] = {"baseline", "middleline", "topline"};
    static const char* const kColumns[] = {"left", "centre", "right"};
    const int row = (f.BasePoint - 1) / 3;
    const char* column = kColumns[(f.BasePoint - 1) % 3];
    // The written point is on the base line's middle height: shifted along the text's up
    // direction by +h/2, -h/2 or -h.
    const double shift = row == 0 ? f.Height / 2 : (row == 1 ? -f.Height / 2 : -f.Height);
    const double a = Radians(f.Rotation);
    const int extent = Emit("PLANAR_EXTENT(' '," + Length(f.TextWidth) + "," + Length(f.Height) + ")");
    const int direction = Emit("DIRECTION(' ',(" + Angle(std::cos(a)) + "," + Angle(std::sin(a)) + "))");
    const int point = Point(f.X - std::sin(a) * shift, f.Y + std::cos(a) * shift);
    const int placement = Emit("AXIS2_PLACEMENT_2D(' '," + Ref(point) + "," + Ref(direction) + ")");
    const int literal = Emit("TEXT_LITERAL_WITH_EXTENT('$$SXF_" + std::string(kRows[row]) + " " + column + "'," +
                             ExchangeString(f.Text) + "," + Ref(placement) + ",'baseline " + column + "'," +
                             (f.Direction == 2 ? ".DOWN." : ".RIGHT.") + "," + Ref(Id(f.Font)) + "," + Ref(extent) +
                             ")");
    const int font = Emit("TEXT_STYLE_FOR_DEFINED_FONT(" + Ref(Id(f.Colour)) + ")");
    const int style = Emit("(TEXT_STYLE(' '," + Ref(font) + ")TEXT_STYLE_WITH_BOX_CHARACTERISTICS((BOX_HEIGHT(" +
                           Length(f.Height) + "),BOX_WIDTH(" + Length(0.8 * f.Height) + "),BOX_SLANT_ANGLE(" +
                           Angle(Radians(f.Slant)) + "),BOX_ROTATE_ANGLE(" + Angle(a) +
                           ")))TEXT_STYLE_WITH_SPACING(LENGTH_MEASURE(" + Length(f.Spacing) + ")))");
    const int assignment = Emit("PRESENTATION_STYLE_ASSIGNMENT((" + Ref(style) + "))");
    return Styled("ANNOTATION_TEXT_OCCURRENCE()", assignment, literal);
  }

  void Sheet() {
    const TSheet& sheet = S.Sheet;
    const int definition = Emit("DRAWING_DEFINITION(' ',' ')");
    const int revision = Emit("DRAUGHTING_DRAWING_REVISION('01'," + Ref(definition) + ",' ')");
    Emit("DRAUGHTING_TITLE((" + Ref(revision) + "),'JAPANESE'," + ExchangeString(sheet.Name) + ")");
    const int xAxis = Emit("DIRECTION(' ',(1.000000,0.000000))");
    const int origin = Point(0, 0);
    const int placement = Emit("AXIS2_PLACEMENT_2D(' '," + Ref(origin) + "," + Ref(xAxis) + ")");
    const int box = Emit("PLANAR_BOX(' '," + Length(sheet.Width) + "," + Length(sheet.Height) + "," + Ref(placement) +
                         ")");
    const int angleUnit = Emit("(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.))");
    const int lengthUnit = Emit("(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))");
    const int context = Emit("(GEOMETRIC_REPRESENTATION_CONTEXT(2)GLOBAL_UNIT_ASSIGNED_CONTEXT((" + Ref(angleUnit) +
                             "," + Ref(lengthUnit) + "))REPRESENTATION_CONTEXT('ID1','2D'))");
    std::string size = "FREE";
    if (sheet.Type != 9)
      size = "A" + std::to_string(sheet.Type) + (sheet.Orient == 1 ? "_horizontal" : "_vertical");
    std::vector<int> items = Occurrences;
    items.push_back(box);
    const int sheetId =
        Emit("DRAWING_SHEET_REVISION('" + size + "'," + Refs(items) + "," + Ref(context) + ",'01')");
    Emit("DRAWING_SHEET_REVISION_USAGE(" + Ref(sheetId) + "," + Ref(revision) + ",'01')");
    Emit("PRESENTATION_SIZE(" + Ref(sheetId) + "," + Ref(box) + ")");
    const int contractType = Emit("CONTRACT_TYPE(' ')");
    const int contract = Emit("CONTRACT(' ',' '," + Ref(contractType) + ")");
    Emit("DRAUGHTING_CONTRACT_ASSIGNMENT(" + Ref(contract) + ",(" + Ref(revision) + "))");
    const int status = Emit("APPROVAL_STATUS(' ')");
    const int approval = Emit("APPROVAL(" + Ref(status) + ",' ')");
    const int date = Emit("CALENDAR_DATE(0,1,1)");
    Emit("APPROVAL_DATE_TIME(" + Ref(date) + "," + Ref(approval) + ")");
    Emit("DRAUGHTING_APPROVAL_ASSIGNMENT(" + Ref(approval) + ",(" + Ref(revision) + "))");
    for (const char* role : {"creator", "owner"}) {
      const int roleId = Emit(std::string("ORGANIZATION_ROLE('") + role + "')");
      const int organisation = Emit("ORGANIZATION($,' ',' ')");
      Emit("DRAUGHTING_ORGANIZATION_ASSIGNMENT(" + Ref(organisation) + "," + Ref(roleId) + ",(" + Ref(revision) +
           "))");
    }
    // Every layer with items: one assignment and its usage; a layer without items has nothing
    // to assign, and a hidden layer's assignment is invisible.
    for (std::size_t i = 0; i < S.Tables.size(); ++i) {
      if (S.Tables[i].Family != TFamily::Layer || LayerItems[i].empty()) continue;
      const int assignment =
          Emit("PRESENTATION_LAYER_ASSIGNMENT(" + ExchangeString(S.Tables[i].Name) + ",' '," + Refs(LayerItems[i]) + ")");
      Emit("PRESENTATION_LAYER_USAGE(" + Ref(assignment) + "," + Ref(sheetId) + ")");
      if (S.Tables[i].Flag == 0) Hidden.push_back(assignment);
    }
    if (!Hidden.empty()) Emit("INVISIBILITY(" + Refs(Hidden) + ")");
  }

  const TComponentState& S;
  std::string Out;
  int Number = 0;
  int LengthUnit = 0;
  int FontSource = 0;
  std::vector<int> TableIds;
  std::vector<int> CurveIds;
  std::vector<std::vector<int>> LayerItems;
  std::vector<int> Occurrences;
  std::vector<int> Hidden;
};

// ---- the calls ---------------------------------------------------------------------------------

bool WriteAll(std::FILE* file, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
}

int Open(const char* fileName, const char* text1, const char* text2, const char* text3, const char* text4) {
  TComponentState& state = State();
  Refuse(state.Open);
  const std::string name = FieldText(fileName);
  Refuse(name.empty());
  // The first text is the author, the second the organisation, the third the originating
  // system (the running program when empty); the fourth is not written.
  const std::string author = DrawingText(text1, true);
  const std::string organisation = DrawingText(text2, true);
  const std::string system = DrawingText(text3, true);
  FieldText(text4);
  const std::string path = FileSystemName(name);
  state.Clear();
  const std::string header = Header(name, author, organisation, system);
  Refuse(!state.Output.Begin(path));
  // The header goes out at once, so a file that cannot be written fails the open; the drawing
  // follows at close, when its order and its cross references are known.
  if (!WriteAll(state.Output.File(), header)) {
    state.Output.Abandon(errno);
    throw ESxfRefused{};
  }
  state.Open = true;
  return 0;
}

int Close() {
  TComponentState& state = State();
  Refuse(!state.Open);
  state.Open = false;
  bool written = false;
  int error = 0;
  try {
    const std::string body = kFeatureForm ? TFeatureWriter(state).Write() : TAp202Writer(state).Write();
    written = WriteAll(state.Output.File(), body + "ENDSEC;\r\nEND-ISO-10303-21;\r\n");
    error = errno;
  } catch (const std::exception&) {
    written = false;
  }
  if (written) {
    written = state.Output.Commit();
    error = errno;
  } else {
    state.Output.Abandon(error);
  }
  state.Clear();
  errno = written ? 0 : error;
  return written ? 0 : -1;
}

// Runs one call; a refusal or a failed allocation answers -1, nothing crosses the boundary.
template <typename F>
int Guarded(F&& call) {
  try {
    return call();
  } catch (const ESxfRefused&) {
    return -1;
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace

int SXF_FILE_ENTRY(SXFopen)(char* fileName, int, double, double, double, int, int, char* text1, char* text2,
                            char* text3, char* text4) {
  return Guarded([&] { return Open(fileName, text1, text2, text3, text4); });
}

int SXF_FILE_ENTRY(SXFclose)() { return Guarded([] { return Close(); }); }

int SXF_FILE_ENTRY(SXFset_file_version)(char* version) {
  return Guarded([&] {
    const std::string text = FieldText(version);
    Refuse(text != "2.0" && text != "3.0" && text != "3.1");
    State().Version = text;
    return 0;
  });
}

// The calls the programs never make.
int SXF_FILE_ENTRY(SXFget_file_version)(char*) { return -1; }
int SXF_DATA_ENTRY(SXFread_table)(int, void*, int*) { return -1; }
int SXF_DATA_ENTRY(SXFread_assembly_name)(int, void**, int*) { return -1; }
int SXF_DATA_ENTRY(SXFdelete_assembly)(int, void**) { return -1; }
int SXF_DATA_ENTRY(SXFread_next_feature)(char*, void**, int*) { return -1; }
int SXF_DATA_ENTRY(SXFdelete_feature)(char*, void**) { return -1; }
int SXF_DATA_ENTRY(SXFPopMsg)(char**, int*, char**) { return -1; }

int SXF_DATA_ENTRY(SXFwrite_table)(int kind, void* record) {
  return Guarded([&] { return WriteTable(kind, record); });
}

int SXF_DATA_ENTRY(SXFwrite_assembly_name)(int type, void* record) {
  return Guarded([&] { return WriteAssembly(type, record); });
}

int SXF_DATA_ENTRY(SXFwrite_next_feature)(char* featureName, void* record) {
  return Guarded([&] { return WriteFeature(featureName, record); });
}
