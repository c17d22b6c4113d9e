#include "Zrjson.h"

#include "Zrerror.h"
#include "ZrMessage.h"
#include "Zrsavebytempfile.h"

#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <string>

using namespace Qt::Literals::StringLiterals;

// ---------------------------------------------------------------------------------------------
// Nodes

EZrJsonConvertError::EZrJsonConvertError(const QString& text)
    : std::runtime_error("not a 32-bit integer: " + text.toStdString()), FText(text) {}

TZrBasicJsonObject::TZrBasicJsonObject(bool isLeaf, TZrJsonKind kind, const QString& key)
    : IsLeaf(isLeaf), Key(key), Kind(kind) {}

QString TZrBasicJsonObject::GetString() const { throw false; }
std::int32_t TZrBasicJsonObject::GetInteger() const { throw false; }
bool TZrBasicJsonObject::GetBoolean() const { throw false; }

TZrBasicJsonArray::TZrBasicJsonArray(TZrJsonKind kind, const QString& key)
    : TZrBasicJsonObject(false, kind, key) {}

TZrBasicJsonObject* TZrBasicJsonArray::Item(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return Members[static_cast<std::size_t>(index)].get();
}

TZrJsonObject* TZrBasicJsonArray::ObjectAt(int index) const {
  TZrBasicJsonObject* item = Item(index);
  if (item == nullptr || item->Kind != jkObject) return nullptr;
  return static_cast<TZrJsonObject*>(item);
}

TZrJsonObject* TZrBasicJsonArray::AddObject(const QString& key) {
  auto object = std::make_shared<TZrJsonObject>(key);
  TZrJsonObject* raw = object.get();
  Add(std::move(object));
  return raw;
}

TZrJsonObject::TZrJsonObject(const QString& key) : TZrBasicJsonArray(jkObject, key) {}

bool TZrJsonObject::Add(TZrJsonNodePtr member) {
  if (!member) return false;
  member->Parent = this;
  Members.push_back(std::move(member));
  return true;
}

TZrJsonArray::TZrJsonArray(const QString& key) : TZrBasicJsonArray(jkArray, key) {}

bool TZrJsonArray::Add(TZrJsonNodePtr member) {
  if (!member) return false;
  member->Parent = this;
  if (!member->Key.isEmpty()) {
    ShowPlatformMessage(u"JsonArrayの子オブジェクトはKeyを設定できません"_s);
    member->Key.clear();
  }
  Members.push_back(std::move(member));
  return true;
}

TZrBasicJsonData::TZrBasicJsonData(TZrJsonKind kind, const QString& key)
    : TZrBasicJsonObject(true, kind, key) {}

TZrJsonString::TZrJsonString(const QString& key, const QString& value)
    : TZrBasicJsonData(jkString, key), Value(value) {}
QString TZrJsonString::GetString() const { return Value; }
std::int32_t TZrJsonString::GetInteger() const {
  std::int32_t value = 0;
  if (!ZrJsonTextToInt32(Value, value)) throw EZrJsonConvertError(Value);
  return value;
}
bool TZrJsonString::GetBoolean() const { return Value.toLower() == u"true"_s; }

TZrJsonInteger::TZrJsonInteger(const QString& key, std::int32_t value)
    : TZrBasicJsonData(jkInteger, key), Value(value) {}
QString TZrJsonInteger::GetString() const { return QString::number(Value); }
std::int32_t TZrJsonInteger::GetInteger() const { return Value; }
bool TZrJsonInteger::GetBoolean() const { return Value != 0; }

TZrJsonBoolean::TZrJsonBoolean(const QString& key, bool value)
    : TZrBasicJsonData(jkBoolean, key), Value(value) {}
QString TZrJsonBoolean::GetString() const { return Value ? u"true"_s : u"false"_s; }
std::int32_t TZrJsonBoolean::GetInteger() const { return Value ? 1 : 0; }
bool TZrJsonBoolean::GetBoolean() const { return Value; }

