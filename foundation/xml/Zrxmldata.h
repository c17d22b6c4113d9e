#pragma once
// The in-memory XML document: a tree of TZrXmlNode, its attribute text, the escaping of the
// five predefined entities, the parser (LoadFromText) and the writer (SaveToText).
//
// A root node (default constructor, usually held by value) stands for a whole document; every
// other node lives on the heap and is owned by its parent through counted pointers (how nodes
// are stored, counted and freed is the business of Zrxmlnodestore alone). Attribute texts are
// held escaped, exactly as they stand in a start tag; element texts unescaped.
// Loaders decode a file and pass the text with the encoding code they used, or pass UTF-8 bytes
// as they stand (LoadFromUtf8); savers encode the text of SaveToText by the root's Encoding.
//
// Every walk over a tree (parse, write, deep copy, teardown) is iterative, so the depth of a
// document is bounded by memory only, never by the stack.

#include "Zrxmlnodestore.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstddef>
#include <cstdint>

// ---- size bounds -----------------------------------------------------------------------------

// Real documents are under a megabyte with a few thousand nodes; these bounds are far above
// that and keep a damaged or hostile file from taking the machine's memory. The file loaders
// refuse a file over ZrXmlMaxInputBytes before reading it; LoadFromText refuses, before making
// any node, a text of more characters or one that could make more than ZrXmlMaxNodes nodes
// (more '<' than that outside end tags), each with its own error record.
inline constexpr qsizetype ZrXmlMaxInputBytes = 64 * 1024 * 1024;
inline constexpr qsizetype ZrXmlMaxNodes = 2'000'000;
// The error records' messages for an input over each bound.
QString ZrXmlInputTooLargeMessage();
QString ZrXmlTooManyNodesMessage();

// ---- attribute text and escaping -------------------------------------------------------------

// Replaces & < > " ' by the five predefined entities.
QString XmlEscape(const QString& text);
// Replaces the five predefined entities by their characters. A name must be followed by at
// least one more character to count; a semicolon directly after it is consumed. Anything else
// (numeric references, other case, a name ending the text) is copied as it stands.
QString XmlUnescape(const QString& text);

// The attributes of a node: one text of name="value" items as they stand in a start tag after
// the name, values held escaped. Names compare exactly.
class TZrXmlAttribute {
 public:
  TZrXmlAttribute() = default;
  TZrXmlAttribute(const TZrXmlAttribute&) = default;
  TZrXmlAttribute& operator=(const TZrXmlAttribute&) = default;
  ~TZrXmlAttribute();

  // The unescaped value of the first item of that name; empty when there is none or when its
  // value is malformed (no equals sign, no quote).
  QString GetValue(const QString& name) const;
  // Escapes the value and puts it between the quotes of the item of that name, or appends
  // name="value" (after one blank when the text is not empty).
  void SetValue(const QString& name, const QString& value);
  // Appends every item of the text, trimmed, to the list (existing entries stay).
  void GetItems(QStringList& list) const;

  QString Text;

 private:
  // Finds the value of the first candidate item named `name`: [first, end) between its quotes.
  bool FindAttributeValue(const QString& name, qsizetype& first, qsizetype& end) const;
};

// ---- nodes -----------------------------------------------------------------------------------

enum TZrXmlNodeKind : std::int32_t {
  xkElement = 0,      // elements, and every node made by AddChild/AddCopyOf/the constructors
  xkDeclaration = 1,  // <?...?>
  xkMarkup = 2,       // <!...> other than a comment, e.g. the DOCTYPE line
};

class TZrXmlNode {
 public:
  // A root node: stands for a document (Parent null, IndentUnit empty, Encoding 1).
  TZrXmlNode() = default;
  // A detached node with that parent (may be null), for building a subtree apart.
  explicit TZrXmlNode(TZrXmlNode* parent) : Parent(parent) {}
  // Releases the children (iteratively: only into those whose last owner goes).
  virtual ~TZrXmlNode();

  TZrXmlNode(const TZrXmlNode&) = delete;
  // Copies kind, name, text, attribute text and Parent and shares the other's children; the
  // document settings are not copied; the iteration position is taken over by index.
  TZrXmlNode& operator=(const TZrXmlNode& other);

