// The user's folders: the same for the window program and tervolan-cli, moved by XDG_*_HOME.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "shell/user_folders.h"
#include "support/temp_data_dir.h"

namespace tervolan::shell {
namespace {

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnv {
  public:
    // Whether the variable was set, and its old value, are read before anything changes.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        // A null QByteArray unsets the variable instead of setting it empty.
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    // Restores the earlier value, or unsets the variable if it had none.
    ~ScopedEnv() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// HOME points at a temporary folder. With XDG unset, data goes under .local/share and cache under
// .cache; with XDG set, under those folders. The last folder is "tervolan" whatever the
// application name.
TEST(StandardUserFolders, FollowXdgAndNameTheProgramNotTheExecutable) {
    testing::TempDataDir dir;
    const QByteArray home = QByteArray::fromStdString(dir.path().string());
    ScopedEnv h("HOME", home);
    const QString appName = QCoreApplication::applicationName();
    struct Case {
        QByteArray dataHome, cacheHome;
        std::filesystem::path data, cache;
    };
    for (const Case& c : {
             Case{{}, {}, dir.path() / ".local/share/tervolan", dir.path() / ".cache/tervolan"},
             Case{home + "/d", home + "/c", dir.path() / "d/tervolan", dir.path() / "c/tervolan"},
         }) {
        // A default-constructed QByteArray is null, so the first case unsets both variables.
        ScopedEnv d("XDG_DATA_HOME", c.dataHome);
        ScopedEnv k("XDG_CACHE_HOME", c.cacheHome);
        for (const char* name : {"tervolan", "tervolan-cli", "test_shell"}) {
            QCoreApplication::setApplicationName(QString::fromLatin1(name));
            const dictionary::UserFolders f = StandardUserFolders();
            EXPECT_EQ(f.Data, c.data) << name;
            EXPECT_EQ(f.Cache, c.cache) << name;
        }
    }
    // Puts back the application name that the loop changed, so later tests are not affected.
    QCoreApplication::setApplicationName(appName);
}

}  // namespace
}  // namespace tervolan::shell
