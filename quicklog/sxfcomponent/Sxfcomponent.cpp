#include "Sxfcomponent.h"

#include "Sxfobject.h"

#include <iconv.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

#ifdef SXF_COMPONENT_AP202
constexpr const char* kForm = "AP202";
#else
constexpr const char* kForm = "part21";
#endif

// What an id stands for: a table kind (1 to 7), an assembly (10 + type) or a feature.
constexpr int kAssemblyFamily = 10;
constexpr int kFeatureFamily = 20;

// A refusal inside a call: the call answers -1 and writes nothing.
struct ESxfRefused {};

struct TComponentState {
  std::FILE* File = nullptr;
  std::string Version;
  std::vector<int> Families;  // index id - 1

  int NextId() const { return static_cast<int>(Families.size()) + 1; }
};

TComponentState& State() {
  static TComponentState state;
  return state;
}

bool IsLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// A 257-byte text field as its bytes up to the NUL; a field without its NUL is refused.
std::string FieldText(const char* field) {
  const void* end = std::memchr(field, 0, SxfStringSize);
  if (!end) throw ESxfRefused{};
  return std::string(field, static_cast<const char*>(end));
}

// A NUL-terminated text of at most 256 bytes (the calls' own texts).
std::string CallText(const char* text) {
  if (!text) throw ESxfRefused{};
  return FieldText(text);
}

// The fields of one instance, written in record order.
class TFields {
 public:
  TFields& Int(std::int32_t value) {
    Separate();
    FText += std::to_string(value);
    return *this;
  }
  TFields& Real(double value) {
    Separate();
    AppendReal(value);
    return *this;
  }
  TFields& Text(const std::string& bytes) {
    Separate();
    AppendText(FText, bytes);
    return *this;
  }
  TFields& Ref(std::int32_t id, std::initializer_list<int> families) {
    const auto& all = State().Families;
    if (id < 1 || id > static_cast<std::int32_t>(all.size())) throw ESxfRefused{};
    bool allowed = false;
    for (const int family : families) allowed = allowed || all[static_cast<std::size_t>(id - 1)] == family;
    if (!allowed) throw ESxfRefused{};
    Separate();
    FText += '#';
    FText += std::to_string(id);
    return *this;
  }
  template <typename T>
  TFields& List(const TSxfArray<T>& array) {
    if (array.Count < 0 || array.Capacity < array.Count || (array.Count > 0 && !array.Data)) throw ESxfRefused{};
    Separate();
    FText += '(';
    for (std::int32_t i = 0; i < array.Count; ++i) {
      if (i > 0) FText += ',';
      if constexpr (std::is_floating_point_v<T>)
        AppendReal(array.Data[i]);
      else
        FText += std::to_string(array.Data[i]);
    }
    FText += ')';
    return *this;
  }
  const std::string& Result() const { return FText; }

  // Apostrophe-quoted CP932 bytes: ' and \ doubled, found by walking characters (the trail
  // byte of a double-byte character is never an apostrophe or a backslash); control bytes as
  // \X\hh.
  static void AppendText(std::string& out, const std::string& bytes) {
    out += '\'';
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      if (IsLeadByte(byte) && i + 1 < bytes.size()) {
        out += bytes[i];
        out += bytes[++i];
      } else if (byte == '\'' || byte == '\\') {
        out += bytes[i];
        out += bytes[i];
      } else if (byte < 0x20 || byte == 0x7F) {
        static const char hex[] = "0123456789ABCDEF";
        out += "\\X\\";
        out += hex[byte >> 4];
        out += hex[byte & 0xF];
      } else {
        out += bytes[i];
      }
    }
    out += '\'';
  }

 private:
  void Separate() {
    if (!FText.empty()) FText += ',';
  }
  // The shortest digits that read back as the same double, with the point the exchange
  // structure asks for ("1.", "1.E-05"); a value that is not finite has no form and is refused.
  void AppendReal(double value) {
    if (!std::isfinite(value)) throw ESxfRefused{};
    char buffer[64];
    const auto done = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string digits(buffer, done.ptr);
    std::string exponent;
    if (const auto e = digits.find('e'); e != std::string::npos) {
      exponent = "E" + digits.substr(e + 1);
      digits.erase(e);
    }
    if (digits.find('.') == std::string::npos) digits += '.';
    FText += digits + exponent;
  }

  std::string FText;
};

