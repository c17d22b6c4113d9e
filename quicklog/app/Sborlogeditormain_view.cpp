// TSBorLogEditorMainForm: the log view dragged with the mouse, the wheel over the view (zoom
// with Ctrl, else scrolling) and over the panel group, and the reload of the current tab's log.

#include "Sborlogeditormain.h"

#include "Boringlogdata.h"
#include "ZrCategoryPanel.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

namespace quicklog {

namespace {

// The time of the last handled wheel notch, once for the process.
std::uint32_t& LastWheelTime() {
  // Being static, the value is shared by every form in the process and outlives each of them. It
  // starts at 0, so the first notch is compared with a tick count of zero.
  static std::uint32_t time = 0;
  return time;
}

// The cursor shape doubles as the drag-mode flag: the three mouse handlers pass events on only
// while the view shows the four-way arrow.
bool DragCursor(const QWidget* view) { return view->cursor().shape() == Qt::SizeAllCursor; }

// Screen coordinates stay comparable between events even when the view moves under the pointer,
// which widget coordinates would not. The cast drops any fraction.
int GlobalX(const QMouseEvent* event) { return static_cast<int>(event->globalPosition().x()); }
int GlobalY(const QMouseEvent* event) { return static_cast<int>(event->globalPosition().y()); }

}  // namespace

void TSBorLogEditorMainForm::SLogViewMouseDown(QMouseEvent* event) {
  if (DragCursor(SLogView)) FImageControl.MouseDown(event->button(), event->modifiers(), GlobalX(event), GlobalY(event));
}

void TSBorLogEditorMainForm::SLogViewMouseMove(QMouseEvent* event) {
  if (DragCursor(SLogView)) FImageControl.MouseMove(event->modifiers(), GlobalX(event), GlobalY(event));
}

void TSBorLogEditorMainForm::SLogViewMouseUp(QMouseEvent* event) {
  if (DragCursor(SLogView)) FImageControl.MouseUp(event->button(), event->modifiers(), GlobalX(event), GlobalY(event));
}

void TSBorLogEditorMainForm::ControlCategoryPanelMouseWheelUp() {
  // No range check is needed at either end, because QScrollBar clamps the value itself.
  QScrollBar* bar = ControlCategoryPanel->verticalScrollBar();
  bar->setValue(bar->value() - bar->singleStep());
}

void TSBorLogEditorMainForm::ControlCategoryPanelMouseWheelDown() {
  QScrollBar* bar = ControlCategoryPanel->verticalScrollBar();
  bar->setValue(bar->value() + bar->singleStep());
}

bool TSBorLogEditorMainForm::DoMouseWheel(Qt::KeyboardModifiers shift, int delta) {
  const std::uint32_t now = WindowTickCount();
  std::uint32_t& last = LastWheelTime();
  if (now < last) {  // the counter wrapped
    last = now;
    return false;
  }
  const bool ctrl = shift & Qt::ControlModifier;
  // Zooming is limited in rate, scrolling is not. After a notch finished at 1000, Ctrl notches up
  // to 1199 are dropped and one at 1200 zooms. The unsigned subtraction cannot wrap here because
  // now < last was handled above.
  if (ctrl && now - last <= 199) return false;
  QScrollBar* bar = ViewBox->verticalScrollBar();
  if (ctrl) {
    if (delta > 0)
      FImageControl.ZoomIn();
    else
      FImageControl.ZoomOut();
    RefreshViewImage();
  } else {
    bar->setValue(bar->value() + (delta > 0 ? -bar->singleStep() : bar->singleStep()));
  }
  // The clock is read again so that the time spent redrawing does not count towards the 199 ms
  // pause. Plain scrolling sets it too, so a Ctrl notch right after a scroll is also dropped.
  last = WindowTickCount();
  return false;
}

void TSBorLogEditorMainForm::ReloadButtonClick() {
  const int index = BoringTab->currentIndex();
  // The tab index addresses two parallel lists, so it must fit both; -1, when no tab is current,
  // ends the call.
  if (index < 0 || index >= static_cast<int>(FSetting.log_files.files.size()) ||
      index >= static_cast<int>(FDocuments.size()))
    return;
  auto document = std::make_shared<TBoringLogData>();
  const QString path = FSetting.log_files.files[static_cast<std::size_t>(index)].file_name;
  if (!ReadLogFile(path, document)) return;  // its message is shown; the old document stays
  // The new document must be in place before the calls below, so that they run against the
  // reloaded log. The caption is its trimmed name or, if that is blank, the file name without its
  // last suffix.
  FDocuments[static_cast<std::size_t>(index)].Document = document;
  QString caption = document->Info.BoringName.trimmed();
  if (caption.isEmpty()) caption = QFileInfo(path).completeBaseName();
  BoringTab->setTabText(index, caption);
  RebuildHachCorrection();
  SyncWaterLevelChoice(index);
  UpdatePermeabilityUnitLabels();
  UpdateLogView();
}

}  // namespace quicklog
