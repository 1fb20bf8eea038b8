#pragma once
// Shared by the update's flow and window tests: a temporary folder, a
// loopback server and a signing key that the settings name as the update's
// host and key, and the program at version 1.2.0 for the test's length.
#include "LoopbackServer.h"
#include "TestSigner.h"
#include "app/state/SettingsStore.h"
#include "app/update/Launcher.h"
#include "app/update/UpdateFlow.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

class UpdateServerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        m_savedVersion = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.0"));
        settings.SaveRegistryString(app::UpdateFlow::HostSetting, server.host());
        settings.SaveRegistryString(app::UpdateFlow::KeySetting, signer.publicKeyBase64());
    }
    void TearDown() override { QCoreApplication::setApplicationVersion(m_savedVersion); }

    QTemporaryDir dir;
    LoopbackServer server;
    TestSigner signer;
    app::MemorySettingsStore settings;
    app::RecordingLauncher launcher;
    app::UpdateOptions options;

private:
    QString m_savedVersion;
};

} // namespace testsupport
