// The keypads: the keys' titles, what each key does to the text, the
// multi-tap letters of the older pad with their search delay, the keyboard,
// and the switch between the digit and letter pop-overs.
#include "platform/Clock.h"
#include "platform/Navigation.h"
#include "platform/TableView.h"
#include "platform/Theme.h"
#include "screens/search/QMVStockQueryField.h"
#include "screens/search/QMVStockQueryKey.h"
#include "screens/search/QMVStockQueryViewController.h"
#include "ui/QMVUIBaseIPadViewController.h"
#include "ui/QMVUIGlobals.h"

#include <QKeyEvent>
#include <QLabel>

#include <cmath>

namespace
{

// Tags of the keys with an action of their own.
namespace OldKey
{
constexpr int Space = 12;
constexpr int Star = 14;
constexpr int Delete = 15;
constexpr int Case = 16;
constexpr int Ok = 17;
constexpr int Switch = 18;
} // namespace OldKey

namespace DigitKey
{
constexpr int Shanghai = 0;
constexpr int Shenzhen = 4;
constexpr int Delete = 15;
constexpr int Hide = 17;
constexpr int Letters = 18;
constexpr int Ok = 19;
} // namespace DigitKey

namespace LetterKey
{
constexpr int Delete = 24;
constexpr int Hide = 27;
constexpr int Digits = 28;
constexpr int Ok = 29;
} // namespace LetterKey

const QColor kTitleGrey(69, 69, 69); // red, green and blue 0.27
const QColor kTitlePressed(0xAA, 0xAA, 0xAA);

double NowSeconds()
{
    return double(qmv::Clock::nowMs()) / 1000.0;
}

} // namespace

std::optional<QStringList> QMVStockQueryViewController::GetKeyNameArray(int keypad) const
{
    if (keypad == 0)
        return NumArray;
    if (keypad == 1)
        return BigOrSmallWord && !IsNewStyle() ? B_wordArray : WordArray;
    return std::nullopt;
}

void QMVStockQueryViewController::LoadNameOfKey(const QStringList& titles)
{
    const bool newStyle = IsNewStyle();
    const int count = newStyle ? 20 : 19;
    if (titles.size() != count || int(buttonArray.size()) != count)
        return;
    for (int i = 0; i < count; ++i)
    {
        QMVStockQueryKey* key = buttonArray[std::size_t(i)];
        if (!key)
            continue;
        key->setText(titles[i]);
        key->setTag(i);
        key->setTitleFont(qmv::Theme::font(24, true));
        const bool imageKey = !newStyle && (i == OldKey::Ok || i == OldKey::Switch);
        if (i == OldKey::Ok || imageKey)
            key->setTitleColor(Qt::white, kTitlePressed);
        else
            key->setTitleColor(kTitleGrey, kTitlePressed);
        key->setBackgroundImage(imageKey ? QStringLiteral("QMVNormalButton.png") : QString());
        // On the newer pad key 17 hides the pad and has no title of its own.
        if (newStyle && i == DigitKey::Hide)
            key->setTitleColor(kTitleGrey, kTitlePressed);
    }
}

void QMVStockQueryViewController::LoadWordNameOfKey(const QStringList& titles)
{
    if (!IsNewStyle() || titles.size() != 30 || wordButtonArray.size() != 30)
        return;
    for (int i = 0; i < 30; ++i)
    {
        QMVStockQueryKey* key = wordButtonArray[std::size_t(i)];
        if (!key)
            continue;
        key->setText(titles[i]);
        key->setTag(i);
        key->setTitleFont(qmv::Theme::font(24, true));
        key->setTitleColor(kTitleGrey, kTitlePressed);
    }
}

void QMVStockQueryViewController::setSelectKeyBoardType(int type)
{
    selectKeyBoardType = type;
}

void QMVStockQueryViewController::doSelect(int tag)
{
    if (selectKeyBoardType == 0)
    {
        switchWord = -1;
        DigitKey(tag);
        return;
    }
    if (selectKeyBoardType != 1)
        return;
    // Taps on the same letter key in a row are counted.
    if (switchWord == -1)
        preTag = -1;
    nowTag = tag;
    if (preTag != nowTag)
    {
        preTag = nowTag;
        switchWord = 1;
    }
    else
        ++switchWord;
    if (IsNewStyle())
        NewLetterKey(tag);
    else
        OldLetterKey(tag);
}

