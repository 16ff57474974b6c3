#pragma once

#include "benchstore.h"

#include <QString>

// A repair shop for the benchmarks: 200,000 jobs taken in over 1,000 days from 01/01/2566 (about
// 200 a day, numbered in date order) with 1,000,000 withdrawn lines over 5,000 parts, on SQLite
// in a temporary folder; TEKVO_BENCH_SERVICE_JOBS and TEKVO_BENCH_SERVICE_LINES change the size.
// Jobs of the last month are in repair, finished or handed back alike; older ones are handed
// back three days after they came in, one in 200 left finished and not collected. 20,000
// customers, 12 technicians, 30 item types; a third of the lines are service charges ("0100" ..
// "0119", not touching stock), the others parts taken from stock.
namespace ServiceBench {

constexpr int Products = 5000;

QString jobNo(int i);
QString productCode(int i);
QString customerName(int i);
QString technicianName(int i);

struct Shop {
    BenchStore store;
    int jobs = 0;
    int lines = 0;
    Shop();
};

Shop& shop();

} // namespace ServiceBench
