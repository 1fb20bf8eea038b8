#pragma once
// The Java source "SuMAnwendung.java" of the current design.
#include <QString>
#include <vector>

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

// Puts the class together from three parts collected over the design (field
// declarations, constructor statements, methods) inside the class frame.
// The add steps only note what goes in; text writes the whole source into
// one buffer, walking the components once for all three parts. Every step
// of text may fail; the failure reported is the first one in the text's
// order, and GenerateCode then drops the whole text. The design must not
// change between the add steps and text.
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
    std::vector<const components::DesignComponent*> m_components;
    const DesignModel* m_menuModel = nullptr;
    const SqlSettings* m_database = nullptr;
};

} // namespace project
