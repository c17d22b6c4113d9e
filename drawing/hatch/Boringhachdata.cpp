/*
 * Implements the hatch set's value types and carries a set between memory and its JSON file.
 * Loading runs from LoadFromFile through ReadFileHeader to ReadJson, which builds entries,
 * patterns and commands in nested steps; saving goes down the same levels from SaveToFile. The
 * readers throw THachReadFailure from any depth, and ReadJson turns that into false before any
 * list is replaced. Both directions share the word tables and OperandKeys, so a change there
 * alters what is written and what can still be read.
 */
#include "Boringhachdata.h"

#include "Gevsavebytempfile.h"
#include "Zrerror.h"
#include "Zrjson.h"

#include <QFileInfo>

#include <array>
#include <exception>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// ---------------------------------------------------------------------------------------------
// Commands

namespace {

// The position is the command kind: "circle" stands at 3, which is hckCircle. Position 0 belongs
// to hckNone and stays empty, so the order must follow THachCommandKind.
const std::array<QString, 9> kCommandWords = {
    QString(),      u"move"_s,      u"line"_s,  u"circle"_s, u"triangle"_s,
    u"rectangle"_s, u"vline"_s,     u"hline"_s, u"sline"_s,
};

// The fill slot of a kind, -1 when the kind has none.
int FillSlot(std::int32_t kind) {
  // The slot differs because triangles and rectangles already use slot 3 for their height; a fill
  // kept there would overwrite it.
  switch (kind) {
    case hckCircle: return 3;
    case hckTriangle:
    case hckRectangle: return 4;
    default: return -1;
  }
}

}  // namespace

QString THachCommand::WordOfKind(std::int32_t kind) {
  // Kind may hold any number, so the range is checked before it becomes an index; a negative one
  // would turn into a huge size_t.
  if (kind < hckMove || kind > hckSLine) return QString();
  return kCommandWords[static_cast<std::size_t>(kind)];
}

std::int32_t THachCommand::KindOfWord(const QString& word) {
  // The search starts at 1, so an empty word never matches the empty entry at position 0 and ends
  // at hckNone like any unknown word.
  for (std::int32_t kind = hckMove; kind <= hckSLine; ++kind)
    if (word == kCommandWords[static_cast<std::size_t>(kind)]) return kind;
  return hckNone;
}

THachCommand::THachCommand(std::int32_t kind) : Command(WordOfKind(kind)), Kind(kind) {}

// An unknown word is kept in Command while Kind becomes hckNone; ReadCommand relies on that kind
// to refuse the word.
THachCommand::THachCommand(const QString& word) : Command(word), Kind(KindOfWord(word)) {}

bool THachCommand::Fill() const {
  const int slot = FillSlot(Kind);
  // Only the low byte decides: a slot holding 256 reads as not filled, 257 as filled.
  return slot >= 0 && (Operands[static_cast<std::size_t>(slot)] & 0xFF) != 0;
}

void THachCommand::SetFill(bool fill) {
  const int slot = FillSlot(Kind);
  if (slot >= 0) Operands[static_cast<std::size_t>(slot)] = fill ? 1 : 0;
}

QString THachCommand::GetOperandText() const {
  int count = 0;
  // The count covers the numeric operands only, which fill the slots from 0 upwards. The fill flag
  // lies just behind them and is added as a word after the loop.
  switch (Kind) {
    case hckMove:
    case hckLine: count = 2; break;
    case hckCircle:
    case hckSLine: count = 3; break;
    case hckTriangle:
    case hckRectangle: count = 4; break;
    case hckVLine:
    case hckHLine: count = 1; break;
    default: return QString();
  }
  QString text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += u',';
    text += QString::number(Operands[static_cast<std::size_t>(i)]);
  }
  if (Fill()) text += u", true"_s;
  return text;
}

bool THachCommand::operator==(const THachCommand& other) const {
  if (Kind != other.Kind) return false;
  // Only the slots that the kind uses are compared, so leftovers in other slots don't make two
  // commands differ. Fill is compared as a bool: slot values 1 and 3 are equal.
  switch (Kind) {
    case hckMove:
    case hckLine: return X() == other.X() && Y() == other.Y();
    case hckCircle: return Fill() == other.Fill() && X() == other.X() && Y() == other.Y() && Size() == other.Size();
    case hckTriangle:
    case hckRectangle:
      return Fill() == other.Fill() && X() == other.X() && Y() == other.Y() && Width() == other.Width() &&
             Height() == other.Height();
    case hckVLine:
    case hckHLine: return D() == other.D();
    case hckSLine: return Dx() == other.Dx() && Dy() == other.Dy() && Slant() == other.Slant();
    default: return true;
  }
}

