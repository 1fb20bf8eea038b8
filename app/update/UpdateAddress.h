#pragma once
// The setup addresses of the version list as the downloader may use them:
// an address holding a control character or a blank anywhere is refused,
// since it could end the request line or add header lines; the path of a
// usable address goes into the request line percent-encoded where needed.
#include <QByteArray>
#include <QString>

namespace app {

class UpdateAddress
{
public:
    // Why the address cannot be used ("" when it can): empty, or holding
    // a control character (below 32, 127, or a C1 control) or a blank of
    // any kind.
    static QString refusal(const QString& url);
    // The path as sent after "GET ": UTF-8, with every byte outside the
    // letters, digits and "-._~!$&'()*+,;=:@/?" written as %XX; a "%" that
    // already starts an escape of two hex digits stays as it is.
    static QByteArray requestTarget(const QString& path);
};

} // namespace app
