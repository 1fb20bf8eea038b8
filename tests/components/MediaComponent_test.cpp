/*
 * Checks the three media classes made through componentType: dBild, dMusik and dVideo. Each starts
 * at 64 by 64 pixels, which is 960 by 960 twips, and has no grip and no event handlers. It keeps
 * that size whatever Width, Height or Move ask for, while Move still places it. Mouse presses
 * reach the component itself and are forwarded in twips. Its record is seven fields joined by NUL
 * characters and ended by CR LF.
 */
#include "components/MediaComponent.h"

#include "components/ComponentTypes.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using components::DesignComponent;
using components::MediaComponent;

namespace {

struct FamilyCase
{
    int typeCode;
    const char* className;
    const char* declaration;
};

// The canvas belongs to the fixture, so each component made on it lives until the fixture ends and
// is deleted with the canvas as its Qt child.
class MediaFamily : public ::testing::TestWithParam<FamilyCase>
{
protected:
    QWidget canvas;

    MediaComponent* make()
    {
        auto* c = dynamic_cast<MediaComponent*>(components::componentType(GetParam().typeCode)->create(&canvas));
        EXPECT_NE(c, nullptr);
        // The object name appears in the header text and in the record checked below.
        c->setObjectName(QStringLiteral("hatMedium1"));
        return c;
    }
};

TEST_P(MediaFamily, StartsAt64By64WithoutGripOrHandlers)
{
    MediaComponent* c = make();
    EXPECT_EQ(c->className(), QString::fromLatin1(GetParam().className));
    EXPECT_DOUBLE_EQ(c->Width(), 960);
    EXPECT_DOUBLE_EQ(c->Height(), 960);
    // Unlike the other components, no grip is made even on request: lResizer gives null.
    EXPECT_EQ(c->lResizer(), nullptr);
    EXPECT_TRUE(c->File().isEmpty());
    EXPECT_EQ(c->propertyNames(), (QStringList{"ObjectName", "File"}));
    EXPECT_EQ(c->imgDummy()->geometry(), QRect(0, 0, 64, 64));
    EXPECT_EQ(c->imgBorder()->geometry(), QRect(0, 0, 64, 64));
    EXPECT_EQ(c->CreateEventText(), QString());
    // The declaration is the indented Java type from the table, the object name and a semicolon;
    // no handler stub is written.
    EXPECT_EQ(c->CreateHeaderText(), QString::fromLatin1(GetParam().declaration) + "hatMedium1;\r\n");
}

TEST_P(MediaFamily, ASizeFromOutsideReturnsAtOnce)
{
    MediaComponent* c = make();
    QSignalSpy resize(c, &DesignComponent::ObjectResize);
    c->setProperty(QStringLiteral("Width"), 80);
    c->setProperty(QStringLiteral("Height"), 40);
    EXPECT_DOUBLE_EQ(c->Width(), 960);
    EXPECT_DOUBLE_EQ(c->Height(), 960);
    // Move is given 80 by 40 pixels; the position (5, 6) is taken, but the size stays 64 by 64 and
    // no ObjectResize is emitted.
    c->Move(5, 6, 1200 / 15.0, 600 / 15.0);
    EXPECT_DOUBLE_EQ(c->Width(), 960);
    EXPECT_DOUBLE_EQ(c->Height(), 960);
    EXPECT_EQ(c->pos(), QPoint(5, 6));
    EXPECT_EQ(c->imgBorder()->geometry(), QRect(0, 0, 64, 64));
    EXPECT_EQ(resize.count(), 0);
}

TEST_P(MediaFamily, TheMouseSurfaceLiesOnTop)
{
    MediaComponent* c = make();
    // No child takes the mouse: it reaches the component, which hands it
    // to imgBorder.
    EXPECT_EQ(c->childAt(32, 32), nullptr);
    QSignalSpy down(c, &DesignComponent::MouseDown);
    c->setVisible(true);
    canvas.show();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), c->mapToGlobal(QPointF(10, 20)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c, &press);
    ASSERT_EQ(down.count(), 1);
    // (10, 20) pixels is 150 by 300 twips.
    EXPECT_FLOAT_EQ(down.at(0).at(2).toFloat(), 150);
    EXPECT_FLOAT_EQ(down.at(0).at(3).toFloat(), 300);
}

TEST_P(MediaFamily, RecordHasSevenFieldsWithThePathUnchanged)
{
    MediaComponent* c = make();
    if (GetParam().typeCode != 13) // the picture takes existing files only
        c->setFile(QStringLiteral("C:\\Medien\\a.dat"));
    const QString expectedPath = GetParam().typeCode != 13 ? QStringLiteral("C:\\Medien\\a.dat") : QString();
    // The fields are the type code, the two arguments 3 and 4, the width and height in pixels, the
    // object name and the file path, which keeps its backslashes as given.
    EXPECT_EQ(c->CreateKVIString(3, 4),
              QStringList({QString::number(GetParam().typeCode), "3", "4", "64", "64", "hatMedium1", expectedPath})
                      .join(QChar(0)) +
                  "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Classes, MediaFamily,
                         ::testing::Values(FamilyCase{13, "dBild", "    Bild "}, FamilyCase{14, "dMusik", "    Ton "},
                                           FamilyCase{15, "dVideo", "    Film "}),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.className); }));

} // namespace
