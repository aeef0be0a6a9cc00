#!/usr/bin/env bash
# The teacher's handout: one sheet per page, in the order a student meets
# them, each headed by the page's caption; poppler reads it back.
set -euo pipefail
gallery=$1
work=$(mktemp -d /tmp/capacitores-handout.XXXXXX)
trap 'rm -rf "$work"' EXIT

"$gallery" --pdf "$work/handout.pdf" >/dev/null
pdftoppm -r 12 -png "$work/handout.pdf" "$work/sheet"
sheets=$(ls "$work"/sheet-*.png | wc -l)
[ "$sheets" -eq 44 ] || { echo "the handout has $sheets sheets, not 44"; exit 1; }

heading() { pdftotext -f "$1" -l "$1" "$work/handout.pdf" - | sed -n '/[^[:space:]]/{p;q}'; }
expect() {
    local sheet=$1 caption=$2 got
    got=$(heading "$sheet")
    [ "$got" = "$caption" ] || { echo "sheet $sheet is headed \"$got\", not \"$caption\""; exit 1; }
}
expect 1 "CAPACITORES"
expect 2 "CRÉDITOS"
expect 3 "Capacitor de placas"
expect 4 "Carga e descarga"
expect 5 "Associação"
expect 6 "Teoria 1"
expect 21 "Teoria 16"
expect 22 "Instruções"
expect 23 "Questões Verdadeiro/Falso"
expect 28 "Questões de múltipla escolha"
expect 33 "Questões de resposta direta"
expect 42 "Questões de resposta direta"
expect 43 "Resultado final"
expect 44 "Prática"
# The result page offers its result sheet beside "INÍCIO".
pdftotext -f 43 -l 43 -layout "$work/handout.pdf" - | grep -q "INÍCIO *IMPRIMIR RESULTADO" \
    || { echo "the result page's sheet shows no \"IMPRIMIR RESULTADO\" beside \"INÍCIO\""; exit 1; }
# The practice sheet shows the first question of série 1.
pdftotext -f 44 -l 44 "$work/handout.pdf" - | grep -q "1 - Os capacitores C1 = 2,7 nF" \
    || { echo "the practice sheet does not show série 1's first question"; exit 1; }

# A sheet is not blank: the page's picture covers much of it.
dark=$(convert "$work/sheet-22.png" -colorspace gray -threshold 50% -format '%[fx:1-mean]' info:)
awk -v d="$dark" 'BEGIN { exit !(d > 0.3) }' || { echo "the instructions sheet is almost blank ($dark)"; exit 1; }
echo "44 sheets in the student's order"
