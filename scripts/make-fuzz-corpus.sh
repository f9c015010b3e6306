#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets to fuzz-corpus/<target>/, which
# is committed and read by ./test.sh:
#   - the frame and stream targets: make_fuzz_corpus (tools/fuzz_corpus), from
#     the simulated logger's frame code, the simulated line camera's packets
#     and the layouts of the codec tests;
#   - the file readers: the program's built-in XML tables, the cart's parameter
#     file, a unitConfig.json,
#     small sensor databases made with sqlite3 from the shipped table's schema,
#     single-instance messages, HTTP requests, update-engine answers and the
#     experiment documents the collection page's tests keep.
# Usage: scripts/make-fuzz-corpus.sh [build folder]   (default: build, configured)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=fuzz-corpus

cmake --build "$build" --target make_fuzz_corpus >/dev/null
rm -rf "$out"
mkdir -p "$out"
"$build/bin/make_fuzz_corpus" "$out"

seed() { # <target> <name>: the file to write
  mkdir -p "$out/$1"
  echo "$out/$1/$2"
}

# A byte that picks the table kind (0 point counts, 1 durations), then the
# file: the first two limits of each built-in table (a small input keeps the
# fuzzer fast), and the colour table.
for table in PointFrequence:0 TimeFrequence:1 PointFrequence_ru:0 TimeFrequence_uk:1; do
  { printf "\\00${table#*:}"
    awk '{ print } /<\/array>/ && ++n == 2 { print "</dict>"; exit }' "QuorV12/resources/${table%:*}.xml"
  } >"$(seed fuzz_XmlTableFuzz "${table%:*}.xml")"
done
{ printf '\000'; cat QuorV12/resources/color_0.xml; } >"$(seed fuzz_XmlTableFuzz color_0.xml)"

cat >"$(seed fuzz_UnitConfigFuzz units.json)" <<'JSON'
[
  {"deviceID": 41, "sensorID": 1, "unit": {"en": "kPa", "zh": "kPa", "ru": "кПа"}},
  {"deviceID": 41, "sensorID": 7, "unit": {"en": "N"}},
  {"deviceID": 17, "sensorID": 30, "unit": {}}
]
JSON
printf '[]' >"$(seed fuzz_UnitConfigFuzz empty.json)"
printf '{"deviceID": 1}' >"$(seed fuzz_UnitConfigFuzz not-an-array.json)"

# What experiment pages send: a calibration, a fit request, a photogate set-up.
printf '{"virtualChannel":"3","sensorID":30,"adValueList":[1,"2"],"value":"1.5","calibrateValue":2,"lowADValueList":[7],"powerState":true}' \
  >"$(seed fuzz_PageObjectsFuzz calibration.json)"
printf '{"fittingID":"f","fittingType":"2","data":[{"x":0,"y":1},{"x":"1","y":"2"},{"x":2}]}' \
  >"$(seed fuzz_PageObjectsFuzz fit.json)"
printf '{"isAtoB":true,"ASocket":1,"BSocket":2,"configInfos":[{"className":"TGDMCalc_AB_Acceleration_I","socket":1,"paramList":[{"id":1,"value":0.5},3]},"x"]}' \
  >"$(seed fuzz_PageObjectsFuzz photogate.json)"

# The special-experiment list: two headers, a listed row, a row failing the check.
printf 'h1\nh2\n1,x,s,g,化学,小学,k,1004,b,r,%s\n1,x,s,g,物理,高中,k,1005,b,r,0\n' "$(printf 1004 | md5sum | cut -c1-32)" \
  >"$(seed fuzz_SpecialExperimentListFuzz list.csv)"

