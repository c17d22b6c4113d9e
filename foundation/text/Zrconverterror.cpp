#include "Zrconverterror.h"

EZrConvertError::EZrConvertError(const QString& text)
    : std::runtime_error(QStringLiteral(u"「%1」は有効な数値ではありません").arg(text).toStdString()), FText(text) {}
