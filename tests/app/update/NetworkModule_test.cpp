/*
 * Tests NetworkModule, which loads the network library from the first of the given folders that
 * holds its file. Once loaded, it offers services such as signature checks and downloads. If
 * loading fails, services() is null and failure() names the file, and a signature is never
 * accepted.
 */
#include "TestSigner.h"
#include "app/update/NetworkModule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using app::NetworkModule;

// The folder where the build put the real module, taken from a compile definition.
const QString BuildFolder = QStringLiteral(KORVI_NETWORK_MODULE_DIR);

QString loadFailure(const QString& file)
{
    // The expected failure text, which names the module's absolute path in typographic quotes.
    return QString::fromUtf8("Das Netzwerkmodul \u201e") + file + QString::fromUtf8("\u201c konnte nicht geladen werden.");
}

struct FolderCase
{
    const char* name;
    const char* moduleFile; // put into the first folder as the module; null: none
    bool buildFolderSecond; // the folder the build put the module in comes second
    bool loads;
};

class NetworkModuleFolderTest : public ::testing::TestWithParam<FolderCase>
{
};

TEST_P(NetworkModuleFolderTest, TakesTheFirstFolderThatHoldsTheModule)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = QDir(dir.path()).absoluteFilePath(NetworkModule::FileName);
    if (GetParam().moduleFile) {
        QFile module(file);
        ASSERT_TRUE(module.open(QIODevice::WriteOnly));
        module.write(GetParam().moduleFile);
    }
    // Order matters: the temporary folder comes first, and the build folder is added after it only
    // for the cases that ask for it.
    QStringList folders{dir.path()};
    if (GetParam().buildFolderSecond)
        folders << BuildFolder;
    NetworkModule network(folders);

    testsupport::TestSigner publisher;
    const QByteArray data("setup bytes");
    const QByteArray signature = publisher.sign(data);
    if (GetParam().loads) {
        ASSERT_NE(network.services(), nullptr) << network.failure().toStdString();
        EXPECT_EQ(network.failure(), "");
        EXPECT_TRUE(network.verifySignature(data, signature, publisher.publicKey()));
    } else {
        EXPECT_EQ(network.services(), nullptr);
        EXPECT_EQ(network.failure(), loadFailure(file));
        // Without the module no signature is ever taken as verified.
        EXPECT_FALSE(network.verifySignature(data, signature, publisher.publicKey()));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NetworkModuleFolderTest,
                         ::testing::Values(FolderCase{"NoModule", nullptr, false, false},
                                           FolderCase{"NotALibrary", "not a library\n", false, false},
                                           FolderCase{"NotALibraryBeforeTheBuilt", "not a library\n", true, false},
                                           FolderCase{"TheBuiltAfterAFolderWithout", nullptr, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NetworkModuleTest, TheProgramsModuleOffersItsServices)
{
    // The shared standard instance is expected to load the program's own module.
    app::NetworkServices* network = NetworkModule::standard().services();
    ASSERT_NE(network, nullptr) << NetworkModule::standard().failure().toStdString();
    EXPECT_NE(network->createTransport(), nullptr);
    EXPECT_NE(network->createVersionListDownload(), nullptr);
}

} // namespace
