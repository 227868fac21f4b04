#ifndef STORIOLA_FOUNDATION_EDITINGKEYS_H
#define STORIOLA_FOUNDATION_EDITINGKEYS_H

class QKeyEvent;
class QObject;

// The keys a text editor types, deletes, selects, undoes and moves its cursor with. While an
// editor has the keyboard they are its own: no shortcut of a window takes them (Delete Page's
// Ctrl+Backspace deletes the word before the cursor, not the page), even where the editor
// makes nothing of them (the read-only console). The toolkit asks the editor before it tries
// a shortcut (QEvent::ShortcutOverride); the application object answers for it with
// keepsKey() where the editor itself lets the key go. A web view answers for its own text
// boxes, and outside them lets the window's shortcuts work.
class EditingKeys
{
public:
    // Whether the object is a text editor of the toolkit: a line edit, a text edit (read-only
    // too), a spin box or an editable combo box.
    static bool isTextEditor(const QObject* object);
    // Whether a text editor types, edits, selects or moves with the key.
    static bool isEditingKey(const QKeyEvent* key);
    // Both: the key stays with the object.
    static bool keepsKey(const QObject* object, const QKeyEvent* key);
};

#endif
