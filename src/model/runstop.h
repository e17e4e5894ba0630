// The stop request of a calculation run as its long steps see it: the thread that works for a run installs how to
// ask (the calculation thread: its termination request; the main window's checks before the thread starts: a look
// at the Stop button between the window's pending messages), and the checks and drivers ask between their items.
#pragma once

#include <functional>

namespace qv {

// Installs vraag as the calling thread's stop request for its lifetime and puts back the one it replaces; an empty
// vraag shields a step from the request of the run around it. vraag is called often (between compartments, rows,
// checks): it must be cheap or throttle itself, and once it has answered true it keeps answering true.
class RunStopScope {
public:
    explicit RunStopScope(std::function<bool()> vraag);
    ~RunStopScope();
    RunStopScope(const RunStopScope&) = delete;
    RunStopScope& operator=(const RunStopScope&) = delete;

private:
    std::function<bool()> vraag_;
    const std::function<bool()>* vorige_;
};

// True when the run the calling thread works for was asked to stop; false when the thread installed no request
// (a check outside a run).
bool RunStopRequested();

} // namespace qv
