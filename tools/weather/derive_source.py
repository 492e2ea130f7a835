#!/usr/bin/env python3
"""Derives the weather library source data/weather/stations.txt from the
station climate table (stations.csv, one row per Canadian station).

    python3 tools/weather/derive_source.py STATIONS_CSV data/weather/stations.txt

The table's README gives its columns, units and origins. This script only
selects and orders: it picks, for every field of the library, the column that
holds it (or the station's own documented substitute), keeps the numbers as
the table writes them, numbers the locations and writes the constraints the
library generator checks. Filling a field that a station lacks from another
station, the wet-bulb series and the orientation radiation are the generator's
work (tools/weather/), so that the core's own routines compute them.
"""

import csv
import sys

# Regions of the library: the provinces and territories, west to east and then
# north, the order the station table lists them in, and last the fourteenth
# region for places outside the country, which has no locations (the Project
# ID page exempts its addresses from the postal-code check). Region numbers
# are their positions: the provinces 1..10, the territories 11..13, other 14.
REGIONS = [
    ("BC", "British Columbia", "Colombie-Britannique"),
    ("AB", "Alberta", "Alberta"),
    ("SK", "Saskatchewan", "Saskatchewan"),
    ("MB", "Manitoba", "Manitoba"),
    ("ON", "Ontario", "Ontario"),
    ("QC", "Quebec", "Québec"),
    ("NB", "New Brunswick", "Nouveau-Brunswick"),
    ("NS", "Nova Scotia", "Nouvelle-Écosse"),
    ("PE", "Prince Edward Island", "Î.-du-Prince-Édouard"),
    ("NL", "Nfld. and Labrador", "T.-N.-et-Labrador"),
    ("YT", "Yukon", "Yukon"),
    ("NT", "Northwest Terr.", "T. du Nord-Ouest"),
    ("NU", "Nunavut", "Nunavut"),
    ("OT", "OTHER...", "AUTRE..."),
]

# Locations whose numbers the house readers' table of renamed cities names:
# they keep these numbers so that a renamed city still finds its station.
PINNED_LOCATIONS = [(45, "KUUJJUAQ_A"), (67, "ST_JOHN_S_A"), (72, "IQALUIT")]

# The number of locations for which the house file writer marks the library
# as the current one (more than 90 and fewer than 214).
LOCATION_COUNT_RANGE = (91, 213)

# Monthly series: library field, table column prefix, meaning.
MONTHLY = [
    ("TMPMON", "tmean", "mean daily temperature, C"),
    ("TDIFM1", "tsd", "standard deviation of the monthly mean temperature, K"),
    ("TDIFM2", "trange", "mean daily range (maximum minus minimum), K"),
    ("WNDSPD", "wind", "mean wind speed, km/h"),
    ("SOLHOR", "ghi", "mean daily global horizontal radiation, MJ/m2"),
    ("SOLDIF", "dhi", "mean daily diffuse horizontal radiation, MJ/m2"),
    ("HUMIDITY", "rh", "mean relative humidity, % (input of the wet-bulb series TMPMN2)"),
]

# Written for degree-days the generator works out from the station's own
# monthly temperatures and spreads.
OWN_DEGREE_DAYS = ("worked out from the station's own monthly temperatures and "
                   "spreads (the calculation's degree-day method, base 18 C)")

# Degree-days of the table that do not describe the station's own monthly
# temperatures, and why: they are left to the generator, as where the table
# has none. data/weather/README.md lists every station whose table value and
# own-temperature value differ by more than 5 % and what was decided.
DEGREE_DAYS_NOT_USED = {
    "CWEC_MONTREAL_MIRABEL": "the table's 4541 is the typical year of the station's CWEC 2016 "
                             "file; its temperatures are the pre-2016 typical year, whose "
                             "degree-days the CWEC typical-year table gives as 4861",
    "CWEC_SABLE_ISLAND": "the table's 3497 is one typical year; the station's temperatures are "
                         "long-term means (long-term HDD below 18.3 C: 3741)",
}

# Station values: library field, then the columns tried in order, each with
# the note written when it is not the first (the station's own substitute).
# A station lacking all of them is written "-", and the generator fills the
# field from the nearest station that has it (degree-days: from its own
# monthly data, noted with OWN_DEGREE_DAYS).
SINGLE = [
    ("DHDBT", [("design_jan_2p5", None),
               ("dc_heat_db_99p6", "annual 99.6 % heating dry-bulb of the station's "
                                   "design-conditions block (no January 2.5 % value)")]),
    ("TGRND", [("gtemp_4m_ann", None),
               ("tmean_ann", "annual mean air temperature (no ground temperature; "
                             "the ground values of the table are computed from it)")]),
    ("DEGDAY", [("hdd18", None)]),
    ("DCDBT", [("design_jul_db_2p5", None),
               ("dc_cool_db_0p4", "annual 0.4 % cooling dry-bulb of the station's "
                                  "design-conditions block (no July 2.5 % value)")]),
    ("DCWBT", [("design_jul_wb_2p5", None),
               ("dc_evap_wb_0p4", "annual 0.4 % evaporation wet-bulb of the station's "
                                  "design-conditions block (no July 2.5 % value)")]),
]

