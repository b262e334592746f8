// Screenshots of the web edition for a person to look at beside the window's (not a test):
// the page at 500 CSS px with a report, at 1x and 2x; on a 360 px phone; in forced colours; and
// the message when the calculation cannot load.
// Usage: HEARTSUM_SITE=<site> node web/tests/shots.mjs <output folder>
import { mkdirSync } from 'node:fs';
import path from 'node:path';

import { calculate, launchBrowser, SITE, waitForMainView } from './browser-harness.mjs';
import { startServer } from '../serve.mjs';

const OUTPUT = process.argv[2] ?? 'shots';

const SHOTS = [
  { name: 'page-500', viewport: { width: 500, height: 500, deviceScaleFactor: 1 } },
  { name: 'page-500@2x', viewport: { width: 500, height: 500, deviceScaleFactor: 2 } },
  { name: 'phone-360', viewport: { width: 360, height: 900, deviceScaleFactor: 2 }, fullPage: true },
  { name: 'forced-colours-500', viewport: { width: 500, height: 500, deviceScaleFactor: 1 },
    forcedColours: true },
  { name: 'forced-colours-360', viewport: { width: 360, height: 900, deviceScaleFactor: 1 },
    forcedColours: true, fullPage: true },
  { name: 'calculation-blocked', viewport: { width: 500, height: 500, deviceScaleFactor: 1 },
    blocked: 'heartsum.wasm' },
];

mkdirSync(OUTPUT, { recursive: true });
const server = await startServer(SITE);
const browser = await launchBrowser();
try {
  for (const shot of SHOTS) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(shot.viewport);
    if (shot.forcedColours) {
      const session = await page.createCDPSession();
      await session.send('Emulation.setEmulatedMedia', {
        features: [{ name: 'forced-colors', value: 'active' }],
      });
    }
    if (shot.blocked) {
      await page.setRequestInterception(true);
      page.on('request', (request) => (request.url().endsWith(shot.blocked) ? request.abort()
        : request.continue()));
    }
    await page.goto(server.url, { waitUntil: 'load' });
    if (shot.blocked) {
      await page.waitForSelector('#load-failure', { visible: true });
      await page.screenshot({ path: path.join(OUTPUT, `${shot.name}.png`) });
      await context.close();
      continue;
    }
    await waitForMainView(page);
    await calculate(page, 'Ana Horvat', 'Marko Kovac');
    await page.mouse.move(300, 440); // bare surface, as the window's screenshot rests there
    await page.evaluate(() => document.activeElement.blur());
    await page.screenshot({ path: path.join(OUTPUT, `${shot.name}.png`), fullPage: shot.fullPage });
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
