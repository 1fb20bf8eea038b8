#pragma once
// Design component for the Java class Zeilenbereich, a multi-line text area; the
// twin of the other text area, with the shared behaviour of TextArea.
#include "components/TextArea.h"

namespace components {

class dZeilenbereich : public TextArea
{
    Q_OBJECT
public:
    explicit dZeilenbereich(QWidget* parent = nullptr);
};

} // namespace components
