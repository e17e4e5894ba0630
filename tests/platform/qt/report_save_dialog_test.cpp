// The report's save dialog as the desktop shows it: it lists the PDF files of the model's folder only and accepts
// the name it proposes as a PDF file beside the model.
#include "common/tempdir.h"
#include "forms/form1.h"
#include "platform/qt/dialogs.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>

using namespace qv;

namespace {

TEST(ReportSaveDialog, ListsOnlyPdfFilesAndAcceptsItsProposedName) {
    qvtest::TempDir dir("qv_report_dialog");
    for (const char* f : {"demoV7.npr", "eerder.pdf", "OUD.PDF", "notities.txt"})
        std::ofstream(dir.path() / f) << "x";
    ui::SaveDialog d;
    TForm1::RapportDialoog(d, (dir.path() / "demoV7.npr").string());
    qtfe::QtDialogBackend backend;
    ui::SetDialogBackend(&backend);

    // While the dialog is open: the files its list shows, then the proposed name typed again and Enter, as a user
    // does.
    QStringList listed;
    QString filter;
    bool answered = false;
    QElapsedTimer sinceEnter;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* list = dlg ? dlg->findChild<QListView*>("listView") : nullptr;
        auto* name = dlg ? dlg->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        if (!list || !name) return;
        if (answered) {
            // Still open a second after Enter: the dialog refused the name.
            if (sinceEnter.elapsed() > 1000) dlg->reject();
            return;
        }
        const QModelIndex root = list->rootIndex();
        const int rows = list->model()->rowCount(root);
        if (rows == 0) return; // the folder is still being read
        filter = dlg->selectedNameFilter();
        for (int r = 0; r < rows; ++r)
            if (!list->isRowHidden(r)) listed << list->model()->index(r, 0, root).data().toString();
        answered = true;
        sinceEnter.start();
        name->clear();
        QTest::keyClicks(name, "demoV7");
        QTest::keyClick(name, Qt::Key_Return);
    });
    poll.start(20);
    const bool ok = d.execute();
    poll.stop();
    ui::SetDialogBackend(nullptr);
    ASSERT_TRUE(answered) << "the dialog showed no files";
    EXPECT_EQ(filter.toStdString(), "PDF file (*.PDF)");
    listed.sort();
    EXPECT_EQ(listed.join(", ").toStdString(), "OUD.PDF, eerder.pdf");
    ASSERT_TRUE(ok);
    EXPECT_EQ(d.fileName, (dir.path() / "demoV7.pdf").string());
}

} // namespace
