#!/usr/bin/env bash
# Checks one part of what Quenvale installs and packages; the first argument names the part:
#   desktop-file  the desktop entry passes desktop-file-validate, names the one application id and
#                 has its texts in every language of po/LINGUAS
#   metainfo      the AppStream metainfo passes appstreamcli, matches the release and the id and
#                 has its summary and description in every language of po/LINGUAS
#   manpage       the man page renders without warnings; it and the README document every option
#                 and key
#   install       `cmake --install` into a DESTDIR puts exactly the expected files in place
#   window        the installed program's window carries the X11 class the desktop entry names
#   deb           `cpack -G DEB` makes a package with those files, computed dependencies and the
#                 GStreamer plugins, and lintian finds no errors in it
set -euo pipefail

part=$1
shift
while [ $# -gt 0 ]; do
  case $1 in
    --source) source=$2 ;;
    --build) build=$2 ;;
    --version) version=$2 ;;
    --sizes) sizes=$2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
  shift 2
done

app=quenvale
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every file the install puts under its prefix, relative to it.
expected_files() {
  echo "bin/$app"
  echo "share/applications/$app.desktop"
  echo "share/metainfo/$app.metainfo.xml"
  echo "share/icons/hicolor/scalable/apps/$app.svg"
  for size in $sizes; do echo "share/icons/hicolor/${size}x${size}/apps/$app.png"; done
  echo "share/man/man1/$app.1.gz"
  echo "share/doc/$app/README.md"
  echo "share/doc/$app/copyright"
  echo "share/doc/$app/changelog.gz"
}

# The options and keys people are told about, as the man page must spell them.
options=(--help --version --list-cameras --camera --resolution --human --fullscreen --start
  --virtual-camera)
keys=(Esc Enter Space V C R F1 S P)

desktop_value() { sed -n "s/^$2=//p" "$1"; }
languages() { grep -v '^#' "$source/po/LINGUAS"; }

