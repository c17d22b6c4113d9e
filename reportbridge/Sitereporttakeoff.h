#pragma once
// The take-off data of a site report that the borehole document does not carry: the further
// holes of the boring with their bottoms, the in-situ tests and the samplings, as the take-off
// XML the take-off program reads:
//
//   <root>
//     <borings><boring><boring_name/><bottom/></boring>...</borings>
//     <site_tests><site_test><test_name/><st_depth/><ed_depth/></site_test>...</site_tests>
//     <samplings><sampling><test_name/><st_depth/><ed_depth/></sampling>...</samplings>
//   </root>
//
// The three containers are always there; depths are decimal metres, unrounded.

#include <QString>

#include <optional>
#include <vector>

class TDepth;
class TZrXmlNode;

namespace reportbridge {

class TSiteReportData;

// The exact value in metres with at least two decimals ("12.50", "2.345", "-0.10"); empty for
// an unset depth.
QString TakeoffDepthText(const TDepth& depth);

// Builds the take-off document (declaration "utf-16", then root) into the document node: one
// boring per hole after the first (its name and BottomDepth), one site_test per in-situ test
// (test name, upper and lower depth) and one sampling per sampling (its method as test_name),
// in the report's order. An unset depth leaves its element out.
void BuildTakeoffDocument(const TSiteReportData& report, TZrXmlNode& document);

// The take-off document written with SaveXmlToStream (code 1, short empty elements) into a
// byte stream and read back from its start as lines, whose text (each line ended by CR LF)
// becomes `text`. False, `text` unchanged, when the writing fails.
bool WriteTakeoffText(const TSiteReportData& report, QString& text);

// One site_test or sampling of a take-off text: each element's text, or nothing when the
// element is not there.
struct TTakeoffXmlItem {
  std::optional<QString> TestName;
  std::optional<QString> StDepth;
  std::optional<QString> EdDepth;
};

// A take-off text as read: each container only when the text has it, its children in order.
struct TTakeoffXmlRecord {
  bool HasBorings = false;
  std::vector<std::optional<QString>> BoringBottoms;  // one per boring: its bottom text
  bool HasSiteTests = false;
  std::vector<TTakeoffXmlItem> SiteTests;
  bool HasSamplings = false;
  std::vector<TTakeoffXmlItem> Samplings;
};

// Reads a take-off text into a fresh record that replaces `record` on success. The text goes to
// the XML reader as UTF-16LE with its byte-order mark, so every character arrives as written.
// The first child named root is read (every lookup takes the first child of a name); without
// one the record has no container. False, `record` unchanged, when the text is no XML (the
// reader then shows its one message).
bool ReadTakeoffText(const QString& text, TTakeoffXmlRecord& record);

}  // namespace reportbridge
