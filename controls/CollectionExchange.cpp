/*
 * Each exchange text is one function-local static, made on first use and returned to every caller.
 */
#include "controls/CollectionExchange.h"

namespace vantrel {

QString& CollectionTemplate()
{
    static QString text;
    return text;
}

QString& CollectionValue()
{
    static QString text;
    return text;
}

} // namespace vantrel
