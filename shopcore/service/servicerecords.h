#pragma once

#include "shopcore/foundation/money.h"
#include "shopcore/registers/customerrecord.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// The job states, in the order of the state choice.
enum class JobState { InRepair = 0, Finished = 1, HandedBack = 2 };

// The kind of item taken in: general goods, goods the shop sold, goods the shop rents out.
enum class ItemKind { General = 0, Sold = 1, Rented = 2 };

// A repair job as the job and withdrawal screens write it. The fields no service screen
// writes (RECIEVE_NO, EARNEST, ..., WARN_DATE) are left alone: null in new records, untouched
// when a job is written again.
struct ServiceJob {
    QString servNo;
    QString servDate;
    QString custNo;
    QString custName;
    double discount = 0; // percent
    double tax = 0;      // percent
    QString type;
    QString brand;
    QString model;
    QString color;
    QString serNo1;
    QString serNo2;
    QString locate;
    QString status;
    QString damage;
    QString makerNo;
    QString makerName;
    double makerPerc = 0;
    Money forMaker;
    QString evalDate;
    QString finiDate;
    QString recvDate;
    Money sum;
    Money total;
    QString rem;
    QString rem2;
    QString sprNo;
    ItemKind kind = ItemKind::General;
    JobState state = JobState::InRepair;

    // Every field the job screen writes (REM2 belongs to the withdrawal screen).
    QVariantMap values() const;
    static ServiceJob fromRow(const QVariantMap& row);
};

// One line of a job: a part taken from stock (STK_POST 1) or a line that does not touch stock
// (STK_POST 0: a service charge, whose code begins with "0", or a line without a code).
struct ServiceLine {
    std::optional<qint64> autoId; // set once stored
    QString servNo;
    double qty = 0;
    QString sprNo;
    QString descrip;
    QString unit;
    Money unitPrice;
    double disc = 0; // percent
    Money sum;
    int stkPost = 0;

    QVariantMap values() const; // without AUTO
    static ServiceLine fromRow(const QVariantMap& row);
};

// The lines' amounts as the slips print them, each to the satang, added up.
Money PrintedSumOf(const QList<ServiceLine>& lines);

// A technician as the job screen offers them.
struct Technician {
    QString code;
    QString name;
    double commission = 0; // MAK_COM, percent
};

// A product as the withdrawal's line panel uses it.
struct PartProduct {
    QString code;
    QString name;
    QString unit;
    QVariantMap record; // the whole product record, for the level prices
};