  // Building; each returns the node added. The iteration position stays on the same child
  // index, or, when it was at the end, moves to the new end and restarts.
  TZrXmlNode* AddChild(const QString& name);
  // Takes over a heap node that no shared pointer holds yet and makes this node its Parent.
  TZrXmlNode* AppendChild(TZrXmlNode* node);
  // A deep copy of the source (as it stood before the call), every copied node of kind 0.
  TZrXmlNode* AddCopyOf(const TZrXmlNode* source);

  // Iteration and lookup by exact name.
  void ResetIteration();
  TZrXmlNode* NextChild();
  TZrXmlNode* FindFirst(const QString& name);
  TZrXmlNode* FindNext();
  // The iteration position: a child index, or -1 at the end. Setting a child index leaves the
  // iteration as FindFirst leaves it on finding that child; setting -1 leaves it as FindNext
  // leaves it after the last child (no restart). Returns the child at the new position or null.
  std::ptrdiff_t IterationIndex() const { return FPosition; }
  TZrXmlNode* SetIterationIndex(std::ptrdiff_t index) {
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(Children.size())) {
      FPosition = -1;
      return nullptr;
    }
    FPosition = index;
    FRestarted = false;
    return ChildAt(index);
  }

  // Document operations (on a root node).
  // Parses `text` (already decoded with `encoding`) into the children of this node. False on a
  // parse error (recorded in the error list) or any other failure; the children read so far stay.
  // A text over the size bounds above is refused with its own record.
  // The texts of the nodes are views of one copy of the text, which lives while any of them does.
  bool LoadFromText(const QString& text, std::int32_t encoding);
  // The same, taking over a text no other text shares instead of copying it.
  bool LoadFromText(QString&& text, std::int32_t encoding);
  // Parses UTF-8 bytes from `from` on (past a byte-order mark, say) as LoadFromText parses the
  // text they decode to (ill-formed bytes as U+FFFD each): the same tree and the same errors.
  // Only the texts of the nodes are decoded, into one buffer their texts are views of; names
  // are decoded once for the thread. The size bound counts bytes.
  bool LoadFromUtf8(const QByteArray& bytes, qsizetype from, std::int32_t encoding);
  // Writes the children of this node, one item a line, CR LF line ends, indented by nesting.
  bool SaveToText(QString& output, const QString& indentUnit, bool shortEmptyElements);
  // Sets Encoding, drops all children and adds <?xml version="M.m" encoding="..."?>.
  void InitDocument(std::int32_t majorVersion, std::int32_t minorVersion, std::int32_t encoding);
  // Adds <!DOCTYPE root SYSTEM "file">.
  void AddDocType(const QString& dtdFileName, const QString& rootElementName);

  // The declaration name of an encoding code ("utf-16" for codes outside 1..7).
  static QString EncodingName(std::int32_t encoding);

  // (in an order that leaves no gaps: a parse makes one node an element)
  QString Name;
  QString Text;  // unescaped
  TZrXmlAttribute Attribute;
  TZrXmlNode* Parent = nullptr;  // not owning
  TZrXmlNodeList Children;
  std::int32_t Kind = xkElement;

  // Document settings (meaningful on a root).
  std::int32_t Encoding = 1;
  QString IndentUnit;
  bool ShortEmptyElements = false;

 private:
  friend class TZrXmlNodePtr;
  friend class TZrXmlNodeStore;
  friend void ZrXmlReleaseNodes(TZrXmlNodeList&& nodes) noexcept;
  void ReleaseChildren();
  void NoteAppended();
  TZrXmlNode* ChildAt(std::ptrdiff_t index) const { return Children[static_cast<size_t>(index)].get(); }
  // A node of a parse: it and its child list live in the parse's blocks.
  TZrXmlNode(TZrXmlNode* parent, TZrXmlNodeStore* store)
      : Parent(parent), Children(TZrXmlListAllocator<TZrXmlNodePtr>(store)) {}
  // The parse's blocks it lives in, or null (the heap): those its child list was made with.
  TZrXmlNodeStore* Store() const { return Children.get_allocator().Store(); }

  bool FRestarted = true;                  // the next NextChild returns the first child
  std::atomic<std::int32_t> FUseCount{0};  // the pointers that hold this node
  std::ptrdiff_t FPosition = -1;           // child index, or -1 for the end
};
