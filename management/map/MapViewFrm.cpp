#include "MapViewFrm.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "Bedmanagerdata.h"
#include "Varengdipvcl.h"
#include "Varengsiimageobject.h"
#include "ZrImageControl.h"
#include "ZrMessage.h"
#include "ZrRegistry.h"
#include "Zrconvcoodinatetile.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kMaxZoom = 18;
constexpr int kFontPixels = 13;

QPointer<TMapViewForm>& MapWindowInstance() {
  static QPointer<TMapViewForm> instance;
  return instance;
}

TZrOpenUrlHook& OpenUrlHook() {
  static TZrOpenUrlHook hook;
  return hook;
}

bool OpenUrl(const QUrl& url) {
  if (OpenUrlHook()) return OpenUrlHook()(url);
  return QDesktopServices::openUrl(url);
}

QFont MapFont(int pixels) {
  QFont font(u"IPAexGothic"_s);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

QString ReadTileListUrlSetting() {
  TZrRegistry registry(TZrRootKey::CurrentUser, true);
  QString value;
  if (registry.OpenKeyReadOnly(BedManagerRegistryKey()))
    value = registry.ReadStringOr(QString::fromUtf16(kTileListUrlValueName)).trimmed();
  const QUrl url(value, QUrl::StrictMode);
  const bool usable = url.isValid() && !url.host().isEmpty() &&
                      (url.scheme() == u"https"_s || url.scheme() == u"http"_s);
  return usable ? value : QString::fromUtf16(kDefaultTileListUrl);
}

TZrOpenUrlHook SetOpenUrlHook(TZrOpenUrlHook hook) {
  TZrOpenUrlHook previous = std::move(OpenUrlHook());
  OpenUrlHook() = std::move(hook);
  return previous;
}

TMapViewForm::TMapViewForm(QWidget* owner, const TGsiImageCache::TQueueFactory& makeQueue)
    : QMainWindow(owner, Qt::Window),
      SaveImageDialog(this),
      FMouse(nullptr),
      FMapManager(this, makeQueue) {
  if (TileLayerCount() == 0) InitGsiTileLayers();
  setWindowTitle(u"調査位置の確認"_s);
  setFont(MapFont(kFontPixels));

  auto* client = new QWidget(this);
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  LeftSplitter = new QSplitter(Qt::Horizontal, client);
  LeftSplitter->setObjectName(u"LeftSplitter"_s);
  LeftSplitter->setHandleWidth(3);
  LeftSplitter->setChildrenCollapsible(false);
  BoringList = new QListWidget(LeftSplitter);
  BoringList->setObjectName(u"BoringList"_s);
  BoringList->setSelectionMode(QAbstractItemView::SingleSelection);
  ViewImage = new TZrImageControl(LeftSplitter);
  ViewImage->setObjectName(u"ViewImage"_s);
  ViewImage->setCursor(Qt::CrossCursor);
  ViewImage->setMinimumSize(16, 16);
  ViewImage->setMouseTracking(true);
  ViewImage->installEventFilter(this);
  LeftSplitter->addWidget(BoringList);
  LeftSplitter->addWidget(ViewImage);
  LeftSplitter->setStretchFactor(0, 0);
  LeftSplitter->setStretchFactor(1, 1);
  LeftSplitter->setSizes({153, 683});
  column->addWidget(LeftSplitter, 1);

  BottomPanel = new QWidget(client);
  BottomPanel->setObjectName(u"BottomPanel"_s);
  BottomPanel->setFixedHeight(29);
  auto* row = new QHBoxLayout(BottomPanel);
  row->setContentsMargins(8, 0, 8, 0);
  GsiInfoLabel = new QLabel(u"本地図は国土地理院による地理院タイルを用いて制作されています"_s, BottomPanel);
  GsiInfoLabel->setObjectName(u"GsiInfoLabel"_s);
  UrlLinkLabel = new QLabel(ReadTileListUrlSetting(), BottomPanel);
  UrlLinkLabel->setObjectName(u"UrlLinkLabel"_s);
  UrlLinkLabel->setStyleSheet(u"color: blue; text-decoration: underline;"_s);
  UrlLinkLabel->setCursor(Qt::PointingHandCursor);
  UrlLinkLabel->installEventFilter(this);
  row->addWidget(GsiInfoLabel);
  row->addSpacing(16);
  row->addWidget(UrlLinkLabel);
  row->addStretch(1);
  column->addWidget(BottomPanel);
  setCentralWidget(client);

  UpdateTimer = new QTimer(this);
  UpdateTimer->setObjectName(u"UpdateTimer"_s);
  UpdateTimer->setInterval(20);
  connect(UpdateTimer, &QTimer::timeout, this, &TMapViewForm::UpdateTimerTimer);
  UpdateTimer->start();

  SaveImageDialog.DefaultExt = u"jpg"_s;
  SaveImageDialog.Filter = u"JPEG イメージファイル (*.jpg)|*.jpg|ビットマップ (*.bmp)|*.bmp"_s;
  BuildMenu();

  connect(BoringList, &QListWidget::clicked, this, [this] { BoringListClick(); });
  connect(BoringList, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) BoringListClick();
  });

  FView = TBitmap(683, 480, QImage::Format_RGB888);
  FView.fill(Qt::white);
  resize(839, 509 + menuBar()->sizeHint().height());
  if (owner) {
    const QRect frame = owner->window()->geometry();
    move(frame.center() - QPoint(width() / 2, height() / 2));
  }
}

