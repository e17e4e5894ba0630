// The calling thread's stop request of a calculation run.
#include "model/runstop.h"

#include <utility>

namespace qv {

namespace {

thread_local const std::function<bool()>* stopvraagRunstop = nullptr;

} // namespace

RunStopScope::RunStopScope(std::function<bool()> vraag) : vraag_(std::move(vraag)), vorige_(stopvraagRunstop) {
    stopvraagRunstop = &vraag_;
}

RunStopScope::~RunStopScope() {
    stopvraagRunstop = vorige_;
}

bool RunStopRequested() {
    const std::function<bool()>* vraag = stopvraagRunstop;
    return vraag != nullptr && *vraag && (*vraag)();
}

} // namespace qv
