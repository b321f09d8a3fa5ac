// GoogleTest main for the widget tests: headless platform, an application object, and a
// private settings directory so that no test can touch the user's real settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>

namespace {
// The main window looks up short Arabic text it finds on the clipboard when it loads; each
// test starts with an empty one so that no test sees another's copy.
class ClearClipboard : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { QGuiApplication::clipboard()->clear(); }
};
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearClipboard);
    return RUN_ALL_TESTS();
}
