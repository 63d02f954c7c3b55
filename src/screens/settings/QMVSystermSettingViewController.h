#pragma once

#include "platform/TableView.h"
#include "screens/settings/QMVColorSetSubView.h"
#include "ui/QMVUIBaseTitleVC.h"
#include "ui/QMVUIBaseTitleVCDelegate.h"
#include "ui/QMVUIImageButton.h"
#include "ui/widgets/QMVCMyComboxView.h"
#include "ui/widgets/QMVCMyTextFiledView.h"
#include "ui/widgets/QMVUIBaseSwitch.h"

#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

class QMVCHqDataBufferArray_Mek;
class QMVSystermSettingViewController;

// One row of the settings screen: its flags, where its value lives, its label
// and the container of its control.
struct QMVMyTableData
{
    // Flags: the row's place in its list (bits 0-7) and its list (bits 8-15),
    // how its value is set and what a tap on it opens.
    static constexpr uint32_t kPositionMask = 0xFF;
    static constexpr uint32_t kListShift = 8;
    static constexpr uint32_t kIntDirect = 0x10000;
    static constexpr uint32_t kByte = 0x20000;
    static constexpr uint32_t kIntFromText = 0x80000;
    static constexpr uint32_t kText = 0x100000;
    static constexpr uint32_t kOpensNumber = 0x10000000;
    static constexpr uint32_t kOpensPicker = 0x40000000;
    static constexpr uint32_t kColour = 0x80000000;
    // The kinds of row.
    static constexpr uint32_t kSwitchByte = kByte;
    static constexpr uint32_t kSwitchInt = kIntDirect;
    static constexpr uint32_t kColourRow = kColour | kIntDirect;
    static constexpr uint32_t kPickerInt = kOpensPicker | kIntFromText;
    static constexpr uint32_t kPickerText = kOpensPicker | kText;
    static constexpr uint32_t kNumberRow = kOpensNumber | kIntFromText;

    using ByteField = uint8_t QMVSystermSettingViewController::*;
    using IntField = int32_t QMVSystermSettingViewController::*;
    using TextField = QString QMVSystermSettingViewController::*;
    using Location = std::variant<std::monostate, ByteField, IntField, TextField>;

    QMVMyTableData() = default;
    QMVMyTableData(const QString& name, QWidget* view)
        : m_strName(name)
        , m_pView(view)
    {
    }
    void setName(const QString& name, QWidget* view)
    {
        m_strName = name;
        m_pView = view;
    }

    uint32_t m_nFlag = 0;
    Location m_nType;
    QString m_strName;
    QPointer<QWidget> m_pView;
    // The choices of a picker row.
    QStringList m_ayCombox;
    // The row's switch or value field inside its container.
    QPointer<QMVUIBaseSwitch> m_pSwitch;
    QPointer<qmv::TextField> m_pField;
};