std::shared_ptr<TZrJsonString> NewJsonString(const QString& key, const QString& text) {
  return std::make_shared<TZrJsonString>(key, text);
}
std::shared_ptr<TZrJsonInteger> NewJsonInteger(const QString& key, std::int32_t value) {
  return std::make_shared<TZrJsonInteger>(key, value);
}
std::shared_ptr<TZrJsonBoolean> NewJsonBoolean(const QString& key, bool value) {
  return std::make_shared<TZrJsonBoolean>(key, value);
}

bool ZrJsonTextToInt32(const QString& text, std::int32_t& value) {
  // ASCII only: an optional sign, then at least one decimal digit.
  std::string ascii;
  ascii.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    if (c.unicode() > 0x7f) return false;
    ascii.push_back(static_cast<char>(c.unicode()));
  }
  const char* first = ascii.data();
  const char* last = first + ascii.size();
  if (first != last && *first == '+') {
    ++first;
    if (first != last && (*first == '-' || *first == '+')) return false;
  }
  std::int32_t parsed = 0;
  auto [ptr, ec] = std::from_chars(first, last, parsed, 10);
  if (ec != std::errc() || ptr != last) return false;
  value = parsed;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Keyed reads

TZrBasicJsonObject* TZrJsonObject::FindMember(const QString& key) const {
  for (const auto& member : Members)
    if (member->Key == key) return member.get();
  return nullptr;
}

QString TZrJsonObject::ReadString(const QString& key, const QString& def) const {
  const TZrBasicJsonObject* member = FindMember(key);
  return member ? member->GetString() : def;
}

std::int32_t TZrJsonObject::ReadInteger(const QString& key, std::int32_t def) const {
  const TZrBasicJsonObject* member = FindMember(key);
  return member ? member->GetInteger() : def;
}

bool TZrJsonObject::ReadBoolean(const QString& key, bool def) const {
  const TZrBasicJsonObject* member = FindMember(key);
  return member ? member->GetBoolean() : def;
}

TZrJsonArray* TZrJsonObject::ReadArray(const QString& key) const {
  TZrBasicJsonObject* member = FindMember(key);
  if (member == nullptr || member->Kind != jkArray) return nullptr;
  return static_cast<TZrJsonArray*>(member);
}

TZrJsonObject* TZrJsonObject::ReadObject(const QString& key) const {
  TZrBasicJsonObject* member = FindMember(key);
  if (member == nullptr || member->Kind != jkObject) return nullptr;
  return static_cast<TZrJsonObject*>(member);
}

// ---------------------------------------------------------------------------------------------
// File header

void TZrJsonObject::WriteFileHeader(const QString& fileType, std::int32_t version) {
  Add(NewJsonString(u"file_type"_s, fileType));
  Add(NewJsonInteger(u"file_version"_s, version));
}

bool TZrJsonObject::IsFileType(const QString& fileType) const {
  const TZrBasicJsonObject* member = FindMember(u"file_type"_s);
  if (member == nullptr || member->Kind != jkString) return false;
  return static_cast<const TZrJsonString*>(member)->Value == fileType;
}