TMapViewForm::~TMapViewForm() {
  FDestroying = true;
  UpdateTimer->stop();
  ViewImage->removeEventFilter(this);
  UrlLinkLabel->removeEventFilter(this);
}

void TMapViewForm::BuildMenu() {
  struct TItem {
    QAction** action;
    const char16_t* caption;
    void (TMapViewForm::*handler)();
  };
  QMenu* fileMenu = menuBar()->addMenu(u"ファイル(&F)"_s);
  QMenu* viewMenu = menuBar()->addMenu(u"表示(&V)"_s);
  QMenu* editMenu = menuBar()->addMenu(u"編集(&E)"_s);
  fileMenu->setObjectName(u"mFile"_s);
  viewMenu->setObjectName(u"mView"_s);
  editMenu->setObjectName(u"mEdit"_s);
  const auto add = [this](QMenu* menu, const TItem& item, const QString& name) {
    *item.action = menu->addAction(QString::fromUtf16(item.caption));
    (*item.action)->setObjectName(name);
    connect(*item.action, &QAction::triggered, this, item.handler);
  };
  add(fileMenu, {&mfExportKML, u"KMLファイルへ出力", &TMapViewForm::mfExportKMLClick}, u"mfExportKML"_s);
  add(fileMenu, {&mfSave, u"画像ファイルに保存(&S)", &TMapViewForm::mfSaveClick}, u"mfSave"_s);
  fileMenu->addSeparator();
  add(fileMenu, {&mfClose, u"閉じる(&C)", &TMapViewForm::mfCloseClick}, u"mfClose"_s);
  add(viewMenu, {&mvZoomUp, u"拡大(&U)", &TMapViewForm::mvZoomUpClick}, u"mvZoomUp"_s);
  add(viewMenu, {&mvZoomDown, u"縮小(&D)", &TMapViewForm::mvZoomDownClick}, u"mvZoomDown"_s);
  add(viewMenu, {&mvAll, u"全体表示(&A)", &TMapViewForm::mvAllClick}, u"mvAll"_s);
  viewMenu->addSeparator();
  add(viewMenu, {&mvMul1, u"等倍", &TMapViewForm::mvMul1Click}, u"mvMul1"_s);
  add(viewMenu, {&mvMul2, u"2倍", &TMapViewForm::mvMul2Click}, u"mvMul2"_s);
  add(viewMenu, {&mvMul4, u"4倍", &TMapViewForm::mvMul4Click}, u"mvMul4"_s);
  viewMenu->addSeparator();
  add(viewMenu, {&mvReload, u"背景画像の再読み込み(&R)", &TMapViewForm::mvReloadClick}, u"mvReload"_s);
  add(editMenu, {&meClipboad, u"クリップボードにコピー(&C)", &TMapViewForm::meClipboadClick}, u"meClipboad"_s);
  mfExportKML->setVisible(false);
  mvMul4->setVisible(false);
  MagnificationGroup = new QActionGroup(this);
  MagnificationGroup->setExclusive(true);
  int tag = 1;
  for (QAction* item : {mvMul1, mvMul2, mvMul4}) {
    item->setCheckable(true);
    item->setData(tag);
    tag *= 2;
    MagnificationGroup->addAction(item);
  }
  mvMul1->setChecked(true);
}