# The cart's parameter file: a group with a full and a short record, a group
# without records, and a file of another document element.
cat >"$(seed fuzz_CartParameterFileFuzz groups.xml)" <<'XML'
<?xml version="1.0"?>
<vuvedCar><array><key>speed</key><list><dict><a>1</a><b>2</b><c>t</c><d>12</d><e>u</e><f>v</f></dict><x/><dict><a>3</a></dict></list></array><n/><array><key>e</key></array></vuvedCar>
XML
printf '<school><array><key>a</key><l/></array></school>' >"$(seed fuzz_CartParameterFileFuzz other.xml)"

schema=$(sed -n '/^CREATE TABLE sensors (/,/^);/p' Telvane/data/sensors.sql)
columns="1, 0, '气压', 'kPa', 'Pressure', 'kPa', 'Pressure', 'kPa', 'Pressure', 'kPa', 'Pressure', 'kPa',"
columns+=" 'Pressure', 'kPa', 'Pressure', 'kPa', 'Pressure', 'kPa', 'P', 700, 0, 1"
makedb() { # <name> <sql>
  local file
  file=$(seed fuzz_sensor_database "$1")
  rm -f "$file"
  sqlite3 "$file" "PRAGMA page_size=512; $2"
}
makedb sensors.db "$schema INSERT INTO sensors VALUES ($columns);
  INSERT INTO sensors VALUES (7, 0, '力', 'N', 'Force', 'N', 'Force', 'N', 'Force', 'N', 'Force', 'N',
    'Force', 'N', 'Force', 'N', 'Force', 'N', 'F', 50, -50, 2);"
makedb other-table.db "CREATE TABLE readings (id INTEGER, value REAL); INSERT INTO readings VALUES (1, 2.5);"
makedb few-columns.db "CREATE TABLE sensors (id INTEGER, name_en TEXT); INSERT INTO sensors VALUES (3, 'B'), (3, 'B2');"

message() { # <name> <text>: a 32-bit big-endian length, then the text (ASCII)
  local length=${#2} shift
  {
    for shift in 24 16 8 0; do
      printf "\\$(printf %03o $((length >> shift & 255)))"
    done
    printf %s "$2"
  } >"$(seed fuzz_SingleInstanceMessageFuzz "$1")"
}
message raise raise_window_noop
message empty ""
message path "/home/user/experiment.sorv"

# HTTP requests as a classroom peer sends them (the first byte of each piece
# also sets the piece size).
printf 'GET /files HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n' >"$(seed fuzz_http_request_parser get)"
printf 'POST /upload?name=a.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\nhelloGET / HTTP/1.1\r\n\r\n' \
  >"$(seed fuzz_http_request_parser post-then-get)"

# Update engines: the engine byte, the image size byte, then answers in
# pieces (first byte of each: kind and length).
printf '\000\002\003\020\001\001\004\020\002\001\001\003\020\003\001' >"$(seed fuzz_ota_replies legacy)"
printf '\001\001\006\140\001\001\000\000\000\004\140\003\001' >"$(seed fuzz_ota_replies secure)"
printf '\002\001\007\001\002\003\004\005\006\007' >"$(seed fuzz_ota_replies syd)"

# Offline record files: a type line and LF, CRLF without one, a bad pair
# and an odd digit.
printf 'Type:VortaplexPro\nAA55010203\nAA5504\n' >"$(seed fuzz_OrvRecordFuzz typed.orv)"
printf 'AA550102\r\nAA5503\r\n' >"$(seed fuzz_OrvRecordFuzz crlf.orv)"
printf 'AA5G01\nAA550\nAA55\n' >"$(seed fuzz_OrvRecordFuzz broken.orv)"

# Experiment documents: those each kind of run saves, as the collection
# page's tests keep them (the blood-pressure run's long curve left out).
for kind in general-collection several-pages custom-variables offline-readout; do
  cp "QuorV12/collection/tests/data/$kind.sorv" "$(seed fuzz_ExperimentDocumentFuzz "$kind.sorv")"
done

echo "$(find "$out" -type f | wc -l) seed inputs, $(du -sb "$out" | cut -f1) bytes in $out/"
