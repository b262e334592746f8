// What the browser tests share: the built site served on 127.0.0.1, a browser engine driven by
// puppeteer-core (Debian's Chromium over the DevTools protocol, Debian's Firefox ESR over
// WebDriver BiDi), and a page opened as a visitor opens it.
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
    launch(executablePath) {
      const args = ['--headless=new', '--lang=en-US'];
      if (process.getuid?.() === 0) {
        args.push('--no-sandbox'); // Chromium's sandbox refuses to run as root
      }
      return puppeteer.launch({ executablePath, headless: true, args });
    },
  },
  firefox: {
    executable: process.env.HEARTSUM_FIREFOX ?? '/usr/bin/firefox-esr',
    cannot: {
      installability: 'the installability check is a DevTools protocol command, Chromium\'s own',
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
    launch(executablePath) {
      return puppeteer.launch({
        browser: 'firefox', executablePath, headless: true,
        extraPrefsFirefox: { 'intl.accept_languages': 'en-US', 'intl.locale.requested': 'en-US' },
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
  await page.waitForSelector('#heartsum:not([hidden])', { timeout: SPLASH_MILLISECONDS + 5000 });
}

export async function reportText(page) {
  return page.$eval('#report', (report) => report.textContent);
}

export async function boxValues(page) {
  return page.$$eval('#ime, #prezime', (boxes) => boxes.map((box) => box.value));
}

// Types both names into empty boxes and presses GO with the mouse.
export async function calculate(page, first, second) {
  await page.$eval('#ime', (box) => box.focus());
  await page.keyboard.type(first);
  await page.$eval('#prezime', (box) => box.focus());
  await page.keyboard.type(second);
  await page.click('#Calculate');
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
