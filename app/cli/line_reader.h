#pragma once

#include "app/cli/utf8.h"

#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

// What the bytes of a line tell before its names are looked at, gathered piece by piece.
class LineShape {
public:
    void add(std::string_view piece);

    // Exactly one tab, and valid UTF-8.
    bool well_formed() const { return tabs_ == 1 && utf8_.valid(); }

private:
    std::size_t tabs_ = 0;
    Utf8Check utf8_;
};

struct Line {
    std::string_view text{};    // without its line end; empty when the line was too long to hold
    bool held = true;           // false for a line longer than the reader holds
    LineShape overlong_shape{}; // of the whole line when it was not held

    // Of the whole line, held or not. Looked at only when asked, as most lines need no second
    // pass over their bytes.
    LineShape shape() const {
        if (!held) {
            return overlong_shape;
        }
        LineShape shape;
        shape.add(text);
        return shape;
    }
};

// Reads a file descriptor in large blocks and hands out its lines, in order. A line ends with a
// line feed, and a carriage return just before it is not part of the line; a last line without
// a line feed counts. A byte-order mark at the very start of the input only says that it is
// UTF-8: it belongs to no line, so an input of a mark alone has none. A line longer than the buffer
// is not held, only its shape is gathered, so memory stays the same whatever the input.
class LineReader {
public:
    explicit LineReader(int fd, std::size_t capacity = std::size_t{1} << 20);

    // Calls on_line(const Line&) for every line and returns 0, or the error number of a failed
    // read. before_read() is called before every read, which may wait for more input. Either
    // returns false to stop early.
    template <class OnLine, class BeforeRead>
    int for_each_line(OnLine&& on_line, BeforeRead&& before_read);

private:
    // Moves the unfinished line to the front and reads once after it; false at the end of the
    // input or on an error.
    bool fill();
    const char* find_line_feed() const {
        return static_cast<const char*>(std::memchr(buffer_.data() + begin_, '\n', end_ - begin_));
    }
    std::string_view unfinished() const { return {buffer_.data() + begin_, end_ - begin_}; }
    // Steps over a byte-order mark at the start; false while the bytes read so far could still
    // become one and more may come.
    bool settle_byte_order_mark(bool more);
    static Line held_line(std::string_view text) {
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        return Line{.text = text};
    }

    int fd_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // the start of the unfinished line
    std::size_t end_ = 0;   // the end of the bytes read
    int error_ = 0;
    bool start_settled_ = false; // whether a byte-order mark at the start was looked for
};

template <class OnLine, class BeforeRead>
int LineReader::for_each_line(OnLine&& on_line, BeforeRead&& before_read) {
    Line overlong{.held = false};
    bool in_overlong = false;
    for (;;) {
        if (begin_ == 0 && end_ == buffer_.size()) {
            // An unfinished line fills the whole buffer: from here on only its shape is kept.
            overlong.overlong_shape.add(unfinished());
            in_overlong = true;
            begin_ = end_ = 0;
        }
        if (!before_read()) {
            return 0;
        }
        const bool more = fill();
        if (error_ != 0) {
            return error_;
        }
        if (!start_settled_ && !settle_byte_order_mark(more)) {
            continue;
        }
        while (const char* feed = find_line_feed()) {
            const std::string_view text(buffer_.data() + begin_,
                                        static_cast<std::size_t>(feed - buffer_.data()) - begin_);
            begin_ += text.size() + 1;
            bool go_on = true;
            if (in_overlong) {
                overlong.overlong_shape.add(text);
                go_on = on_line(std::as_const(overlong));
                overlong = Line{.held = false};
                in_overlong = false;
            } else {
                go_on = on_line(held_line(text));
            }
            if (!go_on) {
                return 0;
            }
        }
        if (!more) {
            if (in_overlong) {
                overlong.overlong_shape.add(unfinished());
                on_line(std::as_const(overlong));
            } else if (begin_ != end_) {
                on_line(held_line(unfinished()));
            }
            return 0;
        }
    }
}

} // namespace cli
