// Figures of the web edition, measured in Debian's Chromium against the built site on
// 127.0.0.1 (not a test: tools/measure-web.sh runs it). Prints one line per figure.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchBrowser, SITE, waitForMainView } from './browser-harness.mjs';
import { startServer } from '../serve.mjs';

const RUNS = Number(process.env.RUNS ?? 15);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const kilobytes = (bytes) => `${(bytes / 1000).toFixed(1)} kB`;

function sizes(names) {
  let raw = 0;
  let gzipped = 0;
  for (const name of names) {
    const bytes = readFileSync(path.join(SITE, name));
    raw += bytes.length;
    gzipped += gzipSync(bytes, { level: 9 }).length;
  }
  return `${kilobytes(raw)} raw, ${kilobytes(gzipped)} gzipped`;
}

// Bytes on the wire for one fresh visit until the main view shows, and those the service worker
// fetches for the offline copy, which it does in the background.
async function firstViewBytes(browser, url, scale) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: scale });
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  let page_bytes = 0;
  session.on('Network.loadingFinished', (event) => { page_bytes += event.encodedDataLength; });
  let worker_bytes = 0;
  browser.on('targetcreated', async (target) => {
    if (target.type() !== 'service_worker') {
      return;
    }
    const worker = await target.createCDPSession();
    await worker.send('Network.enable');
    worker.on('Network.loadingFinished', (event) => { worker_bytes += event.encodedDataLength; });
  });
  await page.goto(url, { waitUntil: 'load' });
  await waitForMainView(page);
  const view = page_bytes;
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForNetworkIdle({ idleTime: 500 });
  await context.close();
  return { view, worker: worker_bytes };
}

async function splashPaint(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 800, height: 600 });
  await page.goto(url, { waitUntil: 'load' });
  const paints = await page.evaluate(() => new Promise((resolve) => {
    new PerformanceObserver((list) => {
      const last = list.getEntries().at(-1);
      resolve({
        contentful: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
        largest: last.startTime,
      });
    }).observe({ type: 'largest-contentful-paint', buffered: true });
  }));
  await context.close();
  return paints;
}

// GO with both names, then RESET, many times: the click handler alone, and up to the next frame.
async function goToReport(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'load' });
  await waitForMainView(page);
  const figures = await page.evaluate(async (runs) => {
    const go = document.getElementById('Calculate');
    const reset = document.getElementById('reset');
    const report = document.getElementById('report');
    const handler = [];
    const frame = [];
    for (let i = 0; i < runs; i += 1) {
      document.getElementById('ime').value = 'Ana Horvat';
      document.getElementById('prezime').value = 'Marko Kovac';
      const start = performance.now();
      go.click();
      handler.push(performance.now() - start);
      if (report.textContent === '') {
        throw new Error('no report');
      }
      if (i < 30) {
        await new Promise((resolve) => { requestAnimationFrame(() => setTimeout(resolve, 0)); });
        frame.push(performance.now() - start);
      }
      reset.click();
    }
    return { handler, frame };
  }, 300);
  await context.close();
  return { handler: median(figures.handler), frame: median(figures.frame) };
}

const server = await startServer(SITE);
const browser = await launchBrowser();
try {
  console.log(`calculation (heartsum.wasm + heartsum.js): ${sizes(['heartsum.wasm', 'heartsum.js'])}`);
  console.log(`all the page's JavaScript and WebAssembly: ${sizes(['heartsum.wasm', 'heartsum.js',
    'main.js', 'calculation.js', 'flow.js', 'hover.js', 'upper-case.js', 'warning.js', 'sw.js'])}`);
  for (const scale of [1, 2]) {
    const bytes = await firstViewBytes(browser, server.url, scale);
    console.log(`first view at device scale ${scale}: ${kilobytes(bytes.view)} transferred; ` +
      `the service worker's offline copy afterwards: ${kilobytes(bytes.worker)}`);
  }
  const paints = [];
  for (let i = 0; i < RUNS; i += 1) {
    paints.push(await splashPaint(browser, server.url));
  }
  console.log(`navigation to splash painted (median of ${RUNS}): first contentful paint ` +
    `${median(paints.map((p) => p.contentful)).toFixed(0)} ms, splash picture painted ` +
    `${median(paints.map((p) => p.largest)).toFixed(0)} ms`);
  const go = await goToReport(browser, server.url);
  console.log(`GO to report (median): ${go.handler.toFixed(3)} ms in the click handler, ` +
    `${go.frame.toFixed(1)} ms to the next frame`);
} finally {
  await browser.close();
  await server.close();
}