std::int32_t TZrJsonObject::GetFileVersion() const {
  const TZrBasicJsonObject* member = FindMember(u"file_version"_s);
  if (member != nullptr && member->Kind == jkInteger) return static_cast<const TZrJsonInteger*>(member)->Value;
  member = FindMember(u"version"_s);
  if (member != nullptr && member->Kind == jkInteger) return static_cast<const TZrJsonInteger*>(member)->Value;
  return -1;
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace {

enum class TReadFailure { None, NotObject, Encoding, Syntax, Truncated, IntegerRange, TooDeep };

// Deeper trees than this are refused: nothing the suite writes comes near it, and walking or
// dropping a tree is recursive.
constexpr int kMaxDepth = 512;

// Builds the tree from the tokens. Nodes go into a fresh object; the caller moves them over
// only when the whole text was read.
class TJsonTreeBuilder {
 public:
  using json = nlohmann::json;
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  TJsonTreeBuilder(TZrJsonObject& root, std::size_t textSize) : FRoot(root), FTextSize(textSize) {}

  TReadFailure Failure = TReadFailure::None;
  std::size_t FailurePosition = 0;
  std::string FailureToken;

  bool null() { return Skip(); }
  bool boolean(bool value) { return AddScalar(NewJsonBoolean(TakeName(), value)); }
  bool number_integer(number_integer_t value) { return AddInteger(value); }
  bool number_unsigned(number_unsigned_t value) {
    if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int32_t>::max()))
      return FailInteger(std::to_string(value));
    return AddInteger(static_cast<number_integer_t>(value));
  }
  bool number_float(number_float_t, const string_t& text) {
    // Integers too long for 64 bits arrive here; only true fractions are dropped.
    if (text.find_first_of(".eE") == string_t::npos) return FailInteger(text);
    return Skip();
  }
  bool string(string_t& text) {
    return AddScalar(NewJsonString(TakeName(), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
  }
  bool binary(binary_t&) { return Skip(); }
  bool start_object(std::size_t) { return StartContainer(true); }
  bool key(string_t& name) {
    FPending = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return true;
  }
  bool end_object() { return EndContainer(); }
  bool start_array(std::size_t) { return StartContainer(false); }
  bool end_array() { return EndContainer(); }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
    if (Failure == TReadFailure::None) {
      const std::string what = error.what();
      if (what.find("UTF-8") != std::string::npos) {
        Failure = TReadFailure::Encoding;
      } else if (position > FTextSize) {  // the reader ran past the last character
        Failure = TReadFailure::Truncated;
      } else {
        Failure = TReadFailure::Syntax;
      }
      FailurePosition = position;
      FailureToken = token;
    }
    return false;
  }

 private:
  QString TakeName() {
    QString name = FPending;
    FPending.clear();
    return name;
  }
  bool BeforeValue() {
    if (FCurrent == nullptr) {  // the outermost value is no object
      Failure = TReadFailure::NotObject;
      return false;
    }
    return true;
  }
  // A dropped value (null, fraction) takes its name with it, so that the name cannot stick to
  // the next element of an array.
  bool Skip() {
    if (!BeforeValue()) return false;
    FPending.clear();
    return true;
  }
  bool AddScalar(TZrJsonNodePtr node) {
    if (!BeforeValue()) return false;
    FCurrent->Add(std::move(node));
    return true;
  }
  bool AddInteger(number_integer_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
      return FailInteger(std::to_string(value));
    return AddScalar(NewJsonInteger(TakeName(), static_cast<std::int32_t>(value)));
  }
  bool FailInteger(const std::string& text) {
    if (!BeforeValue()) return false;
    Failure = TReadFailure::IntegerRange;
    FailureToken = text;
    FailurePosition = std::string::npos;
    return false;
  }
  bool StartContainer(bool object) {
    if (++FDepth > kMaxDepth) {
      Failure = TReadFailure::TooDeep;
      return false;
    }
    if (FCurrent == nullptr) {
      if (!object || FDone) {
        Failure = TReadFailure::NotObject;
        return false;
      }
      FCurrent = &FRoot;  // the root stands for the outermost object; its key stays
      return true;
    }
    TZrJsonNodePtr node;
    if (object)
      node = std::make_shared<TZrJsonObject>(TakeName());
    else
      node = std::make_shared<TZrJsonArray>(TakeName());
    auto* container = static_cast<TZrBasicJsonArray*>(node.get());
    FCurrent->Add(std::move(node));
    FCurrent = container;
    return true;
  }
  bool EndContainer() {
    --FDepth;
    if (FCurrent == &FRoot) {
      FCurrent = nullptr;
      FDone = true;
    } else if (FCurrent != nullptr) {
      FCurrent = FCurrent->Parent;
    }
    return true;
  }

  TZrJsonObject& FRoot;
  std::size_t FTextSize;
  TZrBasicJsonArray* FCurrent = nullptr;
  QString FPending;
  bool FDone = false;
  int FDepth = 0;
};

// The text as UTF-8: a byte-order mark of UTF-8 or UTF-16 selects that encoding.
bool ToUtf8(const QByteArray& bytes, std::string& text) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype size = bytes.size();
  if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) {
    text.assign(bytes.constData() + 3, static_cast<std::size_t>(size - 3));
    return true;
  }
  if (size >= 2 && ((data[0] == 0xFF && data[1] == 0xFE) || (data[0] == 0xFE && data[1] == 0xFF))) {
    const bool little = data[0] == 0xFF;
    if (size % 2 != 0) return false;
    QString wide;
    wide.reserve((size - 2) / 2);
    for (qsizetype i = 2; i < size; i += 2) {
      const char16_t unit = little ? static_cast<char16_t>(data[i] | (data[i + 1] << 8))
                                   : static_cast<char16_t>((data[i] << 8) | data[i + 1]);
      wide.append(QChar(unit));
    }
    for (qsizetype i = 0; i < wide.size(); ++i) {  // no lone surrogates
      const QChar c = wide.at(i);
      if (c.isHighSurrogate()) {
        if (i + 1 >= wide.size() || !wide.at(i + 1).isLowSurrogate()) return false;
        ++i;
      } else if (c.isLowSurrogate()) {
        return false;
      }
    }
    text = wide.toStdString();
    return true;
  }
  text.assign(bytes.constData(), static_cast<std::size_t>(size));
  return true;
}