HEADER = """\
# Weather library source: the stations of the shipped weather library
# (WTH910.DIR and WTH910.DAT), derived from the station climate table by
# tools/weather/derive_source.py. Do not edit by hand: change the table or the
# script and derive again. The build turns this file into the library with
# tools/weather (see tools/weather/README.md).
#
# Lines: a keyword, then its values; "#" starts a comment; texts stand in
# double quotes (UTF-8; the build writes them in the Windows code page); "-"
# stands for a value the table does not have.
#
#   region N CODE "English" "French"   region N of the library, in number order
#   require locations MIN MAX          the library must hold MIN..MAX locations
#   require location N KEY             station KEY must be location N
#   station KEY                        starts a station; the stations stand in
#                                      location-number order, 1 first
#   name "English" "French"            location names (at most 20 characters)
#   region CODE                        the station's region
#   WLAT, LONGITUDE, ELEVATION         degrees north, degrees east, metres
#   TMPMON .. HUMIDITY                 twelve monthly values, January first
#   DHDBT .. DCWBT                     one value
#   origin FIELD "text"                the field holds a substitute from the
#                                      station's own data, explained by text;
#                                      for DEGDAY "-", the generator works it
#                                      out from the station's monthly data
#   source "URL"                       where the row's values come from
#
# Fields and units (metric, as the library stores them):
"""


def quoted(text):
    return '"' + text.replace('"', '""') + '"'


def monthly(row, prefix):
    values = [row[f"{prefix}_{m:02d}"] for m in range(1, 13)]
    return values if all(values) else None


def single(row, field, columns):
    if field == "DEGDAY":
        not_used = DEGREE_DAYS_NOT_USED.get(row["station_key"])
        if not_used:
            return None, f"{OWN_DEGREE_DAYS}: {not_used}"
        if not row["hdd18"]:
            return None, f"{OWN_DEGREE_DAYS}: the table has none"
    for column, note in columns:
        if row[column]:
            return row[column], note
    return None, None


def location_order(rows):
    """Stations by region, then by English name; pinned ones at their numbers."""
    region_rank = {code: n for n, (code, _, _) in enumerate(REGIONS)}
    pinned = {key for _, key in PINNED_LOCATIONS}
    ordered = sorted((r for r in rows if r["station_key"] not in pinned),
                     key=lambda r: (region_rank[r["province"]], r["name_en"].casefold()))
    by_key = {r["station_key"]: r for r in rows}
    for number, key in sorted(PINNED_LOCATIONS):
        ordered.insert(number - 1, by_key[key])
    return ordered


def write_station(out, row):
    out.write(f"\nstation {row['station_key']}\n")
    out.write(f"name      {quoted(row['name_en'])} {quoted(row['name_fr'])}\n")
    out.write(f"region    {row['province']}\n")
    out.write(f"WLAT      {row['lat']}\n")
    out.write(f"LONGITUDE {row['lon']}\n")
    out.write(f"ELEVATION {row['elev_m']}\n")
    for field, prefix, _ in MONTHLY:
        values = monthly(row, prefix)
        out.write(f"{field:<9} {' '.join(values) if values else '-'}\n")
    notes = []
    for field, columns in SINGLE:
        value, note = single(row, field, columns)
        out.write(f"{field:<9} {value if value is not None else '-'}\n")
        if note:
            notes.append((field, note))
    for field, note in notes:
        out.write(f"origin    {field} {quoted(note)}\n")
    for url in row["source_urls"].split():
        out.write(f"source    {quoted(url)}\n")


def main(csv_path, out_path):
    with open(csv_path, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    with open(out_path, "w", encoding="utf-8", newline="\n") as out:
        out.write(HEADER)
        for field, _, meaning in MONTHLY:
            out.write(f"#   {field:<9} {meaning}\n")
        out.write("#   DHDBT     heating design temperature (January 2.5 %), C\n"
                  "#   TGRND     ground temperature (annual mean at 4 m), C\n"
                  "#   DEGDAY    heating degree-days below 18 C\n"
                  "#   DCDBT     cooling design dry-bulb temperature (July 2.5 %), C\n"
                  "#   DCWBT     cooling design wet-bulb temperature (July 2.5 %), C\n"
                  "#\n"
                  "# Regions: the provinces and territories, west to east and then north;\n"
                  "# the territories are regions 11 to 13; region 14, for places outside\n"
                  "# the country, has no locations.\n"
                  "# Location numbers: by region in region order, then by English name,\n"
                  "# except the locations the house readers' table of renamed cities\n"
                  "# names, which keep those numbers.\n"
                  "# The require lines are the constraints the core's other parts place\n"
                  "# on the library, checked by the generator: the house file writer\n"
                  "# marks the library as the current one only with more than 90 and\n"
                  "# fewer than 214 locations, and the readers rename the old names of\n"
                  "# locations 45, 67 and 72 to the names these numbers carry here (the\n"
                  "# table's fourth row, location 156, lies beyond this library).\n\n")
        for number, (code, english, french) in enumerate(REGIONS, start=1):
            out.write(f"region {number:>2} {code} {quoted(english)} {quoted(french)}\n")
        out.write(f"\nrequire locations {LOCATION_COUNT_RANGE[0]} {LOCATION_COUNT_RANGE[1]}\n")
        for number, key in PINNED_LOCATIONS:
            out.write(f"require location {number} {key}\n")
        for row in location_order(rows):
            write_station(out, row)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
