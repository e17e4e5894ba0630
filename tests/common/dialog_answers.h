// Test helper for the desktop front end: answers the program's Qt dialogs as they open (file dialogs with a file
// typed, message boxes with a chosen button), polling for the active modal dialog.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <deque>
#include <string>
#include <vector>

namespace qvtest {

// Answers the program's Qt dialogs as they open: a file dialog with the next file typed and Enter, a message box (its
// text kept) with a click on the button named next ("Nee", "Ja"), or its first button when none is named.
class Beantwoorder {
public:
    Beantwoorder() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { kijk(); });
        poll_.start(20);
    }
    std::deque<std::string> bestanden;
    std::deque<QMessageBox::StandardButton> knoppen;
    std::vector<std::string> meldingen;
    std::vector<std::string> knopteksten; // the captions of the buttons clicked

private:
    static bool Beantwoord(QWidget* w) {
        if (w->property("qv_beantwoord").toBool()) return true;
        w->setProperty("qv_beantwoord", true);
        return false;
    }
    void kijk() {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            if (Beantwoord(box)) return;
            meldingen.push_back(box->text().toStdString());
            QAbstractButton* knop = box->buttons().front();
            if (!knoppen.empty()) {
                knop = box->button(knoppen.front());
                knoppen.pop_front();
            }
            if (knop == nullptr) return;
            knopteksten.push_back(knop->text().remove('&').toStdString());
            QTest::mouseClick(knop, Qt::LeftButton);
        } else if (auto* dlg = qobject_cast<QFileDialog*>(w)) {
            auto* naam = dlg->findChild<QLineEdit*>("fileNameEdit");
            auto* lijst = dlg->findChild<QAbstractItemView*>("listView");
            if (naam == nullptr || lijst == nullptr) return;
            if (bestanden.empty()) {
                if (!Beantwoord(dlg)) dlg->reject();
                return;
            }
            const QFileInfo bestand(QString::fromStdString(bestanden.front()));
            if (dlg->directory() != bestand.absoluteDir()) {
                dlg->setDirectory(bestand.absoluteDir());
                return;
            }
            // Waits until the dialog lists the file, then types its name and Enter.
            const QModelIndex map = lijst->rootIndex();
            bool getoond = false;
            for (int r = 0; r < lijst->model()->rowCount(map); ++r)
                getoond = getoond || lijst->model()->index(r, 0, map).data().toString() == bestand.fileName();
            if (!getoond || Beantwoord(dlg)) return;
            bestanden.pop_front();
            naam->setFocus();
            for (int poging = 0; poging < 5 && naam->text() != bestand.fileName(); ++poging) {
                QTest::keyClick(naam, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(naam, bestand.fileName());
                QTest::qWait(50);
            }
            if (naam->completer() != nullptr) naam->completer()->popup()->hide();
            QTest::keyClick(naam, Qt::Key_Return);
        }
    }
    QTimer poll_;
};

} // namespace qvtest
