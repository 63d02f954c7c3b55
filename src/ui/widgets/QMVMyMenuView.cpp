/*
 * Shows a menu tree as one flat table whose row list is rewritten as groups open and close. A tap
 * goes through didSelectRow, which waits on a timer and then either reports the entry with
 * OnSendMenuID or toggles the group with OnPopSubMenu. Opening splices copies of the children in
 * after the group, closing counts the rows shown below it and leaves them out; both hand the new
 * list to Refill and redraw with Reshaped. m_nSelectIndex is shared by these steps and a table
 * rebuild can move it to the default entry, so a tap's delayed step carries its own row and
 * serial.
 */
#include "ui/widgets/QMVMyMenuView.h"

#include "platform/Clock.h"
#include "platform/Theme.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/widgets/QMVCMenuMessageEx.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace
{

const char* const kExitTitle = "退出菜单";
const char* const kBackTitle = "上级菜单";

// Report types of the market-list entries, whose ids run from -0x4FFFFF to
// -0x300001: the owner hears them with menu type 0.
constexpr int32_t kMarketIdLow = -0x4FFFFF;
constexpr int32_t kMarketIdHigh = -0x300001;

bool IsGroup(const QMVTMenuViewData* item)
{
    return item && (item->m_nType & QMVMenuType::Group) != 0;
}

int32_t IdOf(const QMVTMenuViewData* item)
{
    // The cast brings negative ids back from their unsigned form: 0xFFFFFFFF becomes -1, which is
    // kNoReportID. A missing item gives 0.
    return item ? int32_t(item->m_nID) : 0;
}

// The row of the default entry, a top-level leaf, that showing the menu makes
// the current row; -1 when there is none. The last match wins, as the cells
// are made in row order.
int DefaultRow(const QMVCMenuData* shown, int32_t defaultID)
{
    int row = -1;
    for (int i = 0; shown && i < shown->GetCount(); ++i)
    {
        const QMVTMenuViewData* item = shown->GetDataAt(i);
        if (item && item->m_pParent == 0 && !IsGroup(item) && IdOf(item) == defaultID)
            row = i;
    }
    return row;
}

// Copies the entry's own fields but shares its submenu, so a shown row and the entry it came from
// lead to the same children while each keeps its own open mark, parent and layer.
std::shared_ptr<QMVTMenuViewData> RowCopy(const QMVTMenuViewData& item)
{
    auto row = std::make_shared<QMVTMenuViewData>(item.m_nType, item.m_nID, item.m_strName);
    row->m_bExpand = item.m_bExpand;
    row->m_pParent = item.m_pParent;
    row->m_nLayer = item.m_nLayer;
    row->m_pSubMenu = item.m_pSubMenu;
    return row;
}

QPushButton* ToolbarButton(QWidget* bar, const char* title)
{
    auto* button = new QPushButton(QString::fromUtf8(title), bar);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

QMVMyMenuView::QMVMyMenuView(QWidget* parent)
    : qmv::View(parent)
{
    InitData();
}

QMVMyMenuView::~QMVMyMenuView()
{
    DestoryMenu();
    // The table is a child widget and outlives this destructor body, while its source is this very
    // object; it has to be detached before the TableSource part is gone.
    if (m_table)
        m_table->setSource(nullptr);
}

void QMVMyMenuView::InitData()
{
    m_menu = nullptr;
    m_menuShow = nullptr;
    m_delegate = nullptr;
    m_nMenuType = 0xFFFFFFFF;
    m_nSelectIndex = -1;
    m_nDefaultID = -1;
    m_bHaveToolbar = false;
    m_szMargen = QSizeF(0, 0);
    m_bHiddenSubMenu = true;
    m_nSubMenuCount = 0;
    m_nPreSelectIndex = 0;
}

void QMVMyMenuView::setFrame(const QRect& frame)
{
    qmv::View::setFrame(frame);
    CreateTableAndToolbar(frame);
}

// Lays out table and bar from m_szMargen and m_bHaveToolbar as they stand at this call, so a later
// change to either shows only after the next one. The widgets are made on the first call and
// merely moved on later ones.
void QMVMyMenuView::CreateTableAndToolbar(const QRect& frame)
{
    const int W = frame.width();
    const int H = frame.height();
    const int mx = int(m_szMargen.width());
    const int my = int(m_szMargen.height());
    // With a height of 480, no margins and the toolbar on, the table gets 480 - 44 = 436 and the
    // bar starts at y = 436. Small frames stop at 0 instead of going negative.
    const int h = std::max(0, m_bHaveToolbar ? H - 2 * my - kToolbarHeight : H - 2 * my);
    const QRect tableFrame(mx, my, std::max(0, W - 2 * mx), h);
    if (!m_table)
    {
        setBackgroundColor(QColor());
        m_table = new qmv::TableView(this);
        m_table->setObjectName(QStringLiteral("QMVMyMenuTable"));
        QMVUIBaseStyle::SetTableViewStyleMenu(m_table, 0);
        m_table->setSource(this);
        m_table->show();
    }
    m_table->setGeometry(tableFrame);

    const QRect barFrame(mx, my + h, std::max(0, W - 2 * mx), kToolbarHeight);
    // The bar is made even when it is not wanted and then only hidden, so OnEnableBack has its
    // button in both cases.
    if (!m_toolbar)
    {
        m_toolbar = new QWidget(this);
        m_toolbar->setObjectName(QStringLiteral("QMVMyMenuToolbar"));
        m_toolbar->setAttribute(Qt::WA_StyledBackground);
        m_toolbar->setStyleSheet(
            QStringLiteral("#QMVMyMenuToolbar{background:%1;}").arg(qmv::Theme::palette().surface.name()));
        auto* layout = new QHBoxLayout(m_toolbar);
        layout->setContentsMargins(8, 0, 8, 0);
        auto* exit = ToolbarButton(m_toolbar, kExitTitle);
        connect(exit, &QPushButton::clicked, this, &QMVMyMenuView::OnReturnAll);
        m_backButton = ToolbarButton(m_toolbar, kBackTitle);
        connect(m_backButton, &QPushButton::clicked, this, &QMVMyMenuView::OnReturnBack);
        layout->addWidget(exit);
        layout->addStretch();
        layout->addWidget(m_backButton);
        OnEnableBack(false);
    }
    m_toolbar->setGeometry(barFrame);
    m_toolbar->setVisible(m_bHaveToolbar);
}

void QMVMyMenuView::setDelegate(QObject* owner, uint32_t nMenuType)
{
    m_delegate = owner;
    m_nMenuType = nMenuType;
}

void QMVMyMenuView::ClearMenu()
{
    if (m_menu)
        m_menu->ClearMenu();
}

void QMVMyMenuView::CreateMenu()
{
    // Unlike a menu given to SetMenu, this one belongs to the view; a second call destroys the one
    // made before, together with its entries.
    m_ownMenu = std::make_unique<QMVCMenuData>();
    m_menu = m_ownMenu.get();
    m_menuShow = m_ownMenu.get();
}

void QMVMyMenuView::DestoryMenu()
{
    // A menu passed to SetMenu is only let go here; the reset below destroys nothing but one made
    // by CreateMenu.
    m_menu = nullptr;
    m_menuShow = nullptr;
    m_ownMenu.reset();
}

// Adds to the root menu and does nothing when there is none. The table is not reloaded here, so
// ScrollToFirst or reloadData has to follow before the new rows show.
void QMVMyMenuView::AppendMenu(uint32_t nType, uint32_t nID, const QString& nsName)
{
    if (m_menu)
        m_menu->AppendMenu(nType, nID, nsName);
}

void QMVMyMenuView::AppendMenu(uint32_t nType, uint32_t nID, const char* szName)
{
    if (m_menu)
        m_menu->AppendMenu(nType, nID, szName);
}

void QMVMyMenuView::AppendMenuData(const std::vector<std::shared_ptr<QMVTMenuViewData>>& items)
{
    if (m_menu)
        m_menu->AppendMenuData(items);
}

void QMVMyMenuView::ScrollToFirst()
{
    if (!m_table)
        return;
    m_table->reloadData();
    MarkDefaultRow();
}

void QMVMyMenuView::MarkDefaultRow()
{
    // Off screen the table makes its cells later; the default entry is the
    // current row from the reload on all the same.
    if (const int row = DefaultRow(m_menuShow, m_nDefaultID); row >= 0)
        m_nSelectIndex = row;
}

void QMVMyMenuView::SetMenu(QMVCMenuData* menu)
{
    // Handing the view its own menu again must not destroy it, so the owned one is freed only when
    // a different menu takes its place.
    if (m_ownMenu && m_ownMenu.get() != menu)
        m_ownMenu.reset();
    m_menu = menu;
    m_menuShow = menu;
    reloadData();
}

void QMVMyMenuView::reloadData()
{
    if (!m_table)
        return;
    m_table->reloadData();
    MarkDefaultRow();
    m_table->scrollToRow({0, 0});
}

QMVTMenuViewData* QMVMyMenuView::ItemAt(int row) const
{
    return m_menuShow ? m_menuShow->GetDataAt(row) : nullptr;
}

int QMVMyMenuView::numberOfRows(const qmv::TableView&, int)
{
    const int shown = m_menuShow ? m_menuShow->GetCount() : 0;
    // Short menus are padded to 25 rows: with three entries, rows 3 to 24 are fillers, for which
    // the other methods expect ItemAt to give null.
    return std::max(shown, kMinRows);
}

QString QMVMyMenuView::RowText(int row) const
{
    const QMVTMenuViewData* item = ItemAt(row);
    if (!item)
        return QString();
    const QString& name = item->m_strName;
    // m_pParent is 0 for a top-level row; OpenGroup gives the rows it inserts the group's row plus
    // one.
    if (item->m_pParent == 0)
    {
        if (IsGroup(item))
            return (item->m_bExpand ? QStringLiteral(" ▼ ") : QStringLiteral(" ▶ ")) + name;
        if (IdOf(item) == m_nDefaultID)
            return QStringLiteral("  - ") + name;
        return QStringLiteral(" - ") + name;
    }
    // Layer 1 gives two repeats, that is four spaces before the marker, and each deeper layer adds
    // two more.
    const QString indent = QStringLiteral("  ").repeated(item->m_nLayer + 1);
    if (IsGroup(item))
        return indent + (item->m_bExpand ? QStringLiteral(" ▼") : QStringLiteral(" ▶")) + name;
    return indent + QStringLiteral(" -") + name;
}

qmv::TableCell* QMVMyMenuView::cellForRow(qmv::TableView&, qmv::IndexPath path)
{
    auto* cell = new qmv::TableCell;
    const QMVTMenuViewData* item = ItemAt(path.row);
    // The default entry becomes the current row when a menu is shown, not
    // while a group opens or closes under the row the user tapped.
    if (!m_bReshaping && item && item->m_pParent == 0 && !IsGroup(item) && IdOf(item) == m_nDefaultID)
        m_nSelectIndex = path.row;
    if (item && item->m_pParent != 0)
        QMVUIBaseStyle::SetTableCellStyleMenuEx(cell, RowText(path.row), 1);
    else
        QMVUIBaseStyle::SetTableCellStyleMenu(cell, RowText(path.row));
    return cell;
}

void QMVMyMenuView::didSelectRow(qmv::TableView&, qmv::IndexPath path)
{
    const int before = m_nSelectIndex;
    m_nSelectIndex = path.row;
    if (!m_menuShow)
        return;
    const QMVTMenuViewData* item = ItemAt(path.row);
    // A filler row is no entry: its tap is still reported (with no item),
    // but the mark and the choice stay on the entry chosen before, so a
    // second filler tap or a later re-choice finds that entry.
    const bool filler = !item;
    if (filler)
    {
        m_nSelectIndex = before;
        // When the earlier choice is no entry either, the table is given no row to select.
        if (m_table)
            m_table->selectRow(ItemAt(before) ? std::optional<qmv::IndexPath>(qmv::IndexPath{0, before})
                                              : std::nullopt);
    }
    // A delayed step acts on the row it was taken for, and not at all once
    // another row has been tapped meanwhile. A rebuild of the table, which
    // marks the default entry again, does not take the tap away.
    const int row = path.row;
    // Tapping row 2 and then row 5 within the delay leaves the first timer with an outdated
    // serial, so only row 5 acts.
    const int serial = ++m_nTapSerial;
    // An entry with kOpenID takes the group's route even when it is no group. OnPopSubMenu then
    // reports it after a second wait of 100 ms, provided the choice has not moved and the toolbar
    // is off.
    if (!IsGroup(item) && IdOf(item) != kOpenID)
    {
        qmv::Timer::singleShot(this, kLeafDelayMs,
                               [this, row, serial, filler]
                               {
                                   if (m_nTapSerial != serial)
                                       return;
                                   // A filler's report leaves the choice where
                                   // it finds it: a rebuild since the tap may
                                   // have moved it to the default entry.
                                   const int chosen = m_nSelectIndex;
                                   m_nSelectIndex = row;
                                   // The owner may destroy the view while it handles the report,
                                   // so the pointer is checked before a member is touched again.
                                   QPointer<QMVMyMenuView> alive(this);
                                   OnSendMenuID();
                                   if (filler && alive && m_nSelectIndex == row)
                                       m_nSelectIndex = chosen;
                               });
        return;
    }
    m_nPreSelectIndex = path.row;
    qmv::Timer::singleShot(this, kGroupDelayMs,
                           [this, row, serial]
                           {
                               if (m_nTapSerial != serial)
                                   return;
                               m_nSelectIndex = row;
                               OnPopSubMenu();
                           });
}

// Works as a tap made from code: after the highlight the row goes through didSelectRow with its
// delays, so selecting a leaf also leads to its report.
void QMVMyMenuView::SetSelect(int row)
{
    if (!m_table)
        return;
    if (row >= 0 && row < m_table->rowCount(0))
    {
        m_table->selectRow(qmv::IndexPath{0, row});
        m_table->scrollToRow({0, row});
    }
    didSelectRow(*m_table, {0, row});
}

void QMVMyMenuView::OnSendMenuID()
{
    if (!m_delegate || !m_menuShow)
        return;
    const QMVTMenuViewData* item = ItemAt(m_nSelectIndex);
    // A filler row has no item and comes out as id 0, so it passes the check below and is still
    // reported.
    const int32_t id = IdOf(item);
    if (id == kNoReportID)
        return;
    // An owner that adopts both interfaces hears the entry once, through this one. It gets the id
    // alone, while the other interface gets the item pointer, which is null for a filler.
    if (auto* owner = dynamic_cast<QMVMyMenuViewDelegate*>(m_delegate.data()))
    {
        owner->OnMenu(this, id, m_nMenuType);
        return;
    }
    if (auto* owner = dynamic_cast<QMVCMenuMessageEx*>(m_delegate.data()))
    {
        // For example, -0x400000 lies between the two bounds and is sent with menu type 0,
        // whatever m_nMenuType holds.
        const bool market = id >= kMarketIdLow && id <= kMarketIdHigh;
        owner->OnMenu(market ? 0 : m_nMenuType, item);
    }
}

void QMVMyMenuView::Reshaped()
{
    if (!m_table)
        return;
    // While the flag is up, cellForRow leaves m_nSelectIndex alone; OnPopSubMenu and
    // OpenMenuByIndex still count from the row they have just opened or closed.
    m_bReshaping = true;
    m_table->reloadData();
    // The cells are asked for while the flag holds, on screen or off.
    m_table->layoutIfNeeded();
    m_bReshaping = false;
}

// Replaces the rows inside the same QMVCMenuData object, so the owner's pointer to the menu stays
// good. Item pointers and references into the row list taken before the call must not be used
// after it, because the new rows are copies.
void QMVMyMenuView::Refill(std::vector<std::shared_ptr<QMVTMenuViewData>> rows)
{
    if (!m_menuShow)
        return;
    QMVCMenuData fresh;
    fresh.m_ayMenuInfo = std::move(rows);
    m_menuShow->ClearData();
    m_menuShow->Copy(&fresh);
    // The refill leaves the level fields of the new list: no type, name or parent.
    m_menuShow->m_nType = 0;
    m_menuShow->m_strName.clear();
    m_menuShow->m_pParent = nullptr;
}

void QMVMyMenuView::OpenGroup(int row)
{
    QMVTMenuViewData* group = ItemAt(row);
    if (!group || !group->m_pSubMenu)
        return;
    // Set before the rows are copied, so that the group's copy in the new list carries the open
    // mark.
    group->m_bExpand = true;
    std::vector<std::shared_ptr<QMVTMenuViewData>> rows;
    const auto& shown = m_menuShow->m_ayMenuInfo;
    for (int i = 0; i <= row; ++i)
        rows.push_back(RowCopy(*shown[size_t(i)]));
    for (const auto& item : group->m_pSubMenu->m_ayMenuInfo)
    {
        if (!item)
            continue;
        // The children go in as copies, so opening a nested group later marks the shown row and
        // leaves the entry in the submenu closed.
        auto copy = RowCopy(*item);
        // The added one keeps a group in row 0 from giving its children parent 0, which means top
        // level. With five rows and a group of three in row 2, the children land in rows 3 to 5
        // with parent 3, and the old rows 3 and 4 move to 6 and 7.
        copy->m_pParent = uint32_t(row) + 1;
        copy->m_nLayer = group->m_nLayer + 1;
        rows.push_back(copy);
    }
    for (size_t i = size_t(row) + 1; i < shown.size(); ++i)
        rows.push_back(RowCopy(*shown[i]));
    Refill(std::move(rows));
    Reshaped();
}

// Counts the rows shown below a group and marks it and the open groups under it as closed. Each
// direct child takes one row, and an open child adds its own count, by which the cursor then skips
// ahead. For two children of which the first is open with three rows, that is 1 + 3 + 1 = 5.
int QMVMyMenuView::CountShownUnder(int row)
{
    QMVTMenuViewData* group = ItemAt(row);
    if (!group)
        return 0;
    group->m_bExpand = false;
    const int children = group->m_pSubMenu ? group->m_pSubMenu->GetCount() : 0;
    const int total = m_menuShow->GetCount();
    int counted = 0;
    int cursor = row + 1;
    for (int i = 0; i < children && cursor < total; ++i)
    {
        QMVTMenuViewData* child = ItemAt(cursor);
        ++counted;
        ++cursor;
        if (IsGroup(child) && child->m_bExpand)
        {
            const int nested = CountShownUnder(cursor - 1);
            counted += nested;
            cursor += nested;
        }
    }
    return counted;
}

const QMVTMenuViewData* QMVMyMenuView::HiddenPopMenu(int nPos)
{
    QMVTMenuViewData* item = ItemAt(nPos);
    if (!item || (!IsGroup(item) && !item->m_bExpand))
        return nullptr;
    // Adds to a running total, so the caller zeroes m_nSubMenuCount first. The rows themselves
    // stay in the list until the caller rebuilds it.
    m_nSubMenuCount += CountShownUnder(nPos);
    return item;
}

void QMVMyMenuView::OnPopSubMenu()
{
    // With the toolbar on, groups do not open in place and the tap ends here.
    if (m_bHaveToolbar || !m_menuShow)
        return;
    QMVTMenuViewData* item = ItemAt(m_nSelectIndex);
    if (!IsGroup(item))
    {
        const int row = m_nSelectIndex;
        qmv::Timer::singleShot(this, kGroupDelayMs,
                               [this, row]
                               {
                                   if (m_nSelectIndex == row)
                                       OnSendMenuID();
                               });
        return;
    }
    if (!item->m_pSubMenu)
        return;
    if (!item->m_bExpand)
    {
        // Read before OpenGroup, because the refill there replaces the rows and item can no longer
        // be relied on.
        const bool empty = item->m_pSubMenu->GetCount() == 0;
        OpenGroup(m_nSelectIndex);
        // An empty group opens with nothing to select under it.
        if (!empty)
        {
            // The first child now counts as tapped: a leaf goes on to its report and a group opens
            // in turn, so one tap can run down several levels.
            ++m_nSelectIndex;
            SetSelect(m_nSelectIndex);
        }
    }
    else
    {
        m_nSubMenuCount = 0;
        const int row = m_nSelectIndex;
        HiddenPopMenu(row);
        const auto& shown = m_menuShow->m_ayMenuInfo;
        std::vector<std::shared_ptr<QMVTMenuViewData>> rows;
        for (int i = 0; i <= row; ++i)
            rows.push_back(RowCopy(*shown[size_t(i)]));
        // Copying resumes behind the hidden rows: for a group in row 2 with three rows shown under
        // it, at 2 + 3 + 1 = 6.
        for (size_t i = size_t(row) + size_t(m_nSubMenuCount) + 1; i < shown.size(); ++i)
            rows.push_back(RowCopy(*shown[i]));
        m_nSubMenuCount = 0;
        Refill(std::move(rows));
        Reshaped();
    }
    ScrollToCurrent();
    OnEnableBack(true);
}

void QMVMyMenuView::ScrollToCurrent()
{
    if (!m_table || m_table->rowCount(0) == 0)
        return;
    // The check for an empty table keeps last at 0 or above; std::clamp needs its lower bound not
    // to exceed the upper one.
    const int last = m_table->rowCount(0) - 1;
    m_table->scrollToRow({0, std::clamp(m_nSelectIndex, 0, last)});
}

// Searches depth first for a leaf and gives the index within the menu passed in, not within the
// level where the leaf sits. A group's own id is never matched, and ids of 0 or below are refused,
// so the negative special ids cannot be found this way.
bool QMVMyMenuView::FindMenuByID(int32_t nID, const QMVCMenuData* menu, int* nIndex)
{
    if (nID <= 0 || !menu || menu->GetCount() == 0)
        return false;
    for (int i = 0; i < menu->GetCount(); ++i)
    {
        const QMVTMenuViewData* item = menu->GetDataAt(i);
        if (!item)
            continue;
        if (!IsGroup(item))
        {
            if (int32_t(item->m_nID) == nID)
            {
                if (nIndex)
                    *nIndex = i;
                return true;
            }
            continue;
        }
        int inner = 0;
        if (FindMenuByID(nID, item->m_pSubMenu.get(), &inner))
        {
            // The caller needs the branch to open on its own level, so the group's index is given
            // and inner is dropped.
            if (nIndex)
                *nIndex = i;
            return true;
        }
    }
    return false;
}

bool QMVMyMenuView::OpenWithID(int32_t nID, QMVCMenuData* menu)
{
    int index = 0;
    // An id that is not found falls back to row 0. The index comes from menu but is applied to the
    // shown rows, so the two must list the same top level.
    if (!FindMenuByID(nID, menu, &index))
        index = 0;
    m_nSelectIndex = index;
    OpenMenuByIndex(index, nID);
    return true;
}

// Starts from m_nSelectIndex, which the caller sets beforehand, and goes down until it reaches a
// leaf, which it selects like a tap. A group that is already open, or has no submenu, ends the
// walk.
void QMVMyMenuView::OpenMenuByIndex(int /*nIndex*/, int32_t nMenuID)
{
    // Each round opens one group on the way to the entry; the depth of a
    // menu tree bounds the rounds.
    for (int guard = 0; guard < 64 && m_menuShow; ++guard)
    {
        QMVTMenuViewData* item = ItemAt(m_nSelectIndex);
        if (!IsGroup(item))
        {
            SetSelect(m_nSelectIndex);
            return;
        }
        if (item->m_bExpand || !item->m_pSubMenu)
            return;
        // Held by a shared pointer of its own, since OpenGroup replaces the rows through which
        // item was reached.
        const std::shared_ptr<QMVCMenuData> sub = item->m_pSubMenu;
        OpenGroup(m_nSelectIndex);
        int inner = 0;
        if (!FindMenuByID(nMenuID, sub.get(), &inner))
            inner = 0;
        if (sub->GetCount() == 0)
            return;
        // Children start one row below the group: from a group in row 1, the third child (inner 2)
        // is in row 1 + 2 + 1 = 4.
        m_nSelectIndex += inner + 1;
    }
}

void QMVMyMenuView::OnReturnAll()
{
    hide();
    setParent(nullptr);
    // Deferred because this runs inside the click of a button that is a child of the view;
    // deleting at once would destroy the sender during its own signal.
    deleteLater();
}

void QMVMyMenuView::OnReturnBack()
{
    if (m_menuShow == m_menu)
    {
        OnEnableBack(false);
        return;
    }
    if (m_menuShow && m_menuShow->m_pParent)
    {
        m_menuShow = m_menuShow->m_pParent.data();
        if (m_table)
        {
            m_table->reloadData();
            MarkDefaultRow();
        }
    }
}

void QMVMyMenuView::OnEnableBack(bool enable)
{
    // There is no button before the first layout, yet groups can already be opened by then.
    if (!m_backButton)
        return;
    m_backButton->setEnabled(enable);
    m_backButton->setText(enable ? QString::fromUtf8(kBackTitle) : QString());
}
