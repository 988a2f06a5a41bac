# shellcheck shell=bash
# deploy/export_marks.sh, sourced by deploy/export.sh: how the export tells
# its own files from anyone else's, whichever version of it wrote them.
# A text file carries one line at its top (after its #! line, where there is
# one, so that a script still starts), a comment in the file's own language:
#   // deploy/export.sh wrote this file; sha256 of its other lines: HASH
# HASH is the hash of every other byte of the file, so any edit shows, while
# another version's file, with other bytes, still carries its own true hash.
# An executable carries the text "NAME, as deploy/export.sh writes it" in its
# bytes, built in from a source of its own.

mark_text="deploy/export.sh wrote this file; sha256 of its other lines: "
mark_pattern="^(//|#) deploy/export\\.sh wrote this file; sha256 of its other lines: ([0-9a-f]{64})\$"
written=", as deploy/export.sh writes it"

# The line that holds FILE's mark: the second after a #! line, else the first.
mark_line() {  # mark_line FILE
    if [ "$(head -c 2 -- "$1" | tr -d '\0')" = '#!' ]; then echo 2; else echo 1; fi
}

# FILE, written by the export, gets its mark: "//" comments a C++ source,
# "#" the scripts, YAML and the README.txt files. Its mode stays.
stamp() {  # stamp FILE
    local file=$1 comment="# " line hash
    [[ $file != *.cpp ]] || comment="// "
    line=$(mark_line "$file")
    hash=$(sha256sum <"$file")
    {
        head -n $((line - 1)) -- "$file"
        printf '%s%s%s\n' "$comment" "$mark_text" "${hash%% *}"
        tail -n +"$line" -- "$file"
    } >"$file.stamped"
    cat -- "$file.stamped" >"$file"
    rm -- "$file.stamped"
}

# Status 0 where FILE is a plain file, not a link, that carries a mark whose
# hash its other bytes have; 1 where it carries none (not the export's); 2
# where the hash differs (the export's, changed since).
own_text() {  # own_text FILE
    local line mark hash
    [ -f "$1" ] && [ ! -L "$1" ] || return 1
    line=$(mark_line "$1")
    mark=$(sed -n "${line}{p;q}" -- "$1" | tr -d '\0')
    [[ $mark =~ $mark_pattern ]] || return 1
    hash=$(sed "${line}d" -- "$1" | sha256sum)
    [ "${hash%% *}" = "${BASH_REMATCH[2]}" ] || return 2
}

# An executable the export built: the mark with its name is in its bytes.
own_executable() {  # own_executable FILE
    [ -f "$1" ] && [ ! -L "$1" ] && grep -qaF -- "${1##*/}$written" "$1"
}

# What the export writes under FILE's name, told by the mark its kind carries.
own_file() {  # own_file FILE: status as own_text's
    case ${1##*/} in
        README.txt | init.yml | build | *.cpp) own_text "$1" ;;
        *) own_executable "$1" ;;
    esac
}