// ---- borings ----

void TMapViewForm::SetBorings(const TBedManagerData& project) {
  FBorings.clear();
  {
    const QSignalBlocker blocker(BoringList);
    BoringList->clear();
  }
  FSelected = -1;
  FSouth.SetDms(90, 0, 0, false);
  FNorth.SetDms(-90, 0, 0, false);
  FWest.SetDms(180, 0, 0, false);
  FEast.SetDms(-180, 0, 0, false);
  for (const TBedManagerBoring& boring : project.Borings) {
    TMapViewCoodinate point;
    point.Assign(boring);
    if (point.latitude.IsNoValue() || point.longitude.IsNoValue()) continue;
    if (point.latitude < FSouth) FSouth = point.latitude;
    if (point.longitude < FWest) FWest = point.longitude;
    if (FNorth < point.latitude) FNorth = point.latitude;
    if (FEast < point.longitude) FEast = point.longitude;
    const QSignalBlocker blocker(BoringList);
    BoringList->addItem(point.name);
    FBorings.push_back(point);
  }
  if (FNorth < FSouth || FEast < FWest) {
    FSouth.SetDms(35, 20, 0, false);
    FNorth.SetDms(35, 24, 0, false);
    FWest.SetDms(138, 40, 0, false);
    FEast.SetDms(138, 50, 0, false);
  }
}

void TMapViewForm::ReloadBorings(const TBedManagerData& project) {
  SetBorings(project);
  RecalcPixels();
  ViewImage->Picture().fill(Qt::white);
  ViewImage->update();
  RefreshView();
}

void TMapViewForm::RecalcPixels() {
  for (TMapViewCoodinate& point : FBorings) point.CalcPixel(FZoom);
}

void TMapViewForm::ClearSelection() {
  const QSignalBlocker blocker(BoringList);
  BoringList->clearSelection();
  BoringList->setCurrentRow(-1);
  FSelected = -1;
}

void TMapViewForm::FitAll() {
  const auto corners = [this](int zoom, int& xa, int& ya, int& xb, int& yb) {
    LatLonToTilePixel(static_cast<double>(FNorth.ToDegrees()), static_cast<double>(FWest.ToDegrees()), zoom, xa, ya);
    LatLonToTilePixel(static_cast<double>(FSouth.ToDegrees()), static_cast<double>(FEast.ToDegrees()), zoom, xb, yb);
  };
  int xa, ya, xb, yb;
  corners(kMaxZoom, xa, ya, xb, yb);
  const auto fit = [](int size, int extent) {
    int n = kMaxZoom;
    long long w = size;
    while (w <= extent) {
      if (n == 1) {
        n = 0;
        break;
      }
      w *= 2;
      --n;
    }
    return n;
  };
  FZoom = std::min(fit(FView.width(), xb - xa), fit(FView.height(), yb - ya));
  corners(FZoom, xa, ya, xb, yb);
  FCentreX = (xa + xb) / 2;
  FCentreY = (ya + yb) / 2;
  ClearSelection();
  RecalcPixels();
}

