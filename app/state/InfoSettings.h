#pragma once
// The texts of the about and donation windows that a settings file may
// override: the two credits, the donation page and the payment service's
// name. They are only read, never written; the compiled-in defaults are
// neutral.
#include <QString>

namespace app {

class SettingsStore;

class InfoSettings
{
public:
    // Names of the settings.
    static const QString AuthorCreditName;
    static const QString IdeasCreditName;
    static const QString DonationAddressName;
    static const QString PaymentServiceName;

    // The author credit, one line.
    static QString authorCredit(const SettingsStore& settings);
    // The ideas credit, two lines joined by CR LF.
    static QString ideasCredit(const SettingsStore& settings);
    // The address of the donation page.
    static QString donationAddress(const SettingsStore& settings);
    // The name of the payment service, as the donation text names it.
    static QString paymentService(const SettingsStore& settings);
};

} // namespace app
