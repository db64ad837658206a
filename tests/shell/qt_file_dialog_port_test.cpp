/*
 * Works QtFileDialogPort's real dialogs as a person would. Each test queues an action with
 * whenDialogOpens and then calls a blocking choose method. The action runs inside the dialog's
 * modal loop, reads or types, and closes the dialog. The suite's set-up gives the dialogs the
 * program's Japanese texts, and each test gets its own temporary folder and port.
 */
#include "shell/application_setup.h"
#include "shell/qt_file_dialog_port.h"
#include "support/temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace vizadivu {
namespace {

constexpr const char* kTapeFilter = "入力ﾌｧｲﾙ (*.KSN)|*.KSN";

// Works the real dialog the way a person does, once it is open: `act` gets the dialog.
void whenDialogOpens(std::function<void(QFileDialog&)> act) {
    // A zero-delay timer fires once an event loop runs, here the dialog's own, so it must be
    // queued before the choose call. A failed assertion ends only this lambda.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

void typeNameAndAccept(QFileDialog& dialog, const QString& name) {
    // The edit is found by the object name Qt's widget file dialog gives its name field, and
    // Return submits the name as a person would.
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Answers the question that the dialog asks before replacing a file, noting its text.
void answerReplaceQuestion(QMessageBox::StandardButton answer, QString& question) {
    // Must be queued before the name is submitted: the key click blocks in the question box's
    // modal loop, where this timer fires. The caller's string must outlive that moment.
    QTimer::singleShot(0, [answer, &question] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        question = box->text();
        box->button(answer)->click();
    });
}

class QtFileDialogPortTest : public testing::Test {
  protected:
    // The program's set-up, so that the dialogs speak the program's language.
    static void SetUpTestSuite() { ASSERT_TRUE(setUpApplication(*qApp)); }

    std::string inFolder(const std::string& name) const { return (folder.path() / name).string(); }
    FileDialogRequest request(const char* title = "") const {
        // Every request starts in the temporary folder with the tool's filter, with the last
        // member left empty.
        return {title, folder.path().string(), kTapeFilter, {}};
    }
    void createFile(const std::string& name) const { std::ofstream(inFolder(name)) << "1\r\n"; }

    TempFolder folder;
    QtFileDialogPort port;
};

TEST_F(QtFileDialogPortTest, SaveAddsTheToolsExtensionToABareName) {
    // A bare name gains the filter's KSN suffix, while a name with its own extension keeps it.
    whenDialogOpens([](QFileDialog& dialog) { typeNameAndAccept(dialog, "mytape"); });
    EXPECT_EQ(port.chooseFileToSave(request()), inFolder("mytape.KSN"));

    whenDialogOpens([](QFileDialog& dialog) { typeNameAndAccept(dialog, "mytape.txt"); });
    EXPECT_EQ(port.chooseFileToSave(request()), inFolder("mytape.txt"));
}

TEST_F(QtFileDialogPortTest, SaveAsksBeforeReplacingAnExistingFile) {
    createFile("old.KSN");
    QString question;
    // The question comes after the suffix is added, so it names old.KSN. No keeps the file dialog
    // open, and rejecting it makes the port return nothing.
    whenDialogOpens([&question](QFileDialog& dialog) {
        // "いいえ" keeps the dialog open; the person then gives up.
        answerReplaceQuestion(QMessageBox::No, question);
        typeNameAndAccept(dialog, "old");
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    EXPECT_EQ(port.chooseFileToSave(request()), std::nullopt);
    EXPECT_TRUE(question.contains(QStringLiteral("old.KSN"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("置き換えますか"))) << question.toStdString();

    whenDialogOpens([&question](QFileDialog& dialog) {
        answerReplaceQuestion(QMessageBox::Yes, question);
        typeNameAndAccept(dialog, "old");
    });
    EXPECT_EQ(port.chooseFileToSave(request()), inFolder("old.KSN"));
}

TEST_F(QtFileDialogPortTest, OpenOffersTheToolsFilesFirstThenEveryFile) {
    createFile("a.KSN");
    QStringList filters;
    QString title;
    whenDialogOpens([&](QFileDialog& dialog) {
        // Read while the dialog is open: the tool's filter, with its lower-case form, comes before
        // an all-files filter.
        filters = dialog.nameFilters();
        title = dialog.windowTitle();
        typeNameAndAccept(dialog, "a.KSN");
    });
    EXPECT_EQ(port.chooseFileToOpen(request("ﾌｧｲﾙを開く")), inFolder("a.KSN"));
    EXPECT_EQ(filters, (QStringList{QStringLiteral("入力ﾌｧｲﾙ (*.KSN *.ksn)"),
                                    QStringLiteral("すべてのファイル (*)")}));
    EXPECT_EQ(title, QStringLiteral("ﾌｧｲﾙを開く"));
}

TEST_F(QtFileDialogPortTest, DialogsWithoutATitleGetAJapaneseOne) {
    using Choose = std::optional<std::string> (QtFileDialogPort::*)(const FileDialogRequest&);
    const std::pair<Choose, const char*> dialogs[] = {
        {&QtFileDialogPort::chooseFileToOpen, "ﾌｧｲﾙを開く"},
        {&QtFileDialogPort::chooseFileToSave, "名前を付けて保存"}};
    for (const auto& [choose, expected] : dialogs) {
        QString title;
        whenDialogOpens([&title](QFileDialog& dialog) {
            title = dialog.windowTitle();
            dialog.reject();
        });
        EXPECT_EQ((port.*choose)(request()), std::nullopt);
        EXPECT_EQ(title, QString::fromUtf8(expected));
    }
}

TEST_F(QtFileDialogPortTest, EachKindOfFileOpensInTheFolderLastUsedForIt) {
    std::filesystem::create_directory(folder.path() / "tapes");
    std::ofstream(folder.path() / "tapes" / "a.KSN") << "1\r\n";
    whenDialogOpens([this](QFileDialog& dialog) {
        typeNameAndAccept(dialog, QString::fromStdString(inFolder("tapes/a.KSN")));
    });
    EXPECT_EQ(port.chooseFileToOpen(request()), inFolder("tapes/a.KSN"));

    // Opens a save dialog for a filter, notes its folder and cancels. Since every request names
    // the temporary folder, any other folder shown was remembered.
    const auto folderShown = [this](const std::string& filter) {
        QString shown;
        whenDialogOpens([&shown](QFileDialog& dialog) {
            shown = dialog.directory().absolutePath();
            dialog.reject();
        });
        port.chooseFileToSave({"", folder.path().string(), filter, {}});
        return shown.toStdString();
    };
    // Opening tapes/a.KSN made tapes the folder for the tape filter, and the save dialog uses it
    // as well.
    EXPECT_EQ(folderShown(kTapeFilter), inFolder("tapes"));
    EXPECT_EQ(folderShown("ﾃｷｽﾄ (*.CSV)|*.CSV"), folder.path().string())
        << "another kind of file still opens where its tool asks";
}

TEST_F(QtFileDialogPortTest, ColumnsShowTheirWholeText) {
    // A 64-character name needs a wide name column.
    createFile(std::string(60, 'n') + ".KSN");
    QStringList cut;
    whenDialogOpens([&cut](QFileDialog& dialog) {
        auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        // The view fills and sizes its columns only after the dialog shows, so the test waits for
        // a row and for the first column to pass 300 pixels.
        ASSERT_TRUE(QTest::qWaitFor([list] {
            return list->model()->rowCount(list->rootIndex()) > 0 && list->columnWidth(0) > 300;
        }));
        const QModelIndex row = list->model()->index(0, 0, list->rootIndex());
        for (int column = 0; column < list->header()->count(); ++column) {
            const QString text = row.siblingAtColumn(column).data().toString();
            // A column narrower than its text's pixel width cuts the text; such texts go into the
            // failure message.
            if (list->columnWidth(column) < list->fontMetrics().horizontalAdvance(text)) {
                cut << text;
            }
        }
        dialog.reject();
    });
    port.chooseFileToOpen(request());
    EXPECT_TRUE(cut.isEmpty()) << cut.join(" | ").toStdString();
}

} // namespace
} // namespace vizadivu
