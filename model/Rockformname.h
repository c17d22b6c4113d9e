#pragma once
// Recognition of one part of a layer name as a rock, lithofacies, metamorphic rock or
// metamorphic facies code: against the user's rock forms, the rock form tree, the soil name
// analysis and shortened forms of the text; and the writing of the result into the four codes
// of a rock-class entry.

#include <QString>
#include <QStringList>

#include <cstdint>

class TRockClassEntry;
class TRockFormDatas;

// The report of one part of a layer name.
class TRockSoilNamePart {
 public:
  TRockSoilNamePart(const QString& text, const QString& name, std::int32_t kind, std::int32_t index)
      : Text(text), Name(name), Kind(kind), Index(index) {}

  QString Text;        // the part of the layer name
  QString Name;        // the text the recognition matched, or the part
  std::int32_t Kind;   // rock form kind 1 to 4, or -1
  std::int32_t Index;  // the entry that received the code, or -1
};

// Removes the characters at or below U+0020 from both ends (the ideographic space stays).
QString TrimRockSoilText(const QString& text);

// Recognises one text. `matched` receives the trimmed text and is shortened from the front
// while searching, so it ends up holding what was recognised (or the last text tried); `user`
// tells whether a user rock form gave the result. After false `kind` and `code` may hold values
// of a step that then failed.
bool AnalyzeRockFormName(QString text, std::int32_t& kind, std::int32_t& code, const TRockFormDatas& forms,
                         QString& matched, bool& user);
// Recognition by the end of the text against the enabled user rock forms; the text in front of
// the form's text adds its soil qualifiers to the form's code.
bool AnalyzeUserSoilName(const QString& text, std::int32_t& kind, std::int32_t& code, const TRockFormDatas& forms);
// -1 not recognised (or a kind outside 1 to 4), 0 written into the entry, 1 recognised but the
// slot (or its paired slot) was already taken.
int ApplyRockFormName(const QString& text, TRockClassEntry& entry, const TRockFormDatas& forms, QString& matched);
// Applies the parts from `index` on to the entry (with the process-wide tree) and returns the
// index of the first part refused with 1, or the number of parts. With `index` at the end and
// a matched text from before, applies the head of the last part (see the analysis of names).
int ApplyRockFormParts(const QStringList& parts, int index, TRockClassEntry& entry, QString& matched);
