#pragma once

// What the fund forms share: their rows, toolbar and ground, and the owner
// they tell of a chosen code.
#include "platform/Navigation.h"
#include "screens/trade/QMVSearchViewSelDelegate.h"
#include "ui/QMVUIBaseStyle.h"
#include "ui/widgets/QMVUIBaseTextField.h"
#include "ui/widgets/QMVUINumTextField.h"

#include <QLabel>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QMVUIBaseView;
class QMVUIImageButton;

// An owner that decides whether a fund order may go on (the customer's risk
// level against the fund's); an owner without it lets every order go on.
class QMVFundLevelCheck
{
public:
    virtual ~QMVFundLevelCheck() = default;
    virtual bool SearchViewSendJJLevelCheck() = 0;
};

namespace QMVFundForm
{
inline constexpr int kWidth = 320;
inline constexpr int kHeight = 335;
inline constexpr int kToolbarHeight = 44;
inline constexpr int kCodeTag = 990;

// Form-row modes: fields typed into, and read-only ones without their box.
inline constexpr int kFirstRow = QMVUIBaseStyle::kKindField | QMVUIBaseStyle::kPositionFirst;
inline constexpr int kMiddleRow = QMVUIBaseStyle::kKindField | QMVUIBaseStyle::kPositionMiddle;
inline constexpr int kMiddleReadOnly = kMiddleRow | QMVUIBaseStyle::kNoBackground;
inline constexpr int kLastReadOnly =
    QMVUIBaseStyle::kKindField | QMVUIBaseStyle::kPositionLast | QMVUIBaseStyle::kNoBackground;

// A row caption in the form's skin.
QLabel* Caption(QWidget* form, const QString& text);
// A read-only row field.
QMVUIBaseTextField* ReadOnlyField(QWidget* form, int tag);
// A typed row field: placeholder left in grey, no clear button.
QMVUINumTextField* TypedField(QWidget* form, int tag, int length, int textType);
// The drop-down marker at the right end of a picker row's button, at its
// natural size; a touch on it opens the picker too.
void AddDropMarker(QMVUIImageButton* button, std::function<void()> action);
// The ground colour of the skin.
void PaintGround(QWidget* form);
// The bottom toolbar: at y = height - 44, at most 320 wide.
void PlaceToolbar(qmv::Toolbar* toolbar, const QRect& formFrame);
// A code of ASCII letters and digits only.
bool IsCodeText(const QString& code);
QString Text(const std::string& text);
std::string Std(const QString& text);
// The confirmation's text: the heading, then a caption:value line for each pair.
QString ConfirmText(const QString& heading, const std::vector<std::pair<QString, QString>>& pairs);
} // namespace QMVFundForm
