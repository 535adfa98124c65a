#include "qt/common/TextBorder.h"

#include <QByteArray>

namespace fendrel {

QString Text(std::string_view bytes)
{
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string Bytes(const QString& text) { return text.toLocal8Bit().toStdString(); }

} // namespace fendrel
