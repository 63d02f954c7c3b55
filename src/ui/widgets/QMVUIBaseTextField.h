#pragma once

#include "platform/TextField.h"

#include <QRect>

class QLabel;
class QPushButton;

// The input field of the forms: its placeholder is a label of its own (so its
// colour and alignment can be set), it may carry a left accessory button and
// a right clear button, and it keeps a maximum length.
class QMVUIBaseTextField : public qmv::TextField
{
    Q_OBJECT
public:
    static constexpr int kAccessoryWidth = 20;
    static constexpr int kFontSize = 18;

    explicit QMVUIBaseTextField(QWidget* parent = nullptr);
    ~QMVUIBaseTextField() override;

    virtual void InitAllData();

    void setFrame(const QRect& frame);
    QRect frame() const { return geometry(); }
    virtual void setText(const QString& text);
    // Shown by the placeholder label; nothing before the field has one.
    void setPlaceholder(const QString& text);
    void setPlaceholderColor(int colour);
    void setPlaceholderAlignment(int alignment);
    int placeholderColor() const { return m_placeholderColor; }
    int placeholderAlignment() const { return m_placeholderAlignment; }

    void setHaveLeft(int width);
    void setHaveRight(int width);
    int haveLeft() const { return m_haveLeft; }
    int haveRight() const { return m_haveRight; }

    void SetLeftView(const QString& image, const QString& lightImage);
    void SetRightView(const QString& image, const QString& lightImage);
    bool IsHiddenRight() const;
    void InitPlaceHolder(const QRect& frame);
    void SetBackgroundState(bool background);
    void SetTextFieldStyle(int mode);

    virtual void onClickLeftButton() {}
    void onClickRightButton();
    void textFieldChanged(QObject* sender);
    void OnTextChangeEvent();

    QLabel* m_lblPlaceHolder() const { return m_placeHolder; }
    QPushButton* leftView() const { return m_leftView; }
    QPushButton* rightView() const { return m_rightView; }
    bool noBackground() const { return m_noBackground; }
    bool hasBorder() const { return m_border; }

    // Maximum length of the text in characters.
    int numOfLength = 0x7FFFFFFF;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyMargins();

    int m_placeholderAlignment = 1;
    int m_placeholderColor = 0xAAAAAA;
    QLabel* m_placeHolder = nullptr;
    bool m_noBackground = false;
    bool m_border = false;
    int m_haveLeft = 0;
    int m_haveRight = kAccessoryWidth;
    QPushButton* m_leftView = nullptr;
    QPushButton* m_rightView = nullptr;
    bool m_styling = false;
};
