// How long the page takes from its start (navigation) to the main dialog
// drawn in its terminal, over several fresh loads in headless chromium, and
// how many bytes it loads. Run by benchmarks/page_pacing.sh.
//
//   node page_start.js PAGE_DIR LOADS
"use strict";

const path = require("path");
const { launchChromium, serve, waitForScreen } = require("../tests/browser/page_driver");

async function main() {
  const [pageDir, loads] = process.argv.slice(2);
  const server = await serve(path.resolve(pageDir));
  const browser = await launchChromium();
  const times = [];
  let bytes = 0;
  try {
    for (let k = 0; k < Number(loads); k += 1) {
      const context = await browser.newContext(); // nothing cached
      const page = await context.newPage();
      bytes = 0;
      page.on("response", async (response) => { bytes += (await response.body()).length; });
      await page.goto(`http://127.0.0.1:${server.address().port}/`);
      await waitForScreen(page, "Demonstration von Sortieralgorithmen");
      times.push(await page.evaluate(() => performance.now()));
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  times.sort((a, b) => a - b);
  console.log(`loads: ${times.length}, bytes loaded: ${bytes}`);
  console.log(`start to main dialog drawn, ms: median ${Math.round(times[times.length >> 1])}, ` +
              `min ${Math.round(times[0])}, max ${Math.round(times[times.length - 1])}`);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
