#pragma once
// "Korvi - Spenden": asks for a donation. A click on the donation button
// opens the donation page in the web browser and leaves the window open;
// a click anywhere else closes it. When no browser can be started, the
// window says so and shows the address in a field it can be copied from.
#include <QDialog>

class QLabel;
class QLineEdit;

namespace app {

class SettingsStore;

class frmDonate : public QDialog
{
    Q_OBJECT
public:
    explicit frmDonate(const SettingsStore& settings, QWidget* owner = nullptr);

    // The texts of the two info labels for a payment service's name.
    static QString infosText();
    static QString info2Text(const QString& paymentService);

    // Opens the address in the default web browser under a wait cursor;
    // false when no browser could be started.
    static bool URLGoTo(QWidget* window, const QString& url);
    static const QString NoBrowserText;

    QLabel* lblUpdate() const { return m_lblUpdate; }
    QLabel* lblInfos() const { return m_lblInfos; }
    QLabel* lblInfo2() const { return m_lblInfo2; }
    QLabel* Image1() const { return m_image1; }
    QLabel* Image2() const { return m_image2; }
    // Shown only when no browser could be started.
    QLabel* lblNoBrowser() const { return m_lblNoBrowser; }
    QLineEdit* txtAddress() const { return m_txtAddress; }

    void Image1_Click();

private:
    void Form_Load();

    QString m_donationAddress;
    QString m_paymentService;
    QLabel* m_lblUpdate = nullptr;
    QLabel* m_lblInfos = nullptr;
    QLabel* m_lblInfo2 = nullptr;
    QLabel* m_image1 = nullptr;
    QLabel* m_image2 = nullptr;
    QLabel* m_lblNoBrowser = nullptr;
    QLineEdit* m_txtAddress = nullptr;
};

} // namespace app