case $part in
  desktop-file)
    desktop=$build/packaging/$app.desktop
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
    for language in $(languages); do
      for key in Name GenericName Comment Keywords; do
        [ -n "$(desktop_value "$desktop" "$key\[$language\]")" ] || fail "no $key[$language]"
      done
    done
    grep -qx 'GenericName\[de\]=Kamerabetrachter' "$desktop" || fail "the German GenericName"
    [ "$(desktop_value "$desktop" Exec)" = "$app" ] || fail "Exec is not $app"
    [ "$(desktop_value "$desktop" Icon)" = "$app" ] || fail "Icon is not $app"
    [ "$(desktop_value "$desktop" StartupWMClass)" = "$app" ] || fail "StartupWMClass is not $app"
    ;;

  metainfo)
    metainfo=$build/packaging/$app.metainfo.xml
    # The id is the desktop file's name; AppStream would rather have a reverse domain name and a
    # homepage, which this project does not have (AppStream 1.0, in Debian 13, asks for the
    # latter; the older one knows no such check). Every other finding fails the check.
    # One --override with a comma-separated list: AppStream 1.0 keeps only the last of several.
    overrides=cid-desktopapp-is-not-rdns=info
    probe=$(appstreamcli validate --no-net --override=url-homepage-missing=info "$metainfo" 2>&1 ||
      true)
    [[ $probe == *"not recognized"* ]] || overrides+=,url-homepage-missing=info
    appstreamcli validate --no-net --pedantic --override="$overrides" "$metainfo" ||
      fail "appstreamcli validate"
    grep -q "<id>$app</id>" "$metainfo" || fail "the component id is not $app"
    for language in $(languages); do
      # pt_BR, or as newer gettext writes it pt-BR; zh_CN also zh-Hans-CN.
      tag=${language%%_*}
      [[ $language == *_* ]] && tag="$tag[-_]([A-Z][a-z]{3}-)?${language#*_}"
      grep -Eq "<summary xml:lang=\"$tag\">" "$metainfo" || fail "no summary in $language"
      [ "$(grep -Ec "<p xml:lang=\"$tag\">" "$metainfo")" -ge 2 ] ||
        fail "no description in $language"
    done
    grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" ||
      fail "the launchable is not $app.desktop"
    for shot in snake-view human-view; do
      grep -q "/$shot.png</image>" "$metainfo" || fail "no screenshot $shot.png"
      [ -f "$source/docs/$shot.png" ] || fail "docs/$shot.png is missing"
    done
    grep -q "<content_rating type=\"oars-1.1\"" "$metainfo" || fail "no content rating"
    # The newest release, the changelog's first entry and the project's version agree.
    release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
    [ "$release" = "$version" ] || fail "newest release $release, project version $version"
    changelog=$(head -n1 "$source/packaging/changelog" | sed -n 's/^quenvale (\([^)]*\)).*/\1/p')
    [ "$changelog" = "$version" ] || fail "changelog version $changelog, project version $version"
    ;;

  manpage)
    page=$source/packaging/$app.1
    # man's own warnings, as lintian asks for them.
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" \
      >/dev/null 2>"$work/warnings" || fail "man failed"
    if [ -s "$work/warnings" ]; then
      cat "$work/warnings" >&2
      fail "the man page renders with warnings"
    fi
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | col -b >"$work/page"
    grep -q '^NAME' "$work/page" && grep -q "^ *$app - " "$work/page" || fail "no NAME line"
    # Each one heads an entry of the man page and a row of the README's tables, which read
    # | `--option ...` | and | **Key** |.
    for name in "${options[@]}" "${keys[@]}"; do
      grep -qe "^ *$name\b" "$work/page" || fail "$name is not in the man page"
    done
    for option in "${options[@]}"; do
      grep -qe "^| \`$option\b" "$source/README.md" || fail "option $option is not in the README"
    done
    for key in "${keys[@]}"; do
      grep -qF "| **$key** |" "$source/README.md" || fail "key $key is not in the README"
    done
    ;;

  install)
    root=$work/root
    DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/log" || {
      cat "$work/log" >&2
      fail "cmake --install"
    }
    expected_files | sort >"$work/expected"
    (cd "$root/usr" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/installed"
    diff -u "$work/expected" "$work/installed" || fail "installed files differ from the expected"
    while read -r file; do
      [ -s "$root/usr/$file" ] || fail "$file is empty or missing"
    done <"$work/expected"
    [ -x "$root/usr/bin/$app" ] && file -b "$root/usr/bin/$app" | grep -q '^ELF.*executable' ||
      fail "bin/$app is not an executable program"
    # No build tree left in the program's library search path.
    if readelf -d "$root/usr/bin/$app" | grep -E 'RPATH|RUNPATH' | grep -q "$build"; then
      fail "bin/$app searches the build tree for libraries"
    fi
    for size in $sizes; do
      png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png
      file -b "$png" | grep -q "PNG image data, $size x $size," ||
        fail "$png is not a ${size}x${size} PNG: $(file -b "$png")"
    done
    gzip -t "$root/usr/share/man/man1/$app.1.gz" || fail "the man page is not gzip"
    # The translations are built into the program.
    LANGUAGE=de LC_ALL=C.UTF-8 "$root/usr/bin/$app" --help | grep -q '^Tasten im Fenster:' ||
      fail "the installed program does not speak German"
    ;;

  window)
    # Run under tests/e2e/with-desktop.sh: X11 with a window manager.
    root=$work/root
    DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
    "$root/usr/bin/$app" &
    program=$!
    window=
    for _ in $(seq 300); do
      window=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -n1) || true
      [ -n "$window" ] && break
      sleep 0.1
    done
    if [ -z "$window" ]; then
      fail "no window from the installed program"
    else
      class=$(xprop -id "$window" WM_CLASS)
      echo "$class"
      wmclass=$(desktop_value "$source/resources/$app.desktop" StartupWMClass)
      [[ $class == *"\"$wmclass\""* ]] || fail "WM_CLASS does not hold StartupWMClass $wmclass"
    fi
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    ;;

  deb)
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/log" 2>&1 || {
      cat "$work/log" >&2
      fail "cpack -G DEB"
      exit 1
    }
    arch=$(dpkg --print-architecture)
    deb=$work/out/${app}_${version}_$arch.deb
    [ -f "$deb" ] || { ls "$work/out" >&2; fail "no $deb"; exit 1; }
    dpkg-deb -c "$deb" | tee "$work/contents"
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort >"$work/packaged"
    expected_files | sort >"$work/expected"
    diff -u "$work/expected" "$work/packaged" || fail "packaged files differ from the expected"
    awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" {print}' "$work/contents" | grep . &&
      fail "folders without mode 0755"
    awk '$2 != "root/root" {print}' "$work/contents" | grep . && fail "files not owned by root"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    # Debian 13 names some libraries with a t64 suffix (64-bit time).
    for package in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
      gstreamer1.0-plugins-base gstreamer1.0-plugins-good; do
      [[ ", $depends," =~ ,\ $package(t64)?[\ ,] ]] || fail "Depends lacks $package"
    done
    [[ $depends == *multimedia* ]] && fail "Depends names Qt Multimedia, which the program no longer uses"
    recommends=$(dpkg-deb -f "$deb" Recommends)
    for package in gstreamer1.0-pipewire qt6-translations-l10n; do
      [[ ", $recommends," == *", $package,"* ]] || fail "Recommends lacks $package"
    done
    # A font for the scripts DejaVu lacks: Chinese, Japanese and Korean; Devanagari (Hindi).
    for font in fonts-wqy-microhei fonts-lohit-deva; do
      [[ $recommends == *"| $font"* ]] || fail "Recommends lacks $font"
    done
    # It would hide V4L2's webcams behind libcamerasrc, which loses their frame rates.
    [[ $recommends == *libcamera* ]] && fail "Recommends names gstreamer1.0-libcamera"
    dpkg-deb -x "$deb" "$work/unpacked"
    LANGUAGE=ja LC_ALL=C.UTF-8 "$work/unpacked/usr/bin/$app" --help | grep -q 'ウィンドウ内のキー操作' ||
      fail "the packaged program does not speak Japanese"
    # Warnings and notes are listed in the README; an error fails the package.
    lintian --fail-on error --display-info "$deb" || fail "lintian found errors"
    ;;

  *)
    echo "unknown part $part" >&2
    exit 2
    ;;
esac

[ $failures -eq 0 ]
