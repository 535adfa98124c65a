/*
 * Both conversions go by length, so embedded zero bytes survive; malformed UTF-8 turns into
 * replacement characters.
 */
#include "qt/common/TextBorder.h"

#include <QByteArray>

namespace fendrel {

QString Text(std::string_view bytes) { return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())); }

std::string Bytes(const QString& text) { return text.toUtf8().toStdString(); }

} // namespace fendrel
