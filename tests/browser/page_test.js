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
const path = require("path");
const {
  chooseRun, launchChromium, press, screenText, serve, waitForScreen,
} = require("./page_driver");

const [pageDir, nativePicturePath, outDir] = process.argv.slice(2);
const mostPageBytes = 3 * 1024 * 1024;
const filmTimeoutMs = 180000;

const faults = [];
function fault(text) {
  faults.push(text);
  console.error("FAIL: " + text);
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
  const browser = await launchChromium(["--autoplay-policy=document-user-activation-required"]);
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

    // As in the native run of browser_test.sh.
    await chooseRun(page, 0, 1, ["Bubble Sort", "Heap Sort (top down)"]);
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
