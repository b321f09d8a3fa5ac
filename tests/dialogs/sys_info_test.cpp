/*
 * Tests how a system-information program is found and started. A table of registry scenarios
 * checks FindSysInfoProgram against lambdas that answer registry reads and file checks. A second
 * test checks the fallback list that is searched on the path. A third drives StartSysInfo with a
 * launcher lambda. Every test fills a SysInfoSources with such lambdas, so no real registry,
 * search path or process is touched. CatchMessageBox records any message box StartSysInfo shows
 * instead of displaying it.
 */
#include "dialogs/sys_info.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>

#include "modal_message.h"

using namespace tervolan::dialogs;
using tervolan::testing::CatchMessageBox;

namespace {

const QString kMsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

// One registry scenario: values maps "key|value name" to data, files lists the paths isFile
// accepts, and program is the expected result, or nullopt when nothing may be found.
struct RegistryCase {
    const char* name;
    QMap<QString, QString> values;  // "key|value" -> data
    QStringList files;
    std::optional<QString> program;
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const RegistryCase& c, std::ostream* os) {
    *os << c.name;
}

// The hardinfo fallback would resolve to a path that no case expects. The neither_entry case still
// expects no result, so these cases also require that fallbacks are not used while useRegistry is
// set.
SysInfoSources Registry(const RegistryCase& c) {
    SysInfoSources s;
    s.useRegistry = true;
    s.readMachineValue = [values = c.values](const QString& key,
                                             const QString& value) -> std::optional<QString> {
        // The lookup key joins the registry key and the value name with '|', for example
        // kMsinfoKey + "|PATH".
        auto it = values.find(key + '|' + value);
        if (it == values.end()) return std::nullopt;
        return *it;
    };
    s.isFile = [files = c.files](const QString& path) { return files.contains(path); };
    s.findExecutable = [](const QString&) { return QStringLiteral("/usr/bin/never-used"); };
    s.fallbacks = {{QStringLiteral("hardinfo"), {}}};
    return s;
}

class SysInfoRegistry : public ::testing::TestWithParam<RegistryCase> {};

TEST_P(SysInfoRegistry, FindsTheProgramAsTheKeysSay) {
    auto found = FindSysInfoProgram(Registry(GetParam()));
    // A case without an expected program requires an empty result, not merely a different program.
    if (!GetParam().program) {
        EXPECT_FALSE(found.has_value());
        return;
    }
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->program, *GetParam().program);
    // A program found through the registry carries no arguments.
    EXPECT_TRUE(found->arguments.isEmpty());
}

const QString kMsinfoPath = QStringLiteral("C:\\Program Files\\Common Files\\msinfo32.exe");

// quoted_path shows that surrounding quotes are removed. path_wins_over_location shows that PATH
// is used even when the location folder holds the program. location_with_program checks the folder
// plus MSINFO32.EXE through isFile with forward slashes and returns it with native separators. A
// location without that file, or an empty PATH, gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, SysInfoRegistry,
    ::testing::Values(
        RegistryCase{"neither_entry", {}, {}, std::nullopt},
        RegistryCase{"path_entry", {{kMsinfoKey + "|PATH", kMsinfoPath}}, {}, kMsinfoPath},
        RegistryCase{
            "quoted_path", {{kMsinfoKey + "|PATH", '"' + kMsinfoPath + '"'}}, {}, kMsinfoPath},
        RegistryCase{"path_wins_over_location",
                     {{kMsinfoKey + "|PATH", kMsinfoPath}, {kLocationKey + "|MSINFO", "D:\\X"}},
                     {"D:/X/MSINFO32.EXE"},
                     kMsinfoPath},
        RegistryCase{"location_with_program",
                     {{kLocationKey + "|MSINFO", "C:\\Tools\\MSInfo"}},
                     {"C:/Tools/MSInfo/MSINFO32.EXE"},
                     QDir::toNativeSeparators("C:/Tools/MSInfo/MSINFO32.EXE")},
        RegistryCase{"location_without_program",
                     {{kLocationKey + "|MSINFO", "C:\\Tools"}},
                     {},
                     std::nullopt},
        RegistryCase{"empty_path_entry", {{kMsinfoKey + "|PATH", ""}}, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// "first" resolves to an empty QString, meaning it is not on the path, so the second entry is
// returned together with its own arguments. Once nothing resolves, there is no command.
TEST(SysInfoElsewhere, FirstFallbackOnTheSearchPathWins) {
    SysInfoSources s;
    s.fallbacks = {{"first", {}}, {"second", {"-a", "System Information"}}};
    s.findExecutable = [](const QString& name) {
        return name == "second" ? QStringLiteral("/usr/bin/second") : QString();
    };
    auto found = FindSysInfoProgram(s);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, (SysInfoCommand{"/usr/bin/second", {"-a", "System Information"}}));

    s.findExecutable = [](const QString&) { return QString(); };
    EXPECT_FALSE(FindSysInfoProgram(s).has_value());
}

TEST(StartSysInfo, StartsWithAnArgumentListOrSaysItIsUnavailable) {
    SysInfoSources s;
    // The second argument holds spaces and a semicolon. The checks below require it to reach the
    // launcher as one unchanged list element.
    s.fallbacks = {{"sysinfo", {"--all", "a b; rm -rf x"}}};
    s.findExecutable = [](const QString& name) { return "/opt/" + name; };

    QString program;
    QStringList arguments;
    // CatchMessageBox gives the box shown during the call, or an empty optional when none was
    // shown.
    auto none = CatchMessageBox([&] {
        EXPECT_TRUE(StartSysInfo(nullptr, s, [&](const QString& p, const QStringList& a) {
            program = p;
            arguments = a;
            return true;
        }));
    });
    EXPECT_FALSE(none.has_value());
    EXPECT_EQ(program, QStringLiteral("/opt/sysinfo"));
    EXPECT_EQ(arguments, QStringList({"--all", "a b; rm -rf x"}));

    // A launcher that fails while a program is found, and an empty fallback list, must both return
    // false and show the same message.
    for (bool programFound : {true, false}) {
        if (!programFound) s.fallbacks.clear();
        auto shown = CatchMessageBox([&] {
            EXPECT_FALSE(
                StartSysInfo(nullptr, s, [](const QString&, const QStringList&) { return false; }));
        });
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->title, QStringLiteral("Nuravel"));
        EXPECT_EQ(shown->text, QStringLiteral("System Information Is Unavailable At This Time"));
    }
}

}  // namespace
