// The web edition's main flow in WebKitGTK, Safari's engine, driven through WebKitWebDriver
// (W3C WebDriver over HTTP) against the built site: the splash, GO with a report, the warnings
// and RESET. Run by CTest through run.sh on a private Xvfb; HEARTSUM_SITE, HEARTSUM_CLI and
// HEARTSUM_WEBKIT_DRIVER name what to test.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { after, before, test } from 'node:test';

import { startServer } from '../serve.mjs';
import { KEYS, waitFor, WebDriverSession } from './webdriver.mjs';

const DRIVER = process.env.HEARTSUM_WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver';
// WebKitGTK's own small browser, which its WebDriver drives, in the library folder of the
// machine's architecture; the folder's name gives the API version.
const BROWSER = readdirSync('/usr/lib')
  .flatMap((triplet) => ['4.1', '4.0', '6.0'].map((api) => `/usr/lib/${triplet}/webkit2gtk-${api}/MiniBrowser`))
  .find((file) => existsSync(file));
const SPLASH_MILLISECONDS = 3000;
const TITLE = 'Heartsum - Attention!';
const MISSING_NAMES = 'Insert first and second name!';
const FORBIDDEN_CHARACTER = "Can't insert special characters or numbers in input boxes!";

let server;
let browser;
before(async () => {
  assert.ok(BROWSER, 'WebKitGTK\'s MiniBrowser is installed with webkit2gtk-driver');
  server = await startServer(process.env.HEARTSUM_SITE);
  browser = await WebDriverSession.start(DRIVER, {
    'webkitgtk:browserOptions': { binary: BROWSER, args: ['--automation'] },
  });
});
after(async () => {
  await browser?.close();
  await server?.close();
});

function cliReport(first, second) {
  const run = spawnSync(process.env.HEARTSUM_CLI, ['--', first, second], {
    env: { ...process.env, LC_ALL: 'C.UTF-8' }, encoding: 'utf8',
  });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout.replace(/\n$/, '').replaceAll('\n', '\r\n');
}

const state = () => browser.run(`
  const visible = (id) => document.getElementById(id).checkVisibility();
  const warning = document.getElementById('warning');
  return {
    splash: visible('Channels'),
    view: visible('heartsum'),
    focus: document.activeElement.id,
    boxes: [...document.querySelectorAll('#ime, #prezime')].map((box) => box.value),
    report: document.getElementById('report').textContent,
    warning: warning.open ? {
      title: document.getElementById('warning-title').textContent,
      text: document.getElementById('warning-text').textContent,
      focusInside: warning.contains(document.activeElement),
    } : null,
    at: performance.now(),
  };`);

test('the splash, then the main view with the cursor in the first box', async () => {
  await browser.go(server.url);
  const atLoad = await state();
  assert.deepEqual([atLoad.splash, atLoad.view], [true, false]);
  const shown = await waitFor(async () => {
    const now = await state();
    return now.view && now;
  }, { timeout: SPLASH_MILLISECONDS + 5000, what: 'the main view' });
  assert.equal(shown.splash, false);
  assert.equal(shown.focus, 'ime');
  assert.ok(shown.at >= SPLASH_MILLISECONDS, `main view at ${shown.at} ms`);
});

test('GO gives heartsum-cli\'s report, stays locked, and RESET empties the view', async () => {
  await browser.type('#ime', 'Ana Horvat');
  await browser.type('#prezime', 'Marko Kovac');
  await browser.click('#Calculate');
  const reported = await state();
  assert.equal(reported.report, cliReport('Ana Horvat', 'Marko Kovac'));
  assert.deepEqual(reported.boxes, ['ANA HORVAT', 'MARKO KOVAC']);

  await browser.click('#Calculate');
  assert.equal((await state()).report, reported.report, 'a locked GO does nothing');

  await browser.click('#reset');
  const reset = await state();
  assert.deepEqual([reset.boxes, reset.report, reset.focus], [['', ''], '', 'ime']);
});

test('each warning shows the window\'s title and text, holds the focus and empties the boxes',
  async (t) => {
    const cases = [
      { name: 'a missing name, closed by Escape', first: '', second: 'mary', text: MISSING_NAMES,
        close: () => browser.press(KEYS.escape) },
      { name: 'a forbidden character, closed by Try Again', first: 'r2d2', second: 'mary',
        text: FORBIDDEN_CHARACTER, close: () => browser.click('#warning .warning-buttons button:nth-child(2)') },
    ];
    for (const example of cases) {
      await t.test(example.name, async () => {
        if (example.first) {
          await browser.type('#ime', example.first);
        }
        await browser.type('#prezime', example.second);
        await browser.press(KEYS.enter); // GO by Enter in the second box
        const open = await waitFor(async () => (await state()).warning, { what: 'the warning' });
        assert.deepEqual(open, { title: TITLE, text: example.text, focusInside: true });
        await browser.press(KEYS.tab);
        assert.equal((await state()).warning?.focusInside, true, 'focus held');
        await example.close();
        const closed = await waitFor(async () => {
          const now = await state();
          return !now.warning && now;
        }, { what: 'the warning to close' });
        assert.deepEqual([closed.boxes, closed.report, closed.focus], [['', ''], '', 'prezime']);
      });
    }
    await browser.type('#ime', 'zoe');
    await browser.type('#prezime', 'mary');
    await browser.click('#Calculate');
    assert.equal((await state()).report, cliReport('zoe', 'mary'), 'GO works after the warnings');
  });
