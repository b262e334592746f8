// What the browser tests share: the built site served on 127.0.0.1, a browser engine driven by
// puppeteer-core (Debian's Chromium over the DevTools protocol, Debian's Firefox ESR over
// WebDriver BiDi), and a page opened as a visitor opens it.
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { startServer } from '../serve.mjs';

export const SITE = process.env.HEARTSUM_SITE;
export const SPLASH_MILLISECONDS = 3000;

// What each engine can be asked for. A check that needs a missing capability is skipped in that
// engine, with the reason as the skip's text.
const ENGINES = {
  chromium: {
    executable: process.env.HEARTSUM_CHROMIUM ?? '/usr/bin/chromium',
    cannot: {},
    // A reader's settings: the minimum font size is the profile's; the rest are set per page.
    launchesFor: (reader) => reader.minimumFontSize !== undefined,
    launch(executablePath, reader = {}) {
      const args = ['--headless=new', '--lang=en-US'];
      if (process.getuid?.() === 0) {
        args.push('--no-sandbox'); // Chromium's sandbox refuses to run as root
      }
      let userDataDir;
      if (reader.minimumFontSize !== undefined) {
        userDataDir = mkdtempSync(path.join(tmpdir(), 'heartsum-reader-'));
        mkdirSync(path.join(userDataDir, 'Default'));
        writeFileSync(path.join(userDataDir, 'Default', 'Preferences'), JSON.stringify({
          webkit: { webprefs: { minimum_font_size: reader.minimumFontSize } },
        }));
      }
      return puppeteer.launch({ executablePath, headless: true, args, userDataDir });
    },
    async readWith(page, reader) {
      if (reader.forcedColours) {
        const session = await page.createCDPSession();
        await session.send('Emulation.setEmulatedMedia', {
          features: [{ name: 'forced-colors', value: 'active' }],
        });
      }
      if (reader.javaScript === false) {
        await page.setJavaScriptEnabled(false);
      }
    },
  },
  firefox: {
    executable: process.env.HEARTSUM_FIREFOX ?? '/usr/bin/firefox-esr',
    cannot: {
      installability: 'the installability check is a DevTools protocol command, Chromium\'s own',
      'accessibility-tree': 'the accessibility tree is read through the DevTools protocol; the '
        + 'ARIA state is checked instead',
      'media-emulation': 'emulated media features (forced colours, colour scheme, reduced motion) '
        + 'are DevTools protocol commands; WebDriver BiDi has none',
      'network-throttling': 'WebDriver BiDi can take the network offline but cannot slow it down',
    },
    adapt(page) {
      const keyboard = page.keyboard;
      // WebDriver BiDi names the space bar by its character.
      for (const action of ['press', 'down', 'up']) {
        const act = keyboard[action].bind(keyboard);
        keyboard[action] = (key, options) => act(key === 'Space' ? ' ' : key, options);
      }
      // Firefox's BiDi key actions type a character beyond the BMP as two separate UTF-16 units,
      // so maxlength keeps the first half of a pair that does not fit, which no person can type:
      // such characters come as committed text, as from an emoji keyboard or an input method.
      const type = keyboard.type.bind(keyboard);
      keyboard.type = async (text, options) => {
        for (const run of text.match(/[\u{10000}-\u{10FFFF}]+|[^\u{10000}-\u{10FFFF}]+/gu) ?? []) {
          if (run.codePointAt(0) > 0xffff) {
            await page.evaluate((committed) => document.execCommand('insertText', false, committed), run);
          } else {
            await type(run, options);
          }
        }
      };
    },
    // Every reader's setting is a preference of the browser.
    launchesFor: (reader) => Object.keys(reader).length > 0,
    launch(executablePath, reader = {}) {
      const prefs = { 'intl.accept_languages': 'en-US', 'intl.locale.requested': 'en-US' };
      if (reader.minimumFontSize !== undefined) {
        prefs['font.minimum-size.x-western'] = reader.minimumFontSize;
      }
      if (reader.forcedColours) {
        prefs['browser.display.document_color_use'] = 2; // always the system's colours
      }
      if (reader.javaScript === false) {
        prefs['javascript.enabled'] = false;
      }
      return puppeteer.launch({
        browser: 'firefox', executablePath, headless: true, extraPrefsFirefox: prefs,
      });
    },
  },
};

