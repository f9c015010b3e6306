#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets to fuzz-corpus/<target>/, which
# is committed and read by ./test.sh:
#   - the frame and stream targets: make_fuzz_corpus (tools/fuzz_corpus), from
#     the simulated logger's frame code, the simulated line camera's packets
#     and the layouts of the codec tests;
#   - the file readers: the program's built-in XML tables, the cart's parameter
#     file, a unitConfig.json,
#     small sensor databases made with sqlite3 from the shipped table's schema,
#     single-instance messages, HTTP requests and update-engine answers, the
#     experiment documents the collection page's tests keep, the
#     file-sharing bodies, discovery datagrams, the update service's answers,
#     the index of downloaded experiments, zip archives (python3's zipfile)
#     and Bluetooth advertisements.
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

# Offline record files, their frames with their check bytes: a read-out of
# model 0 (header, records, end; each frame with its sum) and one of model 60
# after its type line, with CRLF (start, pieces, end; each with its CRC), and
# copies with a digit changed (the check fails), cut short, with a bad pair
# and an odd digit.
mkdir -p "$out/fuzz_OrvRecordFuzz"
python3 - "$out/fuzz_OrvRecordFuzz" <<'PY'
import os, sys
folder = sys.argv[1]
def short(kind, length):  # 0xD3, L, kind, payload, the sum of bytes 0 .. L-1
    frame = bytes([0xD3, length, kind]) + bytes((0x10 + i) & 0xFF for i in range(length - 3))
    return frame + bytes([sum(frame) & 0xFF])
def crc16(data):
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc
def long(command, payload=b''):  # FB FC, N, command, payload, CRC-16/MODBUS, FD FE
    body = (len(payload) + 5).to_bytes(2, 'little') + bytes([command]) + payload
    return b'\xfb\xfc' + body + crc16(body).to_bytes(2, 'little') + b'\xfd\xfe'
def changed(line, at):
    return line[:at] + ('7' if line[at] != '7' else '8') + line[at + 1:]
def write(name, lines, end='\n'):
    with open(os.path.join(folder, name), 'w', newline='') as out:
        out.write(''.join(line + end for line in lines))
model0 = [f.hex().upper() for f in [short(0xFA, 32), short(0xFB, 57), short(0xFB, 57), short(0xFC, 3)]]
model60 = ['Type:VortaplexPro'] + [f.hex().upper() for f in [long(0x81), long(0x80, bytes(range(40))), long(0x80, bytes(24)), long(0x82)]]
write('model0.orv', model0)
write('model0-changed-digit.orv', model0[:2] + [changed(model0[2], 30)] + model0[3:])
write('model0-cut-short.orv', model0[:2] + [model0[2][:41]])
write('model60.orv', model60, '\r\n')
write('model60-changed-digit.orv', model60[:2] + [changed(model60[2], 14)] + model60[3:], '\r\n')
write('broken.orv', ['AA5G01', 'AA550', 'AA55'])
PY

# Experiment documents: those each kind of run saves, as the collection
# page's tests keep them (the blood-pressure run's long curve left out).
for kind in general-collection several-pages custom-variables offline-readout; do
  cp "QuorV12/collection/tests/data/$kind.sorv" "$(seed fuzz_ExperimentDocumentFuzz "$kind.sorv")"
done

# File-sharing request bodies: an announcement, uploads as Qt writes them and
# with the escapes of other writers, a reply, the switch.
printf '{"hostName":"PC-7","send_ip":"10.0.0.7","file_name":"a","file_size":3,"file_type":"txt","file_AbsPath":"/h/a.txt","Transmission_ID":"{t}"}' \
  >"$(seed fuzz_ShareBodiesFuzz announcement.json)"
printf '{"send_fileList":[{"file_data":"QUJD","file_name":"a","file_size":3,"file_type":"txt"}],"send_ip":"","send_platform":"debian","hostName":"PC-7","Transmission_ID":"{t}","send_time":"2024-01-01 10:00:00"}' \
  >"$(seed fuzz_ShareBodiesFuzz upload.json)"
