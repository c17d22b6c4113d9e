/*
 * Turns static text arrays into the rows and title of one crack table. BuildCrackTable picks the
 * array by table number, AppendCrack converts it in the requested language and passes each row to
 * AppendJudgementRow, and the title joins a shared edition title with a source note. Rows are only
 * appended, so a caller that wants this table alone must pass an empty list, as
 * BuildJudgementTable does. The paths that return false leave both outputs as they came in.
 */
#include "Judgementcrack.h"

#include "Judgementtable.h"

namespace {

// Symbol and name serve both languages; only the description has a Japanese and an English column.
// An unused name is an empty literal.
struct TCrackRowText {
  std::int32_t code;
  const char16_t* symbol;
  const char16_t* name;
  const char16_t* descriptionJa;
  const char16_t* descriptionEn;
};

// A code is the table number times 10 plus the row's position, so 14 is table 1, row 4.
// IsBuiltInJudgementTable relies on this when it recovers the table number as code / 10.
const TCrackRowText kCrack1[] = {
    {11, u"a", u"", u"密着している、あるいは分離しているが割れ目沿いの風化・変質は認められない。",
     u"Contact,or discontact, but no weathering or alteration along the crack"},
    {12, u"b", u"", u"割れ目沿いの風化・変質は認められるが、岩片はほとんど風化・変質していない。",
     u"Weathering-alteration along the crack, but the fragments are less weathered or altered"},
    {13, u"c", u"", u"割れ目沿いの岩片に風化・変質が認められ軟質となっている。",
     u"Weathering-alteration along the crack, and soft"},
    {14, u"d", u"", u"割れ目として認識できない角礫状、砂状、粘土状コア。",
     u"Unrecognizable as a crack, breccia、sandy, clayey"},
};

// Nine rows use up the codes 21 to 29. A tenth would get 30, which divides to table 3.
const TCrackRowText kCrack2[] = {
    {21, u"a1", u"", u"間隙0.1mm未満。   密着状の非常にしっかりとした割れ目", u"Aperture is 0.1mm or less, very tight"},
    {22, u"a2", u"", u"間隙0.1 ～0.25mm。密着状のしっかりとした割れ目", u"Aperture is 0.1 -0.25mm, tight"},
    {23, u"a3", u"", u"間隙0.25～0.5mm。 密着状の一部開いた割れ目", u"Aperture is 0.25-0.5mm, partly open"},
    {24, u"a4", u"", u"間隙0.5 ～2.5mm。 すきま状の開いた割れ目", u"Aperture is 0.5 -2.5mm, open"},
    {25, u"a5", u"", u"間隙2.5 ～10mm。  すきま状のやや広く開いた割れ目", u"Aperture is 2.5 -10mm,  moderately wide"},
    {26, u"a6", u"", u"間隙10mmより広い。すきま状の広く開いた割れ目", u"Aperture is 10mm more, wide"},
    {27, u"a7", u"", u"間隙 1～ 10cm。   開口状の非常に広い割れ目", u"Aperture is  1- 10cm, very wide"},
    {28, u"a8", u"", u"間隙10～100cm。   開口状の極端に広い割れ目", u"Aperture is 10-100cm, extreamly wide"},
    {29, u"a9", u"", u"間隙1mより広い。  開口状の洞穴状の割れ目", u"Aperture is 1m more, cavernous"},
};

const TCrackRowText kCrack3[] = {
    {31, u"a1", u"", u"開口幅 0.1mm以下", u"Aperture is 0.1mm or less"},
    {32, u"a2", u"", u"開口幅 0.1 ～0.25mm", u"Aperture is 0.1 -0.25mm"},
    {33, u"a3", u"", u"開口幅 0.25～0.5mm", u"Aperture is 0.25-0.5mm"},
    {34, u"a4", u"", u"開口幅 0.5 ～2.5mm", u"Aperture is 0.5 -2.5mm"},
    {35, u"a5", u"", u"開口幅 2.5 ～10mm", u"Aperture is 2.5 -10mm"},
    {36, u"a6", u"", u"開口幅 10mm以上", u"Aperture is 10mm or more"},
};

// The descriptions equal those of kCrack5. Here the symbol is r1 to r9 and the Roman numeral is
// the name, while kCrack5 has the numeral as symbol and no name, so the two cannot share one
// array.
const TCrackRowText kCrack4[] = {
    {41, u"r1", u"Ⅰ", u"粗い(または不規則)、階段状", u"Rough(or irregular),stepped"},
    {42, u"r2", u"Ⅱ", u"平滑、階段状", u"Smooth,stepped"},
    {43, u"r3", u"Ⅲ", u"鏡肌、階段状", u"Slikensided,stepped"},
    {44, u"r4", u"Ⅳ", u"粗い(または不規則)、波状", u"Rough(or irregular),undulating"},
    {45, u"r5", u"Ⅴ", u"平滑、波状", u"Smooth,undulating"},
    {46, u"r6", u"Ⅵ", u"鏡肌、波状", u"Slikensided,undulating"},
    {47, u"r7", u"Ⅶ", u"粗い(または不規則)、平坦", u"Rough(or irregular),planar"},
    {48, u"r8", u"Ⅷ", u"平滑、平坦", u"Smooth,planar"},
    {49, u"r9", u"Ⅸ", u"鏡肌、平坦", u"Slikensided,planar"},
};

const TCrackRowText kCrack5[] = {
    {51, u"Ⅰ", u"", u"粗い(または不規則)、階段状", u"Rough(or irregular),stepped"},
    {52, u"Ⅱ", u"", u"平滑、階段状", u"Smooth,stepped"},
    {53, u"Ⅲ", u"", u"鏡肌、階段状", u"Slikensided,stepped"},
    {54, u"Ⅳ", u"", u"粗い(または不規則)、波状", u"Rough(or irregular),undulating"},
    {55, u"Ⅴ", u"", u"平滑、波状", u"Smooth,undulating"},
    {56, u"Ⅵ", u"", u"鏡肌、波状", u"Slikensided,undulating"},
    {57, u"Ⅶ", u"", u"粗い(または不規則)、平坦", u"Rough(or irregular),planar"},
    {58, u"Ⅷ", u"", u"平滑、平坦", u"Smooth,planar"},
    {59, u"Ⅸ", u"", u"鏡肌、平坦", u"Slikensided,planar"},
};

const TCrackRowText kCrack6[] = {
    {61, u"rsr", u"", u"階段状、粗い", u"stepped, rough"},
    {62, u"rsm", u"", u"階段状、やや粗い", u"stepped, slightly rough"},
    {63, u"rss", u"", u"階段状、滑らか", u"stepped, smooth"},
    {64, u"rwr", u"", u"波状、粗い", u"undulating, rough"},
    {65, u"rwm", u"", u"波状、やや粗い", u"undulating, slightly rough"},
    {66, u"rws", u"", u"波状、滑らか", u"undulating, smooth"},
    {67, u"rpr", u"", u"平面状、粗い", u"planar, rough"},
    {68, u"rpm", u"", u"平面状、やや粗い", u"planar, slightly rough"},
    {69, u"rps", u"", u"平面状、滑らか", u"planar, smooth"},
};

// Both description columns hold the English text, so the language changes only the title of this
// table.
const TCrackRowText kCrack7[] = {
    {71, u"r1", u"", u"Stepped rough surface", u"Stepped rough surface"},
    {72, u"r2", u"", u"Stepped smooth surface", u"Stepped smooth surface"},
    {73, u"r3", u"", u"Undulating rough surface", u"Undulating rough surface"},
    {74, u"r4", u"", u"Undulating smooth surface", u"Undulating smooth surface"},
    {75, u"r5", u"", u"Planar rough surface", u"Planar rough surface"},
    {76, u"r6", u"", u"Planar smooth surface", u"Planar smooth surface"},
};

// N is deduced from the array, so an added row is picked up without a count to update. A language
// other than 1 would select English; the caller lets only 0 and 1 get this far.
template <std::size_t N>
void AppendCrack(const TCrackRowText (&table)[N], TBoringLogTableList& rows, int language) {
  for (const TCrackRowText& r : table)
    AppendJudgementRow(rows, r.code, QString::fromUtf16(r.symbol), QString::fromUtf16(r.name),
                       QString::fromUtf16(language == 1 ? r.descriptionJa : r.descriptionEn));
}

}  // namespace

