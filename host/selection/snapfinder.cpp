#include "host/api/selection/snapfinder.h"

#include <memory>

#include "host/session/livehost.h"

namespace host {

namespace {

std::unique_ptr<SnapFinder>& liveFinder() {
    static std::unique_ptr<SnapFinder> finder = std::make_unique<SnapFinder>();
    return finder;
}

// Each host starts with a fresh one.
[[maybe_unused]] const bool kRegistered = LiveHost::addArea(&SnapFinder::startFresh);

}  // namespace

SnapFinder& SnapFinder::instance() {
    return *liveFinder();
}

void SnapFinder::startFresh() {
    liveFinder() = std::make_unique<SnapFinder>();
}

void SnapFinder::startSnapping(std::int32_t mode, std::int32_t flags) {
    snapping_ = true;
    mode_ = mode;
    flags_ = flags;
}

Zyn::ZynResult_22_3 SnapFinder::initialize() {
    initialized_ = true;
    return {};
}

void SnapFinder::release() {
    snapping_ = false;
    initialized_ = false;
    handler_ = nullptr;
    types_.clear();
}

bool SnapFinder::snapBox(float x, float y) {
    boxX_ = x;
    boxY_ = y;
    return snapping_;
}

bool SnapFinder::report(const Zyn::ZynEvent& event) {
    if (!snapping_ || !handler_) {
        return false;
    }
    // A copy: the handler may withdraw itself.
    const SnapHandler handler = handler_;
    handler(event);
    return true;
}

std::string SnapFinder::describe() const {
    std::string out = snapping_
                          ? "snapping mode " + std::to_string(mode_) + " flags " + std::to_string(flags_)
                          : std::string("snapping off");
    out += " | " + std::to_string(types_.size()) + " types";
    out += hasHandler() ? " | handler" : " | no handler";
    return out;
}

}  // namespace host
