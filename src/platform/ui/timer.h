// Timer: interval in milliseconds and enabled flag; onTimer runs on the UI thread when the application queue is
// served (Application::ProcessMessages) and the application clock has passed the next tick.
#pragma once

#include "platform/ui/control.h"

#include <cstdint>

namespace qv::ui {

class Timer : public Control {
public:
    explicit Timer(Form* owner = nullptr, std::string name = {});
    ~Timer() override;
    const char* kind() const override { return "Timer"; }
    bool isVisual() const override { return false; }

    int interval() const { return interval_; }
    void setInterval(int ms);
    // Enabled is the running state; enabling (re)starts the interval from now.
    void setEnabled(bool e) override;

    // Whether it ticks: enabled with a positive interval (a tick without a handler does nothing).
    bool running() const { return enabled() && interval_ > 0; }
    // Tick time in application-clock milliseconds (Clock::tickCount()); used by the application.
    std::int64_t nextDue() const { return nextDue_; }
    // Runs onTimer when due; returns whether it ran. Called by the application on the UI thread.
    bool fireIfDue(std::int64_t now);

    std::function<void()> onTimer;

private:
    void restart();
    int interval_ = 1000;
    std::int64_t nextDue_ = 0;
};

} // namespace qv::ui
