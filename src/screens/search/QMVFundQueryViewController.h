#pragma once

#include "foundation/QMVStockRecords.h"
#include "platform/TableView.h"
#include "ui/QMVMyTimerViewController.h"
#include "ui/widgets/QMVCMyComboxView.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class QMVUIBaseTextField;
class QMVUIImageButton;

namespace qmv
{
class Toolbar;
}

// The fund directory "开放式基金查询": the open-end funds of the fund-company
// file, chosen by company and kind; a fund tapped opens its chart. The file
// comes from the quote server with "更新"; until then the local copy, if any,
// serves.
class QMVFundQueryViewController : public QMVMyTimerViewController, public qmv::TableSource, public QMVMyComboxSelect
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 40;
    static constexpr int kMaxShown = 101;
    static constexpr uint32_t kCompanyPicker = 0;
    static constexpr uint32_t kKindPicker = 1;

    // One company section of the file, in file order.
    struct Company
    {
        QString name;
        std::vector<StockInitInfo> funds;
    };
    // The sections of the file's text; nothing for a file without lines.
    static std::vector<Company> ParseFundFile(const QByteArray& text);
    // The market type a kind lists: -1 for any, nothing for no kind.
    static int KindMarketType(int kind);

    explicit QMVFundQueryViewController(QObject* parent = nullptr);
    ~QMVFundQueryViewController() override;

    void OnAddSubViews() override;
    void LoadToolBar();
    bool InitMapComToCode(bool clear);
    void OnInitMap();
    void RequestFileData();
    void DownLoadFileSucc(QObject* sender);
    void OnBtnShowCombox(QObject* button);
    void ShowComboxView(int which);
    void OnComboxSel(uint32_t nComboxID, int nSel, const QString& nsText) override;
    void ReflushTableData();
    void ReleaseMap();
    void AutoCenterView();

    int numberOfRows(const qmv::TableView&, int section) override;
    qmv::TableCell* cellForRow(qmv::TableView& table, qmv::IndexPath path) override;
    int heightForRow(const qmv::TableView&, qmv::IndexPath) override { return kRowHeight; }
    bool canEditRow(const qmv::TableView&, qmv::IndexPath) override { return false; }
    void didSelectRow(qmv::TableView& table, qmv::IndexPath path) override;

    QPointer<QMVUIBaseTextField> m_txtFundMarket;
    QPointer<QMVUIBaseTextField> m_txtFundGSMC;
    QPointer<QMVUIImageButton> m_btnFundMarket;
    QPointer<QMVUIImageButton> m_btnFundGSMC;
    QPointer<qmv::TableView> m_TableView;
    QStringList m_ayMarketType;
    QStringList m_ayCompany;
    int m_nSelectMarket = -1;
    int m_nSelectCompany = -1;
    std::map<QString, std::vector<StockInitInfo>> m_mapComToCode;
    std::vector<StockInitInfo> m_ayTableData;
    int m_TableIndex = -1;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    QPointer<qmv::View> m_pContainer;
    QPointer<qmv::Toolbar> m_pToolbar;
    // The companies in the order the file gives them, each once.
    QStringList m_ayMapOrder;
};