// ---------------------------------------------------------------------------------------------
// Patterns and entries

void THachPattern::AssignCommands(const THachPattern& other) {
  if (&other == this) return;
  // Only the commands are taken over; offsets, steps, slide and the reference fields of this
  // pattern stay as they are.
  commands = other.commands;
}

bool THachPattern::operator==(const THachPattern& other) const {
  if (isRefer != other.isRefer) return false;
  // Whatever drawn values a reference pattern still holds are left out of the comparison.
  if (isRefer) return refer == other.refer;
  return offsetX == other.offsetX && offsetY == other.offsetY && moveX == other.moveX && moveY == other.moveY &&
         slide == other.slide && commands == other.commands;
}

void TBoringHachItem::DeletePattern(int index) {
  if (index < 0 || index >= GetPatternCount()) return;
  // Later patterns move down by one, so indexes, pointers and references to them no longer fit
  // after the call.
  patterns.erase(patterns.begin() + index);
}

// Must be true for exactly the codes where GetFigure is not 0: ReadItem asks this method whether
// "patterns" is required, while WriteItem asks GetFigure whether to write it. The form codes count
// only with hctForm, so 599200001 in a rock entry is drawn from patterns.
bool TBoringHachItem::IsFigureCode(std::int32_t codeType, std::int32_t code) {
  if (code == kHachCodeArtificial) return true;
  return codeType == hctForm && (code == kHachCodeFill || code == kHachCodeBuried || code == kHachCodeTopsoil);
}

int TBoringHachItem::GetFigure() const {
  if (code == kHachCodeArtificial) return 3;
  if (code_type == hctForm) {
    if (code == kHachCodeFill || code == kHachCodeBuried) return 1;
    if (code == kHachCodeTopsoil) return 2;
  }
  return 0;
}

bool TBoringHachItem::operator==(const TBoringHachItem& other) const {
  return name == other.name && symbol == other.symbol && code_type == other.code_type && code == other.code &&
         hasColor == other.hasColor && color == other.color && arrange == other.arrange &&
         patterns == other.patterns;
}

// ---------------------------------------------------------------------------------------------
// The set

TBoringHachList* TBoringHachData::GetList(std::int32_t codeType) {
  switch (codeType) {
    case hctRock: return &rock;
    case hctForm: return &form;
    case hctMRock: return &mrock;
    case hctMForm: return &mform;
    default: return nullptr;
  }
}

const TBoringHachList* TBoringHachData::GetList(std::int32_t codeType) const {
  // Casting const away is harmless here because the other overload only picks an address; the
  // result is const again for the caller.
  return const_cast<TBoringHachData*>(this)->GetList(codeType);
}

TBoringHachItem* TBoringHachData::FindItem(std::int32_t codeType, std::int32_t code) {
  TBoringHachList* list = GetList(codeType);
  if (!list) return nullptr;
  // The list chosen by codeType decides; the code_type stored in the entry is not looked at. The
  // result points into the vector, so adding or removing entries can leave it dangling.
  for (TBoringHachItem& item : *list)
    if (item.code == code) return &item;
  return nullptr;
}

const TBoringHachItem* TBoringHachData::FindItem(std::int32_t codeType, std::int32_t code) const {
  return const_cast<TBoringHachData*>(this)->FindItem(codeType, code);
}

void TBoringHachData::Clear() {
  rock.clear();
  form.clear();
  mrock.clear();
  mform.clear();
}

// These words are file format: WriteItem stores them and CodeTypeOfWord finds the type by
// comparing with them.
QString TBoringHachData::CodeTypeWord(std::int32_t codeType) {
  switch (codeType) {
    case hctRock: return u"rock"_s;
    case hctForm: return u"form"_s;
    case hctMRock: return u"mrock"_s;
    case hctMForm: return u"mform"_s;
    default: return QString();
  }
}

// ---------------------------------------------------------------------------------------------
// The file