export const ENGINE_NAME = process.env.HEARTSUM_BROWSER ?? 'chromium';
const ENGINE = ENGINES[ENGINE_NAME];
if (!ENGINE) {
  throw new Error(`HEARTSUM_BROWSER: no engine "${ENGINE_NAME}" (${Object.keys(ENGINES).join(', ')})`);
}

// For a test's options: { skip: reason } when this engine lacks one of the capabilities named.
export function needs(...capabilities) {
  const missing = capabilities.find((capability) => ENGINE.cannot[capability]);
  return missing ? { skip: `${ENGINE_NAME}: ${ENGINE.cannot[missing]}` } : {};
}

// Whether this engine has a capability; when not, says so in the test's output.
export function can(t, capability) {
  const reason = ENGINE.cannot[capability];
  if (reason) {
    t.diagnostic(`not checked in ${ENGINE_NAME}: ${reason}`);
  }
  return !reason;
}

export async function launchBrowser() {
  return ENGINE.launch(ENGINE.executable);
}

// A page opened as a reader with settings of their own sees it: { forcedColours: true,
// minimumFontSize: pixels, javaScript: false }. Settings an engine holds for the whole browser
// get a browser of their own; close() closes it with the page.
export async function openReaderPage(shared, url, reader, options = {}) {
  const own = ENGINE.launchesFor(reader) ? await ENGINE.launch(ENGINE.executable, reader) : null;
  try {
    const opened = await openPage(own ?? shared, url, {
      ...options,
      beforeLoad: async (page) => {
        await ENGINE.readWith?.(page, reader);
        await options.beforeLoad?.(page);
      },
    });
    return { ...opened, close: async () => { await opened.context.close(); await own?.close(); } };
  } catch (error) {
    await own?.close();
    throw error;
  }
}

export async function serveSite() {
  return startServer(SITE);
}

// A fresh context per test: no cache, no service worker, no storage from another test.
export async function openPage(browser, url, { viewport, beforeLoad } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  ENGINE.adapt?.(page);
  await page.setViewport(viewport ?? { width: 800, height: 600 });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') {
      errors.push(message.text());
    }
  });
  await beforeLoad?.(page);
  await page.goto(url, { waitUntil: 'load' });
  return { context, page, errors };
}

export async function waitForMainView(page) {
  await page.waitForSelector('#main-view:not([hidden])', { timeout: SPLASH_MILLISECONDS + 5000 });
}

export async function reportText(page) {
  return page.$eval('#report', (report) => report.textContent);
}

export async function boxValues(page) {
  return page.$$eval('#first-name, #second-name', (boxes) => boxes.map((box) => box.value));
}

// Types both names into empty boxes and presses GO with the mouse.
export async function calculate(page, first, second) {
  await page.$eval('#first-name', (box) => box.focus());
  await page.keyboard.type(first);
  await page.$eval('#second-name', (box) => box.focus());
  await page.keyboard.type(second);
  await page.click('#go');
}

export async function openWarning(page) {
  await page.waitForSelector('#warning[open]', { timeout: 2000 });
  return page.$eval('#warning', (dialog) => ({
    title: dialog.querySelector('#warning-title').textContent,
    text: dialog.querySelector('#warning-text').textContent,
    stopIcon: !dialog.querySelector('#warning-icon').hidden,
    focusInside: dialog.contains(document.activeElement),
  }));
}

export async function closeWarning(page, button = 'Continue') {
  const buttons = await page.$$('#warning .warning-buttons button');
  for (const handle of buttons) {
    if ((await handle.evaluate((b) => b.textContent)) === button) {
      await handle.click();
    }
  }
  await page.waitForSelector('#warning:not([open])', { timeout: 2000 });
}
