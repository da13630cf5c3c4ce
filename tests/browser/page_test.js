// The page in a real browser (Debian's chromium, headless, through
// playwright-core): serves build/web on 127.0.0.1, drives the page with keys
// into its terminal as a user would, and writes what the terminal shows at
// the checked points into the output folder, for browser_test.sh to compare
// with the native program's screens. Fails on any error in the browser's
// console, on any request that is not the page's own or fails, on a page
// larger than 3 MB, and on a film's last picture that differs from the
// native one.
//
//   node page_test.js PAGE_DIR NATIVE_PICTURE OUT_DIR
//
// TAVI_CHROMIUM names the browser (default: chromium on PATH);
// TAVI_SCREENSHOTS names a folder for screenshots of the dialog, a film and
// "Auswertung".
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const { chromium } = require("playwright-core");

const [pageDir, nativePicturePath, outDir] = process.argv.slice(2);
const mostPageBytes = 3 * 1024 * 1024;
const filmTimeoutMs = 180000;

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".txt": "text/plain",
};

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

const faults = [];
function fault(text) {
  faults.push(text);
  console.error("FAIL: " + text);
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

async function screenshot(page, name) {
  if (process.env.TAVI_SCREENSHOTS) {
    await page.screenshot({ path: path.join(process.env.TAVI_SCREENSHOTS, name) });
  }
}

function comparePictures(actual, expected) {
  if (actual.length !== expected.length) {
    fault(`the canvas has ${actual.length} bytes, the native picture ${expected.length}`);
    return;
  }
  let differing = 0;
  for (let k = 0; k < actual.length; k += 4) {
    if (actual[k] !== expected[k] || actual[k + 1] !== expected[k + 1] ||
        actual[k + 2] !== expected[k + 2]) {
      differing += 1;
    }
  }
  if (differing > 0) {
    fault(`${differing} pixels of the canvas at the end of the Bubble Sort film differ ` +
          "from the native frame buffer");
  }
}

// 50 elements, "umgekehrt sortiert", Bubble Sort and Heap Sort (top down),
// as in the native run of browser_test.sh.
async function chooseTheRun(page) {
  await press(page, "ArrowUp", "ArrowUp", "ArrowUp", "Tab", "ArrowDown", "Tab");
  for (let k = 0; k < 8; k += 1) {
    await press(page, "ArrowDown");
  }
  await press(page, "Space");
  await waitForScreen(page, "(•)   50 Grafik");
  await waitForScreen(page, "(•) umgekehrt sortiert");
  await waitForScreen(page, "[X] Heap Sort (top down)");
}

async function waitForMessage(page, text) {
  try {
    await page.waitForFunction(
      (wanted) => document.getElementById("message").textContent.includes(wanted), text,
      { timeout: 10000 });
  } catch (error) {
    throw new Error(`the page's message "${text}" did not appear`);
  }
}

// The faults the page itself answers: a window too small for the screen,
// a browser without WebAssembly, audio the browser keeps blocked.
async function checkFaults(browser, page, origin) {
  await page.setViewportSize({ width: 300, height: 200 });
  await waitForMessage(page, "Das Fenster ist zu klein");
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.waitForFunction(() => document.getElementById("message").hidden);

  const withoutWasm = await browser.newPage();
  await withoutWasm.addInitScript(() => { delete window.WebAssembly; });
  await withoutWasm.goto(origin + "/");
  await waitForMessage(withoutWasm, "Dieser Browser kann kein WebAssembly ausführen");
  await withoutWasm.close();

  // A tone asked for before the page was used (what playwright evaluates
  // counts as a use): the browser keeps its audio shut.
  const silent = await browser.newPage();
  await silent.addInitScript(() => {
    const look = setInterval(() => {
      if (window.taviPage && window.taviPage.state === "running") {
        clearInterval(look);
        window.tonePlayed = window.taviPage.playTone(440, 20000);
      }
    }, 10);
  });
  await silent.goto(origin + "/?ton=an");
  await waitForMessage(silent, "Kein Ton: Der Browser gibt den Ton erst frei");
  if (await silent.evaluate(() => window.tonePlayed) !== false) {
    fault("a tone played before the page was used");
  }
  await silent.close();
}

async function main() {
  const server = await serve(path.resolve(pageDir));
  const origin = `http://127.0.0.1:${server.address().port}`;
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--autoplay-policy=document-user-activation-required"];
  const browser = await chromium.launch({ executablePath: findChromium(), args: args });
  let pageBytes = 0;
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    page.on("console", (message) => {
      if (message.type() === "error") {
        fault(`console error: ${message.text()}`);
      }
    });
    page.on("pageerror", (error) => fault(`page error: ${error.message}`));
    page.on("requestfailed", (request) => fault(`request failed: ${request.url()}`));
    page.on("response", async (response) => {
      if (!response.url().startsWith(origin + "/")) {
        fault(`loaded from elsewhere: ${response.url()}`);
      } else if (response.status() !== 200) {
        fault(`${response.status()} for ${response.url()}`);
      } else {
        pageBytes += (await response.body()).length;
      }
    });

    await page.goto(origin + "/");
    await waitForScreen(page, "Demonstration von Sortieralgorithmen");
    const drawnMs = await page.evaluate(() => performance.now());
    console.log(`main dialog drawn ${Math.round(drawnMs)} ms after the page's start`);
    await screenshot(page, "web-dialog.png");

    await chooseTheRun(page);
    await press(page, "Alt+s");
    await page.waitForFunction(() => !document.getElementById("film-frame").hidden, null,
                               { timeout: 10000 });
    await page.waitForTimeout(3000); // a few seconds into the Bubble Sort film
    await screenshot(page, "web-film.png");
    await waitForScreen(page, "Auswertung", filmTimeoutMs);
    fs.writeFileSync(path.join(outDir, "results.txt"), (await screenText(page)) + "\n");
    await screenshot(page, "web-results.png");

    const pictures = await page.evaluate(() =>
      window.taviPage.films.map((film) => Array.from(film.picture.data)));
    if (pictures.length !== 2) {
      fault(`${pictures.length} films shown instead of 2`);
    } else {
      comparePictures(pictures[0], fs.readFileSync(nativePicturePath));
    }

    await press(page, "Enter"); // "Menu"
    await waitForScreen(page, "Demonstration von Sortieralgorithmen");
    await press(page, "Alt+i");
    await waitForScreen(page, "Straight-Radix-Sort");
    await press(page, "Alt+b");
    await waitForScreen(page, "Bubblesort ist wohl");
    fs.writeFileSync(path.join(outDir, "information.txt"), (await screenText(page)) + "\n");

    await checkFaults(browser, page, origin);
    await press(page, "Escape", "Escape");
    await waitForScreen(page, "Demonstration von Sortieralgorithmen");
    await press(page, "Alt+e");
    await page.waitForFunction(() => window.taviPage.state === "ended", null, { timeout: 10000 });
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`the page loaded ${pageBytes} bytes`);
  if (pageBytes > mostPageBytes) {
    fault(`the page loaded ${pageBytes} bytes, more than ${mostPageBytes}`);
  }
  process.exit(faults.length === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(`FAIL: ${error.message}`);
  process.exit(1);
});
