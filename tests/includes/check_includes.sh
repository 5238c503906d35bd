#!/usr/bin/env bash
# Fails, naming file and line, when a source under SRC (default: the tree's
# src/) includes from a layer it must not know. The layers, bottom to top:
#   game            the rules: only game/
#   host            the host interface and fonts: only host/
#   host/sdl,       one host each: host/ and itself
#   host/headless
#   vcl             the platform: vcl/ and the host interface, never a host
#   form            form/: Unit1*, Project1*, resources.h: game/, vcl/, host/
#   form/main.cpp   puts it together: anything
# SDL2, FreeType and fontconfig headers belong to host/ alone.
# A quoted include is looked up beside the including file first, then in SRC,
# as the compiler does.
set -euo pipefail
src=$(realpath "${1:-$(dirname "$0")/../../src}")

layer_of() {
  case $1 in
    game/*) echo game ;;
    host/sdl/*) echo host_sdl ;;
    host/headless/*) echo host_headless ;;
    host/*) echo host ;;
    vcl/*) echo vcl ;;
    form/main.cpp) echo main ;;
    form/*) echo form ;;
    *) echo outside ;;
  esac
}

may_include() {  # layer -> the layers it may include
  case $1 in
    game) echo game ;;
    host) echo host ;;
    host_sdl) echo host host_sdl ;;
    host_headless) echo host host_headless ;;
    vcl) echo vcl host ;;
    form) echo form game vcl host ;;
    main) echo main form game vcl host host_sdl host_headless ;;
  esac
}

failed=0
while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  from=$(layer_of "$rel")
  allowed=" $(may_include "$from") "
  while IFS=: read -r line text; do
    [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+) ]] || continue
    kind=${BASH_REMATCH[1]} name=${BASH_REMATCH[2]}
    to=""
    if [[ $kind == '"' ]]; then
      for candidate in "$(dirname "$file")/$name" "$src/$name"; do
        if [[ -f $candidate ]]; then
          target=$(realpath -m "$candidate")
          if [[ $target == "$src"/* ]]; then to=$(layer_of "${target#"$src"/}"); else to=outside; fi
          break
        fi
      done
    fi
    if [[ -z $to ]]; then
      # Not one of ours: only the host may use the libraries it wraps.
      case $name in
        SDL*|ft2build.h|freetype/*|fontconfig/*) [[ $from == host* ]] || to=library ;;
      esac
    fi
    if [[ -n $to && $allowed != *" $to "* ]]; then
      echo "$rel:$line: $from includes $name ($to)"
      failed=1
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
exit $failed
