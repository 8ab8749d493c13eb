# SPDX-License-Identifier: MIT
# fish completion for vellumor(1)

# The picture files among the names that complete the token, folders to go
# into, and a name beginning with a dash written "./-name", so that it is
# never read as an option. The arguments are the extensions taken.
function __vellumor_pictures
    set -l token (commandline -ct)
    set -l pattern (string join '|' -- $argv)
    for name in "$token"*
        if test -d "$name"
            string replace -r -- '^-' './-' "$name/"
        else if string match -qir -- '\.('$pattern')$' "$name"
            string replace -r -- '^-' './-' "$name"
        end
    end
end

complete -c vellumor -f
# What the windows open, and --verify and --recipe read: the pictures that
# carry a recipe.
complete -c vellumor -n 'not __fish_seen_subcommand_from --shade --output --version --help' \
    -k -a '(__vellumor_pictures png ppm pgm)'
complete -c vellumor -l shade -x -d 'Shade: R[xN][:r,g,b]'
complete -c vellumor -l output -x -k -d 'Write the picture to FILE' \
    -a '(__vellumor_pictures png bmp ppm pgm) png:- bmp:- ppm:- pgm:-'
complete -c vellumor -l verify -d 'Check that each FILE holds the picture its recipe makes'
complete -c vellumor -l recipe -d 'Print the command line that makes each FILE again'
complete -c vellumor -s h -l help -d 'Show the help'
complete -c vellumor -l version -d 'Show the version'
