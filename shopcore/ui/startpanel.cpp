/*
 * Builds a start panel with a large bold shop-name label, a caption and one button per entry. Each
 * button triggers its chain's first action and is enabled only while every action in the chain is
 * enabled. The name label shows a fixed prompt until a non-empty name is set. centreIn sizes the
 * panel and places it centred across an area and a third of the way down it.
 */
#include "startpanel.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

StartPanel::StartPanel(const QList<std::pair<QList<QAction*>, QString>>& entries, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("startPanel"));
    m_shop = new QLabel(this);
    m_shop->setObjectName(QStringLiteral("shopName"));
    m_shop->setAlignment(Qt::AlignCenter);
    QFont big = m_shop->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_shop->setFont(big);
    auto* where = new QLabel(QStringLiteral("เริ่มต้นใช้งาน"), this);
    where->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_shop);
    layout->addSpacing(12);
    layout->addWidget(where);
    for (const auto& [chain, caption] : entries) {
        auto* button = new QPushButton(caption, this);
        button->setMinimumHeight(32);
        // The chain is copied into the lambda, so the check keeps its list after the constructor's
        // argument is gone. follow runs once now so the first state is right, and again on each
        // changed signal from any action in the chain.
        const auto follow = [button, chain = chain] {
            button->setEnabled(std::all_of(chain.cbegin(), chain.cend(),
                                           [](QAction* a) { return a->isEnabled(); }));
        };
        follow();
        for (QAction* action : chain)
            connect(action, &QAction::changed, button, follow);
        connect(button, &QPushButton::clicked, chain.first(), &QAction::trigger);
        layout->addWidget(button);
    }
    setShopName({});
}

void StartPanel::setShopName(const QString& name) {
    m_shop->setText(name.isEmpty() ? QStringLiteral("ยังไม่ได้ตั้งชื่อร้าน: ตั้งค่าข้อมูลร้านก่อนพิมพ์เอกสาร")
                                   : name);
    adjustSize();
}

QString StartPanel::shopNameShown() const {
    return m_shop->text();
}

void StartPanel::centreIn(const QSize& area) {
    adjustSize();
    // Both offsets are clamped at zero, so a panel larger than the area stays at the area's
    // top-left corner.
    move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height()) / 3));
}
