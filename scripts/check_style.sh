#!/usr/bin/env bash
# The style gate of `make test`: every C++ file is in clang-format's format, and clang-tidy
# (.clang-tidy) finds nothing in the files changed since main (or in every file with --all).
#   scripts/check_style.sh BUILD_DIR [--all]
# BUILD_DIR holds compile_commands.json. JOBS sets the parallel clang-tidy runs.
set -euo pipefail
build="${1:?usage: check_style.sh BUILD_DIR [--all]}"
all="${2:-}"
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
build="$(cd "$build" && pwd)"
jobs="${JOBS:-$(nproc)}"
dirs=(app engine game tests tools bench)

if git rev-parse --git-dir >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- "${dirs[@]}" |
    grep -E '\.(cpp|h)$' || true)
else
  mapfile -t files < <(find "${dirs[@]}" -name '*.cpp' -o -name '*.h' | sort)
fi

# --- format: the whole tree (a few seconds)
if ! out="$(printf '%s\n' "${files[@]}" | xargs -r clang-format --dry-run --Werror 2>&1)"; then
  echo "check_style: not in clang-format's format (run clang-format -i on them):"
  grep -oE '^[^: ]+\.(cpp|h):[0-9]+' <<<"$out" | cut -d: -f1 | sort -u | sed 's/^/  /'
  exit 1
fi
echo "check_style: ${#files[@]} files formatted"

# --- clang-tidy: the changed files, or all
base=""
if [ "$all" != "--all" ] && git rev-parse --git-dir >/dev/null 2>&1; then
  for ref in main origin/main; do
    if git rev-parse -q --verify "$ref" >/dev/null; then
      base="$(git merge-base HEAD "$ref")"
      break
    fi
  done
fi
if [ -n "$base" ]; then
  mapfile -t changed < <({ git diff --name-only "$base" -- "${dirs[@]}"
                           git ls-files --others --exclude-standard -- "${dirs[@]}"; } |
    grep -E '\.(cpp|h)$' | sort -u || true)
else
  changed=("${files[@]}")
fi

# Translation units to check: changed sources, and the source beside each changed header.
units=()
for f in "${changed[@]}"; do
  [ -f "$f" ] || continue
  case "$f" in
    *.cpp) units+=("$f") ;;
    *.h) [ -f "${f%.h}.cpp" ] && units+=("${f%.h}.cpp") ;;
  esac
done
mapfile -t units < <(printf '%s\n' "${units[@]}" | sort -u | while read -r u; do
  [ -n "$u" ] && grep -q "\"file\": \"$root/$u\"" "$build/compile_commands.json" && echo "$u"
done || true)
if [ ${#units[@]} -eq 0 ]; then
  echo "check_style: no changed source files for clang-tidy"
  exit 0
fi

log="$build/clang-tidy.log"
echo "check_style: clang-tidy on ${#units[@]} files (log: $log)"
if ! printf '%s\n' "${units[@]}" |
    xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet \
      --extra-arg=-Wno-unknown-warning-option >"$log" 2>&1; then
  grep -E '(warning|error):' "$log" | sort -u
  echo "check_style: clang-tidy found the problems above"
  exit 1
fi
echo "check_style: clang-tidy found nothing"
