// The web edition in a real headless browser, against the built site and the build's own
// heartsum-cli. Run by CTest through run.sh, once per engine; HEARTSUM_BROWSER (chromium or
// firefox), HEARTSUM_SITE and HEARTSUM_CLI name what to test.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';

import {
  boxValues, calculate, can, closeWarning, launchBrowser, openPage, openWarning,
  reportText, serveSite, SPLASH_MILLISECONDS, waitForMainView,
} from './browser-harness.mjs';

const CLI = process.env.HEARTSUM_CLI;
// LANGUAGE comes before LC_ALL in Qt's reading of the locale: emptied, so the default upper case.
const CLI_ENVIRONMENT = { ...process.env, LANGUAGE: '', LC_ALL: 'C.UTF-8' };
const MISSING_NAMES = 'Insert first and second name!';
const FORBIDDEN_CHARACTER = "Can't insert special characters or numbers in input boxes!";
const TITLE = 'Heartsum - Attention!';

let browser;
let server;
before(async () => {
  browser = await launchBrowser();
  server = await serveSite();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// heartsum-cli's report for a pair, with the window's CR LF line ends, or its batch status.
function cliVerdict(first, second) {
  const batch = spawnSync(CLI, ['--batch'], {
    input: `${first}\t${second}\n`, env: CLI_ENVIRONMENT, encoding: 'utf8',
  });
  const status = batch.stdout.split('\t')[1];
  if (status !== 'ok') {
    return { status };
  }
  const single = spawnSync(CLI, ['--', first, second], { env: CLI_ENVIRONMENT, encoding: 'utf8' });
  assert.equal(single.status, 0, single.stderr);
  return { status, report: single.stdout.replace(/\n$/, '').replaceAll('\n', '\r\n') };
}

// Names from a fixed seed: letters of both cases, blanks and question marks, 1 to 25 long.
function seededNames(count) {
  const alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz  ?';
  let seed = 20261213;
  const next = () => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed / 2147483648;
  };
  return Array.from({ length: count }, () => {
    const length = 1 + Math.floor(next() * 25);
    return Array.from({ length }, () => alphabet[Math.floor(next() * alphabet.length)]).join('');
  }).map((name) => (name.trim() === '' ? `${name}A` : name).slice(0, 25));
}

async function mainView(options) {
  const opened = await openPage(browser, server.url, options);
  await waitForMainView(opened.page);
  return opened;
}

test('the splash shows for three seconds on every load, then the main view, cursor in the '
  + 'first box', async () => {
  const { context, page, errors } = await openPage(browser, server.url);
  const describe = () => page.evaluate(() => {
    const splash = document.getElementById('Channels');
    const view = document.getElementById('heartsum');
    return {
      splash: splash.checkVisibility() ? [splash.offsetWidth, splash.offsetHeight] : null,
      splashCursor: getComputedStyle(splash).cursor,
      view: view.checkVisibility() ? [view.offsetWidth, view.offsetHeight] : null,
      focus: document.activeElement.id,
      at: performance.now(),
    };
  });
  const atLoad = await describe();
  assert.deepEqual(atLoad.splash, [248, 248]);
  assert.equal(atLoad.splashCursor, 'wait');
  assert.equal(atLoad.view, null);

  await waitForMainView(page);
  const shown = await describe();
  assert.equal(shown.splash, null);
  assert.deepEqual(shown.view, [500, 500]);
  assert.equal(shown.focus, 'ime');
  assert.ok(shown.at >= SPLASH_MILLISECONDS, `main view at ${shown.at} ms`);

  await page.reload({ waitUntil: 'load' });
  assert.deepEqual((await describe()).splash, [248, 248], 'the splash again after a reload');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the report in the page equals heartsum-cli\'s for the same names', async () => {
  const named = [
    ['ana', 'marko'], ['Ana Horvat', 'Marko Kovac'], ['zoe', 'mary'], ['mary', 'zoe'],
    ['??', 'q'], ['a', 'a'], ['Z Z', 'y'], ['WWWWWWWWWWWWWWWWWWWWWWWWW', 'xxxxxxxxxxxxxxxxxxxxxxxxx'],
    ['  ana', 'marko  '], ['\u{1F600}', 'ana'], ['\u00df', 'ana'], ['ana', 'r\u00e9ka'],
    ['R2D2', 'mary'], ['   ', 'mary'], ['ana', ' '],
  ];
  const seeded = seededNames(40);
  const pairs = [...named];
  for (let i = 0; i < seeded.length; i += 2) {
    pairs.push([seeded[i], seeded[i + 1]]);
  }

  const { context, page, errors } = await mainView();
  const statuses = new Set();
  for (const [first, second] of pairs) {
    const expected = cliVerdict(first, second);
    statuses.add(expected.status);
    await calculate(page, first, second);
    if (expected.status === 'ok') {
      assert.equal(await reportText(page), expected.report, `${first} / ${second}`);
      await page.click('#reset');
      continue;
    }
    const warning = await openWarning(page);
    const text = expected.status === 'missing' ? MISSING_NAMES : FORBIDDEN_CHARACTER;
    assert.equal(warning.text, text, `${first} / ${second}`);
    await closeWarning(page);
  }
  assert.deepEqual([...statuses].sort(), ['missing', 'ok', 'rejected']);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the WebAssembly calculation reports an overflow, and the texts come from core', async () => {
  const { context, page } = await mainView();
  const results = await page.evaluate(async () => {
    const { loadCalculation } = await import('./calculation.js');
    const calculation = await loadCalculation();
    // 521 question marks are worth 63 each: 32823 leaves the 16-bit range.
    const long = (count) => '?'.repeat(count);
    return {
      overflow: calculation.go(long(521), 'ANA'),
      justInRange: calculation.go(long(520), 'ANA').outcome,
      texts: calculation.texts,
      nameMaxLength: calculation.nameMaxLength,
    };
  });
  assert.deepEqual(results.overflow, {
    outcome: 'overflowed', firstNumber: 0, secondNumber: 0, lockGo: true, warning: null,
    resetAfterWarning: false, report: '',
  });
  assert.equal(results.justInRange, 'valued');
  assert.deepEqual(results.texts, {
    title: TITLE, missingNames: MISSING_NAMES, forbiddenCharacter: FORBIDDEN_CHARACTER,
  });
  assert.equal(results.nameMaxLength, 25);
  await context.close();
});

test('each warning is a modal box with the window\'s title and text that empties both boxes', async (t) => {
  const cases = [
    // shownWhileOpen: the boxes while the warning is open (upper-cased only when both are given)
    { name: 'a missing first name', first: '', second: 'mary', text: MISSING_NAMES, stop: true,
      shownWhileOpen: ['', 'mary'] },
    { name: 'a name of blanks only', first: 'ana', second: '   ', text: MISSING_NAMES, stop: true,
      shownWhileOpen: ['ana', '   '] },
    { name: 'a forbidden character', first: 'r2d2', second: 'mary', text: FORBIDDEN_CHARACTER,
      stop: false, shownWhileOpen: ['R2D2', 'MARY'] },
  ];
  const { context, page, errors } = await mainView();
  for (const [index, example] of cases.entries()) {
    await t.test(example.name, async () => {
      await page.type('#ime', example.first);
      await page.type('#prezime', example.second);
      // GO by Enter in the second box; the focus must come back there.
      await page.keyboard.press('Enter');
      const warning = await openWarning(page);
      assert.deepEqual(warning, {
        title: TITLE, text: example.text, stopIcon: example.stop, focusInside: true,
      });
      assert.deepEqual(await boxValues(page), example.shownWhileOpen);
      for (let tab = 0; tab < 4; tab += 1) {
        await page.keyboard.press('Tab');
        assert.ok(await page.$eval('#warning', (d) => d.contains(document.activeElement)), 'focus held');
      }
      if (index === 0) {
        await page.keyboard.press('Escape');
        await page.waitForSelector('#warning:not([open])');
      } else {
        await closeWarning(page, index === 1 ? 'Cancel' : 'Try Again');
      }
      assert.deepEqual(await boxValues(page), ['', '']);
      assert.equal(await reportText(page), '');
      assert.equal(await page.$eval('#Calculate', (go) => go.getAttribute('aria-disabled')), 'false');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'prezime');
    });
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('GO stays locked after a report until RESET; every control works from the keyboard', async () => {
  const { context, page, errors } = await mainView();
  const order = [];
  for (let tab = 0; tab < 5; tab += 1) {
    if (tab > 0) {
      await page.keyboard.press('Tab'); // never past the last: Firefox would leave the page
    }
    order.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(order, ['ime', 'prezime', 'Calculate', 'pvorn', 'reset']);

  await page.focus('#ime');
  await page.keyboard.type('ana');
  await page.focus('#prezime');
  await page.keyboard.type('marko');
  await page.focus('#Calculate');
  await page.keyboard.press('Space');
  const report = await reportText(page);
  assert.match(report, /^Heartsums are: 3 and 6\r\n\r\n/);
  assert.deepEqual(await boxValues(page), ['ANA', 'MARKO']);

  await page.$eval('#ime', (box) => { box.value = 'zoe'; });
  await page.keyboard.press('Enter');
  await page.click('#Calculate');
  await page.focus('#ime');
  await page.keyboard.press('Enter');
  assert.equal(await reportText(page), report, 'a locked GO does nothing');

  await page.focus('#reset');
  await page.keyboard.press('Enter');
  assert.deepEqual(await boxValues(page), ['', '']);
  assert.equal(await reportText(page), '');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'ime');
  await calculate(page, 'zoe', 'mary');
  assert.match(await reportText(page), /^Heartsums are: /);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a name box takes at most 25 UTF-16 units', async () => {
  const { context, page } = await mainView();
  await page.type('#ime', 'abcdefghijklmnopqrstuvwxyz1234');
  await page.type('#prezime', '\u{1F600}'.repeat(13));
  const values = await boxValues(page);
  assert.equal(values[0], 'abcdefghijklmnopqrstuvwxy');
  assert.equal(values[1], '\u{1F600}'.repeat(12), 'a 13th pair of units would make 26');
  assert.deepEqual(await page.$$eval('#ime, #prezime', (b) => b.map((box) => box.maxLength)), [25, 25]);
  await context.close();
});

test('the pictures follow the screen density: 2x files at a device scale factor of 2', async (t) => {
  for (const scale of [1, 2]) {
    await t.test(`scale ${scale}`, async () => {
      const requested = [];
      const { context, page } = await mainView({
        viewport: { width: 800, height: 600, deviceScaleFactor: scale },
        beforeLoad: (p) => p.on('request', (r) => requested.push(new URL(r.url()).pathname)),
      });
      await page.hover('#Calculate');
      const sources = await page.$$eval('.view img',
        (imgs) => imgs.map((img) => new URL(img.currentSrc).pathname));
      for (const source of sources) {
        assert.match(source, scale === 2 ? /@2x\.JPG$/ : /\/[A-Z0-9-]+\.JPG$/);
      }
      const shownGo = await page.$eval('#Calculate img:not([hidden])',
        (img) => new URL(img.currentSrc).pathname);
      assert.equal(shownGo, `/IMAGE/GO2${scale === 2 ? '@2x' : ''}.JPG`, 'GO lit');
      const oneX = ['/IMAGE/SCREEN.JPG', '/splash.jpg'];
      const twoX = ['/IMAGE/SCREEN@2x.JPG', '/splash@2x.jpg'];
      const [wanted, unwanted] = scale === 2 ? [twoX, oneX] : [oneX, twoX];
      for (const file of wanted) {
        assert.ok(requested.includes(file), `${file} loaded`);
      }
      for (const file of unwanted) {
        assert.ok(!requested.includes(file), `${file} not loaded`);
      }
      await context.close();
    });
  }
});

test('hover pictures are routed as in the window', async (t) => {
  const { context, page } = await mainView();
  const lit = () => page.$$eval('.view img.lit:not([hidden])', (imgs) => imgs
    .map((img) => img.closest('[id]').id).sort());
  const centre = async (selector) => {
    const box = await (await page.$(selector)).boundingBox();
    return [box.x + box.width / 2, box.y + box.height / 2];
  };
  const bare = async () => {
    const box = await (await page.$('#heartsum')).boundingBox();
    return [box.x + 300, box.y + 440];
  };
  const moveTo = async ([x, y]) => page.mouse.move(x, y); // one move, straight there
  const lightAll = async () => {
    for (const id of ['#Calculate', '#pvorn', '#reset', '#based']) {
      await moveTo(await centre(id));
    }
  };
  const all = ['Calculate', 'based', 'pvorn', 'reset'];
  const cases = [
    ['a move over a button lights it', async () => moveTo(await centre('#Calculate')), ['Calculate']],
    ['from button to button both stay lit', async () => {
      await moveTo(await centre('#Calculate'));
      await moveTo(await centre('#pvorn'));
    }, ['Calculate', 'pvorn']],
    ['the bare surface restores all four', async () => { await lightAll(); await moveTo(await bare()); }, []],
    ['over a name box nothing changes', async () => {
      await lightAll();
      await moveTo(await centre('#ime'));
    }, all],
    ['over the report nothing changes', async () => {
      await lightAll();
      await moveTo(await centre('#report'));
    }, all],
    ['a held button keeps every move', async () => {
      await moveTo(await centre('#reset'));
      await page.mouse.down();
      await moveTo(await bare());
      await moveTo(await centre('#based'));
      await page.mouse.up();
    }, ['reset']],
    ['a press on the bare surface keeps restoring', async () => {
      await moveTo(await centre('#pvorn'));
      await moveTo(await bare());
      await page.mouse.down();
      await moveTo(await centre('#Calculate'));
      await page.mouse.up();
    }, []],
    ['a locked GO counts as bare surface', async () => {
      await lightAll();
      await page.$eval('#Calculate', (go) => go.setAttribute('aria-disabled', 'true'));
      await moveTo(await centre('#Calculate'));
      await page.$eval('#Calculate', (go) => go.setAttribute('aria-disabled', 'false'));
    }, []],
  ];
  for (const [name, act, expected] of cases) {
    await t.test(name, async () => {
      await moveTo(await bare());
      await act();
      assert.deepEqual(await lit(), expected);
    });
  }
  await context.close();
});

test('typing and GO make no network request', async () => {
  const { context, page } = await mainView();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForNetworkIdle({ idleTime: 300 });
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  const servedBefore = server.requestCount();

  await page.hover('#reset');
  await page.hover('#pvorn');
  await page.hover('#based');
  await calculate(page, 'Ana Horvat', 'Marko Kovac');
  await page.mouse.move(10, 10);
  assert.match(await reportText(page), /^Heartsums are: /);
  await page.click('#reset');
  await calculate(page, 'r2d2', 'x');
  await closeWarning(page);
  await new Promise((resolve) => { setTimeout(resolve, 300); });

  assert.deepEqual(requests, []);
  assert.equal(server.requestCount(), servedBefore);
  await context.close();
});

test('the page keeps to its own origin: no inline script runs, no cookie, no other address', async () => {
  const requested = [];
  const { context, page, errors } = await mainView({
    beforeLoad: (p) => p.on('request', (request) => requested.push(new URL(request.url()).origin)),
  });
  const inline = await page.evaluate(() => new Promise((resolve) => {
    const refused = (event) => resolve(event.violatedDirective);
    document.addEventListener('securitypolicyviolation', refused, { once: true });
    const script = document.createElement('script');
    script.textContent = 'window.inlineRan = true;';
    document.head.append(script);
  }));
  assert.equal(inline, 'script-src-elem');
  assert.equal(await page.evaluate(() => window.inlineRan), undefined);
  await calculate(page, 'ana', 'marko');
  assert.deepEqual([...new Set(requested)], [new URL(server.url).origin]);
  assert.deepEqual(await page.cookies(), []);
  assert.equal(await page.evaluate(() => document.cookie), '');
  assert.deepEqual(errors.filter((e) => !/Content.Security.Policy/.test(e)), []);
  await context.close();
});

test('the page is installable, and after the first visit it reloads and calculates with the '
  + 'network off', async (t) => {
  const ownServer = await serveSite();
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(ownServer.url, { waitUntil: 'load' });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  if (can(t, 'installability')) {
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    // A test's own browser context is a private one, where Chromium installs nothing.
    const errors = installabilityErrors.map((error) => error.errorId).filter((id) => id !== 'in-incognito');
    assert.deepEqual(errors, [], 'installable: manifest, icons, service worker');
  }
  await ownServer.close();
  await page.setOfflineMode(true);

  await page.reload({ waitUntil: 'load' });
  await waitForMainView(page);
  await calculate(page, 'ana', 'marko');
  assert.equal(await reportText(page), cliVerdict('ana', 'marko').report);
  await context.close();
});

test('axe-core finds no accessibility violation', async (t) => {
  const require = createRequire(import.meta.url);
  const axePath = require.resolve('axe-core/axe.min.js');
  const { context, page } = await mainView();
  await page.evaluate(readFileSync(axePath, 'utf8')); // as the driver's script, which the CSP allows
  const violations = () => page.evaluate(async () => {
    const results = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] },
    });
    return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
  });
  await t.test('the main view', async () => assert.deepEqual(await violations(), []));
  await t.test('with a report', async () => {
    await calculate(page, 'Ana Horvat', 'Marko Kovac');
    assert.deepEqual(await violations(), []);
  });
  await t.test('with a warning open', async () => {
    await page.click('#reset');
    await page.click('#Calculate');
    await openWarning(page);
    assert.deepEqual(await violations(), []);
  });
  await context.close();
});