bool BuildCrackTable(std::int32_t version, std::int32_t tableNumber, TBoringLogTableList& rows, QString& title,
                     std::int32_t language) {
  // Handled ahead of the version check because this table exists for every version: 200 gets it
  // with the 1999 title, 400 with the 2015 one. Another language falls through to the checks
  // below.
  if (tableNumber == 1 && (language == 1 || language == 0)) {
    AppendCrack(kCrack1, rows, language);
    title = JudgementEditionTitle(version, language);
    return true;
  }
  // The order of this check and the next decides the result for other languages: with language 2,
  // version 300 gives false but version 400 gives true, even for a table number such as 9.
  if (version <= 300) return false;
  if (language != 0 && language != 1) return true;
  const bool ja = language == 1;
  const QString edition = JudgementTitle2015(language);
  switch (tableNumber) {
    case 2:
      AppendCrack(kCrack2, rows, language);
      title = edition + (ja ? QStringLiteral(u" ISRMによる区分を基に加筆") : QStringLiteral(u" ISRM added"));
      return true;
    case 3:
      AppendCrack(kCrack3, rows, language);
      title = edition + (ja ? QStringLiteral(u" JGS 3811より抜粋加筆") : QStringLiteral(u" JGS 3811 added"));
      return true;
    case 4:
      AppendCrack(kCrack4, rows, language);
      title = edition + (ja ? QStringLiteral(u"のISRMを基に加筆") : QStringLiteral(u"ISRM added"));
      return true;
    case 5:
      AppendCrack(kCrack5, rows, language);
      // Titled by the land ministry's delivery guideline, where the other tables of this switch
      // cite the 2015 manual.
      title = JudgementTitleMlit(language) +
              (ja ? QStringLiteral(u" IAEG翻訳") : QStringLiteral(u" IAEG modified(without graph)"));
      return true;
    case 6:
      AppendCrack(kCrack6, rows, language);
      title = edition + (ja ? QStringLiteral(u"のIAEG翻案を基に作成") : QStringLiteral(u"IAEG modified"));
      return true;
    case 7:
      AppendCrack(kCrack7, rows, language);
      title = edition + (ja ? QStringLiteral(u"のISO翻案を基に作成") : QStringLiteral(u"ISO modified(without graph)"));
      return true;
    default: return false;
  }
}
