#!/usr/bin/env bash
# Installs the build into a temporary root as the package would (prefix /usr) and checks the
# tree: every file a desktop or the program looks for is there, the menu entry and the
# AppStream data validate with no error or warning, one id names them all, the manual pages
# render cleanly. Usage: install_tree_check.sh BUILD_DIR VERSION. Exit 77 without validators.
set -uo pipefail
BUILD=${1:?build directory}
VERSION=${2:?project version}
for tool in desktop-file-validate appstreamcli groff; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup)"; exit 77; }
done
ROOT=$(mktemp -d /tmp/tervolan-install.XXXXXX)
trap 'rm -rf "$ROOT"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$ROOT" cmake --install "$BUILD" --prefix /usr >"$ROOT.log" 2>&1 ||
  { cat "$ROOT.log"; rm -f "$ROOT.log"; fail "cmake --install"; }
rm -f "$ROOT.log"
U="$ROOT/usr"
ID=org.tervolan.Tervolan

expected=(
  bin/tervolan bin/tervolan-cli
  share/tervolan/mufrodat.txt share/tervolan/Akar.txt share/tervolan/Abjad.txt
  share/tervolan/Dict.txt
  share/tervolan/inex.txt share/tervolan/inex.guard share/tervolan/TIPOFDAY.TXT
  share/tervolan/Tervo.qch share/tervolan/Tervo.qhc
  "share/applications/$ID.desktop" "share/metainfo/$ID.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$ID.svg"
  share/man/man1/tervolan.1.gz share/man/man1/tervolan-cli.1.gz
  share/doc/tervolan/copyright share/doc/tervolan/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$ID.png")
done
for f in "${expected[@]}"; do [ -f "$U/$f" ] || fail "not installed: /usr/$f"; done
for b in tervolan tervolan-cli; do [ -x "$U/bin/$b" ] || fail "/usr/bin/$b is not executable"; done
echo "ok: ${#expected[@]} files in place"

# Every PNG is the size its folder promises.
for size in 16 22 24 32 48 64 128 256; do
  png="$U/share/icons/hicolor/${size}x${size}/apps/$ID.png"
  w=$(od -An -j16 -N4 -tu1 "$png" | awk '{print (($1*256+$2)*256+$3)*256+$4}')
  h=$(od -An -j20 -N4 -tu1 "$png" | awk '{print (($1*256+$2)*256+$3)*256+$4}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}, not ${size}x${size}"
done

# Nothing the program writes at run time is shipped.
for f in Index.txt Hafalan.txt; do
  [ ! -e "$U/share/tervolan/$f" ] || fail "/usr/share/tervolan/$f must not be shipped"
done
[ -z "$(find "$U/share/tervolan" -name '.*')" ] || fail "hidden files under /usr/share/tervolan"

desktop="$U/share/applications/$ID.desktop"
out=$(desktop-file-validate "$desktop" 2>&1)
grep -E ': (error|warning):' <<<"$out" && fail "desktop-file-validate"
echo "ok: desktop-file-validate ($(grep -c ': hint:' <<<"$out") hint(s))"

metainfo="$U/share/metainfo/$ID.metainfo.xml"
out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1)
rc=$?
grep -E '^[EW]:' <<<"$out" && fail "appstreamcli validate"
((rc == 0)) || { echo "$out"; fail "appstreamcli validate exited $rc"; }
echo "ok: appstreamcli validate --no-net"

# One id: the menu entry's icon, the metainfo's id and launchable, the release version.
grep -qx "Icon=$ID" "$desktop" || fail "the menu entry's Icon= is not $ID"
grep -qx "Exec=tervolan" "$desktop" || fail "the menu entry does not start tervolan"
grep -q "<id>$ID</id>" "$metainfo" || fail "metainfo id is not $ID"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $ID.desktop"
grep -q "<release version=\"$VERSION\"" "$metainfo" ||
  fail "metainfo has no release $VERSION (the project's version)"
for b in tervolan tervolan-cli; do
  grep -q "<binary>$b</binary>" "$metainfo" || fail "metainfo does not provide $b"
done
echo "ok: $ID names the menu entry, the icon and the AppStream component"

for page in tervolan tervolan-cli; do
  warnings=$(gzip -dc "$U/share/man/man1/$page.1.gz" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)
  [ -z "$warnings" ] || fail "man page $page: $warnings"
  gzip -dc "$U/share/man/man1/$page.1.gz" | grep -q "^\.TH $(tr a-z A-Z <<<"$page") 1" ||
    fail "man page $page has no .TH line for itself"
done
echo "ok: manual pages render without warnings"
echo PASS
