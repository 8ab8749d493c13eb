#!/usr/bin/zsh -f
# SPDX-License-Identifier: MIT
# What zsh completes for the line $2, its completion functions read from the
# folder $1: one match a line, in the current folder. A zsh of its own is
# driven through a pseudo-terminal as a user types, Tab at the end; each
# match offered is printed as compadd adds it.
zmodload zsh/zpty
zpty shell zsh -f -i
zpty -w shell 'setopt interactive_comments; PROMPT=; RPROMPT=; unsetopt zle_bracketed_paste 2>/dev/null'
zpty -w shell "fpath=(${(q)1} \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w shell 'compadd() {
    # Calls that only ask which would match are passed on as they are.
    if (( ${@[(I)-[OAD]]} )); then builtin compadd "$@"; return; fi
    local -a matched
    local -A given
    zparseopts -E -A given p: P:
    builtin compadd -A matched "$@"
    local m; for m in $matched; print -r -- "<match>${given[-P]}${given[-p]}$m"
    builtin compadd "$@"
}'
# Tab's completion, and then a mark that it has ended.
zpty -w shell 'complete-then-mark() { zle complete-word; print -r -- "<ended>" }'
zpty -w shell 'zle -N complete-then-mark; bindkey "^X^T" complete-then-mark'
zpty -w shell "print -r -- '<begin>'"
zpty -w -n shell "$2"$'\C-x\C-t'
local line seen=0
while zpty -r shell line; do
    line=${line//$'\r'/}
    [[ $line == *'<begin>'* && $line != *print* ]] && seen=1
    (( seen )) && [[ $line == *"<match>"?* ]] && print -r -- ${line#*<match>}
    (( seen )) && [[ $line == *'<ended>'* && $line != *print* ]] && break
done
zpty -d shell
