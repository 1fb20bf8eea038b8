/*
 * Checks setup addresses character by character and percent-encodes their paths for the request
 * line. refusal works on UTF-16 characters; requestTarget works on the UTF-8 bytes.
 */
#include "app/update/UpdateAddress.h"

namespace app {

namespace {

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool keptAsItIs(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return QByteArray("-._~!$&'()*+,;=:@/?").contains(c);
}

} // namespace

QString UpdateAddress::refusal(const QString& url)
{
    if (url.isEmpty())
        return QStringLiteral("Die Adresse des Updates ist leer.");
    for (const QChar c : url) {
        const ushort u = c.unicode();
        // Besides ASCII controls and C1 controls (0x80-0x9F), this refuses any space character and
        // the invisible format, line and paragraph separator characters.
        if (u < 32 || u == 127 || (u >= 0x80 && u < 0xA0) || c.isSpace() || c.category() == QChar::Other_Format ||
            c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            return QStringLiteral("Die Adresse des Updates enthält ungültige Zeichen.");
    }
    return QString();
}

QByteArray UpdateAddress::requestTarget(const QString& path)
{
    static const char digits[] = "0123456789ABCDEF";
    const QByteArray bytes = path.toUtf8();
    QByteArray out;
    out.reserve(bytes.size());
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // A '%' is kept only when two hex digits follow it. So "%2F" passes unchanged, while "%zz"
        // or a trailing "%" becomes "%25".
        if (keptAsItIs(c) || (c == '%' && i + 2 < bytes.size() && isHex(bytes[i + 1]) && isHex(bytes[i + 2]))) {
            out += c;
            continue;
        }
        // The unsigned cast keeps bytes above 127 from shifting as negative values. Example: byte
        // 0xC3 becomes "%C3", high nibble first.
        const auto u = static_cast<unsigned char>(c);
        out += '%';
        out += digits[u >> 4];
        out += digits[u & 0xF];
    }
    return out;
}

} // namespace app