test('on a 360-pixel-wide phone the view scales to fit, and a tap is a click', async () => {
  const { context, page } = await mainView({
    viewport: { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  });
  const layout = await page.evaluate(() => {
    const rect = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return [r.left, r.top, r.width, r.height].map((v) => Math.round(v * 100) / 100);
    };
    return {
      scrolls: document.documentElement.scrollWidth > document.documentElement.clientWidth,
      view: rect('heartsum'),
      go: rect('Calculate'),
      ime: rect('ime'),
      font: getComputedStyle(document.getElementById('ime')).fontSize,
    };
  });
  const scale = 360 / 500;
  const [left, top] = layout.view;
  assert.equal(layout.scrolls, false);
  assert.deepEqual(layout.view.slice(2), [360, 360]);
  const near = (actual, expected) => assert.ok(Math.abs(actual - expected) < 0.6, `${actual} vs ${expected}`);
  [428, 159, 56, 55].forEach((v, i) => near(layout.go[i] - [left, top, 0, 0][i], v * scale));
  [152, 160, 265, 19].forEach((v, i) => near(layout.ime[i] - [left, top, 0, 0][i], v * scale));
  near(parseFloat(layout.font), 15 * scale);

  await page.tap('#ime');
  await page.keyboard.type('ana');
  await page.tap('#prezime');
  await page.keyboard.type('marko');
  await page.tap('#Calculate');
  assert.equal(await reportText(page), cliVerdict('ana', 'marko').report);
  await context.close();
});

