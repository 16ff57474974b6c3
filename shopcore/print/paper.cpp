/*
 * Builds the fixed paper sizes in millimetres, converting the inch-based ones, and roll sizes of
 * any width, and gives the printable width of a roll.
 */
#include "paper.h"

PaperSize PaperSize::letter() {
    return {QStringLiteral("Letter"), {millimetresFromInches(8.5), millimetresFromInches(11)}};
}

PaperSize PaperSize::halfLetter() {
    return {QStringLiteral("8.5 x 5.5 in"),
            {millimetresFromInches(8.5), millimetresFromInches(5.5)}};
}

PaperSize PaperSize::envelope() {
    return {QStringLiteral("DL"), {220, 110}};
}

PaperSize PaperSize::slipRoll(double width) {
    // The height is a bound until the layout sets the content's.
    return {QStringLiteral("Roll %1 mm").arg(width), {width, 3000}, true};
}

double PaperSize::rollPrintWidth(double rollWidth) {
    // Any width up to 58 gives 48; anything wider, 80 or otherwise, gives 72.
    return rollWidth <= RollNarrow ? 48 : 72;
}
