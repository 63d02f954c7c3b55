/*
 * Turns typed characters, pastes, cuts, plain Backspace and Delete, and input method commits into
 * a range and a replacement, and sends them through edit. There the filter may refuse the change
 * or make it itself; otherwise the field applies it. The keypad's entry points join the same path,
 * while keys that are not handled here go on to QLineEdit.
 */
#include "platform/TextField.h"

#include "platform/Secret.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace qmv
{

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
{
    // QLineEdit would insert dropped text itself, without asking the filter.
    setAcceptDrops(false);
    connect(this, &QLineEdit::returnPressed, this, &TextField::returnPressedFiltered);
}

EditRange TextField::selectionOrCursor() const
{
    if (hasSelectedText())
        return {selectionStart(), static_cast<int>(selectedText().size())};
    return {cursorPosition(), 0};
}

bool TextField::edit(EditRange range, const QString& replacement)
{
    const int size = static_cast<int>(text().size());
    // The length is compared with what remains after location, because adding the two could
    // overflow for a huge length.
    if (range.location < 0 || range.length < 0 || range.location > size || range.length > size - range.location)
        return false;
    if (m_filter && !m_filter(range, replacement))
        return false;
    // The filter may have changed the text; an edit outside it is dropped.
    if (range.location + range.length > text().size())
        return false;
    // insert and del both act on the selection, so selecting the range makes them replace exactly
    // that; an empty range just places the cursor.
    setSelection(range.location, range.length);
    if (replacement.isEmpty())
    {
        // Without a selection del would remove the character after the cursor, so an empty edit
        // must not reach it.
        if (range.length > 0)
            del();
    }
    else
    {
        insert(replacement);
    }
    emit textEdited(text());
    return true;
}

void TextField::insertText(const QString& text)
{
    edit(selectionOrCursor(), text);
}

void TextField::deleteBackward()
{
    EditRange range = selectionOrCursor();
    if (range.length == 0)
    {
        if (range.location == 0)
            return;
        // With a letter followed by one such character, the text is 3 units long. From the end the
        // range starts as {2, 1}, finds the low half there and becomes {1, 2}.
        range = {range.location - 1, 1};
        // A character outside the basic plane is two units: remove both.
        if (range.location > 0 && text().at(range.location).isLowSurrogate() &&
            text().at(range.location - 1).isHighSurrogate())
            range = {range.location - 1, 2};
    }
    edit(range, {});
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly())
    {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste))
    {
        QString pasted = QGuiApplication::clipboard()->text();
        // The field holds one line, so breaks are dropped and the lines joined before the filter
        // sees the text.
        pasted.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        insertText(pasted);
        // A password pasted leaves no copy of the field's own (the clipboard
        // keeps its own, beyond the field's reach).
        if (echoMode() != QLineEdit::Normal)
            Wipe(pasted);
        return;
    }
    if (event->matches(QKeySequence::Cut))
    {
        // In the other echo modes a cut still removes the selection but puts nothing on the
        // clipboard.
        if (hasSelectedText() && echoMode() == QLineEdit::Normal)
            QGuiApplication::clipboard()->setText(selectedText());
        if (hasSelectedText())
            edit(selectionOrCursor(), {});
        return;
    }
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier)
    {
        deleteBackward();
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier)
    {
        EditRange range = selectionOrCursor();
        if (range.length == 0)
        {
            if (range.location >= text().size())
                return;
            // Takes both halves of a surrogate pair after the cursor; the bounds check covers a
            // lone high half at the end of the text.
            range.length = text().at(range.location).isHighSurrogate() && range.location + 1 < text().size() ? 2 : 1;
        }
        edit(range, {});
        return;
    }
    const QString typed = event->text();
    // Return and other control characters fail isPrint, and Ctrl or Meta combinations are
    // shortcuts rather than text.
    const bool printable =
        !typed.isEmpty() && typed.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (printable)
    {
        insertText(typed);
        return;
    }
    // Movement, selection, copy, undo and Return keep the field's own handling.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return; // an undo would bypass the filter
    QLineEdit::keyPressEvent(event);
}

void TextField::inputMethodEvent(QInputMethodEvent* event)
{
    // Text still being composed is not yet part of text(), so without a commit there is no edit to
    // ask about.
    if (event->commitString().isEmpty() || isReadOnly())
    {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    EditRange range = selectionOrCursor();
    if (event->replacementLength() > 0 || event->replacementStart() != 0)
    {
        // The replacement start is relative to the cursor: at cursor 5, a start of -2 and a length
        // of 2 give {3, 2}. Clamping keeps the range inside the text, as edit requires.
        const int start = std::clamp(range.location + event->replacementStart(), 0, static_cast<int>(text().size()));
        range = {start, std::clamp(event->replacementLength(), 0, static_cast<int>(text().size()) - start)};
    }
    const QString commit = event->commitString();
    // The pre-edit goes on; the committed text takes the filter's road.
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preedit);
    edit(range, commit);
}

} // namespace qmv