QString PlaceOf(const QString& place, const std::string& text, std::size_t position) {
  if (position == std::string::npos) return place;
  if (position > text.size()) position = text.size();
  int line = 1;
  int column = 1;
  for (std::size_t i = 0; i < position; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      column = 1;
    } else if ((c & 0xC0) != 0x80) {  // count characters, not continuation bytes
      ++column;
    }
  }
  // The reader reports the position after the offending character.
  if (column > 1) --column;
  const QString where = u"%1行目 %2桁目"_s.arg(line).arg(column);
  return place.isEmpty() ? where : place + u" "_s + where;
}

QString TokenText(const std::string& token) {
  QString text = QString::fromUtf8(token.data(), static_cast<qsizetype>(token.size()));
  if (text.size() > 40) text = text.left(40) + u"…"_s;
  return text;
}

}  // namespace

bool TZrJsonObject::LoadFromStream(const QByteArray& stream) { return LoadText(stream, QString()); }

bool TZrJsonObject::LoadText(const QByteArray& stream, const QString& place) {
  std::string text;
  if (!ToUtf8(stream, text)) {
    AddError(u"JSONのテキストの文字コードが正しくありません"_s, place, QString());
    return false;
  }
  // A deciphered buffer may end in zero bytes; they and blanks after the text are no content.
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == '\0') --end;
  text.resize(end);
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    AddError(u"JSONのテキストが空です"_s, place, QString());
    return false;
  }

  TZrJsonObject staged;
  TJsonTreeBuilder builder(staged, text.size());
  bool ok = false;
  try {
    ok = nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
  } catch (const nlohmann::json::exception& error) {  // the reader does not throw with a handler; be safe
    builder.Failure = TReadFailure::Syntax;
    builder.FailurePosition = std::string::npos;
    builder.FailureToken = error.what();
  }
  if (!ok || builder.Failure != TReadFailure::None) {
    switch (builder.Failure) {
      case TReadFailure::NotObject:
        AddError(u"JSONの最も外側がオブジェクトではありません"_s, place, QString());
        break;
      case TReadFailure::Encoding:
        AddError(u"JSONのテキストにUTF-8として正しくない文字があります"_s,
                 PlaceOf(place, text, builder.FailurePosition), QString());
        break;
      case TReadFailure::Truncated:
        AddError(u"JSONのテキストが途中で終わっています"_s, PlaceOf(place, text, builder.FailurePosition),
                 QString());
        break;
      case TReadFailure::TooDeep:
        AddError(u"JSONの入れ子が深すぎます"_s, place, QString::number(kMaxDepth));
        break;
      case TReadFailure::IntegerRange:
        AddError(u"JSONの整数が32ビットの範囲を超えています"_s, place, TokenText(builder.FailureToken));
        break;
      case TReadFailure::None:
      case TReadFailure::Syntax:
        AddError(u"JSONの構文が正しくありません"_s, PlaceOf(place, text, builder.FailurePosition),
                 TokenText(builder.FailureToken));
        break;
    }
    return false;
  }
  for (auto& member : staged.Members) {
    member->Parent = this;
    Members.push_back(std::move(member));
  }
  return true;
}

