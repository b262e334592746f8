// Start-up: the splash for three seconds on every load, while the calculation loads; then the
// main view with the typing cursor in the first name box.
import { loadCalculation } from './calculation.js';
import { installFlow } from './flow.js';
import { installHover } from './hover.js';
import { createWarning } from './warning.js';

const SPLASH_MILLISECONDS = 3000;

const splashOver = new Promise((resolve) => {
  setTimeout(resolve, SPLASH_MILLISECONDS);
});

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {
    // Without it the page works as well, only not offline.
  });
}

const byId = (id) => document.getElementById(id);
const calculation = await loadCalculation();
const view = byId('heartsum');
installHover(view);
installFlow({
  calculation,
  ime: byId('ime'),
  prezime: byId('prezime'),
  go: byId('Calculate'),
  reset: byId('reset'),
  report: byId('report'),
  warn: createWarning(byId('warning'), calculation.texts.title),
  locale: navigator.language,
  upperCase: calculation.upperCase,
});

await splashOver;
byId('Channels').hidden = true;
view.hidden = false;
byId('ime').focus();
