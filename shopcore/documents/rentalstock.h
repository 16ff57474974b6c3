#pragma once

#include <QSqlDatabase>
#include <QString>

// The copies of a rental item that can be rented: its purchased copies (Order_Rent1 lines of
// the rental register, STK_POST 2) less the copies out (v_rent lines with STK_POST 1). The
// stored opening quantity PRO_TOTAL takes no part. StoreError when the store cannot be read.
double RentalStock(const QSqlDatabase& db, const QString& itemCode);