bool TZrJsonObject::LoadFromFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return false;
  QFile file(path);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
    AddError(u"JSONファイルを開けません"_s, path, file.errorString());
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    AddError(u"JSONファイルを読み込めません"_s, path, file.errorString());
    return false;
  }
  return LoadText(bytes, path);
}

// ---------------------------------------------------------------------------------------------
// Writing

namespace {

void AppendEscaped(QString& out, const QString& text) {
  static const char16_t* const kHex = u"0123456789ABCDEF";
  out.append(u'"');
  for (QChar c : text) {
    const char16_t u = c.unicode();
    switch (u) {
      case u'"': out.append(u"\\\""); break;
      case u'\\': out.append(u"\\\\"); break;
      case 0x08: out.append(u"\\b"); break;
      case 0x09: out.append(u"\\t"); break;
      case 0x0A: out.append(u"\\n"); break;
      case 0x0C: out.append(u"\\f"); break;
      case 0x0D: out.append(u"\\r"); break;
      case 0x85: out.append(u"\\u0085"); break;
      case 0x2028: out.append(u"\\u2028"); break;
      case 0x2029: out.append(u"\\u2029"); break;
      default:
        if (u < 0x20) {
          out.append(u"\\u00");
          out.append(QChar(kHex[u >> 4]));
          out.append(QChar(kHex[u & 0xF]));
        } else {
          out.append(c);
        }
    }
  }
  out.append(u'"');
}

struct TJsonWriteError {
  QString Place;
  QString Message;
};

void AppendIndent(QString& out, int level) {
  out.append(u"\r\n");
  out.append(QString(level * 2, u' '));
}

void WriteContainer(QString& out, const TZrBasicJsonArray& node, int level, const QString& path) {
  const bool object = node.Kind == jkObject;
  out.append(object ? u'{' : u'[');
  bool first = true;
  for (const auto& member : node.Members) {
    if (!first) out.append(u',');
    first = false;
    AppendIndent(out, level + 1);
    if (object) {
      if (member->Key.isEmpty())
        throw TJsonWriteError{path, u"JSONオブジェクトのメンバーにキーがありません"_s};
      AppendEscaped(out, member->Key);
      out.append(u": ");
    } else if (!member->Key.isEmpty()) {
      throw TJsonWriteError{path + u"/"_s + member->Key, u"JSON配列の要素にキーがあります"_s};
    }
    if (ZrJsonIsScalarKind(member->Kind)) {
      switch (member->Kind) {
        case jkBoolean: out.append(member->GetBoolean() ? u"true" : u"false"); break;
        case jkInteger: out.append(QString::number(member->GetInteger())); break;
        default: AppendEscaped(out, member->GetString()); break;
      }
    } else {
      WriteContainer(out, static_cast<const TZrBasicJsonArray&>(*member), level + 1,
                     path + u"/"_s + member->Key);
    }
  }
  if (!first) AppendIndent(out, level);
  out.append(object ? u'}' : u']');
}

}  // namespace

bool TZrJsonObject::SaveToStream(QByteArray& stream) const {
  stream.clear();
  if (!Key.isEmpty()) {
    AddError(u"JSONのルートにキーがあります"_s, Key, QString());
    return false;
  }
  QString text;
  try {
    WriteContainer(text, *this, 0, QString());
  } catch (const TJsonWriteError& error) {
    AddError(error.Message, error.Place, QString());
    return false;
  } catch (bool) {  // a scalar whose kind was changed after it was made
    AddError(u"JSONに書き出せない値があります"_s, QString(), QString());
    return false;
  } catch (const EZrJsonConvertError&) {
    AddError(u"JSONに書き出せない値があります"_s, QString(), QString());
    return false;
  }
  stream = text.toUtf8();
  return true;
}

bool TZrJsonObject::SaveToFile(const QString& path) const {
  QByteArray bytes;
  if (!SaveToStream(bytes)) return false;  // nothing on disk is touched
  TSaveByTempFile save;
  if (!save.Prepare(path) || !save.WriteTempFile(bytes)) {
    AddError(u"JSONファイルを保存できません"_s, path, save.LastError());
    save.DeleteTempFile();
    return false;
  }
  if (save.Commit()) return true;
  AddError(u"JSONファイルを保存できません"_s, path, save.LastError());
  return false;
}
