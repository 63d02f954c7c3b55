/*
 * Holds the two colour sets of the client and makes one of them current for the whole application.
 * apply() records the kind in g_kind, turns that theme's colours into a QPalette and a style sheet
 * for the QApplication, and then posts kChanged. Code that draws with the colours itself gets them
 * from palette(), which looks at g_kind at each call, so it has to ask again after the
 * notification. Both themes fill the same style sheet template and differ only in colours.
 */
#include "platform/Theme.h"

#include "platform/Notifications.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace qmv
{
namespace
{

Theme::Kind g_kind = Theme::Kind::Dark;

// The values go by position, in the field order of Palette from ground to overlay. Reordering the
// fields there without reordering both sets here would swap colours with no compile error.
const Palette kDark{
    QColor(0x0e, 0x11, 0x16), QColor(0x16, 0x1a, 0x21), QColor(0x22, 0x28, 0x31), QColor(0x2c, 0x33, 0x3d),
    QColor(0xe6, 0xe8, 0xeb), QColor(0x8b, 0x93, 0xa1), QColor(0x2f, 0x81, 0xf7), QColor(0xff, 0xff, 0xff),
    QColor(0xf0, 0x44, 0x3a), QColor(0x1f, 0xb3, 0x5a), QColor(0, 0, 0, 150),
};

const Palette kWhite{
    QColor(0xf3, 0xf4, 0xf6), QColor(0xff, 0xff, 0xff), QColor(0xe9, 0xec, 0xf0),      QColor(0xd6, 0xda, 0xe0),
    QColor(0x1b, 0x1f, 0x24), QColor(0x66, 0x6f, 0x7c), QColor(0x2f, 0x81, 0xf7),      QColor(0xff, 0xff, 0xff),
    QColor(0xd9, 0x30, 0x2c), QColor(0x0e, 0x9f, 0x4f), QColor(0x10, 0x14, 0x1a, 110),
};

// name() gives only #rrggbb and drops the alpha, so a translucent colour is spelled out with an
// alpha from 0 to 255: QColor(0, 0, 0, 150) becomes rgba(0,0,0,150), while the opaque accent
// becomes #2f81f7.
QString css(const QColor& color)
{
    return color.alpha() == 255 ? color.name()
                                : QStringLiteral("rgba(%1,%2,%3,%4)")
                                      .arg(color.red())
                                      .arg(color.green())
                                      .arg(color.blue())
                                      .arg(color.alpha());
}

} // namespace

const char* const Theme::kChanged = "qmv.theme.changed";

Theme::Kind Theme::kind()
{
    return g_kind;
}

const Palette& Theme::palette()
{
    // The reference is to one constant set: it stays valid after apply(), but goes on showing the
    // theme it was taken from.
    return palette(g_kind);
}

const Palette& Theme::palette(Kind kind)
{
    return kind == Kind::Dark ? kDark : kWhite;
}

QString Theme::fontFamily()
{
    return QStringLiteral("Noto Sans CJK SC");
}

QFont Theme::font(int pixelSize, bool bold)
{
    QFont font(fontFamily());
    // QFont does not accept a pixel size of zero or less; such a size becomes 14, the size the
    // style sheet uses too.
    font.setPixelSize(pixelSize > 0 ? pixelSize : 14);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QString Theme::styleSheet(Kind kind)
{
    // Works from the kind given and not from g_kind, so the sheet of a theme that is not current
    // can be built as well.
    const Palette& p = palette(kind);
    QString sheet = QStringLiteral(R"(
QWidget { color: @text; font-family: "@family"; font-size: 14px; }
QLabel { background: transparent; }
QPushButton, QToolButton { background: @raised; border: 1px solid @divider; border-radius: @radiuspx;
    padding: 4px 12px; min-height: 22px; }
QPushButton:hover, QToolButton:hover { border-color: @accent; }
QPushButton:pressed, QToolButton:pressed, QToolButton:checked { background: @accent; color: @accentText; border-color: @accent; }
QPushButton:disabled, QToolButton:disabled { color: @secondary; }
QPushButton[default="true"] { background: @accent; color: @accentText; border-color: @accent; }
QLineEdit, QTextEdit, QPlainTextEdit, QTextBrowser, QSpinBox, QComboBox { background: @surface; border: 1px solid @divider;
    border-radius: @radiuspx; padding: 3px 6px; selection-background-color: @accent; selection-color: @accentText; }
QLineEdit:focus, QTextEdit:focus, QComboBox:focus { border-color: @accent; }
QLineEdit[placeholderText] { color: @text; }
QScrollArea, QAbstractScrollArea { background: transparent; border: none; }
QScrollBar:vertical { background: transparent; width: 6px; margin: 0; }
QScrollBar:horizontal { background: transparent; height: 6px; margin: 0; }
QScrollBar::handle { background: @divider; border-radius: 3px; min-height: 24px; min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line, QScrollBar::add-page, QScrollBar::sub-page { background: none; border: none; width: 0; height: 0; }
QToolTip { background: @raised; color: @text; border: 1px solid @divider; }
)");
    // @accentText has to be replaced before @accent, which it begins with; the other way round it
    // would end up as #2f81f7Text. @radiuspx needs no name of its own: replacing @radius leaves
    // 4px.
    sheet.replace(QLatin1String("@text"), css(p.text))
        .replace(QLatin1String("@secondary"), css(p.textSecondary))
        .replace(QLatin1String("@surface"), css(p.surface))
        .replace(QLatin1String("@raised"), css(p.raised))
        .replace(QLatin1String("@divider"), css(p.divider))
        .replace(QLatin1String("@accentText"), css(p.accentText))
        .replace(QLatin1String("@accent"), css(p.accent))
        .replace(QLatin1String("@radius"), QString::number(kRadius))
        .replace(QLatin1String("@family"), fontFamily());
    return sheet;
}

void Theme::apply(Kind kind)
{
    // Set first, so that kind() and palette() already answer with the new theme while widgets are
    // restyled and observers are told. It is kept even when there is no QApplication to style.
    g_kind = kind;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app)
    {
        // create() returns null for a style it does not know, and the present style then stays.
        // QApplication takes ownership of the one it is given.
        if (auto* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
        const Palette& p = palette(kind);
        QPalette qp;
        qp.setColor(QPalette::Window, p.ground);
        qp.setColor(QPalette::WindowText, p.text);
        qp.setColor(QPalette::Base, p.surface);
        qp.setColor(QPalette::AlternateBase, p.raised);
        qp.setColor(QPalette::Text, p.text);
        qp.setColor(QPalette::PlaceholderText, p.textSecondary);
        qp.setColor(QPalette::Button, p.raised);
        qp.setColor(QPalette::ButtonText, p.text);
        qp.setColor(QPalette::Highlight, p.accent);
        qp.setColor(QPalette::HighlightedText, p.accentText);
        qp.setColor(QPalette::ToolTipBase, p.raised);
        qp.setColor(QPalette::ToolTipText, p.text);
        qp.setColor(QPalette::Link, p.accent);
        qp.setColor(QPalette::Mid, p.divider);
        // The calls above set a role for all groups, disabled included, so these three have to
        // come after them to keep disabled text dimmed.
        qp.setColor(QPalette::Disabled, QPalette::Text, p.textSecondary);
        qp.setColor(QPalette::Disabled, QPalette::ButtonText, p.textSecondary);
        qp.setColor(QPalette::Disabled, QPalette::WindowText, p.textSecondary);
        QApplication::setPalette(qp);
        QApplication::setFont(font(14));
        app->setStyleSheet(styleSheet(kind));
    }
    // Comes last, when the application already has its new look, and is posted even if the kind
    // did not change. The value is the kind as a number: 0 for Dark, 1 for White.
    NotificationCenter::instance().post(QString::fromLatin1(kChanged), static_cast<int>(kind));
}

} // namespace qmv