void WriteLine(const std::string& line) {
  std::FILE* file = State().File;
  if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fflush(file) != 0) throw ESxfRefused{};
}

// Writes one instance under the next id and returns that id.
int WriteInstance(const char* name, const TFields& fields, int family) {
  TComponentState& state = State();
  if (!state.File) throw ESxfRefused{};
  const int id = state.NextId();
  WriteLine("#" + std::to_string(id) + "=" + name + "(" + fields.Result() + ");\n");
  state.Families.push_back(family);
  return id;
}

// The file name as the file system spells it (UTF-8): the name passed is CP932, and opening
// those bytes as they are would create a file of another name.
std::string FileSystemName(const std::string& cp932) {
  iconv_t converter = iconv_open("UTF-8", "CP932");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw ESxfRefused{};
  std::string out(cp932.size() * 3 + 4, '\0');
  char* in = const_cast<char*>(cp932.data());
  std::size_t inLeft = cp932.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1) || inLeft != 0) throw ESxfRefused{};
  out.resize(out.size() - outLeft);
  return out;
}

constexpr std::initializer_list<int> kLayer = {1};
constexpr std::initializer_list<int> kColour = {2, 3};
constexpr std::initializer_list<int> kLineType = {4};
constexpr std::initializer_list<int> kLineWidth = {6};
constexpr std::initializer_list<int> kFont = {7};
constexpr std::initializer_list<int> kCurve = {kAssemblyFamily + 3};

int WriteTable(int kind, const void* record) {
  if (!State().File || !record) throw ESxfRefused{};
  TFields fields;
  switch (kind) {
    case 1: {
      const auto& r = *static_cast<const Layer_StructDF*>(record);
      return WriteInstance("LAYER", fields.Text(FieldText(r.name)).Int(r.lflag), kind);
    }
    case 2:
      return WriteInstance("PREDEFINED_COLOUR",
                           fields.Text(FieldText(static_cast<const Predefined_Colour_StructDF*>(record)->name)), kind);
    case 3: {
      const auto& r = *static_cast<const Userdefined_Colour_StructDF*>(record);
      return WriteInstance("USERDEFINED_COLOUR", fields.Int(r.red).Int(r.green).Int(r.blue), kind);
    }
    case 4:
      return WriteInstance("PREDEFINED_LINETYPE",
                           fields.Text(FieldText(static_cast<const Predefined_Linetype_StructDF*>(record)->name)),
                           kind);
    case 6:
      return WriteInstance("LINE_WIDTH", fields.Real(static_cast<const Line_Width_StructDF*>(record)->width), kind);
    case 7:
      return WriteInstance("TEXT_FONT", fields.Text(FieldText(static_cast<const Text_Font_StructDF*>(record)->name)),
                           kind);
    default:
      throw ESxfRefused{};
  }
}

int WriteAssembly(int type, const void* record) {
  if (!State().File || !record) throw ESxfRefused{};
  TFields fields;
  if (type == 1) {
    const auto& r = *static_cast<const Sheet_StructDF*>(record);
    fields.Text(FieldText(r.name)).Int(r.type).Int(r.orient).Int(r.x).Int(r.y);
    return WriteInstance("SHEET", fields, kAssemblyFamily + type);
  }
  if (type == 3) {
    const auto& r = *static_cast<const Ccurve_Org_StructDF*>(record);
    fields.Ref(r.color, kColour).Ref(r.type, kLineType).Ref(r.line_width, kLineWidth).Int(r.flag);
    return WriteInstance("COMPOSITE_CURVE", fields, kAssemblyFamily + type);
  }
  throw ESxfRefused{};
}

