// How closely the films in the page keep to their time line: plays films in
// the page in headless chromium and compares the time each stood on the
// canvas (from its first picture to its hiding, performance.now()) with its
// planned length (its requested waits and drawing cost, laid out on the fake
// clock by tests/tools/film_counts). Run by benchmarks/page_pacing.sh.
//
//   node page_pacing.js PAGE_DIR COUNT_INDEX DEGREE_INDEX PLANNED_FILE LABEL...
//
// PLANNED_FILE: film_counts' output for that count and degree ("<row>
// <comparisons> <operations> <film ms>" a line, rows from 1 in the
// algorithms' order).
"use strict";

const fs = require("fs");
const path = require("path");
const {
  chooseRun, launchChromium, press, serve, waitForScreen,
} = require("../tests/browser/page_driver");

const algorithms = [
  "Bubble Sort", "Bubble Sort (optimiert)", "Ripple Sort", "Shaker Sort",
  "Quick Sort (rekursiv)", "Quick Sort (iterativ)", "Insertion Sort", "Selection Sort",
  "Heap Sort (top down)", "Heap Sort (bottom up)", "Merge Sort (iterativ)", "Shell Sort",
  "Radix Exchange Sort", "Straight Radix Sort",
];

async function main() {
  const [pageDir, countIndex, degreeIndex, plannedFile, ...labels] = process.argv.slice(2);
  const planned = new Map(fs.readFileSync(plannedFile, "utf8").trim().split("\n").map((line) => {
    const [row, , , ms] = line.split(" ").map(Number);
    return [algorithms[row - 1], ms];
  }));
  const server = await serve(path.resolve(pageDir));
  const browser = await launchChromium();
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await waitForScreen(page, "Demonstration von Sortieralgorithmen");
    await chooseRun(page, Number(countIndex), Number(degreeIndex), labels);
    await press(page, "Alt+s");
    await waitForScreen(page, "Auswertung", 600000);
    const films = await page.evaluate(() =>
      window.taviPage.films.map((film) => film.hidden - film.shown));
    const ordered = algorithms.filter((label) => labels.includes(label));
    ordered.forEach((label, k) => {
      const plan = planned.get(label) / 1000;
      const wall = films[k] / 1000;
      console.log(`| ${label} | ${plan.toFixed(3)}s | ${wall.toFixed(3)}s | ` +
                  `${(wall / plan).toFixed(4)} |`);
    });
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
