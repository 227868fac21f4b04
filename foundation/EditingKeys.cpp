/*
 * Decides which key presses belong to a focused text editor rather than to a window shortcut.
 * keepsKey() joins two tests: isTextEditor() judges the object by its toolkit class, and
 * isEditingKey() judges the event. The event is checked first against the platform's standard
 * editing commands, then by its key and modifiers. No state is shared; each call reads only its
 * arguments and the fixed command table.
 */
#include "foundation/EditingKeys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <iterator>

namespace {

// The platform's own keys for the editing commands, whatever they are where it runs.
const QKeySequence::StandardKey EDITING_COMMANDS[] = {
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Cut,
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::SelectAll,
    QKeySequence::Delete,
    QKeySequence::Backspace,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::InsertParagraphSeparator,
    QKeySequence::InsertLineSeparator,
    QKeySequence::MoveToNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToNextLine,
    QKeySequence::MoveToPreviousLine,
    QKeySequence::MoveToNextPage,
    QKeySequence::MoveToPreviousPage,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfBlock,
    QKeySequence::MoveToEndOfBlock,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectNextLine,
    QKeySequence::SelectPreviousLine,
    QKeySequence::SelectNextPage,
    QKeySequence::SelectPreviousPage,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectEndOfDocument,
};

// The keys that edit or move without a command of their own: with Shift (which selects) or
// from the keypad, and with Control for the words (Ctrl+Backspace, Ctrl+Delete) where the
// platform names no command for them.
bool editsOrMoves(int key)
{
    // Only bare keys are listed, because isEditingKey() calls this after taking Shift and Keypad
    // out of the modifiers, so Shift+Home or a keypad arrow arrives here as Home or an arrow.
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace

bool EditingKeys::isTextEditor(const QObject* object)
{
    // A combo box counts only when editable, so a fixed one answers false here rather than being
    // judged by the casts below.
    if (const auto* combo = qobject_cast<const QComboBox*>(object))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QTextEdit*>(object)
        || qobject_cast<const QPlainTextEdit*>(object)
        || qobject_cast<const QAbstractSpinBox*>(object);
}

bool EditingKeys::isEditingKey(const QKeyEvent* key)
{
    // The platform's commands come first, since their sequences can carry modifiers, such as
    // Control, that the checks below would refuse.
    if (std::any_of(std::begin(EDITING_COMMANDS), std::end(EDITING_COMMANDS),
            [key](QKeySequence::StandardKey command) { return key->matches(command); }))
        return true;
    // Shift selects and Keypad only marks where the key came from, so neither changes the answer:
    // Shift+Right is judged as Right.
    const Qt::KeyboardModifiers modifiers
        = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    // From Key_Space up to just below Key_Escape lie the keys that type a character, since the
    // toolkit numbers its other keys from Key_Escape up. For example, Shift+A passes here, while
    // Alt+A goes on below and is refused.
    if (modifiers == Qt::NoModifier)
        return (key->key() >= Qt::Key_Space && key->key() < Qt::Key_Escape)
            || editsOrMoves(key->key());
    // Any other modifier leaves the key to shortcuts, except Control with Backspace or Delete for
    // deleting a word, so Ctrl+S gives false.
    return modifiers == Qt::ControlModifier
        && (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete);
}

bool EditingKeys::keepsKey(const QObject* object, const QKeyEvent* key)
{
    return isTextEditor(object) && isEditingKey(key);
}
