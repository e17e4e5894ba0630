// Timer: registration with the application and ticking against the application clock.
#include "platform/ui/timer.h"

#include "platform/ui/application.h"

namespace qv::ui {

Timer::Timer(Form* owner, std::string name) : Control(owner, std::move(name)) {
    Application::RegisterTimer(this);
    restart();
}

Timer::~Timer() {
    Application::UnregisterTimer(this);
    Application::TimersChanged();
}

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    restart();
    notify(Prop::Interval);
}

void Timer::setEnabled(bool e) {
    if (e == enabled()) return;
    Control::setEnabled(e);
    restart();
}

void Timer::restart() {
    nextDue_ = Clock::tickCount() + interval_;
    Application::TimersChanged();
}

bool Timer::fireIfDue(std::int64_t now) {
    if (!running() || now < nextDue_) return false;
    // The next tick counts from now: missed ticks are not made up.
    nextDue_ = now + interval_;
    if (onTimer) onTimer();
    return true;
}

} // namespace qv::ui