// ---- the view ----

void TMapViewForm::RefreshView() {
  if (FDestroying) return;
  const int left = FCentreX - FView.width() / 2;
  const int top = FCentreY - FView.height() / 2;
  FTileOffsetX = -(left % 256);
  FTileOffsetY = -(top % 256);
  const int x0 = left / 256;
  const int y0 = top / 256;
  const int x1 = x0 + (FView.width() - FTileOffsetX) / 256 + 1;
  const int y1 = y0 + (FView.height() - FTileOffsetY) / 256 + 1;
  FMapManager.UpdateView(0, FZoom, x0, y0, x1, y1);
  UpdateTimer->start();
}

void TMapViewForm::RequestRepaint() {
  if (!FDestroying) UpdateTimer->start();
}

void TMapViewForm::UpdateTimerTimer() {
  UpdateTimer->stop();
  if (FView.isNull()) return;
  // white wherever the mosaic does not reach (left of and above the world, or before tiles)
  const TBitmap& mosaic = *FMapManager.Mosaic();
  const QRect covered = QRect(QPoint(FTileOffsetX, FTileOffsetY), mosaic.size()).intersected(FView.rect());
  if (covered.isEmpty()) {
    FillBitmapWhite(FView, FView.rect());
  } else {
    FillBitmapWhite(FView, QRect(0, 0, FView.width(), covered.top()));
    FillBitmapWhite(FView, QRect(0, covered.bottom() + 1, FView.width(), FView.height() - covered.bottom() - 1));
    FillBitmapWhite(FView, QRect(0, covered.top(), covered.left(), covered.height()));
    FillBitmapWhite(FView, QRect(covered.right() + 1, covered.top(), FView.width() - covered.right() - 1,
                                 covered.height()));
  }
  CopyBitmapPixels(mosaic, mosaic.rect(), FView, QPoint(FTileOffsetX, FTileOffsetY));
  DrawBorings();
  QImage& picture = ViewImage->Picture();
  if (picture.size() != ViewImage->size()) ViewImage->SetPictureSize(ViewImage->width(), ViewImage->height());
  if (!picture.isNull()) {
    if (FView.size() == picture.size()) {
      CopyBitmapPixels(FView, FView.rect(), picture, QPoint(0, 0));
    } else {
      QPainter painter(&picture);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(picture.rect(), FView);
    }
  }
  ViewImage->update();
}

void TMapViewForm::DrawBorings() {
  const int left = FCentreX - FView.width() / 2;
  const int top = FCentreY - FView.height() / 2;
  std::vector<TMapBoringMark> marks;
  for (std::size_t i = 0; i < FBorings.size(); ++i) {
    const TMapViewCoodinate& point = FBorings[i];
    if (point.pixelX < left || point.pixelX >= left + FView.width()) continue;
    if (point.pixelY < top || point.pixelY >= top + FView.height()) continue;
    marks.push_back({point.pixelX - left, point.pixelY - top, point.name, static_cast<int>(i) == FSelected});
  }
  if (marks.empty()) return;
  const int r = FMagnification * 5;
  QPainter painter(&FView);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, FMagnification));
  for (const TMapBoringMark& mark : marks) {
    painter.setBrush(mark.selected ? Qt::red : Qt::blue);
    painter.drawEllipse(QRect(mark.x - r, mark.y - r, 2 * r, 2 * r));
  }
  painter.setBrush(Qt::NoBrush);
  painter.setFont(MapFont(kFontPixels * FMagnification));
  const QFontMetrics metrics(painter.font());
  for (const TMapBoringMark& mark : marks) {
    painter.setPen(mark.selected ? Qt::red : Qt::black);
    painter.drawText(mark.x + r + 2, mark.y - (r + 2) + metrics.ascent(), mark.name);
  }
}

