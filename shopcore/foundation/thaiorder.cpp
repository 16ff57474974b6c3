#include "thaiorder.h"

#include <QCollator>
#include <QLocale>

namespace ThaiOrder {

int compare(const QString& a, const QString& b) {
    // A collator per thread: QCollator is not safe to share between threads.
    thread_local const QCollator collator(QLocale(QLocale::Thai, QLocale::Thailand));
    const int c = collator.compare(a, b);
    // Texts the collation holds equal (differing only in what it ignores) keep a fixed order.
    return c != 0 ? c : QString::compare(a, b);
}

} // namespace ThaiOrder