namespace {

// The position is the THachArrange value, so "sandy" at 3 is haSandy; both lookups below depend on
// this order.
const std::array<QString, 6> kArrangeWords = {
    u"none"_s, u"muddy"_s, u"silty"_s, u"sandy"_s, u"gravely"_s, u"tuffecious"_s,
};

std::int32_t CodeTypeOfWord(const QString& word) {
  for (std::int32_t type = hctRock; type <= hctMForm; ++type)
    if (word == TBoringHachData::CodeTypeWord(type)) return type;
  // A missing or unknown word makes the entry a rock entry instead of failing the read, so the
  // result is a valid list type in every case.
  return hctRock;
}

std::int32_t ArrangeOfWord(const QString& word) {
  for (std::size_t i = 1; i < kArrangeWords.size(); ++i)
    if (word == kArrangeWords[i]) return static_cast<std::int32_t>(i);
  return haNone;
}

QString WordOfArrange(std::int32_t arrange) {
  // A value outside the enum is written as "none", which keeps the index inside the table.
  if (arrange < haNone || arrange > haTuffecious) return kArrangeWords[0];
  return kArrangeWords[static_cast<std::size_t>(arrange)];
}

// A read that cannot go on: the whole read fails.
struct THachReadFailure {};

// Operand keys of each kind, in the order written.
struct TOperandKey {
  const char16_t* Key;
  // Index into THachCommand::Operands. It must agree with FillSlot and the named accessors, or a
  // value read from a file would turn up under another operand.
  int Slot;
  bool Boolean;
};

// ReadCommand and WriteCommand both walk this list, so a key added here is read and written alike.
// For a circle, "fill" comes first in the file although its slot is 3.
std::vector<TOperandKey> OperandKeys(std::int32_t kind) {
  switch (kind) {
    case hckMove:
    case hckLine: return {{u"x", 0, false}, {u"y", 1, false}};
    case hckCircle: return {{u"fill", 3, true}, {u"x", 0, false}, {u"y", 1, false}, {u"size", 2, false}};
    case hckTriangle:
    case hckRectangle:
      return {{u"fill", 4, true}, {u"x", 0, false}, {u"y", 1, false}, {u"width", 2, false}, {u"height", 3, false}};
    case hckVLine:
    case hckHLine: return {{u"d", 0, false}};
    case hckSLine: return {{u"dx", 0, false}, {u"dy", 1, false}, {u"slant", 2, false}};
    default: return {};
  }
}

// Turns a null result into the exception, so callers can use the reference without a check of
// their own.
const TZrJsonArray& RequireArray(const TZrJsonObject& object, const QString& key) {
  const TZrJsonArray* array = object.ReadArray(key);
  if (!array) throw THachReadFailure{};
  return *array;
}

const TZrJsonObject& RequireObject(const TZrJsonArray& array, int index) {
  const TZrJsonObject* object = array.ObjectAt(index);
  if (!object) throw THachReadFailure{};
  return *object;
}

THachCommand ReadCommand(const TZrJsonObject& json) {
  const QString word = json.ReadString(u"command"_s, QString());
  if (word.isEmpty()) throw THachReadFailure{};
  THachCommand command(word);
  // Catches words outside the table, which the constructor accepted with kind hckNone. One such
  // word fails the whole set, not just this command.
  if (command.Kind < hckMove || command.Kind > hckSLine) throw THachReadFailure{};
  for (const TOperandKey& key : OperandKeys(command.Kind)) {
    const QString name = QString::fromUtf16(key.Key);
    command.Operands[static_cast<std::size_t>(key.Slot)] =
        key.Boolean ? (json.ReadBoolean(name, false) ? 1 : 0) : json.ReadInteger(name, 0);
  }
  return command;
}

}  // namespace

// With the bound at 20, a step of 7 becomes 20, -7 becomes -20, and 0, 20 and -35 stay as they
// are.
std::int32_t BoundedHachStep(std::int32_t step) {
  if (step == 0 || step >= kHachMinStep || step <= -kHachMinStep) return step;
  return step > 0 ? kHachMinStep : -kHachMinStep;
}