void TMapViewForm::FormResize() {
  if (FDestroying) return;
  ViewImage->SetPictureSize(ViewImage->width(), ViewImage->height());
  const QSize size = ViewImage->size() * FMagnification;
  if (FView.size() != size) {
    FView = TBitmap(size, QImage::Format_RGB888);
    FView.fill(Qt::white);
  }
  RefreshView();
}

// ---- zoom ----

void TMapViewForm::mvZoomUpClick() {
  if (FZoom < kMaxZoom) {
    FCentreX *= 2;
    FCentreY *= 2;
    ++FZoom;
  }
  RecalcPixels();
  RefreshView();
}

void TMapViewForm::mvZoomDownClick() {
  if (FZoom > 0) {
    FCentreX /= 2;
    FCentreY /= 2;
    --FZoom;
  }
  RecalcPixels();
  RefreshView();
}

bool TMapViewForm::OverViewImage(const QPoint& global) const {
  return ViewImage->isVisible() && ViewImage->rect().contains(ViewImage->mapFromGlobal(global));
}

void TMapViewForm::FormMouseWheelUp(const QPoint& global) {
  if (!OverViewImage(global) || FZoom >= kMaxZoom) return;
  const int w = ViewImage->width(), h = ViewImage->height(), m = FMagnification;
  FCentreX = 2 * FCentreX - (w / 2 - FMouse.LastX()) * m;
  FCentreY = 2 * FCentreY - (h / 2 - FMouse.LastY()) * m;
  ++FZoom;
  RecalcPixels();
  RefreshView();
}

void TMapViewForm::FormMouseWheelDown(const QPoint& global) {
  if (!OverViewImage(global) || FZoom <= 0) return;
  const int w = ViewImage->width(), h = ViewImage->height(), m = FMagnification;
  FCentreX = ((w / 2 - FMouse.LastX()) * m + FCentreX) / 2;
  FCentreY = ((h / 2 - FMouse.LastY()) * m + FCentreY) / 2;
  --FZoom;
  RecalcPixels();
  RefreshView();
}

void TMapViewForm::mvAllClick() {
  FitAll();
  RefreshView();
}

void TMapViewForm::ChangeZoomBy(int step) {
  const int zoom = std::clamp(FZoom + step, 0, kMaxZoom);
  if (zoom == FZoom) return;
  switch (zoom - FZoom) {
    case 1: FCentreX *= 2; FCentreY *= 2; break;
    case 2: FCentreX *= 4; FCentreY *= 4; break;
    case -1: FCentreX /= 2; FCentreY /= 2; break;
    case -2: FCentreX /= 4; FCentreY /= 4; break;
    default: break;
  }
  FZoom = zoom;
  RecalcPixels();
}

void TMapViewForm::SetMagnification(int tag) {
  const auto level = [](int m) { return m == 4 ? 2 : m == 2 ? 1 : 0; };
  if (tag == FMagnification) return;
  ChangeZoomBy(level(tag) - level(FMagnification));
  FMagnification = tag;
  for (QAction* item : MagnificationGroup->actions())
    if (item->data().toInt() == tag) item->setChecked(true);
  FView = TBitmap(ViewImage->size() * tag, QImage::Format_RGB888);
  FView.fill(Qt::white);
  RefreshView();
}

// ---- pan, list, reload ----

void TMapViewForm::ViewImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  FMouse.MouseDown(button, shift, x, y);
}

void TMapViewForm::ViewImageMouseMove(Qt::KeyboardModifiers shift, int x, int y) {
  if (FMouse.Pressed()) {
    FCentreX -= (x - FMouse.LastX()) * FMagnification;
    FCentreY -= (y - FMouse.LastY()) * FMagnification;
    RefreshView();
  }
  FMouse.MouseMove(shift, x, y);
}

void TMapViewForm::ViewImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  FMouse.MouseUp(button, shift, x, y);
}

