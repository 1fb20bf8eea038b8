#pragma once
// Design component for the Java class Zeichenbereich, a multi-line text area; the
// twin of the other text area, with the shared behaviour of TextArea.
#include "components/TextArea.h"

namespace components {

class dZeichenbereich : public TextArea
{
    Q_OBJECT
public:
    explicit dZeichenbereich(QWidget* parent = nullptr);
};

} // namespace components
