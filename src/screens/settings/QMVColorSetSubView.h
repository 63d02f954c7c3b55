#pragma once

#include "platform/TextField.h"
#include "platform/View.h"
#include "screens/settings/QMVColorDrawView.h"
#include "ui/widgets/QMVWeakDelegate.h"

#include <QLabel>
#include <QPointer>
#include <QSlider>

#include <array>
#include <cstdint>

class QMVBarButtonItem;

// The receiver of a chosen colour: the identifier its opener gave and the
// colour 0x00RRGGBB.
class QMVCChooseColorMsg
{
public:
    virtual ~QMVCChooseColorMsg() = default;
    virtual void OnColorChange(QObject* sender, uint32_t nColorID, uint32_t nColor)
    {
        (void)sender;
        (void)nColorID;
        (void)nColor;
    }
};

// The colour editor's panel: a swatch, and for each channel its bar, a
// slider and a field of up to three digits. Sliders and fields change the
// colour at once; a field's value outside 0 to 255 is corrected to its bound
// and taken as the channel's value in the same edit.
class QMVColorSetSubView : public qmv::View, public QMVCChooseColorMsg
{
    Q_OBJECT
public:
    static constexpr int kAnswerDelayMs = 100;
    // The room the panel takes in its sheet.
    static constexpr QSize kPanelSize{300, 176};
    static constexpr int kMaxDigits = 3;

    explicit QMVColorSetSubView(QWidget* parent = nullptr);
    void setUp() override;
    void InitParam();

    // Makes the colour current; the fields show it only with refresh set.
    void setRGBValue(int32_t colour, bool refresh);
    template <class T>
    void setDelegate(T* delegate, uint32_t nColorID)
    {
        m_delegate.Set(delegate);
        m_nColorID = nColorID;
    }
    void setShowInfo(const QString& info) { m_strShowInfo = info; }

    // The actions of the sliders and of the fields.
    void SliderValueChange(QObject* sender);
    void TextFieldValueChange(QObject* sender);
    // Clamps the field's number to min..max, writing it back when its text
    // differs: whether it was rewritten.
    bool CheckValueRang(qmv::TextField* field, int min, int max);
    bool textFieldShouldChangeCharacters(const qmv::TextField* field, qmv::EditRange range,
                                         const QString& replacement) const;

    void CreateToolbar(const QRect& unused);
    void OnOK();
    void OnCancel();
    void SendMessage();
    void OnColorChange(QObject*, uint32_t, uint32_t) override {}

    QPointer<QMVColorDrawView> m_ImageView;
    QPointer<QMVColorDrawView> m_ImageViewR;
    QPointer<QMVColorDrawView> m_ImageViewG;
    QPointer<QMVColorDrawView> m_ImageViewB;
    QPointer<QSlider> m_SliderR;
    QPointer<QSlider> m_SliderG;
    QPointer<QSlider> m_SliderB;
    QPointer<qmv::TextField> m_TextFieldR;
    QPointer<qmv::TextField> m_TextFieldG;
    QPointer<qmv::TextField> m_TextFieldB;
    int32_t m_nColor = 0xFFFFFF;
    int32_t m_nRValue = 255;
    int32_t m_nGValue = 255;
    int32_t m_nBValue = 255;
    QPointer<QLabel> m_LabelMsg;
    // Its own "确定" and "取消"; it lies below the room a sheet gives the panel.
    QPointer<qmv::View> m_tbToolbar;
    QString m_strShowInfo;
    uint32_t m_nColorID = 0xFFFFFFFF;

private:
    void MakeControls();
    std::array<QSlider*, 3> Sliders() const;
    std::array<qmv::TextField*, 3> Fields() const;
    std::array<int32_t*, 3> Channels() { return {&m_nRValue, &m_nGValue, &m_nBValue}; }
    void Recompose();

    QMVWeakDelegate<QMVCChooseColorMsg> m_delegate;
    QMVBarButtonItem* m_okItem = nullptr;
    QMVBarButtonItem* m_cancelItem = nullptr;
};
