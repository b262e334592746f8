// The web edition in a real headless browser, against the built site and the build's own
// heartsum-cli. Run by CTest through run.sh, once per engine; HEARTSUM_BROWSER (chromium or
// firefox), HEARTSUM_SITE and HEARTSUM_CLI name what to test.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';

import {
  boxValues, calculate, can, closeWarning, launchBrowser, openPage, openReaderPage, openWarning,
  reportText, serveSite, SPLASH_MILLISECONDS, waitForMainView,
} from './browser-harness.mjs';
import { addTextSpacing, inkShare, longestReportNames } from './page-probes.mjs';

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
    const splash = document.getElementById('splash');
    const view = document.getElementById('main-view');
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
  assert.equal(shown.focus, 'first-name');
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
      await page.type('#first-name', example.first);
      await page.type('#second-name', example.second);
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
      assert.equal(await page.$eval('#go', (go) => go.getAttribute('aria-disabled')), 'false');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'second-name');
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
  // The order in which they read, top to bottom: RESET is in the report's panel, above the credit.
  assert.deepEqual(order, ['first-name', 'second-name', 'go', 'reset', 'credit']);

  await page.focus('#first-name');
  await page.keyboard.type('ana');
  await page.focus('#second-name');
  await page.keyboard.type('marko');
  await page.focus('#go');
  await page.keyboard.press('Space');
  const report = await reportText(page);
  assert.match(report, /^Heartsums are: 3 and 6\r\n\r\n/);
  assert.deepEqual(await boxValues(page), ['ANA', 'MARKO']);

  await page.$eval('#first-name', (box) => { box.value = 'zoe'; });
  await page.keyboard.press('Enter');
  await page.click('#go');
  await page.focus('#first-name');
  await page.keyboard.press('Enter');
  assert.equal(await reportText(page), report, 'a locked GO does nothing');

  await page.focus('#reset');
  await page.keyboard.press('Enter');
  assert.deepEqual(await boxValues(page), ['', '']);
  assert.equal(await reportText(page), '');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'first-name');
  await calculate(page, 'zoe', 'mary');
  assert.match(await reportText(page), /^Heartsums are: /);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a name box takes at most 25 UTF-16 units', async () => {
  const { context, page } = await mainView();
  await page.type('#first-name', 'abcdefghijklmnopqrstuvwxyz1234');
  await page.type('#second-name', '\u{1F600}'.repeat(13));
  const values = await boxValues(page);
  assert.equal(values[0], 'abcdefghijklmnopqrstuvwxy');
  assert.equal(values[1], '\u{1F600}'.repeat(12), 'a 13th pair of units would make 26');
  assert.deepEqual(await page.$$eval('#first-name, #second-name', (b) => b.map((box) => box.maxLength)), [25, 25]);
  await context.close();
});

// The service worker's registration is watched from the page's start: when it came, and what
// density it named for the worker to copy first.
function watchRegistration() {
  window.registrations = [];
  const register = ServiceWorkerContainer.prototype.register;
  ServiceWorkerContainer.prototype.register = function watched(url, ...rest) {
    window.registrations.push({ url, mainViewShown: !document.getElementById('main-view').hidden });
    return register.call(this, url, ...rest);
  };
}

