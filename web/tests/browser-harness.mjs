// What the browser tests share: the built site served on 127.0.0.1, Debian's Chromium driven by
// puppeteer-core, and a page opened as a visitor opens it.
import puppeteer from 'puppeteer-core';
import { startServer } from '../serve.mjs';

export const SITE = process.env.HEARTSUM_SITE;
const CHROMIUM = process.env.HEARTSUM_CHROMIUM ?? '/usr/bin/chromium';
export const SPLASH_MILLISECONDS = 3000;

export async function launchBrowser() {
  const args = ['--headless=new', '--lang=en-US'];
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox'); // Chromium's sandbox refuses to run as root
  }
  return puppeteer.launch({ executablePath: CHROMIUM, headless: true, args });
}

export async function serveSite() {
  return startServer(SITE);
}

// A fresh context per test: no cache, no service worker, no storage from another test.
export async function openPage(browser, url, { viewport, beforeLoad } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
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
