/*
 * Prepares the global reconciliation tables for a test by writing straight into them. SetUp clears
 * both tables, the helpers then fill one-based rows for a temperature series or a merged meter,
 * and the test runs the calculation on that shared state. The helpers must therefore be called
 * after SetUp, and a count is stored along with the rows it covers.
 */
#include "reconciliation_fixture.h"

#include "core/calc/reconciliation/calendar_days.h"
#include "core/records/reconciliation_tables.h"
#include "core/services/files/file_units.h"

namespace ovt::testing {

void ReconciliationTest::SetUp() {
    CalcTest::SetUp();
    MCP001 = Mcp001Record{};
    MCP002 = Mcp002Record{};
}

void ReconciliationTest::TearDown() {
    // Closes the unit first so that a file left open by one test is not still open in the next.
    closeUnit(2);
    MCP001 = Mcp001Record{};
    MCP002 = Mcp002Record{};
}

int32_t ReconciliationTest::day(int32_t year, int32_t month, int32_t d) { return dayNumberOf(year, month, d); }

void ReconciliationTest::temperatures(int32_t first, int32_t last, const std::function<float(int32_t)>& daily) {
    Mcp001Record& t = MCP001;
    // Summed in double and rounded once per entry, so rounding errors do not build up along the
    // series.
    double sum = 0.0;
    int32_t k = 0;
    for (int32_t d = day(first, 1, 1); d <= day(last, 12, 31); ++d) {
        sum += daily(d);
        t.TMPCUM(++k) = float(sum);
    }
    t.TMPYR1() = t.SERYR1() = first;
    t.TMPMO1() = t.SERMO1() = 1;
    t.TMPYR2() = last;
    t.TMPMO2() = 12;
    // The day before the first one, so that entry k belongs to day TMPDY0 + k.
    t.TMPDY0 = day(first, 1, 1) - 1;
    t.TMPDYN = day(last, 12, 31);
}

void ReconciliationTest::series(int32_t s, std::initializer_list<std::pair<int32_t, float>> points) {
    Mcp001Record& t = MCP001;
    int32_t i = 0;
    for (const auto& [date, value] : points) {
        ++i;
        t.RDGDTE(s, i) = date;
        t.RDGCUM(s, i) = value;
    }
    t.RDGNUM(s) = i;
}

void ReconciliationTest::readings(int32_t s, int32_t type, std::initializer_list<std::pair<int32_t, float>> values,
                                  int32_t fuel, int32_t units) {
    Mcp001Record& t = MCP001;
    int32_t i = 0;
    for (const auto& [date, value] : values) {
        ++i;
        t.MRGDTE(s, i) = date;
        t.MRGVAL(s, i) = value;
    }
    t.MRGNUM(s) = i;
    t.MRGTYP(s) = type;
    t.MRGFUL(s) = fuel;
    t.MRGUNT(s) = units;
    MCP002.MRGNAM(s).assign("Gas meter");
}

}  // namespace ovt::testing