test('upper case follows the page\'s language, by the same table as heartsum-cli in that '
  + 'language', async (t) => {
  const cases = [
    // language: navigator.language; cliLanguage: LANGUAGE for heartsum-cli
    { language: 'tr-TR', cliLanguage: 'tr', names: ['ali', 'veli'], upper: ['AL\u0130', 'VEL\u0130'] },
    { language: 'az', cliLanguage: 'az', names: ['\u0131rmak', 'i'], upper: ['IRMAK', '\u0130'] },
    { language: 'el-GR', cliLanguage: 'el', names: ['\u03ac\u03bd\u03bd\u03b1', 'ali'], upper: ['\u0391\u039d\u039d\u0391', 'ALI'] },
    { language: 'en-US', cliLanguage: 'en', names: ['ali', '\u03ac'], upper: ['ALI', '\u0386'] },
    { language: 'not a tag', cliLanguage: 'C', names: ['ali', 'veli'], upper: ['ALI', 'VELI'] },
  ];
  for (const example of cases) {
    await t.test(example.language, async () => {
      const { context, page, errors } = await mainView({
        beforeLoad: (opened) => opened.evaluateOnNewDocument((language) => {
          Object.defineProperty(navigator, 'language', { get: () => language });
        }, example.language),
      });
      await calculate(page, ...example.names);
      assert.deepEqual(await boxValues(page), example.upper);
      const cli = spawnSync(CLI, ['--', ...example.names], {
        env: { ...process.env, LANGUAGE: example.cliLanguage, LC_ALL: 'C.UTF-8' },
        encoding: 'utf8',
      });
      assert.equal(cli.status, 0, cli.stderr);
      assert.equal(await reportText(page), cli.stdout.replace(/\n$/, '').replaceAll('\n', '\r\n'));
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});
