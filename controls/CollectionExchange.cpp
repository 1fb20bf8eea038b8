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

CollectionCheck& CollectionFieldCheck()
{
    static CollectionCheck check;
    return check;
}

} // namespace vantrel
