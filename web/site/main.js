// Start-up: the splash for three seconds on every load, while the calculation, the fonts and the
// main view's pictures load; then the main view with the typing cursor in the first name box.
// If the calculation cannot load, a message says so with a way to try again, never an endless
// splash. The offline copy is fetched only after the main view shows.
import { installFlow } from './flow.js';
import { installHover } from './hover.js';
import { installShare } from './share.js';
import { createWarning } from './warning.js';

const SPLASH_MILLISECONDS = 3000;
// How long after the splash the page waits for slow pictures, and then for a slow calculation
// before it says that it has not loaded.
const GRACE_MILLISECONDS = 500;
const STALL_MILLISECONDS = 1000;

const root = document.documentElement;
root.classList.add('scripted'); // from here on this script, not the stylesheet, reports failure

const byId = (id) => document.getElementById(id);
const delay = (milliseconds) => new Promise((resolve) => { setTimeout(resolve, milliseconds); });
// Three seconds from the start of the page's load, as the window's from its launch: on a slow
// link the time this script took to arrive is part of the splash, not added to it.
const splashOver = delay(Math.max(0, SPLASH_MILLISECONDS - performance.now()));

function showFailure() {
  byId('splash').hidden = true;
  root.classList.add('failed');
}

function density() {
  return window.devicePixelRatio > 1 ? 2 : 1;
}

// Everything the main view shows, ready to paint: its fonts, and its pictures decoded. A picture
// or font that fails is only missing; it does not hold the page back.
function viewReady(view) {
  const fonts = [...document.fonts].map((face) => face.load().catch(() => {}));
  const pictures = [...view.querySelectorAll('img')].map((img) => img.decode().catch(() => {}));
  if (matchMedia('(min-width: 500px)').matches) {
    const backdrop = new Image();
    backdrop.src = density() === 2 ? 'pictures/backdrop@2x.jpg' : 'pictures/backdrop.jpg';
    pictures.push(backdrop.decode().catch(() => {}));
  }
  return Promise.all([...fonts, ...pictures]);
}

function install(calculation, view) {
  installHover(view);
  installFlow({
    calculation,
    firstName: byId('first-name'),
    secondName: byId('second-name'),
    go: byId('go'),
    reset: byId('reset'),
    report: byId('report'),
    share: installShare({ button: byId('share'), status: byId('share-status') }),
    warn: createWarning(byId('warning'), calculation.texts.title),
    locale: navigator.language,
    upperCase: calculation.upperCase,
  });
}

function registerServiceWorker() {
  if ('serviceWorker' in navigator) {
    // The density in use tells the worker which pictures to copy first.
    navigator.serviceWorker.register(`sw.js?density=${density()}`).catch(() => {
      // Without it the page works as well, only not offline.
    });
  }
}

async function start() {
  const view = byId('main-view');
  const ready = viewReady(view);
  const { loadCalculation } = await import('./calculation.js');
  const calculation = await loadCalculation();
  install(calculation, view);
  await splashOver;
  await Promise.race([ready, delay(GRACE_MILLISECONDS)]);
  byId('splash').hidden = true;
  root.classList.remove('failed'); // a slow calculation may have arrived after the message
  view.hidden = false;
  byId('first-name').focus();
  await new Promise((resolve) => { requestAnimationFrame(() => setTimeout(resolve, 0)); });
  performance.mark('heartsum-main-view');
}

// A calculation still loading a moment after the splash gets the message too; if it arrives
// after all, the main view replaces it.
const started = start();
splashOver.then(() => delay(STALL_MILLISECONDS)).then(() => {
  if (byId('main-view').hidden) {
    showFailure();
  }
});
started.then(registerServiceWorker, async () => {
  await splashOver;
  showFailure();
});