printf '{"Transmission_ID":"t","send_fileList":[{"file\\u005fname":"caf\\u00e9","file_data":"\\/\\/8\\u0041\\r\\n=="},7,{"file_data":1}]}' \
  >"$(seed fuzz_ShareBodiesFuzz escaped.json)"
printf '{"send_fileList":[{"file_data":"\357\273\277QUJD","file_size":3}]}' >"$(seed fuzz_ShareBodiesFuzz marked.json)"
printf '{"reply":true,"ReceiveIP":"10.0.0.3","file_AbsPath":"/h/a.txt"}' >"$(seed fuzz_ShareBodiesFuzz reply.json)"
printf '{"fileSharing":true}' >"$(seed fuzz_ShareBodiesFuzz switch.json)"

# Discovery datagrams: each a sender (two bytes), a length and a name.
printf '\000\002\004PC-7\000\003\000\002\000\007\350\256\201\345\270\210PC' >"$(seed fuzz_DiscoveryDatagramFuzz names)"

# The update service's answers: an offer, a refusal, an answer without data.
printf '{"code":0,"data":[{"software_desc":"2025-01-01 10:00:00","path":"QuorV12_20250101.zip"}]}' \
  >"$(seed fuzz_UpdateAnswerFuzz offer.json)"
printf '{"code":1,"msg":"no update"}' >"$(seed fuzz_UpdateAnswerFuzz refusal.json)"
printf '{"code":0,"data":[]}' >"$(seed fuzz_UpdateAnswerFuzz empty.json)"

# The index of downloaded experiments.
printf '[{"URL":"/home/u/.local/share/QuorV12/User/u/kit-2024-01-02-03-04-05","id":7,"time":1704164645000},{"URL":"x","id":12,"time":0}]' \
  >"$(seed fuzz_ExperimentIndexFuzz index.orv)"
printf '[]' >"$(seed fuzz_ExperimentIndexFuzz empty.orv)"

# Zip archives: an update with a folder, an entry that climbs out, a link;
# a Nordic firmware package and a plain image.
python3 - "$(seed fuzz_ZipArchiveFuzz update.zip)" "$(seed fuzz_ZipArchiveFuzz climbing.zip)" \
  "$(seed fuzz_firmware_package package.zip)" <<'PY'
import sys, zipfile
def write(path, entries):
    with zipfile.ZipFile(path, 'w') as z:
        for name, data, mode in entries:
            info = zipfile.ZipInfo(name, (2025, 1, 1, 0, 0, 0))
            info.create_system = 3
            info.external_attr = mode << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)
write(sys.argv[1], [('QuorV12_20250101/', b'', 0o40755), ('QuorV12_20250101/config.ini', b'[VersionDate]\ntime=1\n', 0o100644),
                    ('QuorV12_20250101/bin/QuorV12', b'\x7fELF' + bytes(60), 0o100755)])
write(sys.argv[2], [('../outside.txt', b'out', 0o100644), ('link', b'/etc/passwd', 0o120777), ('a/b.txt', b'in', 0o100644)])
write(sys.argv[3], [('manifest.json', b'{"manifest":{"application":{"bin_file":"app.bin","dat_file":"app.dat"}}}', 0o100644),
                    ('app.bin', bytes(range(64)), 0o100644), ('app.dat', bytes(14), 0o100644)])
PY
printf '\001\002\003\004\005\006\007\010' >"$(seed fuzz_firmware_package plain.bin)"

# Bluetooth advertisements: address, core configuration, signal strength, a
# name, manufacturer data (company, length, data).
printf '\301\022\064\126\170\232\001\300\010QD410001\131\000\012\000\001\002\003\004\005\006\040\000\000' \
  >"$(seed fuzz_bluetooth_advertisement logger)"
printf '\001\002\003\004\005\006\002\260\004VP01\200\000\001\000' >"$(seed fuzz_bluetooth_advertisement withheld)"

echo "$(find "$out" -type f | wc -l) seed inputs, $(du -sb "$out" | cut -f1) bytes in $out/"
