#pragma once

#include <functional>
#include <utility>

namespace platform {

// An operation that tests can stand in for: a message box that must not block, a browser that
// must not open, an end that must not take the test process down.
template <class Signature> class Seam {
public:
    explicit Seam(std::function<Signature> real) : current_(std::move(real)) {}

    template <class... Args> decltype(auto) operator()(Args&&... args) const {
        return current_(std::forward<Args>(args)...);
    }

    // Puts the stand-in in place until the returned guard goes out of scope.
    class [[nodiscard]] Replacement {
    public:
        Replacement(Seam& seam, std::function<Signature> stand_in)
            : seam_(seam), previous_(std::exchange(seam.current_, std::move(stand_in))) {}
        ~Replacement() { seam_.current_ = std::move(previous_); }
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;

    private:
        Seam& seam_;
        std::function<Signature> previous_;
    };

    Replacement replace(std::function<Signature> stand_in) {
        return Replacement(*this, std::move(stand_in));
    }

private:
    std::function<Signature> current_;
};

} // namespace platform
