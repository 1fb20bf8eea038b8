/*
 * Reads the about and donation texts from the settings store, each under its own name, and falls
 * back to a compiled-in default when the store yields no value.
 */
#include "app/state/InfoSettings.h"

#include "app/state/SettingsStore.h"

namespace app {

// These names are the keys looked up in the store; a store with none of them gives all four
// defaults.
const QString InfoSettings::AuthorCreditName = QStringLiteral("AuthorCredit");
const QString InfoSettings::IdeasCreditName = QStringLiteral("IdeasCredit");
const QString InfoSettings::DonationAddressName = QStringLiteral("DonationAddress");
const QString InfoSettings::PaymentServiceName = QStringLiteral("PaymentService");

QString InfoSettings::authorCredit(const SettingsStore& settings)
{
    return settings.GetRegistryString(AuthorCreditName, QStringLiteral("Korvi-Team (autor@example.invalid)"));
}

QString InfoSettings::ideasCredit(const SettingsStore& settings)
{
    // The default has two lines joined by CR LF, like the ideas credit itself.
    return settings.GetRegistryString(IdeasCreditName,
                                      QStringLiteral("Arbeitskreis Informatik\r\nideen@example.invalid"));
}

QString InfoSettings::donationAddress(const SettingsStore& settings)
{
    return settings.GetRegistryString(DonationAddressName, QStringLiteral("https://example.invalid/spenden"));
}

QString InfoSettings::paymentService(const SettingsStore& settings)
{
    return settings.GetRegistryString(PaymentServiceName, QStringLiteral("Spendendienst"));
}

} // namespace app
