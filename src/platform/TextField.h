#pragma once

#include <QLineEdit>

#include <functional>

namespace qmv
{

// The span of text an edit replaces, in UTF-16 units of the field's text.
struct EditRange
{
    int location = 0;
    int length = 0;

    bool operator==(const EditRange&) const = default;
};

// A one-line text field that asks before every edit: typing, deleting,
// pasting, cutting, an input method's commit and the on-screen keypad all
// come to the filter as the range they replace and the replacement. The
// filter answers true to let the field apply the edit, false when it refused
// it or applied it itself (with setText). Keys typed on the keyboard reach
// the filter just as a keypad's would.
class TextField : public QLineEdit
{
    Q_OBJECT
public:
    using EditFilter = std::function<bool(EditRange range, const QString& replacement)>;

    explicit TextField(QWidget* parent = nullptr);

    void setEditFilter(EditFilter filter) { m_filter = std::move(filter); }

    // The keypad's entry points: the same road as a typed key.
    void insertText(const QString& text);
    void deleteBackward();

    // Applies an edit through the filter; whether it was applied.
    bool edit(EditRange range, const QString& replacement);

signals:
    // Return or Enter was pressed.
    void returnPressedFiltered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    EditRange selectionOrCursor() const;

    EditFilter m_filter;
};

} // namespace qmv
