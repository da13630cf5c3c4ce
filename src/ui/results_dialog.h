#pragma once

class Dialog;

// The results dialog "Auswertung" for the current element count and
// presortedness: 42 disabled fields for rows 1..14 of a results block, the
// row labels, the column headings, the two lines that describe the run, and
// "~M~enu" (11). Built without row texts; the caller loads them.
Dialog* newResultsDialog();
