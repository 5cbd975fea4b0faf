/*
 * Checks a converter run from the command line to the replaced file. The path comes from the first
 * argument, a reader turns it into an optional writer, and the writer fills a stream whose
 * complete result replaces the old file. Exit code 1 stands for that replacement; the other ends
 * tested here give 0 and leave the file as it was. The last two tests cover where messages go,
 * which depends on a display that can be reached, so they work on the process's environment and on
 * a real message box.
 */
#include "converters/common/converter_entry.h"

#include "constants/old_format.h"
#include "converters/common/kv_exception.h"
#include "platform/files.h"

#include <QDir>
#include <QTemporaryDir>

#include "support/modal.h"
#include "support/read_only_folder.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace kv {
namespace {

TEST(ConverterEntry, TakesThePathFromTheFirstArgumentAfterItsDash)
{
    struct Case
    {
        // The program's own name comes first, as in main, so the path is looked for at index 1.
        std::vector<const char*> arguments;
        std::optional<QString> path;
    };
    // The dash is required and removed, then at most one closing quote. So `-a.KVR""` leaves
    // `a.KVR"`, and `-"` leaves nothing, which counts as no path just like a lone dash. Arguments
    // after the first are ignored.
    const std::vector<Case> cases = {
        {{"/opt/kel-vora/migrator19", "-/home/geo/obj-1.KVR"}, QStringLiteral("/home/geo/obj-1.KVR")},
        {{"migrator19", "-/home/geo/Участок.KVR"}, QStringLiteral("/home/geo/Участок.KVR")},
        {{"migrator19", "-a.KVR\"\""}, QStringLiteral("a.KVR\"")}, // one closing quote goes
        {{"migrator19", "-a.KVR", "-b.KVR"}, QStringLiteral("a.KVR")},
        {{"migrator19"}, std::nullopt},
        {{"migrator19", "-"}, std::nullopt},
        {{"migrator19", "-\""}, std::nullopt},
        {{"migrator19", "a.KVR"}, std::nullopt},
        {{"migrator19", ""}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pathFromArguments(static_cast<int>(c.arguments.size()), c.arguments.data()), c.path)
            << (c.arguments.size() > 1 ? c.arguments[1] : "(none)");
}

// Gives each test a fresh folder holding one old project file, runs the converter on it and
// collects the messages in the order they were given.
class ConverterRun : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running without a folder.
        ASSERT_TRUE(home_.isValid());
        path_ = home_.filePath(QStringLiteral("Участок.KVR"));
        saveFile(path_, kOld);
        // Encoded as the file system encodes names, because the Cyrillic name has to survive the
        // trip through a char argument.
        argument_ = "-" + QFile::encodeName(path_).toStdString();
    }

    int run(const OldFileReader& read)
    {
        // The pointer refers to the member string, which outlives the call.
        const char* arguments[] = {"migrator19", argument_.c_str()};
        return runConverter(2, arguments, projectConverterTexts(), read,
                            [this](const std::wstring& message) { messages_.push_back(message); });
    }