int WriteFeature(const char* featureName, const void* record) {
  if (!State().File || !record) throw ESxfRefused{};
  const std::string name = CallText(featureName);
  TFields fields;
  if (name == "TEXT") {
    const auto& r = *static_cast<const Text_StructDF*>(record);
    fields.Ref(r.layer, kLayer).Ref(r.color, kColour).Ref(r.font, kFont).Text(FieldText(r.str));
    fields.Real(r.text_x).Real(r.text_y).Real(r.height).Real(r.width).Real(r.spc).Real(r.angle).Real(r.slant);
    fields.Int(r.b_pnt).Int(r.direct);
  } else if (name == "CIRCLE") {
    const auto& r = *static_cast<const Circle_StructDF*>(record);
    fields.Ref(r.layer, kLayer).Ref(r.color, kColour).Ref(r.type, kLineType).Ref(r.line_width, kLineWidth);
    fields.Real(r.center_x).Real(r.center_y).Real(r.radius);
  } else if (name == "ARC") {
    const auto& r = *static_cast<const Arc_StructDF*>(record);
    fields.Ref(r.layer, kLayer).Ref(r.color, kColour).Ref(r.type, kLineType).Ref(r.line_width, kLineWidth);
    fields.Real(r.center_x).Real(r.center_y).Real(r.radius).Int(r.direction).Real(r.start_angle).Real(r.end_angle);
  } else if (name == "POLYLINE") {
    const auto& r = *static_cast<const ZrPolyline_StructDF*>(record);
    if (r.x.Count != r.y.Count || r.x.Count < 2 || r.number != r.x.Count) throw ESxfRefused{};
    fields.Ref(r.layer, kLayer).Ref(r.color, kColour).Ref(r.type, kLineType).Ref(r.line_width, kLineWidth);
    fields.Int(r.number).List(r.x).List(r.y);
  } else if (name == "FILL_AREA_STYLE_COLOUR") {
    const auto& r = *static_cast<const ZrFill_area_style_colour_StructDF*>(record);
    fields.Ref(r.layer, kLayer).Ref(r.color, kColour).Ref(r.curve, kCurve).Int(r.zero).List(r.out_ids);
  } else {
    throw ESxfRefused{};
  }
  return WriteInstance(name.c_str(), fields, kFeatureFamily);
}

int Open(const char* fileName, int level, double tolerance1, double tolerance2, double tolerance3, int mode1,
         int mode2, const char* text1, const char* text2, const char* text3, const char* text4) {
  TComponentState& state = State();
  if (state.File) throw ESxfRefused{};
  const std::string name = CallText(fileName);
  std::string header = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((";
  TFields::AppendText(header, kForm);
  header += ',';
  TFields::AppendText(header, state.Version);
  header += "),'2;1');\nFILE_NAME(";
  TFields::AppendText(header, name);
  header += ",'',(''),(''),'','','');\nFILE_SCHEMA(('DRILLSUITE_SXF'));\n";
  TFields values;
  values.Int(level).Real(tolerance1).Real(tolerance2).Real(tolerance3).Int(mode1).Int(mode2);
  values.Text(CallText(text1)).Text(CallText(text2)).Text(CallText(text3)).Text(CallText(text4));
  header += "SXF_OPEN_VALUES(" + values.Result() + ");\nENDSEC;\nDATA;\n";
  if (name.empty()) throw ESxfRefused{};
  std::FILE* file = std::fopen(FileSystemName(name).c_str(), "wb");
  if (!file) throw ESxfRefused{};
  state.File = file;
  state.Families.clear();
  try {
    WriteLine(header);
  } catch (const ESxfRefused&) {
    std::fclose(file);
    state.File = nullptr;
    throw;
  }
  return 0;
}

int Close() {
  TComponentState& state = State();
  if (!state.File) throw ESxfRefused{};
  std::FILE* file = state.File;
  state.File = nullptr;
  state.Families.clear();
  const std::string trailer = "ENDSEC;\nEND-ISO-10303-21;\n";
  const bool written = std::fwrite(trailer.data(), 1, trailer.size(), file) == trailer.size();
  const bool closed = std::fclose(file) == 0;
  return written && closed ? 0 : -1;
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

int SXF_FILE_ENTRY(SXFopen)(char* fileName, int level, double tolerance1, double tolerance2, double tolerance3,
                            int mode1, int mode2, char* text1, char* text2, char* text3, char* text4) {
  return Guarded([&] {
    return Open(fileName, level, tolerance1, tolerance2, tolerance3, mode1, mode2, text1, text2, text3, text4);
  });
}

int SXF_FILE_ENTRY(SXFclose)() { return Guarded([] { return Close(); }); }

int SXF_FILE_ENTRY(SXFset_file_version)(char* version) {
  return Guarded([&] {
    State().Version = CallText(version);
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
