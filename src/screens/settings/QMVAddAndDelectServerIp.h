#pragma once

#include "platform/TableView.h"
#include "ui/QMVUIBaseIPadViewController.h"

#include <QPointer>
#include <QString>

// The lists of known server addresses (section 0) and ports (section 1):
// rows are deleted in place, and the last row of each section opens the add
// screen. Every change is saved at once; the connections are restarted only
// by the next "确定" of the server settings.
class QMVAddAndDelectServerIp : public QMVUIBaseIPadViewController, public qmv::TableSource
{
    Q_OBJECT
public:
    static constexpr int kAddressSection = 0;
    static constexpr int kPortSection = 1;

    explicit QMVAddAndDelectServerIp(QObject* parent = nullptr);
    ~QMVAddAndDelectServerIp() override;

    void SetRightButtonItem(long kind, const QString& title, std::function<void()> action) override;
    void OnCancel();
    // A value from the add screen: an address (tag 0) or a port (tag 1).
    void AddIptoArray(const QString& text, int tag);
    // Opens the add screen for the section.
    void OpenAddScreen(int section);

    int numberOfSections(const qmv::TableView&) override { return 2; }
    int numberOfRows(const qmv::TableView&, int section) override;
    qmv::TableCell* cellForRow(qmv::TableView& table, qmv::IndexPath path) override;
    QString titleForHeader(const qmv::TableView&, int section) override;
    int heightForRow(const qmv::TableView&, qmv::IndexPath) override { return 44; }
    bool canEditRow(const qmv::TableView&, qmv::IndexPath path) override { return !IsAddRow(path); }
    void commitDelete(qmv::TableView& table, qmv::IndexPath path) override;
    void didSelectRow(qmv::TableView& table, qmv::IndexPath path) override;

    qmv::TableView* ipTable() const { return m_table; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    bool IsAddRow(qmv::IndexPath path) const;
    void SaveAndReload();

    QPointer<qmv::TableView> m_table;
};
