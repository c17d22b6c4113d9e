#pragma once
// The selector of the entry a reference pattern names: a modal form that offers the thumbnails
// of the edited entry's code type that may be referred to, that is every entry but the edited
// one and mere references, that neither refers (at any depth) to the edited entry nor to an
// entry the edited entry already refers to. So no choice can close a cycle of references.

#include "Hachimages.h"

#include <QDialog>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <functional>
#include <vector>

class QPushButton;
class QWidget;
class TDrawGrid;

// Appends every code the entry refers to, directly or through the entries it refers to (the
// first thumbnail of each code leads to its entry). Each code is followed once, so a cycle in
// the set ends the walk.
void CollectReferredCodes(const TBoringHachItem& entry, const THachImageList& images,
                          std::vector<std::int32_t>& codes);
// True when no code the entry refers to, directly or through the entries it refers to, is in
// the code list. Each code is followed once.
bool IsFreeOfReferences(const TBoringHachItem& entry, const THachImageList& images,
                        const std::vector<std::int32_t>& codes);

class THachSelectorForm : public QDialog {
  Q_OBJECT
 public:
  explicit THachSelectorForm(QWidget* owner = nullptr);
  ~THachSelectorForm() override;

  // Offers the thumbnails of the entry's code type from WorkHachImages, in their order, and
  // sizes the grid; false for a code type outside 1 to 4.
  bool Prepare(const TBoringHachItem& entry, std::int32_t ownCode);

  // Handlers.
  void FormResize();
  void FormClose();
  void SelectGridSelectCell(int col, int row, bool* canSelect);
  void SelectGridDblClick();
  void SelectGridDrawCell(int col, int row, const QRect& rect, int state);

  // The offered thumbnails in grid order (row by row).
  const std::vector<THachImagePtr>& Candidates() const { return FCandidates; }
  std::int32_t OwnCode() const { return FOwnCode; }
  // The code of the candidate in the grid's current cell; 0 for a cell past the last one.
  std::int32_t SelectedCode() const;
  // A code as shown under its name: nine digits or more, leading zeros, taken as unsigned.
  static QString CodeText(std::int32_t code);

  QWidget* CommandPanel = nullptr;
  QPushButton* SelectButton = nullptr;
  QPushButton* CancelButton = nullptr;
  TDrawGrid* SelectGrid = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SizeGrid();

  QImage FWorkBitmap;
  QRect FWorkRect{0, 0, 120, 80};
  std::vector<THachImagePtr> FCandidates;
  std::int32_t FOwnCode = 0;
};

// Shows the selector for the entry being edited (own code: its code) over the main form. True
// when the user chose with the select button or a double click; the code is then the chosen
// candidate's, or 0 for an empty cell. False when cancelled or for a code type outside 1 to 4.
bool SelectReferenceHach(const TBoringHachItem& entry, std::int32_t ownCode, std::int32_t& code);

// Tests: while set, SelectReferenceHach hands the prepared form to the hook instead of showing
// it; the hook's answer is the modal result (QDialog::Accepted for the select button). Returns
// the previous hook.
using THachSelectorModalHook = std::function<int(THachSelectorForm& form)>;
THachSelectorModalHook SetHachSelectorModalHook(THachSelectorModalHook hook);