void QMVStockQueryViewController::DigitKey(int tag)
{
    if (tag < 0 || tag >= NumArray.size())
        return;
    if (IsNewStyle())
    {
        switch (tag)
        {
        case DigitKey::Shanghai:
            m_bShangShenzheng = true;
            shangzhengIndex();
            return;
        case DigitKey::Shenzhen:
            m_bShangShenzheng = true;
            shenzhengIndex();
            return;
        case DigitKey::Delete:
            DeleteLast();
            return;
        case DigitKey::Hide:
            HideKey();
            return;
        case DigitKey::Letters:
            SwitchPad(1);
            return;
        case DigitKey::Ok:
            doNetQueryWithString(Text());
            return;
        default:
            break;
        }
    }
    else
    {
        switch (tag)
        {
        case OldKey::Delete:
            DeleteLast();
            return;
        case OldKey::Ok:
            doNetQueryWithString(Text());
            return;
        case OldKey::Switch:
            selectKeyBoardType = 1;
            switchWord = -1;
            if (const auto titles = GetKeyNameArray(1))
                LoadNameOfKey(*titles);
            return;
        default:
            break;
        }
    }
    strbuf = NumArray[tag];
    doCatTheString(strbuf);
}

void QMVStockQueryViewController::NewLetterKey(int tag)
{
    if (tag < 0 || tag >= WordArray.size())
        return;
    switch (tag)
    {
    case LetterKey::Delete:
        DeleteLast();
        return;
    case LetterKey::Hide:
        HideKey();
        return;
    case LetterKey::Digits:
        selectKeyBoardType = 0;
        switchWord = -1;
        SwitchPad(0);
        return;
    case LetterKey::Ok:
        StopDelay();
        doNetQueryWithString(Text());
        return;
    default:
        strbuf = WordArray[tag];
        doCatTheString(strbuf);
    }
}

void QMVStockQueryViewController::OldLetterKey(int tag)
{
    const auto titles = GetKeyNameArray(1);
    if (!titles || tag < 0 || tag >= titles->size())
        return;
    switch (tag)
    {
    case OldKey::Delete:
        DeleteLast();
        return;
    case OldKey::Case:
        BigOrSmallWord = !BigOrSmallWord;
        if (const auto cased = GetKeyNameArray(1))
            LoadNameOfKey(*cased);
        return;
    case OldKey::Ok:
        StopDelay();
        doNetQueryWithString(Text());
        return;
    case OldKey::Switch:
        selectKeyBoardType = 0;
        switchWord = -1;
        LoadNameOfKey(NumArray);
        return;
    case OldKey::Star:
        return;
    default:
        break;
    }
    const bool odd = switchWord % 2 == 1;
    QString letter;
    if (tag == OldKey::Space)
        letter = QStringLiteral(" ");
    else
    {
        const QStringList pair = (*titles)[tag].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (pair.size() != 2)
            return;
        letter = odd ? pair[0] : pair[1];
    }
    (odd ? currentTime1 : currentTime2) = NowSeconds();
    strbuf = letter;
    doCatWordString(letter, true, tag);
}

void QMVStockQueryViewController::doCatTheString(const QString& key)
{
    StopDelay();
    QString text = Text();
    if (text.size() < kMaxCodeLength)
        text += key;
    else
        text = text.left(kMaxCodeLength);
    SetText(text);
    doQueryWithString(text);
}

void QMVStockQueryViewController::doCatWordString(const QString& letter, bool delay, int keyTag)
{
    (void)delay;
    (void)keyTag;
    StopDelay();
    QString text = Text();
    // Only a repeated tap on the same key within the window replaces the
    // letter before it; a quick tap on another key adds its own letter.
    const bool repeat = switchWord > 1;
    if (repeat && std::fabs(currentTime1 - currentTime2) < kMultiTapMs / 1000.0)
    {
        if (!text.isEmpty())
            text.chop(1);
        text += letter;
        m_nsDelay = text;
    }
    else
        text += letter;
    SetText(text);
    StarDelay();
}

void QMVStockQueryViewController::StarDelay()
{
    if (m_pDelayTimer && m_pDelayTimer->isActive())
        return;
    if (!m_pDelayTimer)
    {
        m_pDelayTimer = new qmv::Timer(this);
        connect(m_pDelayTimer, &qmv::Timer::timeout, this, &QMVStockQueryViewController::OnDelayQuery);
    }
    m_pDelayTimer->start(kSearchDelayMs, false);
}

void QMVStockQueryViewController::StopDelay()
{
    if (m_pDelayTimer)
    {
        m_pDelayTimer->stop();
        m_pDelayTimer->deleteLater();
        m_pDelayTimer = nullptr;
    }
}

void QMVStockQueryViewController::OnDelayQuery()
{
    doQueryWithString(Text());
    StopDelay();
}