test('the pictures follow the screen density: 2x files at a device scale factor of 2, and the '
  + 'offline copy starts with that density once the main view shows', async (t) => {
  for (const scale of [1, 2]) {
    await t.test(`scale ${scale}`, async () => {
      const requested = [];
      const { context, page } = await mainView({
        viewport: { width: 800, height: 600, deviceScaleFactor: scale },
        beforeLoad: async (p) => {
          p.on('request', (r) => requested.push(new URL(r.url()).pathname));
          await p.evaluateOnNewDocument(watchRegistration);
        },
      });
      await page.waitForFunction(() => window.registrations.length > 0);
      assert.deepEqual(await page.evaluate(() => window.registrations),
        [{ url: `sw.js?density=${scale}`, mainViewShown: true }]);
      await page.hover('#go');
      const sources = await page.$$eval('.view img',
        (imgs) => imgs.map((img) => new URL(img.currentSrc).pathname));
      assert.equal(sources.length, 2);
      for (const source of sources) {
        assert.match(source, scale === 2 ? /@2x\.jpg$/ : /\/[a-z-]+\.jpg$/);
      }
      const shownGo = await page.$$eval('#go img', (imgs) => imgs
        .filter((img) => img.checkVisibility()).map((img) => new URL(img.currentSrc).pathname));
      assert.deepEqual(shownGo, [`/pictures/go-lit${scale === 2 ? '@2x' : ''}.jpg`], 'GO lit');
      const oneX = ['/pictures/backdrop.jpg', '/splash.jpg'];
      const twoX = ['/pictures/backdrop@2x.jpg', '/splash@2x.jpg'];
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
  const lit = () => page.$$eval('#main-view .lit', (buttons) => buttons.map((b) => b.id).sort());
  const centre = async (selector) => {
    const box = await (await page.$(selector)).boundingBox();
    return [box.x + box.width / 2, box.y + box.height / 2];
  };
  const bare = async () => {
    const box = await (await page.$('#main-view')).boundingBox();
    return [box.x + 300, box.y + 440];
  };
  const moveTo = async ([x, y]) => page.mouse.move(x, y); // one move, straight there
  const lightAll = async () => {
    for (const id of ['#go', '#credit', '#reset', '#method']) {
      await moveTo(await centre(id));
    }
  };
  const all = ['credit', 'go', 'method', 'reset'];
  const cases = [
    ['a move over a button lights it', async () => moveTo(await centre('#go')), ['go']],
    ['from button to button both stay lit', async () => {
      await moveTo(await centre('#go'));
      await moveTo(await centre('#credit'));
    }, ['credit', 'go']],
    ['the bare surface restores all four', async () => { await lightAll(); await moveTo(await bare()); }, []],
    ['over a name box nothing changes', async () => {
      await lightAll();
      await moveTo(await centre('#first-name'));
    }, all],
    ['over the report nothing changes', async () => {
      await lightAll();
      await moveTo(await centre('#report'));
    }, all],
    ['a held button keeps every move', async () => {
      await moveTo(await centre('#reset'));
      await page.mouse.down();
      await moveTo(await bare());
      await moveTo(await centre('#method'));
      await page.mouse.up();
    }, ['reset']],
    ['a press on the bare surface keeps restoring', async () => {
      await moveTo(await centre('#credit'));
      await moveTo(await bare());
      await page.mouse.down();
      await moveTo(await centre('#go'));
      await page.mouse.up();
    }, []],
    ['a locked GO counts as bare surface', async () => {
      await lightAll();
      await page.$eval('#go', (go) => go.setAttribute('aria-disabled', 'true'));
      await moveTo(await centre('#go'));
      await page.$eval('#go', (go) => go.setAttribute('aria-disabled', 'false'));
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
  await page.hover('#credit');
  await page.hover('#method');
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

const AXE_SOURCE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// axe-core's findings in the page as it is now, WCAG 2.2 AA included.
async function axeViolations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) {
    await page.evaluate(AXE_SOURCE); // as the driver's script, which the CSP allows
  }
  return page.evaluate(async (values) => {
    const results = await window.axe.run(document, { runOnly: { type: 'tag', values } });
    return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
  }, AXE_TAGS);
}

test('axe-core finds no accessibility violation, WCAG 2.2 included, on a desktop and a phone',
  async (t) => {
    for (const viewport of [{ width: 800, height: 600 }, { width: 360, height: 640 }]) {
      const { context, page } = await mainView({ viewport });
      const violations = () => axeViolations(page);
      const width = `${viewport.width} px`;
      await t.test(`${width}: the main view`, async () => assert.deepEqual(await violations(), []));
      await t.test(`${width}: with a report`, async () => {
        await calculate(page, 'Ana Horvat', 'Marko Kovac');
        assert.deepEqual(await violations(), []);
      });
      await t.test(`${width}: with a warning open`, async () => {
        await page.click('#reset');
        await page.click('#go');
        await openWarning(page);
        assert.deepEqual(await violations(), []);
      });
      await context.close();
    }
  });


// Where each thing is at 500 CSS px, in the window's own pixels.
test('at 500 px the page keeps the window\'s composition', async () => {
  const { context, page } = await mainView({ viewport: { width: 500, height: 500 } });
  const places = await page.evaluate(() => {
    const view = document.getElementById('main-view').getBoundingClientRect();
    const place = (selector) => {
      const r = document.querySelector(selector).getBoundingClientRect();
      return [r.left - view.left, r.top - view.top, r.width, r.height].map(Math.round);
    };
    return Object.fromEntries(['#main-view', '#first-name', '#second-name', '#go', '#report',
      '#reset', '#credit'].map((selector) => [selector, place(selector)]));
  });
  assert.deepEqual(places, {
    '#main-view': [0, 0, 500, 500],
    '#first-name': [152, 160, 265, 19],
    '#second-name': [152, 192, 265, 19],
    '#go': [428, 159, 56, 55],
    '#report': [24, 252, 457, 93],
    '#reset': [26, 354, 43, 15],
    '#credit': [39, 381, 195, 70],
  });
  await context.close();
});

test('every word is text, drawn visibly, also in forced colours', async (t) => {
  const words = [
    ['.title', 'Heartsum'],
    ['.instructions', "Enter your first and last name, then your partner's, and click GO to see "
      + 'how well the two of you match.'],
    ['label[for="first-name"]', 'Your name'],
    ['label[for="second-name"]', "Partner's name"],
    ['#first-name-hint', 'first and last'],
    ['.go-caption', 'GO'],
    ['#result-heading', 'Your heartsum'],
    ['#reset', 'RESET'],
    ['.made-by', 'made by'],
    ['.maker', 'Quillmoor'],
    ['#method', 'Name numerology: letter values, reduced to one digit'],
    ['#report', null], // the report, once there is one
  ];
  for (const forced of [false, true]) {
    await t.test(forced ? 'forced colours' : 'the page\'s own colours', async () => {
      const { page, errors, close } = await openReaderPage(browser, server.url,
        forced ? { forcedColours: true } : {}, { viewport: { width: 500, height: 500 } });
      await waitForMainView(page);
      assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), forced);
      await calculate(page, 'ana', 'marko');
      await page.mouse.move(300, 440);
      for (const [selector, text] of words) {
        const shown = await page.$eval(selector, (e) => e.textContent.replace(/\s+/g, ' ').trim());
        if (text !== null) {
          assert.equal(shown, text);
        }
        const ink = await inkShare(page, selector);
        assert.ok(ink > 0.02, `${selector}: ${(ink * 100).toFixed(1)} % of it drawn`);
      }
      const frames = await page.$$eval('.name-box, #go, #reset, .result', (elements) => elements
        .map((e) => [e.id || e.className, parseFloat(getComputedStyle(e).borderTopWidth)]));
      if (forced) {
        for (const [name, width] of frames) {
          assert.ok(width >= 1, `${name} has a border`);
        }
      }
      // Still usable: RESET, then GO again, by the pointer.
      await page.click('#reset');
      await calculate(page, 'zoe', 'mary');
      assert.match(await reportText(page), /^Heartsums are: /);
      assert.deepEqual(errors, []);
      await close();
    });
  }
});

test('below 500 px the page lays itself out for a phone', async (t) => {
  for (const width of [360, 320]) {
    await t.test(`${width} px`, async () => {
      const { context, page, errors } = await mainView({
        viewport: { width, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
      });
      await page.tap('#first-name');
      await page.keyboard.type('Ana Horvat');
      await page.tap('#second-name');
      await page.keyboard.type('Marko Kovac');
      await page.tap('#go');
      assert.equal(await reportText(page), cliVerdict('Ana Horvat', 'Marko Kovac').report);
      const layout = await page.evaluate(() => {
        const size = (selector) => {
          const r = document.querySelector(selector).getBoundingClientRect();
          return [selector, Math.floor(r.width), Math.floor(r.height)];
        };
        const font = (selector) => parseFloat(getComputedStyle(document.querySelector(selector)).fontSize);
        return {
          sideways: document.documentElement.scrollWidth - document.documentElement.clientWidth,
          targets: ['#first-name', '#second-name', '#go', '#reset', '#share', '#credit'].map(size),
          typed: Math.min(font('#first-name'), font('#second-name')),
          report: font('#report'),
        };
      });
      assert.equal(layout.sideways, 0, 'no sideways scrolling');
      for (const [selector, targetWidth, targetHeight] of layout.targets) {
        assert.ok(targetWidth >= 44 && targetHeight >= 44, `${selector}: ${targetWidth} x ${targetHeight}`);
      }
      assert.ok(layout.typed >= 16, `typed text ${layout.typed} px`);
      assert.ok(layout.report >= 16, `report ${layout.report} px`);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});

// The report's last line ends above RESET, the panel above the credit, and nothing scrolls
// sideways.
async function reportFits(page) {
  return page.evaluate(() => {
    // The words' boxes: a blank at a line's end may hang past the edge, unseen.
    const report = document.getElementById('report');
    const text = report.firstChild;
    const lines = [...text.data.matchAll(/\S+/g)].flatMap((word) => {
      const range = document.createRange();
      range.setStart(text, word.index);
      range.setEnd(text, word.index + word[0].length);
      return [...range.getClientRects()];
    });
    const textBottom = Math.max(...lines.map((line) => line.bottom));
    const textRight = Math.max(...lines.map((line) => line.right));
    const box = report.getBoundingClientRect();
    const below = (selector) => document.querySelector(selector).getBoundingClientRect().top;
    return {
      inBox: textBottom <= box.bottom + 0.5 && textRight <= box.right + 0.5,
      aboveReset: box.bottom <= below('.result-actions') + 0.5,
      panelAboveCredit: document.querySelector('.result').getBoundingClientRect().bottom
        <= below('#credit') + 0.5,
      sideways: document.documentElement.scrollWidth - document.documentElement.clientWidth,
    };
  });
}

test('the longest report is never clipped: text spacing, 200 % zoom, a 20 px minimum font',
  async (t) => {
    const cases = [
      { name: 'WCAG 1.4.12 text spacing at 500 px', viewport: { width: 500, height: 700 },
        spacing: true, reader: {} },
      { name: '200 % zoom of an 800 x 600 window',
        viewport: { width: 400, height: 300, deviceScaleFactor: 2 }, reader: {} },
      { name: 'a 20 px minimum font size at 500 px', viewport: { width: 500, height: 700 },
        reader: { minimumFontSize: 20 } },
    ];
    for (const example of cases) {
      await t.test(example.name, async () => {
        const { page, close } = await openReaderPage(browser, server.url, example.reader,
          { viewport: example.viewport });
        try {
          await waitForMainView(page);
          if (example.spacing) {
            await addTextSpacing(page);
          }
          const longest = await longestReportNames(page);
          await calculate(page, longest.first, longest.second);
          assert.equal(await reportText(page), longest.report);
          if (example.reader.minimumFontSize) {
            // Engines differ in what the computed style says; the drawn line's height does not.
            const lineHeight = await page.$eval('#report', (report) => {
              const range = document.createRange();
              range.setStart(report.firstChild, 0);
              range.setEnd(report.firstChild, 'Heartsums'.length);
              return range.getBoundingClientRect().height;
            });
            assert.ok(lineHeight >= example.reader.minimumFontSize, `line ${lineHeight} px`);
          }
          assert.deepEqual(await reportFits(page), {
            inBox: true, aboveReset: true, panelAboveCredit: true, sideways: 0,
          });
        } finally {
          await close();
        }
      });
    }
  });

// Notes the page's time of the first frame that shows the failure message, whoever shows it.
function watchFailureMessage() {
  const watch = () => {
    const message = document.getElementById('load-failure');
    if (message?.checkVisibility({ visibilityProperty: true })) {
      window.failureShownAt = performance.now();
    } else {
      requestAnimationFrame(watch);
    }
  };
  requestAnimationFrame(watch);
}

test('when the calculation cannot load, a message with a way to try again replaces the splash '
  + 'within a second of its end', async (t) => {
  // main.js blocked stands for a browser too old to run it: the stylesheet alone says so.
  for (const blocked of ['heartsum.wasm', 'heartsum.js', 'calculation.js', 'main.js']) {
    await t.test(blocked, async () => {
      let blocking = true;
      const { context, page } = await openPage(browser, server.url, {
        beforeLoad: async (p) => {
          await p.evaluateOnNewDocument(watchFailureMessage);
          await p.setRequestInterception(true);
          p.on('request', (request) => {
            const file = new URL(request.url()).pathname.slice(1);
            if (blocking && file === blocked) {
              request.abort();
            } else {
              request.continue();
            }
          });
        },
      });
      await page.waitForFunction(() => window.failureShownAt !== undefined,
        { timeout: SPLASH_MILLISECONDS + 3000 });
      const shown = await page.evaluate(() => ({
        at: window.failureShownAt,
        splash: document.getElementById('splash').checkVisibility({ visibilityProperty: true }),
        view: document.getElementById('main-view').checkVisibility(),
        text: document.getElementById('load-failure').textContent,
        cursor: getComputedStyle(document.elementFromPoint(innerWidth / 2, innerHeight / 2)).cursor,
      }));
      assert.ok(shown.at <= SPLASH_MILLISECONDS + 1000 + 250, `message at ${shown.at} ms`);
      assert.equal(shown.splash, false, 'the splash has gone');
      assert.equal(shown.view, false);
      assert.match(shown.text, /could not start/);
      assert.deepEqual(await axeViolations(page), []);
      assert.notEqual(shown.cursor, 'wait');

      blocking = false;
      await Promise.all([page.waitForNavigation(), page.click('#try-again')]);
      await waitForMainView(page);
      assert.equal(await page.$eval('#load-failure', (e) => e.checkVisibility()), false);
      await context.close();
    });
  }
});

test('with JavaScript off the page says that it needs it, and shows no splash', async () => {
  const { page, close } = await openReaderPage(browser, server.url, { javaScript: false });
  const shown = await page.evaluate(() => ({
    notice: [...document.querySelectorAll('.notice')].filter((e) => e.checkVisibility())
      .map((e) => e.textContent.replace(/\s+/g, ' ').trim()),
    splash: document.getElementById('splash').checkVisibility(),
  }));
  assert.deepEqual(shown.notice, ['Heartsum needs JavaScript It works out how well two names match '
    + 'in a script. Turn JavaScript on for this page and reload it.']);
  assert.equal(shown.splash, false);
  await close();
});

test('a locked GO shows it, and says so to assistive technology, until RESET', async (t) => {
  const { context, page } = await mainView({ viewport: { width: 500, height: 500 } });
  const withTree = can(t, 'accessibility-tree');
  const goState = async () => {
    await page.mouse.move(300, 440);
    const go = await page.$('#go');
    const disabled = withTree
      ? (await page.accessibility.snapshot({ root: go })).disabled ?? false
      : await go.evaluate((button) => button.getAttribute('aria-disabled') === 'true');
    return { ink: await inkShare(page, '#go img:not(.lit-picture)'), disabled };
  };
  const ready = await goState();
  await calculate(page, 'ana', 'marko');
  const locked = await goState();
  await page.click('#reset');
  const again = await goState();

  assert.deepEqual([ready.disabled, locked.disabled, again.disabled], [false, true, false]);
  assert.ok(locked.ink < ready.ink / 2, `locked ${locked.ink}, ready ${ready.ink}`);
  assert.equal(again.ink, ready.ink);
  await context.close();
});

test('Share sends both names and the report to the share sheet, or to the clipboard', async (t) => {
  const report = cliVerdict('ana', 'marko').report.replaceAll('\r\n', '\n');
  const text = `ANA and MARKO\n\n${report}`;
  const copied = 'Copied both names and the report to the clipboard.';
  // share: what the stand-in for navigator.share does (absent: the browser has none).
  const cases = [
    { name: 'a share sheet', share: 'accept', shared: [{ title: 'Heartsum', text }], clipboard: '', status: '' },
    { name: 'no share sheet', share: 'absent', shared: [], clipboard: text, status: copied },
    { name: 'a sheet closed by its user', share: 'AbortError', shared: [{ title: 'Heartsum', text }],
      clipboard: '', status: '' },
    { name: 'a sheet that fails', share: 'NotAllowedError', shared: [{ title: 'Heartsum', text }],
      clipboard: text, status: copied },
  ];
  for (const example of cases) {
    await t.test(example.name, async () => {
      const { context, page, errors } = await mainView({
        beforeLoad: (p) => p.evaluateOnNewDocument((behaviour) => {
          window.shared = [];
          window.copied = '';
          delete Navigator.prototype.share;
          delete Navigator.prototype.canShare;
          if (behaviour !== 'absent') {
            Navigator.prototype.share = async (data) => {
              window.shared.push(data);
              if (behaviour !== 'accept') {
                throw new DOMException('stand-in', behaviour);
              }
            };
          }
          Object.defineProperty(Navigator.prototype, 'clipboard', {
            get: () => ({ writeText: async (value) => { window.copied = value; } }),
          });
        }, example.share),
      });
      assert.equal(await page.$eval('#share', (b) => b.checkVisibility()), false, 'no Share before a report');
      await calculate(page, 'ana', 'marko');
      await page.$eval('#first-name', (box) => { box.value = 'edited after GO'; });
      await page.evaluate(() => navigator.serviceWorker.ready); // its offline copy is complete
      const served = server.requestCount();
      await page.click('#share');
      // The stand-ins answer at once: one task later the page has done all it will do.
      const outcome = await page.evaluate(() => new Promise((resolve) => {
        setTimeout(() => resolve({
          shared: window.shared,
          copied: window.copied,
          status: document.getElementById('share-status').textContent,
        }), 0);
      }));
      assert.deepEqual(outcome, {
        shared: example.shared, copied: example.clipboard, status: example.status,
      });
      assert.equal(server.requestCount(), served, 'nothing sent to the server');
      await page.click('#reset');
      assert.deepEqual(await page.$eval('#share', (b) => b.checkVisibility()), false, 'RESET withdraws it');
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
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
