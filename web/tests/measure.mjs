// Figures of the web edition, measured in Debian's Chromium against the built site on
// 127.0.0.1 (not a test: tools/measure-web.sh runs it). Prints one line per figure.
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { calculate, launchBrowser, SITE, waitForMainView } from './browser-harness.mjs';
import { startServer } from '../serve.mjs';

const RUNS = Number(process.env.RUNS ?? 15);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const kilobytes = (bytes) => `${(bytes / 1000).toFixed(1)} kB`;

// Every file of the site, as the service worker copies it.
function siteFiles() {
  return readdirSync(SITE, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(SITE, path.join(entry.parentPath ?? entry.path, entry.name)));
}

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

// The screens measured: a desktop window and a phone.
const SCREENS = [
  { name: 'desktop 800 x 600 at 1x', viewport: { width: 800, height: 600, deviceScaleFactor: 1 } },
  { name: 'desktop 800 x 600 at DPR 3', viewport: { width: 800, height: 600, deviceScaleFactor: 3 } },
  { name: 'phone 390 x 844 at DPR 3', viewport: { width: 390, height: 844, deviceScaleFactor: 3,
    isMobile: true, hasTouch: true } },
];

// A slow mobile link: 1.6 Mbit/s down, 750 kbit/s up, 150 ms latency.
const SLOW_LINK = {
  offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8,
};

// Bytes on the wire for one fresh visit until the main view shows (headers included), and the
// bodies the server sends in all, the service worker's offline copy included, which it fetches
// after the main view shows.
async function firstViewBytes(browser, server, viewport) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  let pageBytes = 0;
  session.on('Network.loadingFinished', (event) => { pageBytes += event.encodedDataLength; });
  const servedBefore = server.bodyBytes();
  await page.goto(server.url, { waitUntil: 'load' });
  await waitForMainView(page);
  const view = pageBytes;
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForNetworkIdle({ idleTime: 500 });
  await context.close();
  return { view, served: server.bodyBytes() - servedBefore };
}

// On the slow link: when the main view was painted with its fonts and pictures (the page marks
// it a frame after it shows), and when the last file it needed had arrived.
async function slowMainView(browser, url, viewport) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const session = await page.createCDPSession();
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', SLOW_LINK);
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => performance.getEntriesByName('heartsum-main-view').length > 0,
    { timeout: 30000 });
  const times = await page.evaluate(() => ({
    painted: performance.getEntriesByName('heartsum-main-view')[0].startTime,
    lastFile: Math.max(...performance.getEntriesByType('resource').map((r) => r.responseEnd)),
  }));
  await context.close();
  return times;
}

// Sizes of text and targets on a 360 px phone, in CSS pixels.
async function phoneSizes(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await page.goto(url, { waitUntil: 'load' });
  await waitForMainView(page);
  await calculate(page, 'Ana Horvat', 'Marko Kovac');
  const sizes = await page.evaluate(() => {
    const of = (selector) => document.querySelector(selector);
    const font = (selector) => getComputedStyle(of(selector)).fontSize;
    const box = (selector) => {
      const r = of(selector).getBoundingClientRect();
      return `${Math.round(r.width)} x ${Math.round(r.height)}`;
    };
    return {
      text: ['#first-name', '#report', '.instructions', 'label[for="first-name"]', '.hint', '#method']
        .map((selector) => `${selector} ${font(selector)}`).join(', '),
      targets: ['#first-name', '#second-name', '#go', '#reset', '#share', '#credit']
        .map((selector) => `${selector} ${box(selector)}`).join(', '),
      sideways: document.documentElement.scrollWidth - document.documentElement.clientWidth,
    };
  });
  await context.close();
  return sizes;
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

// GO with both names, then RESET: the mean of many in a row (the page's clock is too coarse for
// one), and the time from GO to the next frame that shows the report.
async function goToReport(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'load' });
  await waitForMainView(page);
  const figures = await page.evaluate(async (runs) => {
    const byId = (id) => document.getElementById(id);
    const fill = () => {
      byId('first-name').value = 'Ana Horvat';
      byId('second-name').value = 'Marko Kovac';
    };
    const start = performance.now();
    for (let i = 0; i < runs; i += 1) {
      fill();
      byId('go').click();
      byId('reset').click();
    }
    const meanGoAndReset = (performance.now() - start) / runs;
    const frames = [];
    for (let i = 0; i < 30; i += 1) {
      fill();
      const goAt = performance.now();
      byId('go').click();
      await new Promise((resolve) => { requestAnimationFrame(() => setTimeout(resolve, 0)); });
      frames.push(performance.now() - goAt);
      if (byId('report').textContent === '') {
        throw new Error('no report');
      }
      byId('reset').click();
    }
    return { meanGoAndReset, frames };
  }, 2000);
  await context.close();
  return { handler: figures.meanGoAndReset, frame: median(figures.frames) };
}

const server = await startServer(SITE);
const browser = await launchBrowser();
try {
  console.log(`calculation (heartsum.wasm + heartsum.js): ${sizes(['heartsum.wasm', 'heartsum.js'])}`);
  console.log(`all the page's JavaScript and WebAssembly: ${sizes(['heartsum.wasm', 'heartsum.js',
    'main.js', 'calculation.js', 'flow.js', 'hover.js', 'share.js', 'upper-case.js', 'warning.js',
    'sw.js'])}`);
  for (const screen of SCREENS) {
    const bytes = await firstViewBytes(browser, server, screen.viewport);
    console.log(`first view, ${screen.name}: ${kilobytes(bytes.view)} transferred; ` +
      `with the service worker's offline copy, ${kilobytes(bytes.served)} of files served`);
  }
  console.log(`the whole offline copy (every file of the site): ${sizes(siteFiles())}`);
  for (const screen of SCREENS) {
    const runs = [];
    for (let i = 0; i < 3; i += 1) {
      runs.push(await slowMainView(browser, server.url, screen.viewport));
    }
    console.log(`1.6 Mbit/s, 150 ms, ${screen.name} (median of 3): main view painted at ` +
      `${median(runs.map((r) => r.painted)).toFixed(0)} ms, its last file in at ` +
      `${median(runs.map((r) => r.lastFile)).toFixed(0)} ms`);
  }
  const phone = await phoneSizes(browser, server.url);
  console.log(`360 px phone, text: ${phone.text}`);
  console.log(`360 px phone, targets: ${phone.targets}; sideways overflow ${phone.sideways} px`);
  const paints = [];
  for (let i = 0; i < RUNS; i += 1) {
    paints.push(await splashPaint(browser, server.url));
  }
  console.log(`navigation to splash painted (median of ${RUNS}): first contentful paint ` +
    `${median(paints.map((p) => p.contentful)).toFixed(0)} ms, splash picture painted ` +
    `${median(paints.map((p) => p.largest)).toFixed(0)} ms`);
  const go = await goToReport(browser, server.url);
  console.log(`GO to report: ${(go.handler * 1000).toFixed(1)} µs for GO and RESET (mean of ` +
    `2000), ${go.frame.toFixed(1)} ms from GO to the next frame (median of 30)`);
} finally {
  await browser.close();
  await server.close();
}
