#pragma once

#include "ui/QMVUIImageButton.h"
#include "ui/QMVUIImageView.h"
#include "ui/widgets/QMVUIBaseTextField.h"
#include "ui/widgets/QMVUINumTextField.h"

#include <QLabel>
#include <QRect>
#include <QString>

#include <functional>

namespace qmv
{
class TableCell;
class TableView;
class TextField;
class View;
} // namespace qmv

// One look for the whole interface: table and cell styles, menu cells, cell
// sub-views, the rows of grouped forms with a caption and an input field,
// section headers, and factories of labels, fields and buttons. The skin
// follows g_nQMVBlackTitle (1 dark, any other value white). Operations on a
// missing view do nothing.
class QMVUIBaseStyle
{
public:
    // Form-row mode bits: the row's place in its group, its kind and flags.
    static constexpr int kPositionMask = 0x000F;
    static constexpr int kPositionFirst = 0;
    static constexpr int kPositionMiddle = 1;
    static constexpr int kPositionLast = 3;
    static constexpr int kPositionLastTall = 4;
    static constexpr int kKindMask = 0x00F0;
    static constexpr int kKindField = 0x10;
    static constexpr int kKindWideField = 0x20;
    static constexpr int kKindBoxes = 0x30;
    static constexpr int kFlushMask = 0x0F00;
    static constexpr int kFlush = 0x100;
    static constexpr int kNoBackground = 0x200;
    static constexpr int kBackgroundInField = 0x400;
    static constexpr int kNoRowImage = 0x800;

    static constexpr int kMenuTitleTag = 101;
    static constexpr int kMenuIndicatorTag = 102;
    static constexpr int kSectionTag = 257;

    // Table views; a mode of -1 follows the skin, 0 is dark, any other light.
    static void SetTableViewStyle(qmv::TableView* table, int nMode);
    static void SetTableViewStyleQuery(qmv::TableView* table, int nMode);
    static void SetTableViewStyleMenu(qmv::TableView* table, int nMode);
    static void SetTableViewStyleReport(qmv::TableView* table, int nMode);

    // Cells.
    static void SetTableCellStyle(qmv::TableCell* cell, int nRow);
    static void SetTableCellStyleQuery(qmv::TableCell* cell, int nMode);
    static void SetTableCellStyleReport(qmv::TableCell* cell, int nMode);

    // Menu cells, with one title label (tag 101).
    static void SetTableCellStyleMenu(qmv::TableCell* cell, const QString& nsName);
    static void SetTableCellStyleMenuEx(qmv::TableCell* cell, const QString& nsName, int nType);
    static void SetNewTableCellStyleMenu(qmv::TableCell* cell, const QString& nsName, unsigned nMenuType, bool bExpand);
    static void SetNewTableCellStyleMenuEx(qmv::TableCell* cell, const QString& nsName, int nType);

    // Cell sub-views.
    static QLabel* GetTabelCellSubLable(QWidget* unused, int nRow);
    static QMVUIBaseTextField* GetTabelCellSubTextField(QWidget* unused, int nRow);
    static void SetTableCellSubLbl(QLabel* label, int nMode);
    static void SetTableCellSubTxt(QWidget* field, int nMode);
    // Row index to row position: 0 first, -1 last, -2 tall last, others middle.
    static int GetTabelCellSubViewMode(int nRow);
    // The field background of a form-row mode.
    static QMVUIImageView* GetTabelCellSubViewBG(int nMode);

    // Geometry of the rows of grouped forms, by the position in mode & 0xF.
    static int QMVBaseCellHeight(int nMode);
    static int QMVBaseCellVCenter(int nMode);
    static QString QMVBaseCellBackImage(int nMode);

    // A section header of (0, 0, 320, 45), tag 257; *nTop receives its bottom.
    static qmv::View* initQMVUIBaseCellSection(QWidget* parent, const QString& nsTitle, int* nTop = nullptr);

    // Places one row of a grouped form at top in parent; the label and field
    // get frames in the parent's coordinates. The y of the row's bottom edge.
    static int SetDialogTableCell(QWidget* parent, int nTop, int nMode, QWidget* label, QWidget* field, int nTag = 0);
    static int SetDialogTableCellBig(QWidget* parent, int nTop, int nMode, QWidget* label, QWidget* field);
    static void SetDialogBackgroud(qmv::View* view, const QString& imageName);
    static void SetDialogButton(QWidget*, int) {}

    // Factories.
    static QLabel* CreateLabelWithFrame(const QRect& frame, const QString& text, qreal fontSize);
    static qmv::TextField* CreateTextFieldWithFrame(const QRect& frame, const QString& placeholder);
    static QMVUINumTextField* CreateNumTextFieldWithFrame(const QRect& frame, const QString& placeholder,
                                                          int keyboardType, int numOfLength, int textType,
                                                          bool secureTextEntry);
    static QMVUIImageButton* CreateButtonWithFrame(const QRect& frame, std::function<void()> action);

private:
    static int DialogCell(QWidget* parent, int nTop, int nMode, QWidget* label, QWidget* field, int nTag, bool wide);
    // The steps of DialogCell for its two kinds of row.
    struct RowParts
    {
        QWidget* label = nullptr;
        QWidget* field = nullptr;
        int tag = 0;
        bool wide = false;
    };
    static void PlaceFieldRow(QMVUIImageView& row, const QRect& rowFrame, int nMode, int offset, const RowParts& parts);
    static void PlaceBoxesRow(QMVUIImageView& row, const QRect& rowFrame, int offset, QWidget* label, QWidget* field);
};
