#include "screens/settings/QMVAddAndDelectServerIp.h"

#include "foundation/QMVTextUtil.h"
#include "foundation/QMVVugColor.h"
#include "net/QMVServerList.h"
#include "platform/Navigation.h"
#include "platform/Theme.h"
#include "screens/settings/QMVServerSettingViewController.h"
#include "screens/settings/QMVSubAddServerIP.h"
#include "ui/QMVUIBaseNavController.h"
#include "ui/QMVUIGlobals.h"
#include "ui/QMVUINavgationbarView.h"
#include "ui/QMVUIShell.h"

#include <QLabel>

namespace
{

const QStringList* ListOf(int section)
{
    if (!g_pServerList)
        return nullptr;
    return section == QMVAddAndDelectServerIp::kAddressSection ? &g_pServerList->m_ayAddList
                                                               : &g_pServerList->m_ayPortList;
}

bool Dark()
{
    return g_nQMVBlackTitle == 1;
}
} // namespace

QMVAddAndDelectServerIp::QMVAddAndDelectServerIp(QObject* parent)
    : QMVUIBaseIPadViewController(parent)
{
    setTitle(QStringLiteral("增减服务器及端口"));
}

QMVAddAndDelectServerIp::~QMVAddAndDelectServerIp()
{
    if (m_table)
        m_table->setSource(nullptr);
}

void QMVAddAndDelectServerIp::viewDidLoad()
{
    QMVUIBaseIPadViewController::viewDidLoad();
    setTitle(QStringLiteral("增减服务器及端口"));
    m_table = new qmv::TableView(view());
    m_table->setSource(this);
    m_table->setEditing(true);
    m_table->setGeometry(view()->rect());
    m_table->show();
    m_table->reloadData();
}

void QMVAddAndDelectServerIp::viewDidAppear(bool animated)
{
    QMVUIBaseIPadViewController::viewDidAppear(animated);
    if (m_table)
    {
        m_table->setGeometry(view()->rect());
        m_table->reloadData();
    }
}

void QMVAddAndDelectServerIp::SetRightButtonItem(long kind, const QString&, std::function<void()>)
{
    QMVSetCloseButton(navigationItem(), kind, [this] { OnCancel(); });
}

void QMVAddAndDelectServerIp::OnCancel()
{
    if (g_navigationController)
        g_navigationController->pop(false);
}

bool QMVAddAndDelectServerIp::IsAddRow(qmv::IndexPath path) const
{
    const QStringList* list = ListOf(path.section);
    return path.row == (list ? int(list->size()) : 0);
}

int QMVAddAndDelectServerIp::numberOfRows(const qmv::TableView&, int section)
{
    const QStringList* list = ListOf(section);
    return (list ? int(list->size()) : 0) + 1;
}

QString QMVAddAndDelectServerIp::titleForHeader(const qmv::TableView&, int section)
{
    return section == kAddressSection ? QStringLiteral("服务器地址") : QStringLiteral("端口地址");
}

qmv::TableCell* QMVAddAndDelectServerIp::cellForRow(qmv::TableView&, qmv::IndexPath path)
{
    auto* cell = new qmv::TableCell;
    cell->setObjectName(QStringLiteral("cellforIP"));
    QLabel* text = cell->textLabel();
    text->setFont(qmv::Theme::font(17));
    if (IsAddRow(path))
    {
        text->setText(path.section == kAddressSection ? QStringLiteral("添加服务器地址")
                                                      : QStringLiteral("添加端口地址"));
        text->setStyleSheet(QStringLiteral("color:#8f99a6;background:transparent;"));
        auto* more = new QLabel(QStringLiteral("›"));
        more->setTextFormat(Qt::PlainText);
        more->setFont(qmv::Theme::font(22));
        more->setStyleSheet(QStringLiteral("color:#8f99a6;background:transparent;"));
        cell->setAccessory(more);
        return cell;
    }
    const QStringList* list = ListOf(path.section);
    const QString value = list ? list->at(path.row) : QString();
    const QString format =
        path.section == kAddressSection ? QStringLiteral("服务器%1:  %2") : QStringLiteral("端口%1:  %2");
    text->setText(format.arg(path.row).arg(value));
    text->setStyleSheet(
        QStringLiteral("color:%1;background:transparent;").arg(colorByCOLORREF(Dark() ? 0xE6E9ED : 0x000000).name()));
    return cell;
}

void QMVAddAndDelectServerIp::commitDelete(qmv::TableView&, qmv::IndexPath path)
{
    const QStringList* list = ListOf(path.section);
    if (!list || path.row < 0 || path.row >= list->size())
        return;
    const QString value = list->at(path.row);
    // The server list refuses to remove what is in use; the row then stays.
    if (path.section == kAddressSection)
        g_pServerList->RemoveAddress(value);
    else
        g_pServerList->RemovePort(qmv::TextToInt(value.toStdString()));
    SaveAndReload();
}

void QMVAddAndDelectServerIp::didSelectRow(qmv::TableView&, qmv::IndexPath path)
{
    if (IsAddRow(path))
        OpenAddScreen(path.section);
}

void QMVAddAndDelectServerIp::OpenAddScreen(int section)
{
    auto add = std::unique_ptr<QMVSubAddServerIP>(qmv::make<QMVSubAddServerIP>());
    add->setNavControl(this);
    add->IPtag = section == kPortSection ? 1 : 0;
    auto navigation = std::make_unique<QMVUIBaseNavController>(std::move(add));
    if (QMVUIShell* shell = QMVGetUIShell())
        shell->PresentSheet(this, std::move(navigation), 1);
}

void QMVAddAndDelectServerIp::AddIptoArray(const QString& text, int tag)
{
    if (!g_pServerList)
        return;
    if (tag == 0 && !text.trimmed().isEmpty())
        g_pServerList->AddAddress(text.trimmed());
    else if (const auto port = QMVServerSettingViewController::PortOfText(text); port && *port >= 1)
        g_pServerList->AddPort(*port);
    SaveAndReload();
}

void QMVAddAndDelectServerIp::SaveAndReload()
{
    QMVServerSettingViewController::SaveServerList();
    if (m_table)
        m_table->reloadData();
}