void TMapViewForm::BoringListClick() {
  const int i = BoringList->currentRow();
  if (i < 0 || i >= static_cast<int>(FBorings.size())) return;
  TMapViewCoodinate& point = FBorings[i];
  if (point.pixelX == -1) point.CalcPixel(FZoom);
  FSelected = i;
  FCentreX = point.pixelX;
  FCentreY = point.pixelY;
  RefreshView();
}

void TMapViewForm::mvReloadClick() {
  FMapManager.ResetTiles();
  RefreshView();
}

// ---- save, copy, link, close ----

void TMapViewForm::AskKeepSelection() {
  if (FSelected < 0) return;
  if (ShowPlatformMessage(u"選択ポイントを赤で示しますか?"_s, QString(), TZrMsgButtons::YesNo,
                          TZrMsgIcon::Question) == ZrMsgYes)
    return;
  ClearSelection();
  UpdateTimerTimer();
}

void TMapViewForm::mfSaveClick() {
  if (!SaveImageDialog.Execute()) return;
  AskKeepSelection();
  const QString fileName = SaveImageDialog.FileName;
  const QString extension = u"."_s + QFileInfo(fileName).suffix().toUpper();
  bool saved = false;
  if (extension == u".BMP"_s) {
    saved = FView.save(fileName, "BMP");
  } else {
    TVarenGdiBitmap wrapper(std::make_shared<TBitmap>(FView));
    saved = SaveGdiBitmapAsJpeg(fileName, wrapper, 90);
  }
  if (!saved) ShowPlatformMessage(u"画像の保存に失敗しました"_s);
}

void TMapViewForm::meClipboadClick() {
  AskKeepSelection();
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard) clipboard->setImage(FView);
  if (!clipboard || clipboard->image().size() != FView.size())
    ShowPlatformMessage(u"クリップボードへのコピーに失敗しました"_s);
}

void TMapViewForm::UrlLinkLabelClick() { OpenUrl(QUrl(UrlLinkLabel->text())); }

void TMapViewForm::mfCloseClick() { close(); }

// ---- events ----

void TMapViewForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) FormResize();
}

void TMapViewForm::wheelEvent(QWheelEvent* event) {
  const QPoint global = event->globalPosition().toPoint();
  const int delta = event->angleDelta().y();
  if (delta > 0) FormMouseWheelUp(global);
  else if (delta < 0) FormMouseWheelDown(global);
  event->accept();
}

bool TMapViewForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ViewImage) {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        ViewImageMouseDown(e->button(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
        return true;
      }
      case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        ViewImageMouseMove(e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
        return true;
      }
      case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        ViewImageMouseUp(e->button(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
        return true;
      }
      case QEvent::Wheel:  // the form's handler, without waiting for the event to reach the form
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
      case QEvent::Resize:
        FormResize();
        break;
      default:
        break;
    }
  } else if (watched == UrlLinkLabel && event->type() == QEvent::MouseButtonRelease) {
    UrlLinkLabelClick();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---- entries of the main window ----

bool ShowBoringMap(const TBedManagerData& project, QWidget* owner) {
  QPointer<TMapViewForm>& form = MapWindowInstance();
  if (!form) {
    form = new TMapViewForm(owner);
    form->setAttribute(Qt::WA_DeleteOnClose);
  }
  form->SetBorings(project);
  form->FitAll();
  form->ViewImage->Picture().fill(Qt::white);
  form->ViewImage->update();
  if (form->isVisible()) form->RefreshView();
  else form->show();
  form->raise();
  form->activateWindow();
  return true;
}

bool ShowBoringsOnMap(const TBedManagerData& project) {
  TMapViewForm* form = MapWindowInstance();
  if (form && form->isVisible()) form->ReloadBorings(project);
  return true;
}

TMapViewForm* BoringMapWindow() { return MapWindowInstance(); }