namespace {

THachPattern ReadPattern(const TZrJsonObject& json) {
  THachPattern pattern;
  const std::int32_t refer = json.ReadInteger(u"refer"_s, 0);
  // A "refer" of 0 counts as no reference, so such a pattern is read as a drawn one and must have
  // "commands".
  if (refer != 0) {
    pattern.isRefer = true;
    pattern.refer = refer;
    return pattern;
  }
  pattern.offsetX = json.ReadInteger(u"offsetX"_s, 0);
  pattern.offsetY = json.ReadInteger(u"offsetY"_s, 0);
  pattern.moveX = BoundedHachStep(json.ReadInteger(u"moveX"_s, 0));
  // The fallback is the moveX already bounded above, so moveX has to be read first: a file with
  // moveX 7 and no moveY gives 20 for both.
  pattern.moveY = BoundedHachStep(json.ReadInteger(u"moveY"_s, pattern.moveX));
  pattern.slide = json.ReadInteger(u"slide"_s, 0);
  const TZrJsonArray& commands = RequireArray(json, u"commands"_s);
  for (int i = 0; i < commands.Count(); ++i) pattern.commands.push_back(ReadCommand(RequireObject(commands, i)));
  return pattern;
}

TBoringHachItem ReadItem(const TZrJsonObject& json) {
  TBoringHachItem item;
  item.code_type = CodeTypeOfWord(json.ReadString(u"code_type"_s, QString()));
  item.code = json.ReadInteger(u"code"_s, 0);
  item.name = json.ReadString(u"name"_s, QString());
  item.symbol = json.ReadString(u"symbol"_s, QString());
  item.color = json.ReadInteger(u"color"_s, kHachNoColor);
  // hasColor has no key of its own in the file; it follows from the colour. 0x0000FF gives true,
  // while 0xFFFFFF gives false.
  item.hasColor = item.color != kHachNoColor;
  // Needs code_type and code, so both are read before this point. For a figure code a "patterns"
  // array in the file is ignored.
  if (!TBoringHachItem::IsFigureCode(item.code_type, item.code)) {
    const TZrJsonArray& patterns = RequireArray(json, u"patterns"_s);
    for (int i = 0; i < patterns.Count(); ++i) item.patterns.push_back(ReadPattern(RequireObject(patterns, i)));
  }
  item.arrange = ArrangeOfWord(json.ReadString(u"arrange"_s, QString()));
  return item;
}

std::shared_ptr<TZrJsonObject> NewObject() { return std::make_shared<TZrJsonObject>(); }

void AddInteger(TZrJsonObject& object, const QString& key, std::int32_t value) {
  object.Add(NewJsonInteger(key, value));
}

void WriteCommand(TZrJsonArray& array, const THachCommand& command) {
  // ReadCommand refuses such a command, so writing it would make the whole file unreadable.
  if (command.Kind < hckMove || command.Kind > hckSLine) return;  // nothing drawable to keep
  auto json = NewObject();
  // The stored word is written but the keys follow Kind, so code that changes one of these public
  // fields must change the other too.
  json->Add(NewJsonString(u"command"_s, command.Command));
  for (const TOperandKey& key : OperandKeys(command.Kind)) {
    const QString name = QString::fromUtf16(key.Key);
    const std::int32_t value = command.Operands[static_cast<std::size_t>(key.Slot)];
    if (key.Boolean) json->Add(NewJsonBoolean(name, (value & 0xFF) != 0));
    else AddInteger(*json, name, value);
  }
  array.Add(json);
}

void WritePattern(TZrJsonArray& array, const THachPattern& pattern) {
  auto json = NewObject();
  // A reference writes nothing but its code, since ReadPattern stops after a "refer" other than 0.
  if (pattern.isRefer) {
    AddInteger(*json, u"refer"_s, pattern.refer);
  } else {
    AddInteger(*json, u"offsetX"_s, pattern.offsetX);
    AddInteger(*json, u"offsetY"_s, pattern.offsetY);
    AddInteger(*json, u"moveX"_s, pattern.moveX);
    AddInteger(*json, u"moveY"_s, pattern.moveY);
    AddInteger(*json, u"slide"_s, pattern.slide);
    auto commands = std::make_shared<TZrJsonArray>(u"commands"_s);
    for (const THachCommand& command : pattern.commands) WriteCommand(*commands, command);
    json->Add(commands);
  }
  array.Add(json);
}

void WriteItem(TZrJsonArray& array, const TBoringHachItem& item, std::int32_t listType) {
  auto json = NewObject();
  // The word comes from the list that holds the entry, not from the entry's own code_type, so a
  // reload puts it back into the same list.
  json->Add(NewJsonString(u"code_type"_s, TBoringHachData::CodeTypeWord(listType)));
  AddInteger(*json, u"code"_s, item.code);
  json->Add(NewJsonString(u"name"_s, item.name));
  json->Add(NewJsonString(u"symbol"_s, item.symbol));
  AddInteger(*json, u"color"_s, item.hasColor ? item.color : kHachNoColor);
  // Figure entries get no "patterns" key at all; other entries get one even when it is empty,
  // because ReadItem requires the array.
  if (item.GetFigure() == 0) {
    auto patterns = std::make_shared<TZrJsonArray>(u"patterns"_s);
    for (const THachPattern& pattern : item.patterns) WritePattern(*patterns, pattern);
    json->Add(patterns);
  }
  json->Add(NewJsonString(u"arrange"_s, WordOfArrange(item.arrange)));
  array.Add(json);
}

}  // namespace

