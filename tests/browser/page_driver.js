// What the page's test and its benchmark share: serving build/web on
// 127.0.0.1, starting Debian's chromium headless through playwright-core,
// and reading and typing into the page's terminal.
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const { chromium } = require("playwright-core");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".txt": "text/plain",
};

// Serves the folder on a free port of 127.0.0.1; resolves to the server.
function serve(directory) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(directory, name === "/" ? "index.html" : name);
    if (!file.startsWith(directory) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// TAVI_CHROMIUM, or chromium on PATH.
function findChromium() {
  if (process.env.TAVI_CHROMIUM) {
    return process.env.TAVI_CHROMIUM;
  }
  for (const folder of (process.env.PATH || "").split(":")) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(folder, name);
      if (fs.existsSync(candidate)) {
        return candidate;
      }
    }
  }
  throw new Error("chromium not found (scripts/setup.sh installs it)");
}

// Chromium headless, without the background connections a closed network
// refuses; playwright gives it --no-sandbox itself.
function launchChromium(extraArgs = []) {
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync"];
  return chromium.launch({ executablePath: findChromium(), args: args.concat(extraArgs) });
}

async function screenText(page) {
  return (await page.evaluate(() => window.taviPage.screenLines())).join("\n");
}

async function waitForScreen(page, text, timeout = 10000) {
  try {
    await page.waitForFunction(
      (wanted) => window.taviPage && window.taviPage.screenLines &&
        window.taviPage.screenLines().join("\n").includes(wanted),
      text, { timeout: timeout, polling: 20 });
  } catch (error) {
    throw new Error(`"${text}" did not appear; the screen:\n${await screenText(page)}`);
  }
}

async function press(page, ...keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
  }
}

const counts = ["  50 Grafik", " 100 Grafik", " 300 Grafik", " 600 Grafik", "1250", "2500", "5000"];
const degrees = ["unsortiert", "umgekehrt sortiert", "sortiert", "umgekehrt vorsortiert",
                 "vorsortiert", "konstant", "2 Elem. einsortieren"];
const algorithms = [
  "Bubble Sort", "Bubble Sort (optimiert)", "Ripple Sort", "Shaker Sort",
  "Quick Sort (rekursiv)", "Quick Sort (iterativ)", "Insertion Sort", "Selection Sort",
  "Heap Sort (top down)", "Heap Sort (bottom up)", "Merge Sort (iterativ)", "Shell Sort",
  "Radix Exchange Sort", "Straight Radix Sort",
];

// Chooses in the main dialog as it stands at the program's start (600
// elements, "unsortiert", Bubble Sort) the element count and degree of these
// indices and the algorithms of these labels, with the keys a user would
// press, and waits until the dialog shows the choice.
async function chooseRun(page, countIndex, degreeIndex, labels) {
  const countKey = countIndex < 3 ? "ArrowUp" : "ArrowDown";
  for (let k = 0; k < Math.abs(countIndex - 3); k += 1) {
    await press(page, countKey);
  }
  await press(page, "Tab");
  for (let k = 0; k < degreeIndex; k += 1) {
    await press(page, "ArrowDown");
  }
  await press(page, "Tab");
  for (let bit = 0; bit < algorithms.length; bit += 1) {
    if (labels.includes(algorithms[bit]) !== (bit === 0)) {
      await press(page, "Space");
    }
    await press(page, "ArrowDown");
  }
  await waitForScreen(page, "(•) " + counts[countIndex]);
  await waitForScreen(page, "(•) " + degrees[degreeIndex]);
  for (const label of labels) {
    await waitForScreen(page, "[X] " + label);
  }
}

module.exports = { chooseRun, launchChromium, press, screenText, serve, waitForScreen };