    /// The file and its folder as they were: the old bytes and no other file.
    void expectUnchanged()
    {
        EXPECT_EQ(readFile(path_), kOld);
        // Hidden files are listed too, so a temporary file left behind under a dot name would also
        // show.
        EXPECT_EQ(QDir(home_.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Участок.KVR")});
    }

    // Wraps a writer in a reader that succeeds without looking at the file, for tests in which
    // only the writing matters.
    static OldFileReader writing(const NewFileWriter& writer)
    {
        return [writer](const QString&, const MessageSink&) { return std::optional<NewFileWriter>(writer); };
    }

    static inline const std::string kOld = "old project bytes";
    QTemporaryDir home_;
    QString path_;
    std::string argument_;
    std::vector<std::wstring> messages_;
};

TEST_F(ConverterRun, ACompleteNewFileReplacesTheOldOneWithExitCodeOne)
{
    QString readPath;
    const int code = run([&](const QString& path, const MessageSink&) {
        readPath = path;
        return std::optional<NewFileWriter>([](std::ostream& out) { out << "new file"; });
    });
    // Success is 1 and failure 0, the reverse of the usual convention for exit codes.
    EXPECT_EQ(code, 1);
    EXPECT_EQ(readPath, path_);
    EXPECT_EQ(readFile(path_), "new file");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ConverterRun, EveryFailureGivesZeroAMessageAndTheFileUnchanged)
{
    struct Case
    {
        const char* label;
        OldFileReader read;
        // Compared in full and in order, so a surplus message fails the case as well.
        std::vector<std::wstring> messages;
    };
    // The parameter's type is deduced, so what is thrown keeps its exact type. The expected
    // messages depend on that type.
    const auto failing = [](auto exception) {
        return [exception](const QString&, const MessageSink&) -> std::optional<NewFileWriter> {
            throw exception;
        };
    };
    // Writes something before it throws, so output sent straight into the old file would show up
    // as a change.
    const auto failingWrite = [](auto exception) {
        return writing([exception](std::ostream& out) {
            out << "half a file";
            throw exception;
        });
    };
    // While reading, a KVException gives its own text, if it has one, and then the general read
    // error; ConversionStopped gives its text alone. While writing, a KVException gives only its
    // own text. Other exceptions become the conversion error in both phases, and their what() text
    // is not shown.
    const std::vector<Case> cases = {
        {"nothing read",
         [](const QString&, const MessageSink&) { return std::optional<NewFileWriter>(); },
         {kOldProjectReadError}},
        {"the reader's own message first",
         [](const QString&, const MessageSink& report) {
             report(kOldProjectOldFormatError);
             return std::optional<NewFileWriter>();
         },
         {kOldProjectOldFormatError, kOldProjectReadError}},
        {"a conversion failure",
         failing(KVException(kOldProjectDamagedError)),
         {kOldProjectDamagedError, kOldProjectReadError}},
        {"a failure without text", failing(KVException(L"")), {kOldProjectReadError}},
        {"a stop", failing(ConversionStopped(L"Неизвестная версия")), {L"Неизвестная версия"}},
        {"any other failure while reading", failing(std::runtime_error("stoi")), {kOldProjectConvertError}},
        {"a conversion failure while writing", failingWrite(KVException(kUuidError)), {kUuidError}},
        {"any other failure while writing", failingWrite(std::bad_alloc()), {kOldProjectConvertError}},
    };
    for (const Case& c : cases) {
        // run() only appends, so messages of the previous case have to go. The file needs no
        // renewal, since each case must leave it unchanged.
        messages_.clear();
        EXPECT_EQ(run(c.read), 0) << c.label;
        EXPECT_EQ(messages_, c.messages) << c.label;
        expectUnchanged();
    }
}

TEST_F(ConverterRun, AFileThatCannotBeReplacedStaysAsItWas)
{
    {
        const test::ReadOnlyFolder readOnly(home_.path());
        // Reader and writer both succeed here, which leaves the replacement of the file as the
        // step that fails.
        EXPECT_EQ(run(writing([](std::ostream& out) { out << "new file"; })), 0);
    }
    EXPECT_EQ(messages_, std::vector<std::wstring>{kOldProjectConvertError});
    expectUnchanged();
}

TEST_F(ConverterRun, NoPathReadsNothingAndSaysNothing)
{
    bool called = false;
    // A lone dash carries no path. Unlike the failures above, this ends with 0 and no message.
    const char* arguments[] = {"migrator19", "-"};
    EXPECT_EQ(runConverter(
                  2, arguments, projectConverterTexts(),
                  [&](const QString&, const MessageSink&) {
                      called = true;
                      return std::optional<NewFileWriter>();
                  },
                  [this](const std::wstring& message) { messages_.push_back(message); }),
              0);
    EXPECT_FALSE(called);
    EXPECT_TRUE(messages_.empty());
    expectUnchanged();
}

TEST(ConverterMessages, GoToStandardErrorAloneWithoutADisplay)
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    // Removed first, so that DISPLAY alone decides the next answers.
    qunsetenv("WAYLAND_DISPLAY");
    EXPECT_TRUE(displayAvailable()) << "the test's own display " << display.constData();
    // A variable that is set is not enough: a display that cannot be reached counts as absent.
    for (const char* absent : {":4711", ":4711.0", ""}) {
        qputenv("DISPLAY", absent);
        EXPECT_FALSE(displayAvailable()) << absent;
    }
    qputenv("WAYLAND_DISPLAY", "/nonexistent/wayland-0");
    EXPECT_FALSE(displayAvailable());
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("DISPLAY");
    testing::internal::CaptureStderr();
    standardMessageSink(kProjectConverterTitle)(L"Ошибка при чтении проекта!");
    const std::string written = testing::internal::GetCapturedStderr();
    // The next test asserts that a display is there. The checks above are not fatal, so this line
    // is reached even when one of them fails.
    qputenv("DISPLAY", display);
    qputenv("WAYLAND_DISPLAY", wayland);
    EXPECT_NE(written.find("Ошибка при чтении проекта!"), std::string::npos) << written;
}

TEST(ConverterMessages, AreShownInAMessageBoxAsWellWhenADisplayIsThere)
{
    // QApplication keeps a reference to argc and uses argv for its whole life, so both are locals
    // declared before it.
    int argc = 1;
    char name[] = "migrator19";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    ASSERT_TRUE(displayAvailable());
    QString text;
    QString title;
    // Starts with a value other than the expected one, so a box that was never seen fails the
    // check.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const test::ModalStep answer = test::answerMessage(&text);
    testing::internal::CaptureStderr();
    const std::size_t steps = test::whileModal(
        [] { standardMessageSink(kProjectConverterTitle)(kOldProjectReadError); }, {[&](QWidget* window) {
            // Title and icon are copied before `answer` gets the window, so the checks below do
            // not need the box to exist still.
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                title = box->windowTitle();
                icon = box->icon();
            }
            return answer(window);
        }});
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(steps, 1u);
    EXPECT_EQ(text, QString::fromStdWString(kOldProjectReadError));
    EXPECT_EQ(title, QStringLiteral("Kelvora Convertor"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_NE(written.find("Ошибка при чтении проекта!"), std::string::npos);
}

} // namespace
} // namespace kv
