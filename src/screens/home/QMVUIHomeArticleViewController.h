#pragma once

#include "platform/HtmlView.h"
#include "platform/Screen.h"
#include "quote/info/QMVCInfoBase.h"

#include <QLabel>
#include <QPointer>
#include <QRect>

#include <memory>

// An article of the news list in a pop-over: its headline over its text. It
// asks for the article of its requester's menu id each time it comes on
// show; its back button closes the pop-over of the screen that shows it.
class QMVUIHomeArticleViewController : public qmv::Screen, public QMVInfoClientDelegate
{
    Q_OBJECT
public:
    static constexpr QSize kPopoverSize{600, 480};

    explicit QMVUIHomeArticleViewController(QObject* parent = nullptr);
    ~QMVUIHomeArticleViewController() override;

    void setM_bHaveReturn(bool back);
    void setM_rcFixedBox(const QRect& box) { m_rcFixedBox = box; }
    void setM_bShowInViewNoNav(bool noNav) { m_bShowInViewNoNav = noNav; }
    // Lays the article out for the box (its width at least).
    void ResetViewBox(const QRect& box);
    // Asks for the article of m_sMenuID; nothing for an empty key.
    void RequestContent();
    void GetInfoDataSucc() override;
    // Closes the pop-over that shows the article.
    void OnReturnBack();

    QMVCInfoBase* m_pInfoBase() const { return m_info.get(); }
    QLabel* titleLabel() const { return m_title; }
    qmv::HtmlView* bodyView() const { return m_body; }
    // What the article shows: its headline and its text as the user reads it.
    QString shownTitle() const;
    QString shownText() const;

protected:
    qmv::View* loadView() override;
    void viewDidAppear(bool animated) override;

private:
    void Layout();

    std::unique_ptr<QMVCInfoBase> m_info;
    QPointer<QLabel> m_title;
    QPointer<qmv::HtmlView> m_body;
    QRect m_rcFixedBox;
    bool m_bHaveReturn = false;
    bool m_bShowInViewNoNav = false;
};
