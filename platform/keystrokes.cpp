/*
 * Parses key notation into keystrokes and posts a press and a release for each to the focused
 * widget. Modifier signs build up a held set that applies only to the next key; a brace group
 * becomes a named key repeated count times, and any other character becomes its own key. Parsing
 * ends before anything is posted, so bad notation raises without sending part of it.
 */
#include "platform/keystrokes.h"

#include "platform/runtime_error.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Keystroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

[[noreturn]] void reject_notation() {
    throw RuntimeError(ErrorNumber::InvalidProcedureCall);
}

Qt::Key named_key(const QString& name) {
    static const std::pair<const char*, Qt::Key> kNames[] = {
        {"LEFT", Qt::Key_Left},  {"RIGHT", Qt::Key_Right},         {"UP", Qt::Key_Up},
        {"DOWN", Qt::Key_Down},  {"HOME", Qt::Key_Home},           {"END", Qt::Key_End},
        {"TAB", Qt::Key_Tab},    {"ENTER", Qt::Key_Return},        {"ESC", Qt::Key_Escape},
        {"DEL", Qt::Key_Delete}, {"BACKSPACE", Qt::Key_Backspace},
    };
    // Comparison ignores case, so "{left}" and "{Left}" both give Qt::Key_Left.
    for (const auto& [known, key] : kNames) {
        if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) {
            return key;
        }
    }
    reject_notation();
}

// Reads "{NAME}" or "{NAME count}" starting at `at` (the opening brace); moves `at` past it.
std::pair<Qt::Key, int> read_braced_key(const QString& notation, qsizetype& at) {
    // Looks for the closing brace from the character after the opening one; for "{LEFT 2}" at 0,
    // close is 7, the inside is "LEFT 2" and at becomes 8.
    const qsizetype close = notation.indexOf(u'}', at + 1);
    if (close < 0) {
        reject_notation();
    }
    const QStringList words = notation.mid(at + 1, close - at - 1).split(u' ', Qt::SkipEmptyParts);
    at = close + 1;
    if (words.isEmpty() || words.size() > 2) {
        reject_notation();
    }
    bool is_number = true;
    // A count of zero is accepted and adds no keystrokes; a missing count means one.
    const int count = words.size() == 2 ? words[1].toInt(&is_number) : 1;
    if (!is_number || count < 0) {
        reject_notation();
    }
    return {named_key(words[0]), count};
}

Qt::KeyboardModifier modifier_for(QChar sign) {
    switch (sign.unicode()) {
    case u'+':
        return Qt::ShiftModifier;
    case u'^':
        return Qt::ControlModifier;
    case u'%':
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

std::vector<Keystroke> parse(const QString& notation) {
    std::vector<Keystroke> keystrokes;
    Qt::KeyboardModifiers held;
    qsizetype at = 0;
    while (at < notation.size()) {
        const QChar sign = notation[at];
        // Several signs may stack, as "^+" for Ctrl+Shift.
        if (const Qt::KeyboardModifier modifier = modifier_for(sign); modifier != Qt::NoModifier) {
            held |= modifier;
            ++at;
            continue;
        }
        if (sign == u'{') {
            const auto [key, count] = read_braced_key(notation, at);
            keystrokes.insert(keystrokes.end(), static_cast<std::size_t>(count),
                              Keystroke{key, held, {}});
        } else {
            // The upper-cased character's code serves as the key, so "a" and "A" both give
            // Qt::Key_A, while the text keeps the case as written.
            const auto key = static_cast<Qt::Key>(sign.toUpper().unicode());
            keystrokes.push_back(Keystroke{key, held, QString(sign)});
            ++at;
        }
        // Modifiers apply only to the key just read, then reset.
        held = Qt::NoModifier;
    }
    return keystrokes;
}

} // namespace

void send_keys(const QString& notation) {
    const std::vector<Keystroke> keystrokes = parse(notation);
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        return;
    }
    for (const Keystroke& stroke : keystrokes) {
        QCoreApplication::postEvent(
            target, new QKeyEvent(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text));
        QCoreApplication::postEvent(
            target, new QKeyEvent(QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text));
    }
}

} // namespace platform