bool TBoringHachData::ReadFileHeader(TZrJsonObject& object, const QString& path) {
  if (!object.LoadFromFile(path)) return false;
  if (!object.IsFileType(QString::fromUtf16(kHachFileType))) return false;
  const std::int32_t version = object.GetFileVersion();
  try {
    if (version == 101 || version == 102) {
      maker_id = object.ReadInteger(u"maker_id"_s, 0);
      return true;
    }
  } catch (bool) {  // "maker_id" of the wrong kind: the header is refused
    return false;
  } catch (const EZrJsonConvertError&) {  // "maker_id" a text that is no number
    return false;
  }
  if (version == 100) {
    // With 0, any standard set that has a positive maker_id counts as newer when LoadStandard
    // compares the two.
    maker_id = 0;
    return true;
  }
  return false;
}

bool TBoringHachData::ReadJson(const TZrJsonObject* object) {
  if (!object) return false;
  TBoringHachData read;  // assigned to this set only when every entry has been read
  try {
    const TZrJsonArray& hachs = RequireArray(*object, u"hachs"_s);
    for (int i = 0; i < hachs.Count(); ++i) {
      TBoringHachItem item = ReadItem(RequireObject(hachs, i));
      // The list pointer needs no null check because CodeTypeOfWord yields only types 1 to 4. The
      // type is read before push_back moves the entry.
      read.GetList(item.code_type)->push_back(std::move(item));
    }
  } catch (const THachReadFailure&) {
    return false;
  } catch (const EZrJsonConvertError&) {  // conversion errors of the JSON model
    return false;
  } catch (bool) {  // a container where a scalar was expected
    return false;
  }
  // Nothing from here on depends on the input any more, so the four lists are replaced together.
  rock = std::move(read.rock);
  form = std::move(read.form);
  mrock = std::move(read.mrock);
  mform = std::move(read.mform);
  return true;
}

bool TBoringHachData::LoadFromFile(const QString& path) {
  // A missing file returns false without an entry in the error list, unlike the failures below.
  if (!QFileInfo::exists(path)) return false;
  // Header and entries go into a separate set, because ReadFileHeader changes maker_id before the
  // entries are known to be readable.
  TBoringHachData read;
  TZrJsonObject object;
  // A file refused here says why in the error list (the JSON layer adds its own reasons).
  const int errors = GetErrorCount();
  if (!read.ReadFileHeader(object, path)) {
    // A general message is added only if the count has not moved, so a reason already given by the
    // JSON layer is not doubled. The file type then tells an unsupported version or header from a
    // file of another kind.
    if (GetErrorCount() == errors)
      AddError(object.IsFileType(QString::fromUtf16(kHachFileType)) ? u"このハッチ設定ファイルの形式には対応していません"_s
                                                                   : u"ハッチ設定ファイルではありません"_s,
               path, QString());
    return false;
  }
  if (!read.ReadJson(&object)) {
    AddError(u"ハッチ設定ファイルの内容が正しくありません"_s, path, QString());
    return false;
  }
  *this = std::move(read);
  return true;
}

bool TBoringHachData::WriteJson(TZrJsonObject& object) const {
  auto hachs = std::make_shared<TZrJsonArray>(u"hachs"_s);
  // Entries are grouped by list and keep their order inside it, which matters because FindItem
  // returns the first match.
  for (std::int32_t type = hctRock; type <= hctMForm; ++type)
    for (const TBoringHachItem& item : *GetList(type)) WriteItem(*hachs, item, type);
  object.Add(hachs);
  return true;
}

bool TBoringHachData::SaveToFile(const QString& path) const {
  TZrJsonObject object;
  // The version written here must be among those ReadFileHeader accepts, and one for which it
  // reads "maker_id".
  object.WriteFileHeader(QString::fromUtf16(kHachFileType), kHachFileVersion);
  // LoadStandard raises maker_id before saving; stored here, it keeps the next load from merging
  // the same standard set again.
  AddInteger(object, u"maker_id"_s, maker_id);
  WriteJson(object);
  try {
    return SaveJsonFile(object, path);  // temporary file, ".bak" as the user's setting says
  } catch (bool) {  // no setting store: GetInstance has said so
    return false;
  }
}
