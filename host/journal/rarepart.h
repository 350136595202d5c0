#pragma once
// A part of a journaled state that most objects leave blank all their life (the children an entity
// notes, a display name of its own): it lies on the heap only while it holds something, so that a
// blank part costs one pointer in the object and in each image the journal takes of its state.
//
// To the journal the part is its content: compared, fingerprinted and altered as the content it
// holds, or as a blank content when it holds none. A state that keeps some of its fields in a part
// reads the same as one that keeps them in place.

#include <memory>

namespace host {

template <class Content>
class RarePart {
  public:
    using content_type = Content;

    RarePart() = default;
    RarePart(const RarePart& other) : held_(copyOf(other)) {}
    RarePart(RarePart&& other) noexcept = default;
    RarePart& operator=(const RarePart& other) {
        if (this != &other) {
            held_ = copyOf(other);
        }
        return *this;
    }
    RarePart& operator=(RarePart&& other) noexcept = default;
    ~RarePart() = default;

    // The content, or a blank one while none is held.
    const Content& get() const { return held_ ? *held_ : blank(); }
    bool held() const { return held_ != nullptr; }
    // The content for writing, made blank on first use.
    Content& edit() {
        if (!held_) {
            held_ = std::make_unique<Content>();
        }
        return *held_;
    }
    // Lets the content go; the owner calls it once the content is blank again.
    void clear() { held_.reset(); }

  private:
    static const Content& blank() {
        static const Content None{};
        return None;
    }
    static std::unique_ptr<Content> copyOf(const RarePart& other) {
        return other.held_ ? std::make_unique<Content>(*other.held_) : nullptr;
    }

    std::unique_ptr<Content> held_;
};

}  // namespace host
