#pragma once
// The Java source "SuMAnwendung.java" of the current design.
#include <QString>

namespace components {
class DesignComponent;
}

namespace project {

class DesignModel;
struct SqlSettings;

// The location tag under which a failure of GenerateCode is reported.
extern const QString GenerateCodeTag;

// The whole Java text, CRLF line ends, none after the closing brace.
// includeMenu and includeSql are the state of the main window's entries
// "&Menü einbeziehen" and "&SQL einbeziehen": true only when the entry is
// both ticked and enabled. The designed window's size is WindowWidth x
// WindowHeight of the model. A failure is reported through the model and
// gives the empty text.
QString GenerateCode(DesignModel& model, bool includeMenu, bool includeSql);

// Collects the three parts of the class body (field declarations,
// constructor statements, methods) and puts the class frame around them.
// Every step may fail; GenerateCode then drops the whole text.
class JavaGenerator
{
public:
    void addComponent(const components::DesignComponent& component);
    void addMenuBar(const DesignModel& model);
    void addDatabase(const SqlSettings& sql);
    // The class frame with the collected parts; the import of sum.sql
    // depends on the server being set, not on addDatabase.
    QString text(const SqlSettings& sql, int width, int height) const;

private:
    QString m_declarations;
    QString m_constructor;
    QString m_methods;
};

} // namespace project
