// Answers the program's Qt dialogs as a user does, for the tests that drive real windows: a file dialog with the next
// file typed and Enter (cancelled when no file is queued, or when its list does not show the file within 10 s), an
// input box with the next text typed and Enter, a message box (its text kept) with a click on the button queued next
// or on its first button.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <deque>
#include <string>
#include <vector>

namespace qvtest {

class Beantwoorder {
public:
    Beantwoorder() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { kijk(); });
        poll_.start(20);
    }
    std::deque<std::string> bestanden;               // the files the next file dialogs choose
    std::deque<std::string> teksten;                 // the texts the next input boxes take
    std::deque<QMessageBox::StandardButton> knoppen; // the buttons the next message boxes are answered with
    std::vector<std::string> meldingen;              // the message boxes' texts
    std::vector<std::string> knopteksten;            // the captions of the message boxes' buttons clicked
    int vragen = 0;                                  // input boxes answered
    std::vector<std::string> niet_getoond;           // files their dialog did not list

private:
    static bool Beantwoord(QWidget* w) {
        if (w->property("qv_beantwoord").toBool()) return true;
        w->setProperty("qv_beantwoord", true);
        return false;
    }
    // Whether the file dialog's list shows the file name.
    static bool Toont(const QAbstractItemView* lijst, const QString& naam) {
        const QModelIndex map = lijst->rootIndex();
        for (int r = 0; r < lijst->model()->rowCount(map); ++r)
            if (lijst->model()->index(r, 0, map).data().toString() == naam) return true;
        return false;
    }
    void kijk() {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible()) return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            BeantwoordMelding(box);
        } else if (auto* dlg = qobject_cast<QFileDialog*>(w)) {
            KiesBestand(dlg);
        } else if (auto* vraag = qobject_cast<QInputDialog*>(w)) {
            auto* veld = vraag->findChild<QLineEdit*>();
            if (veld == nullptr || Beantwoord(vraag)) return;
            ++vragen;
            if (teksten.empty()) {
                vraag->reject();
                return;
            }
            veld->selectAll();
            QTest::keyClicks(veld, QString::fromStdString(teksten.front()));
            teksten.pop_front();
            QTest::keyClick(veld, Qt::Key_Return);
        }
    }
    void BeantwoordMelding(QMessageBox* box) {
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
    }
    // The user goes to the file's folder, waits until the dialog lists it, types the file's name and Enter.
    void KiesBestand(QFileDialog* dlg) {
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
        if (Beantwoord(dlg)) return;
        if (!Toont(lijst, bestand.fileName())) {
            // Not listed within 10 s (500 looks 20 ms apart): the user cannot find it; the dialog is cancelled.
            if (++wacht_ < 500) {
                dlg->setProperty("qv_beantwoord", false);
                return;
            }
            niet_getoond.push_back(bestand.fileName().toStdString());
            bestanden.pop_front();
            dlg->reject();
            return;
        }
        wacht_ = 0;
        bestanden.pop_front();
        // The dialog may still put the proposed name in the field as it selects it in the list: typed again over
        // it until the field holds the name.
        naam->setFocus();
        for (int poging = 0; poging < 5 && naam->text() != bestand.fileName(); ++poging) {
            QTest::keyClick(naam, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(naam, bestand.fileName());
            QTest::qWait(50);
        }
        if (naam->completer() != nullptr) naam->completer()->popup()->hide();
        QTest::keyClick(naam, Qt::Key_Return);
    }

    QTimer poll_;
    int wacht_ = 0;
};

} // namespace qvtest