// The system settings screen: the chart, quote-list or colour settings of the
// display settings store, one page chosen by g_nCurrentID. Every change is
// written to the store at once and the display style reloaded, so the charts
// and lists drawn next use it; "还原设置" restores the defaults.
class QMVSystermSettingViewController : public QMVUIBaseTitleVC,
                                        public qmv::TableSource,
                                        public QMVUIBaseTitleVCDelegate,
                                        public QMVCChooseColorMsg,
                                        public QMVMyComboxSelect,
                                        public QMVUIBaseSwitchDelegate,
                                        public QMVCMyTextFiledDelegate
{
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 45;
    static constexpr int kRowWidth = 320;
    static constexpr int kRowHeight = 43;
    static constexpr int kNumberMax = 250;
    static constexpr int kNumberMin = 0;

    explicit QMVSystermSettingViewController(QObject* parent = nullptr);
    ~QMVSystermSettingViewController() override;

    // Copies the settings between the store and the fields: true loads,
    // false saves all of them and has the display style reload.
    void LoadAndSaveFile(bool bLoad);
    void LoadDefaultParam();
    void ReloadParam();
    void CreateTableViewdata();
    void CreateTableAndToolbar(const QRect& rect);
    void SetViewSize(const QRect& rect) override;

    void AddSwitch(uint32_t nFlag, QMVMyTableData::Location type, const QString& name,
                   std::vector<QMVMyTableData>& array);
    void AddColorset(uint32_t nFlag, QMVMyTableData::Location type, const QString& name,
                     std::vector<QMVMyTableData>& array);
    void AddCombox(uint32_t nFlag, QMVMyTableData::Location type, const QString& name,
                   std::vector<QMVMyTableData>& array, const QStringList& arrayCom);

    // A tap on a value field opens its editor; it is never edited in place.
    bool textFieldShouldBeginEditing(qmv::TextField* field);
    void OnOpenTextField(qmv::TextField* field);
    void OnOpenCombox(qmv::TextField* field);
    void OnOpenColorSet(qmv::TextField* field);
    static int FindDefaultCombox(const QStringList* choices, const QString* text);
    QString getViewTitle(const QMVMyTableData* row) const { return row ? row->m_strName : QString(); }
    const QStringList* getViewCombox(const QMVMyTableData* row) const { return row ? &row->m_ayCombox : nullptr; }

    // The results of the editors; the identifier is the row's flags.
    void UIBaseSwitchChange(QMVUIBaseSwitch* control) override;
    void OnFieldChange(uint32_t nTextID, const QString& nValue) override;
    void OnComboxSel(uint32_t nComboxID, int nSel, const QString& nsText) override;
    void OnColorChange(QObject* sender, uint32_t nColorID, uint32_t nColor) override;

    // The table.
    int numberOfSections(const qmv::TableView&) override { return 1; }
    int numberOfRows(const qmv::TableView&, int section) override;
    qmv::TableCell* cellForRow(qmv::TableView& table, qmv::IndexPath path) override;
    int heightForRow(const qmv::TableView&, qmv::IndexPath path) override;
    bool canEditRow(const qmv::TableView&, qmv::IndexPath) override { return false; }

    // The rows of the page on show, or null for another page.
    const std::vector<QMVMyTableData>* CurrentRows() const;
    // The row of an identifier (its flags), in any list.
    QMVMyTableData* FindRow(uint32_t nId);

    qmv::TableView* m_tvMenu() const { return m_table; }
    QMVCMyTextFiledView* m_pTextSetView() const { return m_textSetView; }
    QMVColorSetSubView* pSubView() const { return m_subView; }
    QMVUIImageButton* RestoreButton() const { return m_restore; }
    // The editor opened last, while it is open.
    QMVCMyComboxView* OpenPicker() const { return m_picker; }
    QWidget* OpenColorSheet() const { return m_colorSheet; }

    std::vector<QMVMyTableData> m_ayFenshiKLine;
    std::vector<QMVMyTableData> m_ayReportSetting;
    std::vector<QMVMyTableData> m_ayColorSetting;
    // "10" to "30".
    QStringList m_ayFontSize;
    // The select modes; the stored value is the index.
    QStringList m_ayReportSelect;
    // The display style's settings store; null while there is none.
    QMVCHqDataBufferArray_Mek* m_pParam() const;
    bool m_bTechAvg = false;
    bool m_bShowStyle = false;

    // The working copy of the settings.
    uint8_t m_nKeyboard = 1;
    uint8_t m_nLeftPrice = 1;
    uint8_t m_nRightRate = 1;
    uint8_t m_nClock = 1;
    uint8_t m_nWantana = 1;
    uint8_t m_nVolume = 1;
    int32_t m_nFontSize = 18;
    int32_t m_nCommFontSize = 15;
    uint8_t m_nDrawVerScale = 1;
    uint8_t m_nKLineChuQuan = 0;
    int32_t m_nKLineAvg1 = 5;
    int32_t m_nKLineAvg2 = 10;
    int32_t m_nKLineAvg3 = 15;
    int32_t m_nBackStyle = 0;
    int32_t m_nShowStyle = 0;
    int32_t m_nDebugInfo = 0;
    int32_t m_nAutoPush = 1;
    uint8_t m_nReportAscending = 0;
    int32_t m_nReportCode = 0xF4F4F4;
    int32_t m_nReportName = 0xFFFFFF;
    int32_t m_nReportEqual = 0xFFFFFF;
    int32_t m_nReportRaise = 0xBE0000;
    int32_t m_nReportDown = 0x00B400;
    int32_t m_nReportVolum = 0xF4F4F4;
    int32_t m_nReportMoney = 0xFF0000;
    int32_t m_nReportFontSize = 16;
    int32_t m_nReportRealBack = 0x400064;
    int32_t m_nReportSelType = 2;
    QString m_strSelType;
    int32_t m_nReportSelected = 0x00A0D2;
    int32_t m_nReportPositon = 1;
    int32_t m_nReportSplit = 1;
    int32_t m_nCoordinateColor = 0xFF0000;
    int32_t m_nTechText = 0xFFFF00;
    int32_t m_nFixTextColor = 0xF4F4F4;
    int32_t m_nUpColor = 0xFF0000;
    int32_t m_nDownColor = 0x00B400;
    int32_t m_nTitleColor = 0xFFFF00;
    int32_t m_nCompanyColor = 0xFFC000;
    int32_t m_nGridColor = 0x2B2B2B;
    int32_t m_nBackColor = 0x000000;
    int32_t m_nclWhite = 0xFFFFFF;
    int32_t m_nclBuy = 0xFFFFFF;
    int32_t m_nclSell = 0xFFFF00;
    int32_t m_nclFenshiPrice = 0xFFFFFF;
    int32_t m_nclAvgPrice = 0xFFFF00;
    int32_t m_nclFenshiMid = 0xFFFFFF;
    int32_t m_nclFenshiBottomHor = 0xFFFFFF;
    int32_t m_nVolumeAxis = 0xFFFF00;
    int32_t m_nclAvg1 = 0xFFFFFF;
    int32_t m_nclAvg2 = 0xFFFF00;
    int32_t m_nclAvg3 = 0xFF00FF;
    int32_t m_nclAvg4 = 0x00FF80;
    int32_t m_nclAvg5 = 0x0080FF;
    int32_t m_nInSideBack = 0x000000;
    int32_t m_nInSideGrid = 0x2B2B2B;
    int32_t m_nSolidPKline = 0x00FFFF;
    int32_t m_nJinE = 0xFF0000;
    int32_t m_nXianShou = 0xFFFF00;
    int32_t m_nTotalHand = 0x00FFFF;

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadParams();
    // Writes every value; false when the store could not be written.
    bool SaveParams();
    QWidget* getViewSwitch(const QMVMyTableData& row, uint8_t value);
    QWidget* getViewTextField(const QMVMyTableData& row, int32_t colour);
    QWidget* getViewTextField(const QMVMyTableData& row, const QString& value, const QStringList& choices);
    void AddRow(uint32_t nFlag, QMVMyTableData::Location type, const QString& name, std::vector<QMVMyTableData>& array,
                const QStringList& choices);
    QString ValueText(const QMVMyTableData::Location& type) const;
    QMVMyTableData* RowOfField(const QObject* field);
    void RebuildRows();
    void PlaceRowViews(int width);

    QPointer<qmv::TableView> m_table;
    QPointer<qmv::View> m_header;
    QPointer<qmv::View> m_section;
    QPointer<QMVUIImageButton> m_restore;
    QPointer<QMVCMyTextFiledView> m_textSetView;
    QPointer<QMVColorSetSubView> m_subView;
    QPointer<QMVCMyComboxView> m_picker;
    QPointer<QWidget> m_colorSheet;
    int m_nWidth = 0;
};