void QMVStockQueryViewController::DeleteLast()
{
    QString text = Text();
    if (!text.isEmpty())
        text.chop(1);
    SetText(text);
    doQueryWithString(text);
    if (selectKeyBoardType == 0 || !IsNewStyle())
        if (const auto titles = GetKeyNameArray(selectKeyBoardType))
            LoadNameOfKey(*titles);
    if (IsNewStyle())
        OwnerSetFieldText(text);
}

void QMVStockQueryViewController::HideKey()
{
    hideKeyboard();
    OwnerSetFieldText(QString());
}

void QMVStockQueryViewController::SwitchPad(int to)
{
    if (to == 1)
    {
        if (shangzhengLabel)
            shangzhengLabel->setText(QString());
        if (shenzhengLabel)
            shenzhengLabel->setText(QString());
    }
    QMVUIBaseIPadViewController* top =
        g_navigationController ? qobject_cast<QMVUIBaseIPadViewController*>(g_navigationController->topScreen())
                               : nullptr;
    const bool shownByOwner = m_bInfoType && Delegate();
    if (!shownByOwner && !top)
    {
        // Nothing can show a replacement pop-over (the search is a page of
        // its own): the keys change in place.
        m_nib = QString::fromLatin1(to == 1 ? kNibLetters : kNibDigits);
        selectKeyBoardType = to;
        switchWord = -1;
        RebuildForKeypad();
        return;
    }
    hideKeyboard();

    std::unique_ptr<QMVStockQueryViewController> next(
        qmv::make<QMVStockQueryViewController>(QString::fromLatin1(to == 1 ? kNibLetters : kNibDigits)));
    next->delegate = delegate;
    next->m_bInfoType = m_bInfoType;
    next->selectKeyBoardType = to;
    next->m_rcFrom = m_rcFrom;
    // Both switches keep the mode, so that add mode stays add mode.
    next->searchOrAddSotck = searchOrAddSotck;
    next->m_bOnlyStockMarket = m_bOnlyStockMarket;
    next->m_nMarketType = m_nMarketType;
    QPointer<QMVStockQueryViewController> shown(next.get());
    next->view();
    if (to == 0)
        next->view()->setBackgroundColor(Qt::white);
    next->setM_searchText(m_searchText);
    std::unique_ptr<qmv::Screen> screen = std::move(next);
    if (shownByOwner)
    {
        if (!Delegate()->PopSearchViewController(screen, m_rcFrom, 1))
            screen.reset();
    }
    else if (QPointer<QMVUIBaseIPadViewController> host = top)
        host->PopViewController(std::move(screen), m_rcFrom, 1);
    if (shown)
        shown->doQueryWithString(shown->m_searchText);
    switchWord = -1;
    if (const auto titles = GetKeyNameArray(0))
        LoadNameOfKey(*titles);
}

void QMVStockQueryViewController::RebuildForKeypad()
{
    if (m_keypad)
        delete m_keypad.data();
    BuildKeys();
    m_keypad->show();
    if (const auto titles = GetKeyNameArray(selectKeyBoardType))
    {
        if (IsNewStyle() && selectKeyBoardType == 1)
            LoadWordNameOfKey(*titles);
        else
            LoadNameOfKey(*titles);
    }
}

bool QMVStockQueryViewController::KeyPressed(QKeyEvent* event)
{
    if (!event)
        return false;
    const int key = event->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
    {
        DeleteLast();
        return true;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down)
    {
        const int rows = int(queriedData.size());
        if (!m_table || rows == 0)
            return true;
        const auto selected = m_table->selectedRow();
        int row = selected ? selected->row + (key == Qt::Key_Down ? 1 : -1) : 0;
        row = std::clamp(row, 0, rows - 1);
        m_table->selectRow(qmv::IndexPath{0, row});
        m_table->scrollToRow(qmv::IndexPath{0, row});
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
    {
        if (const auto selected = m_table ? m_table->selectedRow() : std::nullopt)
            didSelectRow(selected->row);
        else
        {
            StopDelay();
            doNetQueryWithString(Text());
        }
        return true;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QChar c = typed.front();
    if (c.isDigit() || c == QLatin1Char('.'))
    {
        doCatTheString(QString(c));
        return true;
    }
    if (c.isLetter() && c.unicode() < 0x80)
    {
        // The newer pads type capitals; the older one follows its case key.
        const bool upper = IsNewStyle() || BigOrSmallWord;
        doCatTheString(upper ? QString(c.toUpper()) : QString(c.toLower()));
        return true;
    }
    return false;
}
