#include "Modaldlgutil.h"

using namespace Qt::Literals::StringLiterals;

QFont ModalDialogFont() {
  QFont face(u"IPAexGothic"_s);
  face.setPixelSize(13);
  return face;
}
