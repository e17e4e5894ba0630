// Counts what wakes the Qt program while its event loop runs for a while: the front end's queue rounds plus every
// timer event any object receives (the loop's own end timer aside).
#pragma once

#include "platform/qt/frontend.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace qvtest {

// Runs the event loop for ms milliseconds and returns the wake-ups in that time.
inline int WakeUpsOver(const qv::qtfe::FrontEnd& fe, int ms) {
    struct TimerCounter : QObject {
        const QObject* ignore = nullptr;
        int timers = 0;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Timer && o != ignore) ++timers;
            return false;
        }
    } counter;
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    counter.ignore = &end;
    qApp->installEventFilter(&counter);
    const int before = fe.wakeUps();
    end.start(ms);
    loop.exec();
    qApp->removeEventFilter(&counter);
    return fe.wakeUps() - before + counter.timers;
}

} // namespace qvtest
